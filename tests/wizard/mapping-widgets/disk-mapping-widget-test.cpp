// The two views of the container mapping page, built from the plan: rows,
// their controls and menus, the disk-kind groups, and how a source row follows
// the moves of its item.
#include "mapping-widgets/disk-mapping-widget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

#include "disk-mapping/disk-manager.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "hub/global-connecter.h"
#include "mapping-widgets/volume-mapping-frame.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"
#include "tests/support/qt-app.h"
#include "tests/wizard/disk-mapping/layout-builders.h"
#include "utility/tooltip-label.h"

namespace {

using namespace mapping_test;
using Recovery::DisplayType;

// Both singletons take the layouts; the plan is the automatic one.
void usePlan(const RecoveryUILayout& local, const RecoveryUILayout& remote) {
  // The DiskManager gets only the local layout, as Json. The mapping manager gets both layouts and
  // then runs autoMapping. Every test calls this before building its widgets.
  Recovery::DiskManager::getInstance()->initLocal(local.toJson());
  Recovery::DiskMappingManager* plan = Recovery::DiskMappingManager::getInstance();
  plan->initialize(local, remote);
  plan->autoMapping();
}

// Takes the container by value and marks its first physical store as not internal. at() throws if
// the container has no stores.
APFSContainer external(APFSContainer c) {
  c.physical_stores.at(0).internal = false;
  return c;
}

// A backed-up Mac with one container holding "Media" and "Docs".
RecoveryUILayout backup() {
  // Media and Docs use 40 GB and 20 GB, adding up to the container's 60 GB used. The grouping test
  // switches defined_internal off to get a backup without disk kinds.
  RecoveryUILayout remote = layout({container("disk3", 3, 500 * GB, 60 * GB,
                                              {volume("V-MEDIA", "disk3s7", 3, 40 * GB, 0, 1, "Media"),
                                               volume("V-DOCS", "disk3s8", 3, 20 * GB, 0, 1, "Docs")})});
  remote.defined_internal = true;
  return remote;
}

// Widgets handed to deleteLater stay as children until their DeferredDelete events run. Sending
// those events now keeps findChildren from counting stale labels and frames.
void flushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Returns the text of the first direct QLabel child that is not a TooltipLabel; this is the label
// rowNamed matches on. Returns an empty string when there is no such label.
QString rowText(const VolumeMappingFrame* row) {
  const QList<QLabel*> labels = row->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  for (const QLabel* label : labels)
    if (!qobject_cast<const TooltipLabel*>(label)) return label->text();
  return QString();
}

std::vector<VolumeMappingFrame*> rows(const DiskMappingWidget& view) {
  std::vector<VolumeMappingFrame*> out;
  for (DiskMappingFrame* frame : view.diskFrames())
    for (VolumeMappingFrame* row : frame->volumeFrames()) out.push_back(row);
  return out;
}

// Matches the name followed by " (", so a name does not match a longer one that merely starts with
// it: "Doc (" is not found in "Docs (".
VolumeMappingFrame* rowNamed(const DiskMappingWidget& view, const QString& name) {
  for (VolumeMappingFrame* row : rows(view))
    if (rowText(row).contains(name + " (")) return row;
  return nullptr;
}

// The menu hangs off the row's QuorIconButton. No button, or a button without a menu, gives
// nullptr, which the tests read as no control.
QMenu* menuOf(const VolumeMappingFrame* row) {
  auto* button = row->findChild<QuorIconButton*>();
  return button ? button->menu() : nullptr;
}

// With enabledOnly set, disabled actions are left out, so a menu holding greyed entries can still
// be compared with a single expected action.
QStringList actionTexts(const QMenu* menu, bool enabledOnly = false) {
  QStringList out;
  for (const QAction* action : menu->actions())
    if (!enabledOnly || action->isEnabled()) out << action->text();
  return out;
}

class MappingWidgetsTest : public ::testing::Test {
 protected:
  // QAction* is registered so QVariant and the signal spies can carry it.
  static void SetUpTestSuite() {
    corvessa::testing::ensureWidgetApp();
    qRegisterMetaType<QAction*>();
    StrTable::InitStrTable();
    StyleManager::getInstance()->initialize({QStringLiteral(CORVESSA_RESOURCE_DIR "/recovery.stylesheet"),
                                             QStringLiteral(CORVESSA_RESOURCE_DIR "/component.business.stylesheet")});
  }
  // Clears pending deletions so widgets from one test are gone before the next one starts.
  void TearDown() override { flushDeletions(); }
};

// With one local container there is nowhere to move Media, so its row gets no menu button. With
// three, the plan puts Media on disk5, and the menu offers disk3 then disk7, each labelled by
// string 347 with the disk number. The second action's data carries the Media volume and the
// target disk7.
TEST_F(MappingWidgetsTest, MoveMenusOfferEveryOtherLocalContainer) {
  struct Case {
    int containers;
    QStringList expected;  // the actions on "Media"; empty: no move button
  };
  const Case cases[] = {
      {1, {}},
      {3, {StrTable::LoadStr(347).arg(3), StrTable::LoadStr(347).arg(7)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.containers);
    std::vector<APFSContainer> local = {container("disk3", 3, 500 * GB, 100 * GB)};
    if (c.containers == 3) {
      local.push_back(container("disk5", 5, 900 * GB, 0));
      local.push_back(container("disk7", 7, 100 * GB, 0));
    }
    usePlan(layout(local), backup());
    DiskMappingWidget target(false);
    target.updateDiskLayout();
    VolumeMappingFrame* media = rowNamed(target, "Media");
    ASSERT_NE(media, nullptr);
    ASSERT_EQ(media->restored().displayType, DisplayType::Restored);
    ASSERT_EQ(media->restored().containerIdentifier, c.containers == 1 ? "disk3" : "disk5");
    QMenu* menu = menuOf(media);
    if (c.expected.isEmpty()) {
      EXPECT_EQ(menu, nullptr);
      continue;
    }
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(actionTexts(menu), c.expected);
    const auto data = menu->actions().at(1)->data().value<std::pair<VolumeOrVG, QString>>();
    EXPECT_EQ(data.first.volume.uuid, "V-MEDIA");
    EXPECT_EQ(data.second, "disk7");
  }
}

// Each local row is checked for an information icon, whose tooltip must show the given string, and
// for a menu whose only enabled action is string 312. The two reserved names get an icon but no
// menu.
TEST_F(MappingWidgetsTest, LocalRowsOfferRemovalOnlyWhereTheProductAllowsIt) {
  const APFSVolumeGroup boot = group("L-BOOT", {volume("L-SYS", "disk3s1", 3, 10 * GB, 1, 1, "Macintosh HD")}, true);
  usePlan(layout({container("disk3", 3, 500 * GB, 100 * GB,
                            {volume("L-RES", "disk3s2", 3, 1 * GB, 0, 1, "Corvessa_Reserved"),
                             volume("L-DFB", "disk3s3", 3, 1 * GB, 0, 1, "DunhollowforBusiness_Reserved"),
                             volume("L-ARCH", "disk3s4", 3, 5 * GB, 0, 1, "Archive")},
                            {boot})}),
          backup());
  struct Case {
    const char* name;
    int infoText;  // -1: no information icon
    bool menu;
  };
  const Case cases[] = {
      {"Corvessa_Reserved", 184, false},
      {"DunhollowforBusiness_Reserved", 366, false},
      {"Archive", -1, true},
      {"Macintosh HD", -1, false},  // the local boot group: no control at all
  };
  DiskMappingWidget target(false);
  target.updateDiskLayout();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VolumeMappingFrame* row = rowNamed(target, c.name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->restored().displayType, DisplayType::Existing);
    auto* info = row->findChild<TooltipLabel*>();
    // Icon presence must match the case exactly: an unexpected icon fails just as a missing one
    // does.
    ASSERT_EQ(info != nullptr, c.infoText >= 0);
    if (info) {
      ASSERT_NE(info->tooltipWindow(), nullptr);
      EXPECT_TRUE(info->tooltipWindow()->findChild<QLabel*>()->text() == StrTable::LoadStr(c.infoText));
    }
    QMenu* menu = menuOf(row);
    ASSERT_EQ(menu != nullptr, c.menu);
    if (menu) {
      EXPECT_EQ(actionTexts(menu, true), QStringList{StrTable::LoadStr(312)});
    }
  }
}

// Archive is removed through the manager before the view exists, so the view has to take the
// deletion from the plan when it builds the row.
TEST_F(MappingWidgetsTest, ADeletedRowIsStruckThroughInRedAndOffersOnlyCancelDeletion) {
  const RecoveryUILayout local =
      layout({container("disk3", 3, 500 * GB, 100 * GB, {volume("L-ARCH", "disk3s4", 3, 5 * GB, 0, 1, "Archive")})});
  usePlan(local, backup());
  ASSERT_EQ(Recovery::DiskMappingManager::getInstance()->removeLocalVolume(local.apfs_containers[0].apfs_volumes[0]), 0);
  DiskMappingWidget target(false);
  target.updateDiskLayout();
  VolumeMappingFrame* row = rowNamed(target, "Archive");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->restored().displayType, DisplayType::Deleted);
  EXPECT_TRUE(rowText(row).contains("line-through"));
  const QLabel* name = row->findChild<QLabel*>();
  // #DB4B46 is the red expected in the name label's style sheet.
  EXPECT_TRUE(name->styleSheet().contains("#DB4B46")) << name->styleSheet().toStdString();
  QMenu* menu = menuOf(row);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(actionTexts(menu, true), QStringList{StrTable::LoadStr(311)});
  // Unlike the move actions, this action's data is a bare VolumeOrVG, not a pair.
  EXPECT_EQ(menu->actions().at(1)->objectName(), "reset");
  EXPECT_EQ(menu->actions().at(1)->data().value<VolumeOrVG>().volume.uuid, "L-ARCH");
}

TEST_F(MappingWidgetsTest, AContainerThePlanFillsShowsItsUsedSizeInRed) {
  // 60 GB into 100 GB holding 30 GB fits; into 100 GB holding 50 GB it fills up.
  for (const uint64_t used : {30 * GB, 50 * GB}) {
    SCOPED_TRACE(used);
    // The one local volume accounts for all of the container's used size; the automatic plan then
    // adds the backup's 60 GB.
    usePlan(layout({container("disk3", 3, 100 * GB, used, {volume("L-X", "disk3s4", 3, used)})}), backup());
    DiskMappingWidget target(false);
    target.updateDiskLayout();
    ASSERT_EQ(target.diskFrames().size(), 1u);
    bool red = false;
    for (const QLabel* label : target.diskFrames()[0]->findChildren<QLabel*>())
      red = red || label->text().contains("<font color=\"#DB4B46\">");
    // The check uses >=, so a plan that fills the container exactly must also show red. With used
    // at 50 GB, 50 + 60 = 110 GB, which is over 100 GB.
    EXPECT_EQ(red, used + 60 * GB >= 100 * GB);
  }
}

// What a built view shows besides its frames.
struct Chrome {
  // Counts of labels showing string 32 or string 374, and of horizontal-line separators, in a
  // built view.
  int internalHeadings = 0, externalHeadings = 0, separators = 0;
};

Chrome chromeOf(const DiskMappingWidget& view) {
  // Flushes pending deletions first, so headings from an earlier build that are still waiting to
  // be deleted are not counted.
  flushDeletions();
  Chrome c;
  for (const QLabel* label : view.findChildren<QLabel*>()) {
    if (label->text() == StrTable::LoadStr(32)) ++c.internalHeadings;
    if (label->text() == StrTable::LoadStr(374)) ++c.externalHeadings;
  }
  for (const QFrame* frame : view.findChildren<QFrame*>())
    if (frame->frameShape() == QFrame::HLine) ++c.separators;
  return c;
}

// Rebuilding the mixed view twice checks that old headings and separators are replaced rather than
// piling up. The internal disk3 is listed before the external disk5, even though it comes second
// in the layout.
TEST_F(MappingWidgetsTest, ContainersAreGroupedByDiskKindOnlyWhenTheKindsAreKnown) {
  // Only external disks: their heading, no separator.
  usePlan(layout({external(container("disk5", 5, 900 * GB, 0)), external(container("disk7", 7, 900 * GB, 0))}),
          backup());
  DiskMappingWidget onlyExternal(false);
  onlyExternal.updateDiskLayout();
  Chrome c = chromeOf(onlyExternal);
  EXPECT_EQ(c.externalHeadings, 1);
  EXPECT_EQ(c.internalHeadings, 0);
  EXPECT_EQ(c.separators, 0);

  // Both kinds, rebuilt twice: one heading each and one separator; internal first.
  usePlan(layout({external(container("disk5", 5, 900 * GB, 0)), container("disk3", 3, 500 * GB, 100 * GB)}),
          backup());
  DiskMappingWidget both(false);
  both.updateDiskLayout();
  both.updateDiskLayout();
  c = chromeOf(both);
  EXPECT_EQ(c.internalHeadings, 1);
  EXPECT_EQ(c.externalHeadings, 1);
  EXPECT_EQ(c.separators, 1);
  ASSERT_EQ(both.diskFrames().size(), 2u);
  EXPECT_EQ(both.diskFrames()[0]->getContainer().identifier, "disk3");

  // A backup that never recorded disk kinds: a flat source list, no headings.
  RecoveryUILayout remote = backup();
  remote.defined_internal = false;
  remote.apfs_containers.push_back(container("disk9", 9, 100 * GB, 1 * GB, {volume("V-OLD", "disk9s1", 9, 1 * GB)}));
  usePlan(layout({container("disk3", 3, 500 * GB, 100 * GB)}), remote);
  // This is the source view, so it lists the backup's containers, disk3 then disk9, in layout
  // order.
  DiskMappingWidget source(true);
  source.updateDiskLayout();
  EXPECT_FALSE(source.definedInternal());
  c = chromeOf(source);
  EXPECT_EQ(c.internalHeadings + c.externalHeadings + c.separators, 0);
  ASSERT_EQ(source.diskFrames().size(), 2u);
  EXPECT_EQ(source.diskFrames()[0]->getContainer().identifier, "disk3");
  EXPECT_EQ(source.diskFrames()[1]->getContainer().identifier, "disk9");
}

// Before any edit, the plan puts Media on disk5, and its source row is ticked and reports that
// container. Triggering the one menu action moves Media to disk3. Each later click on a source
// check box emits sigVolumeSourceChecked with the item, the container it now maps to, and the
// box's new state.
TEST_F(MappingWidgetsTest, ASourceRowReportsTheContainerItsItemWasMovedTo) {
  usePlan(layout({container("disk3", 3, 500 * GB, 100 * GB), container("disk5", 5, 900 * GB, 0)}), backup());
  DiskMappingWidget source(true);
  DiskMappingWidget target(false);
  source.updateDiskLayout();
  target.updateDiskLayout();
  VolumeMappingFrame* sourceRow = rowNamed(source, "Media");
  ASSERT_NE(sourceRow, nullptr);
  ASSERT_NE(sourceRow->checkBox(), nullptr);
  EXPECT_TRUE(sourceRow->checkBox()->isChecked());
  EXPECT_EQ(sourceRow->restored().containerIdentifier, "disk5");

  QSignalSpy moves(GlobalConnecter::getInstance(), &GlobalConnecter::sigMoveToContainer);
  QSignalSpy ticks(GlobalConnecter::getInstance(), &GlobalConnecter::sigVolumeSourceChecked);
  QMenu* menu = menuOf(rowNamed(target, "Media"));
  ASSERT_NE(menu, nullptr);
  // With two local containers the only move left is to disk3.
  ASSERT_EQ(menu->actions().size(), 1);
  menu->actions().at(0)->trigger();
  EXPECT_EQ(moves.count(), 1);
  // Another item's move leaves the row alone.
  rowNamed(source, "Docs")->checkBox()->click();
  sourceRow->checkBox()->click();
  ASSERT_EQ(ticks.count(), 2);
  // The Docs click reports the container Docs maps to, which the Media move did not touch.
  EXPECT_EQ(ticks.at(0).at(1).value<std::string>(), rowNamed(source, "Docs")->restored().containerIdentifier);
  EXPECT_EQ(ticks.at(1).at(0).value<VolumeOrVG>().volume.uuid, "V-MEDIA");
  EXPECT_EQ(ticks.at(1).at(1).value<std::string>(), "disk3");
  EXPECT_FALSE(ticks.at(1).at(2).toBool());
}

}  // namespace
