// The container mapping page on the worked two-container example: the
// automatic plan on entry, the rows' edits through the hub, the new-volume
// box, and the checks before moving on.
#include "pages/multiple-container-mapping-page.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

#include "disk-mapping/disk-manager.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "disk-mapping/plan-json.h"
#include "hub/global-connecter.h"
#include "mapping-widgets/disk-mapping-widget.h"
#include "mapping-widgets/volume-mapping-frame.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/sheet-test-hook.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"
#include "tests/support/qt-app.h"
#include "tests/wizard/disk-mapping/layout-builders.h"

namespace {

using namespace mapping_test;
using Recovery::DisplayType;

Recovery::DiskMappingManager* plan() { return Recovery::DiskMappingManager::getInstance(); }

// The pointer points into info, so it is used only while info lives; each check below uses it
// within the same expression.
const TargetInfo* targetOf(const MappingInfo& info, const std::string& uuid) {
  for (const auto& entry : info.asr_volumes)
    if (entry.first.uuid == uuid) return &entry.second;
  return nullptr;
}

bool removed(const std::string& uuid) {
  for (const APFSVolume& v : plan()->getMappingInfo().remove_volumes)
    if (v.uuid == uuid) return true;
  return false;
}

class MappingPageTest : public ::testing::Test {
 protected:
  // Every sheet the page shows is recorded in shown_ and answered "ok". The example is then
  // loaded, and the page is entered, which builds the automatic plan that the tests start from.
  void SetUp() override {
    corvessa::testing::ensureWidgetApp();
    qRegisterMetaType<QAction*>();
    StrTable::InitStrTable();
    StyleManager::getInstance()->initialize({QStringLiteral(CORVESSA_RESOURCE_DIR "/recovery.stylesheet"),
                                             QStringLiteral(CORVESSA_RESOURCE_DIR "/component.business.stylesheet")});
    sheets_ = quorkit::testing::addSheetObserver([this](const quorkit::testing::SheetRecord& r) { shown_.push_back(r); });
    quorkit::testing::setSheetAnswer(QStringLiteral("ok"));
    useExample("14.1-x64-intel");
    page_ = std::make_unique<MultipleContainerMappingPage>();
    page_->initializePage();
  }
  // The page is destroyed before the observer is removed, and the answer is cleared so no later
  // test inherits it.
  void TearDown() override {
    page_.reset();
    quorkit::testing::removeSheetObserver(sheets_);
    quorkit::testing::setSheetAnswer(QString());
  }
  // The example's layouts on an Intel Mac, the backup made by macOS `osName`.
  void useExample(const std::string& osName) {
    Recovery::DiskManager* layouts = Recovery::DiskManager::getInstance();
    Json::Value local = fixtureJson("two-container-local.json");
    local["arch"] = 2;
    layouts->initLocal(local);
    layouts->initRemote(fixtureJson("two-container-version.json"));
    layouts->parseOsName(osName, true);
    plan()->initialize(layouts->localDiskLayout(), layouts->remoteDiskLayout());
  }
  QuorButton* button(int text) const {
    for (QuorButton* b : page_->findChildren<QuorButton*>())
      if (b->text() == StrTable::LoadStr(text)) return b;
    return nullptr;
  }
  QuorCheckBox* newVolumeBox() const {
    for (QuorCheckBox* box : page_->findChildren<QuorCheckBox*>())
      if (box->text() == StrTable::LoadStr(144)) return box;
    return nullptr;
  }
  // Matches a group row by the group's own uuid, which is how R-VG-BOOT is found.
  VolumeMappingFrame* row(DiskMappingWidget* view, const std::string& uuid) const {
    for (DiskMappingFrame* frame : view->diskFrames())
      for (VolumeMappingFrame* r : frame->volumeFrames()) {
        const VolumeOrVG& item = r->restored().item;
        if ((item.isVolume ? item.volume.uuid : item.group.uuid) == uuid) return r;
      }
    return nullptr;
  }
  // Triggers the action `text` of the row's menu.
  void trigger(const std::string& uuid, const QString& text) {
    VolumeMappingFrame* r = row(page_->targetView(), uuid);
    ASSERT_NE(r, nullptr) << uuid;
    auto* menuButton = r->findChild<QuorIconButton*>();
    ASSERT_TRUE(menuButton && menuButton->menu()) << uuid;
    for (QAction* action : menuButton->menu()->actions())
      if (action->text() == text) return action->trigger();
    FAIL() << "no action " << text.toStdString();
  }
  // The click toggles the box, so a second call ticks the row again.
  void untick(const std::string& uuid) { row(page_->sourceView(), uuid)->checkBox()->click(); }

  std::unique_ptr<MultipleContainerMappingPage> page_;
  std::vector<quorkit::testing::SheetRecord> shown_;
  int sheets_ = 0;
};

// On entry the plan, sorted and reparsed, must equal the mapping-info fixture, and the button with
// string 305 follows isMappingValid.
TEST_F(MappingPageTest, EntryShowsTheAutomaticPlanAndNextFollowsItsValidity) {
  EXPECT_EQ(reparsed(Recovery::sortedPlanJson(plan()->getMappingInfo())), fixtureJson("two-container-mapping-info.json"));
  VolumeMappingFrame* media = row(page_->targetView(), "V-MEDIA");
  ASSERT_NE(media, nullptr);
  EXPECT_EQ(media->restored().displayType, DisplayType::Restored);
  EXPECT_EQ(media->restored().containerIdentifier, "disk5");
  EXPECT_TRUE(button(305)->isEnabled());
  // Nothing left to restore: Next goes grey, and a forced step is refused.
  for (const char* uuid : {"R-VG-BOOT", "V-PROJ", "V-MEDIA"}) untick(uuid);
  EXPECT_FALSE(plan()->isMappingValid());
  EXPECT_FALSE(button(305)->isEnabled());
  EXPECT_FALSE(page_->validatePage());
  untick("V-MEDIA");  // a click on an unticked box ticks it again
  EXPECT_TRUE(button(305)->isEnabled());
}

TEST_F(MappingPageTest, ReplaceFollowsTheNewVolumeBox) {
  // Ticked again with the box clear, Projects replaces its local namesake;
  // with the box checked it comes in as a new volume. The box re-plans too.
  QuorCheckBox* box = newVolumeBox();
  ASSERT_NE(box, nullptr);
  // Each pass first sets the box, so the re-plan alone must give replace as the opposite of the
  // box. It then unticks and reticks Projects to check that a single edit gives the same.
  for (const bool newVolumes : {false, true}) {
    SCOPED_TRACE(newVolumes);
    if (box->isChecked() != newVolumes) box->click();
    ASSERT_NE(targetOf(plan()->getMappingInfo(), "V-PROJ"), nullptr);
    EXPECT_EQ(targetOf(plan()->getMappingInfo(), "V-PROJ")->replace, !newVolumes) << "after the box";
    untick("V-PROJ");
    EXPECT_EQ(targetOf(plan()->getMappingInfo(), "V-PROJ"), nullptr);
    untick("V-PROJ");
    ASSERT_NE(targetOf(plan()->getMappingInfo(), "V-PROJ"), nullptr);
    EXPECT_EQ(targetOf(plan()->getMappingInfo(), "V-PROJ")->replace, !newVolumes) << "after the tick";
    // The target view shows it: a replacing row takes the local one's place.
    int projects = 0;
    for (DiskMappingFrame* frame : page_->targetView()->diskFrames())
      for (VolumeMappingFrame* r : frame->volumeFrames())
        if (r->restored().item.isVolume && r->restored().item.volume.uuid == "V-PROJ") ++projects;
    EXPECT_EQ(projects, newVolumes ? 2 : 1);
  }
}

TEST_F(MappingPageTest, MenuActionsEditThePlanAndOnlyTheirOwnNamesCount) {
  trigger("L-ARCHIVE", StrTable::LoadStr(312));
  EXPECT_TRUE(removed("L-ARCHIVE"));
  EXPECT_EQ(row(page_->targetView(), "L-ARCHIVE")->restored().displayType, DisplayType::Deleted);

  // Actions named in another case reach both slots and change nothing.
  const VolumeOrVG archive = row(page_->targetView(), "L-ARCHIVE")->restored().item;
  for (const char* name : {"Reset", "RESET", "remove "}) {
    // Both text and object name carry the stray spelling, so neither can equal the real actions'
    // names.
    QAction stray(QString::fromLatin1(name));
    stray.setObjectName(QString::fromLatin1(name));
    stray.setData(QVariant::fromValue(archive));
    emit GlobalConnecter::getInstance()->sigRestoreDeletedVolume(&stray);
    emit GlobalConnecter::getInstance()->sigRemoveVolume(&stray);
  }
  EXPECT_TRUE(removed("L-ARCHIVE"));

  trigger("L-ARCHIVE", StrTable::LoadStr(311));
  EXPECT_FALSE(removed("L-ARCHIVE"));
  EXPECT_EQ(row(page_->targetView(), "L-ARCHIVE")->restored().displayType, DisplayType::Existing);

  // Moving Media to disk3, then back.
  trigger("V-MEDIA", StrTable::LoadStr(347).arg(3));
  EXPECT_EQ(targetOf(plan()->getMappingInfo(), "V-MEDIA")->container_identifier, "disk3");
  EXPECT_EQ(row(page_->targetView(), "V-MEDIA")->restored().containerIdentifier, "disk3");
  EXPECT_EQ(row(page_->sourceView(), "V-MEDIA")->restored().containerIdentifier, "disk3");
  trigger("V-MEDIA", StrTable::LoadStr(347).arg(5));
  EXPECT_EQ(reparsed(Recovery::sortedPlanJson(plan()->getMappingInfo())), fixtureJson("two-container-mapping-info.json"));
}

// The first two backups each make the button show one sheet, with their warning and title 155, and
// emit no page change. The 14.1 backup on this Intel Mac moves on with no sheet.
TEST_F(MappingPageTest, NextRefusesASystemThisMacCannotTake) {
  struct Case {
    const char* osName;
    int warning;  // -1: moves on
  };
  const Case cases[] = {{"13.4.1-x64-arm", 371}, {"15.1-x64-intel", 372}, {"14.1-x64-intel", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.osName);
    useExample(c.osName);
    // The page is entered again after each useExample so it works from the newly parsed layouts.
    page_->initializePage();
    shown_.clear();
    QSignalSpy next(page_.get(), &MultipleContainerMappingPage::sigChangeToNextPage);
    button(305)->click();
    EXPECT_EQ(next.count(), c.warning < 0 ? 1 : 0);
    ASSERT_EQ(shown_.size(), c.warning < 0 ? 0u : 1u);
    if (c.warning >= 0) {
      EXPECT_EQ(shown_[0].text, StrTable::LoadStr(c.warning));
      EXPECT_EQ(shown_[0].title, StrTable::LoadStr(155));
    }
  }
  // Unticking the system group lifts the refusal.
  useExample("13.4.1-x64-arm");
  page_->initializePage();
  untick("R-VG-BOOT");
  QSignalSpy next(page_.get(), &MultipleContainerMappingPage::sigChangeToNextPage);
  button(305)->click();
  EXPECT_EQ(next.count(), 1);
}

TEST_F(MappingPageTest, ShortOfSpaceTheSheetListsItAndThePageStays) {
  // Media (300 GB) and a new Projects (50 GB) overfill the 500 GB system container.
  newVolumeBox()->click();
  trigger("V-MEDIA", StrTable::LoadStr(347).arg(3));
  shown_.clear();
  EXPECT_FALSE(page_->validatePage());
  ASSERT_EQ(shown_.size(), 1u);
  // The sheet must name the overfilled container through string 173 with disk number 3. Moving
  // Media back to disk5 makes the page valid again.
  EXPECT_TRUE(shown_[0].text.contains(StrTable::LoadStr(173).arg(3))) << shown_[0].text.toStdString();
  trigger("V-MEDIA", StrTable::LoadStr(347).arg(5));
  EXPECT_TRUE(page_->validatePage());
}

TEST_F(MappingPageTest, BackDiscardsEditsOnTheNextEntryButTheSummaryRoundTripKeepsThem) {
  newVolumeBox()->click();
  trigger("L-ARCHIVE", StrTable::LoadStr(312));
  // Forward to the summary and back: no page call, the edits stand.
  EXPECT_TRUE(newVolumeBox()->isChecked());
  EXPECT_TRUE(removed("L-ARCHIVE"));
  // Back to the versions and forward again.
  page_->cleanUpPage();
  EXPECT_FALSE(newVolumeBox()->isChecked());
  EXPECT_TRUE(removed("L-ARCHIVE")) << "leaving backwards keeps the plan";
  page_->initializePage();
  EXPECT_FALSE(removed("L-ARCHIVE"));
  EXPECT_EQ(reparsed(Recovery::sortedPlanJson(plan()->getMappingInfo())), fixtureJson("two-container-mapping-info.json"));
}

}  // namespace
