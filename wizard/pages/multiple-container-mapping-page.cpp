/*
 * Builds the mapping page: a new-volume check box, a one-row, two-cell table holding the source
 * and target DiskMappingWidget views each in a titled scroll area, a colour legend, and a foot bar
 * with Back and Next. The plan itself lives in the DiskMappingManager singleton. initializePage
 * runs its automatic mapping and rebuilds both views. The hub's row signals and the check box
 * become plan edits, and each edit ends in updateDiskMapping, which redraws the target view and
 * gates Next on isMappingValid. Next first runs the system compatibility check; validatePage then
 * checks free space and validity. MousePressPasser is a separate event filter that reports mouse
 * releases.
 */
#include "pages/multiple-container-mapping-page.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>
#include <vector>

#include "common/display-helpers.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "hub/global-connecter.h"
#include "mapping-widgets/disk-mapping-widget.h"
#include "quorkit/dpi-info.h"
#include "quorkit/quor-message-sheet.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"
#include "utility/wizard-utility.h"

namespace {

// Looks a style sheet up in the kit's style table by its Latin-1 key.
QString kitStyle(const char* key) { return getStyleSheet(QLatin1String(key)); }

// Every call reaches the same manager, so all slots and hooks edit one shared plan.
Recovery::DiskMappingManager* plan() { return Recovery::DiskMappingManager::getInstance(); }

}  // namespace

MultipleContainerMappingPage::MultipleContainerMappingPage(QWidget* parent) : QWidget(parent) {
  // connectSignal uses nextButton_, backButton_ and newVolumeCheckBox_, which only exist once
  // initializeUI has run.
  initializeUI();
  connectSignal();
}

void MultipleContainerMappingPage::initializeUI() {
  auto* body = new QHBoxLayout;
  // The helper fills the empty body layout it is handed with the table.
  initializeTableBody(body);
  QWidget* checkBoxRow = initCheckBoxInfoLabelWrapper();
  QWidget* footbar = initializeFootBar();

  auto* page = new QVBoxLayout(this);
  page->setAlignment(Qt::AlignTop);
  page->setSpacing(0);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(checkBoxRow, 0, Qt::AlignLeft);
  page->addSpacing(dpiScaled(8));
  page->addLayout(body);
  page->addStretch();
  // The legend sits under the stretch, just above the foot bar.
  page->addLayout(generateColorBlockLayout());
  page->addWidget(footbar);
  setFixedSize(dpiScaled(900), dpiScaled(471));
}

void MultipleContainerMappingPage::initializeTableBody(QHBoxLayout* body) {
  sourceMappingWidget_ = new DiskMappingWidget(true);
  targetMappingWidget_ = new DiskMappingWidget(false);
  // The table serves only as a frame: with no headers, grid, selection, editing, focus or scroll
  // bars, its two cells just place the two views side by side.
  auto* table = new QTableWidget(1, 2);
  table->setRowHeight(0, 330);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->horizontalScrollBar()->setEnabled(false);
  table->verticalScrollBar()->setEnabled(false);
  table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  table->setFocusPolicy(Qt::NoFocus);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setTextElideMode(Qt::ElideRight);
  table->setShowGrid(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // 390 + 390 = 780, the table's fixed width, so the two columns fill it exactly.
  table->setColumnWidth(0, dpiScaled(390));
  table->setColumnWidth(1, dpiScaled(390));
  table->setObjectName(QStringLiteral("CHOOSE_TABLE"));
  table->setStyleSheet(QStringLiteral("QWidget#CHOOSE_TABLE { background-color: white; border: none}"));
  table->setContentsMargins(0, 0, 0, 0);
  table->setFixedSize(dpiScaled(780), dpiScaled(330));
  table->setCellWidget(0, 0, initScrollableDiskMappingWidget(StrTable::LoadStr(375), sourceMappingWidget_));
  table->setCellWidget(0, 1, initScrollableDiskMappingWidget(StrTable::LoadStr(376), targetMappingWidget_));

  auto* inner = new QHBoxLayout;
  inner->setAlignment(Qt::AlignLeft);
  inner->setSpacing(0);
  // 60 + 780 + 60 = 900, the page width.
  inner->setContentsMargins(dpiScaled(60), 0, dpiScaled(60), 0);
  inner->addWidget(table);
  body->setAlignment(Qt::AlignLeft);
  body->setSpacing(0);
  body->setContentsMargins(0, 0, 0, 0);
  body->addLayout(inner);
}

// The view goes into a vertical-only scroll area under its heading. setWidgetResizable keeps the
// view as wide as the area, so only tall layouts scroll.
QWidget* MultipleContainerMappingPage::initScrollableDiskMappingWidget(const QString& title, QWidget* view) {
  auto* wrapper = new QWidget;
  wrapper->setObjectName(QStringLiteral("WRAPPER_WIDGET"));
  wrapper->setStyleSheet(
      QStringLiteral("QWidget#WRAPPER_WIDGET { background-color: white; border: 1px solid rgba(171,181,194, 0.4);}"));
  auto* heading = new QLabel(title);
  heading->setStyleSheet(kitStyle("text_15px_grey_tier1_700"));
  auto* scroll = new QScrollArea;
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The transparent background lets the wrapper's white show through behind the view.
  scroll->setStyleSheet(kitStyle("component.scrollbar") + kitStyle("disk_mapping_scrollarea") +
                        QStringLiteral("QWidget {background-color: transparent; }"));
  scroll->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  scroll->setMinimumSize(0, 0);
  scroll->setWidgetResizable(true);
  scroll->setWidget(view);
  auto* layout = new QVBoxLayout(wrapper);
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(0);
  // No right margin, so the scroll bar runs along the wrapper's right border.
  layout->setContentsMargins(dpiScaled(12), dpiScaled(8), 0, dpiScaled(8));
  layout->addWidget(heading);
  layout->addSpacing(dpiScaled(8));
  layout->addWidget(scroll);
  return wrapper;
}

QWidget* MultipleContainerMappingPage::initCheckBoxInfoLabelWrapper() {
  newVolumeCheckBox_ = new QuorCheckBox(StrTable::LoadStr(144));
  newVolumeCheckBox_->setStyleSheet(kitStyle("component.checkbox"));
  // Unchecked matches replace() being true, so a volume restore replaces existing volumes by
  // default.
  newVolumeCheckBox_->setChecked(false);
  auto* wrapper = new QWidget;
  auto* layout = new QHBoxLayout(wrapper);
  layout->setSpacing(0);
  layout->setContentsMargins(dpiScaled(60), dpiScaled(10), dpiScaled(60), 0);
  layout->addWidget(newVolumeCheckBox_);
  return wrapper;
}

QWidget* MultipleContainerMappingPage::initializeFootBar() {
  auto* footbar = new QuorFootbar;
  nextButton_ = new QuorButton(StrTable::LoadStr(305), 0, footbar);
  // Disabled until initializePage finds a valid plan.
  nextButton_->setEnabled(false);
  backButton_ = new QuorButton(StrTable::LoadStr(0), 1, footbar);
  for (QuorButton* button : {backButton_, nextButton_}) {
    button->setFocusPolicy(Qt::StrongFocus);
    button->setFixedSize(dpiScaled(100), dpiScaled(32));
    footbar->pushRightWidget(button);
  }
  footbar->init();
  footbar->setMargins(24, 10, 24, 18);
  footbar->setSpacing(12);
  footbar->setFixedSize(dpiScaled(900), dpiScaled(60));
  return footbar;
}

// Builds the right-aligned legend of three colour squares with captions. A width of 0 leaves the
// caption at its natural size.
QLayout* MultipleContainerMappingPage::generateColorBlockLayout() {
  struct Block {
    const char* colour;
    const char* extra;
    int text;
    int width;  // 0: natural width
  };
  // The first fill has alpha 0.1, so its border is what keeps that square visible on the white
  // page.
  const Block blocks[] = {
      {"rgba(147, 147, 148, 0.1)", "QLabel{border: 1px solid rgba(147, 147, 148, 0.6);}", 378, 124},
      {"rgba(219, 75, 70, 1)", "", 379, 124},
      {"rgba(1, 132, 93, 1)", "", 231, 0},
  };
  const QString caption = DPIinfo::getScaledStyleSheet(QStringLiteral("<div style=\"line-height: 12px;\">%1</div>"));
  auto* legend = new QHBoxLayout;
  legend->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  legend->setSpacing(0);
  legend->setContentsMargins(dpiScaled(60), dpiScaled(4), dpiScaled(60), dpiScaled(4));
  legend->addStretch();
  // The 16 px gap goes only between entries; the stretch already fills the space before the first
  // one.
  bool first = true;
  for (const Block& block : blocks) {
    if (!first) legend->addSpacing(dpiScaled(16));
    first = false;
    auto* square = new QLabel;
    square->setFixedSize(dpiScaled(12), dpiScaled(12));
    // The colour goes into the %1 of the "color_block" sheet, and any extra rules are appended
    // after it.
    square->setStyleSheet(kitStyle("color_block").arg(QLatin1String(block.colour)) + QLatin1String(block.extra));
    auto* text = new QLabel(caption.arg(StrTable::LoadStr(block.text)));
    text->setStyleSheet(kitStyle("text_default_size_grey_tier2"));
    if (block.width > 0) text->setFixedWidth(dpiScaled(block.width));
    legend->addWidget(square);
    legend->addSpacing(dpiScaled(8));
    legend->addWidget(text);
  }
  return legend;
}

void MultipleContainerMappingPage::connectSignal() {
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  // Next goes through the compatibility check instead of straight to the next page.
  connect(nextButton_, &QPushButton::clicked, this, &MultipleContainerMappingPage::slotCheckSystemCompatibility);
  connect(backButton_, &QPushButton::clicked, this, &MultipleContainerMappingPage::sigChangeToPreviousPage);
  // clicked fires only on user clicks, not on setChecked, so the reset in cleanUpPage starts no
  // split or merge.
  connect(newVolumeCheckBox_, &QAbstractButton::clicked, this, &MultipleContainerMappingPage::slotChangeReplaceSetting);
  connect(hub, &GlobalConnecter::sigVolumeSourceChecked, this, &MultipleContainerMappingPage::slotVolumeSourceChecked);
  connect(hub, &GlobalConnecter::sigMoveToContainer, this, &MultipleContainerMappingPage::slotMoveToContainer);
  connect(hub, &GlobalConnecter::sigRemoveVolume, this, &MultipleContainerMappingPage::slotRemoveVolume);
  connect(hub, &GlobalConnecter::sigRestoreDeletedVolume, this,
          &MultipleContainerMappingPage::slotRestoreDeletedVolume);
}

bool MultipleContainerMappingPage::replace() const { return !newVolumeCheckBox_->isChecked(); }

// Only the target view is rebuilt here; the source view is rebuilt only in initializePage.
void MultipleContainerMappingPage::updateDiskMapping() {
  targetMappingWidget_->updateDiskLayout();
  nextButton_->setEnabled(plan()->isMappingValid());
}

bool MultipleContainerMappingPage::initializePage() {
  // The source view is rebuilt after the automatic mapping, so both views show the new plan.
  plan()->autoMapping();
  sourceMappingWidget_->updateDiskLayout();
  targetMappingWidget_->updateDiskLayout();
  nextButton_->setEnabled(plan()->isMappingValid());
  return true;
}

void MultipleContainerMappingPage::cleanUpPage() { newVolumeCheckBox_->setChecked(false); }

bool MultipleContainerMappingPage::validatePage() {
  // isEnoughSpace fills the list of shortfalls, and the sheet shows each of them.
  std::vector<Recovery::DiskMappingManager::Shortfall> shortfalls;
  if (!plan()->isEnoughSpace(shortfalls)) {
    WizardUtility::getInstance()->showSizeNotEnoughSheet(shortfalls, this);
    return false;
  }
  // Checked again here even though Next is only enabled while the plan is valid.
  return plan()->isMappingValid();
}

// The page does not look at an edit's result: the rebuilt view shows the plan
// as it stands, a refused edit included.
void MultipleContainerMappingPage::slotVolumeSourceChecked(const VolumeOrVG& item, const std::string& container,
                                                           bool checked) {
  // Only volumes take the replace flag; volume groups are restored without it.
  if (item.isVolume)
    plan()->restoreAPFSVolume(item.volume, container, checked, replace());
  else
    plan()->restoreAPFSVG(item.group, container, checked);
  updateDiskMapping();
}

void MultipleContainerMappingPage::slotMoveToContainer(QAction* action) {
  // An action with no pair of the expected type in its data is ignored, and no refresh follows.
  if (!action || !action->data().canConvert<std::pair<VolumeOrVG, QString>>()) return;
  const auto move = action->data().value<std::pair<VolumeOrVG, QString>>();
  const std::string container = move.second.toStdString();
  if (move.first.isVolume)
    plan()->restoreAPFSVolume(move.first.volume, container, true, replace());
  else
    plan()->restoreAPFSVG(move.first.group, container, true);
  updateDiskMapping();
}

void MultipleContainerMappingPage::slotRemoveVolume(QAction* action) {
  // Only an action named "remove" is acted on; any other returns without touching the plan.
  if (!action || action->objectName() != QLatin1String("remove")) return;
  const VolumeOrVG item = action->data().value<VolumeOrVG>();
  if (item.isVolume)
    plan()->removeLocalVolume(item.volume);
  else
    plan()->removeLocalVG(item.group);
  updateDiskMapping();
}

void MultipleContainerMappingPage::slotRestoreDeletedVolume(QAction* action) {
  // Only an action named "reset" is acted on.
  if (!action || action->objectName() != QLatin1String("reset")) return;
  const VolumeOrVG item = action->data().value<VolumeOrVG>();
  if (item.isVolume)
    plan()->restoreDeletedLocalVolume(item.volume);
  else
    plan()->restoreDeletedLocalVG(item.group);
  updateDiskMapping();
}

void MultipleContainerMappingPage::slotChangeReplaceSetting() {
  // Checked splits the mapping into new volumes; unchecked merges it back into existing ones.
  if (newVolumeCheckBox_->isChecked())
    plan()->mappingSplitToNewVolumes();
  else
    plan()->mappingMergeExistVolumes();
  updateDiskMapping();
}

void MultipleContainerMappingPage::slotCheckSystemCompatibility() {
  // A verdict of 0 moves on, 1 shows text 371, and any other value shows text 372. With a warning
  // the page stays.
  const int verdict = plan()->isRestoreSystemValid();
  if (verdict == 0) {
    emit sigChangeToNextPage();
    return;
  }
  showWarningMsg(StrTable::LoadStr(155), StrTable::LoadStr(verdict == 1 ? 371 : 372), parentWidget(), true);
}

bool MousePressPasser::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) emit sigMouseRelease();
  // Returns the base filter's answer, so the event still reaches its object. Every release is
  // reported, whatever the button and whichever watched object it came from.
  return QObject::eventFilter(watched, event);
}
