/*
 * The wizard page for choosing a backup version and, with one local APFS container, planning which
 * volumes to restore. initializePage asks the hub for the version list; slotListVersionDone stores
 * the versions and the local disk layout, and picking a version in the tree shows its layout and
 * rebuilds the plan in the DiskMappingManager singleton. Scrolling requests further versions, and
 * replies are matched to the visit by pullToken_. validatePage sends the chosen version onward
 * once the plan checks pass; cleanUpPage resets the page for the next visit. Warnings and notices
 * are shown on dimming frames over the window.
 */
#include "pages/device-version-page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalMapper>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <ctime>
#include <vector>

#include "base/client-error.h"
#include "common/display-helpers.h"
#include "common/tmp-name-gen.h"
#include "disk-mapping/disk-manager.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "error-message/error-message.h"
#include "hub/global-connecter.h"
#include "log/log.h"
#include "pages/version-records.h"
#include "quorkit/dpi-info.h"
#include "quorkit/image-manager.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"
#include "utility/tooltip-label.h"
#include "utility/wizard-utility.h"

namespace {

constexpr const char* COMPONENT = "wizard_debug";

QString kitStyle(const char* key) { return getStyleSheet(QString::fromLatin1(key)); }

}  // namespace

// Moves column 0's content right by one row height and draws the branch indicator in the freed
// square: with 32-pixel rows the text starts 32 pixels further right and the arrow fills a 32x32
// square at x 0.
void BranchDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (index.column() != 0) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem moved(option);
  const int side = option.rect.height();
  moved.rect.setLeft(moved.rect.left() + side);
  QStyledItemDelegate::paint(painter, moved, index);
  QStyleOption branch;
  branch.rect = QRect(0, option.rect.top(), side, side);
  branch.state = option.state;
  const QWidget* widget = option.widget;
  QStyle* s = widget ? widget->style() : nullptr;
  // Without a widget there is no style, so no indicator is drawn.
  if (s) s->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, painter, widget);
}

DeviceVersionPage::DeviceVersionPage(QWidget* parent) : QWidget(parent) {
  // initializeUI creates every widget that connectSignal connects; swapped, the connects would get
  // null pointers.
  initializeUI();
  connectSignal();
}

// The frames are QPointers, so a frame already destroyed reads as null and the delete does
// nothing.
DeviceVersionPage::~DeviceVersionPage() {
  // The overlays hang on the window, which may outlive the page.
  delete warningFrame_;
  delete noticeFrame_;
}

void DeviceVersionPage::initializeUI() {
  // Created first because insertVersionInfoContent maps every checkbox through it.
  checkBoxes_ = new QSignalMapper(this);
  // These builders set back_, next_, tree_, treeWrapper_, details_, usedSize_, capacity_ and
  // newVolume_, all used below and in connectSignal.
  initializeFootBar();
  initializeTableBody();
  sizeBar_ = initSizeBar();
  optionRow_ = initCheckBoxInfoLabelWrapper();

  auto* row = new QHBoxLayout;
  row->setAlignment(Qt::AlignLeft);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(treeWrapper_);
  row->addWidget(details_);
  auto* block = new QVBoxLayout;
  block->setContentsMargins(0, 0, 0, 0);
  block->setSpacing(0);
  block->addLayout(row);
  block->addWidget(sizeBar_);
  auto* content = new QVBoxLayout;
  content->setAlignment(Qt::AlignTop);
  content->setContentsMargins(dpiScaled(60), 0, dpiScaled(60), 0);
  content->setSpacing(0);
  content->addLayout(block);
  content->addSpacing(dpiScaled(6));
  content->addWidget(optionRow_, 0, Qt::AlignLeft);

  auto* footbar = new QuorFootbar(this);
  footbar->pushRightWidget(back_);
  footbar->pushRightWidget(next_);
  footbar->init();
  footbar->setMargins(dpiScaled(24), dpiScaled(10), dpiScaled(24), dpiScaled(18));
  footbar->setSpacing(dpiScaled(12));
  footbar->setFixedSize(dpiScaled(900), dpiScaled(60));

  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addSpacing(dpiScaled(12));
  layout->addLayout(content);
  layout->addStretch(1);
  layout->addWidget(footbar);
  setFixedSize(dpiScaled(900), dpiScaled(471));
}

void DeviceVersionPage::initializeFootBar() {
  // Stays disabled until a selection passes canChangeNextPage.
  next_ = new QuorButton(StrTable::LoadStr(305), 0, this);
  next_->setFocusPolicy(Qt::StrongFocus);
  next_->setFixedSize(dpiScaled(100), dpiScaled(32));
  next_->setEnabled(false);
  back_ = new QuorButton(StrTable::LoadStr(0), 1, this);
  back_->setFocusPolicy(Qt::StrongFocus);
  back_->setFixedSize(dpiScaled(100), dpiScaled(32));
}

void DeviceVersionPage::initializeVersionTree() {
  tree_ = new QTreeWidget;
  tree_->setHeaderHidden(true);
  tree_->setFocusPolicy(Qt::NoFocus);
  // With zero indentation the tree leaves no room for the arrow; BranchDelegate makes that room.
  tree_->setIndentation(0);
  tree_->setItemDelegate(new BranchDelegate(tree_));
  tree_->setStyleSheet(DPIinfo::getScaledStyleSheet(kitStyle("version_tree")));
  tree_->verticalScrollBar()->setStyleSheet(kitStyle("version_table_scrollbar"));
  treeWrapper_ = new QWidget(this);
  treeWrapper_->setObjectName(QStringLiteral("VERSIONWRAPPER"));
  treeWrapper_->setFixedWidth(dpiScaled(200));
  treeWrapper_->setStyleSheet(DPIinfo::getScaledStyleSheet(QStringLiteral(
      "QWidget#VERSIONWRAPPER{ border: 1px solid rgba(171,181,194, 0.4); border-right: none; padding-left:14px; "
      "padding-right:14px;}")));
  auto* layout = new QHBoxLayout(treeWrapper_);
  layout->setContentsMargins(dpiScaled(1), dpiScaled(6), 0, dpiScaled(6));
  layout->setSpacing(0);
  layout->addWidget(tree_);
}

void DeviceVersionPage::initializeTableBody() {
  initializeVersionTree();
  details_ = new QTableWidget(0, 1, this);
  details_->setObjectName(QStringLiteral("VERSION_INFO"));
  details_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  details_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  details_->horizontalScrollBar()->setEnabled(false);
  details_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  details_->setFocusPolicy(Qt::NoFocus);
  details_->horizontalHeader()->hide();
  details_->verticalHeader()->hide();
  details_->setSelectionMode(QAbstractItemView::NoSelection);
  details_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  details_->setTextElideMode(Qt::ElideRight);
  details_->setShowGrid(false);
  details_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  details_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  details_->setStyleSheet(kitStyle("version_info_table_body"));
  details_->verticalScrollBar()->setStyleSheet(kitStyle("component.scrollbar"));
  details_->setContentsMargins(0, 0, 0, 0);
  details_->setColumnWidth(0, dpiScaled(580));
  details_->setFixedWidth(dpiScaled(580));
}

QWidget* DeviceVersionPage::initSizeBar() {
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("SIZEWRAPPER"));
  bar->setStyleSheet(DPIinfo::getScaledStyleSheet(
      QStringLiteral("QWidget#SIZEWRAPPER { background-color: white; border: 1px solid rgba(171,181,194, 0.4);}")));
  // Both size labels start as "-"; updateLocalDevice fills capacity_, updateUsedSize fills
  // usedSize_, and cleanUpPage puts "-" back.
  auto sizeLabel = [bar] {
    auto* label = new QLabel(QStringLiteral("-"), bar);
    label->setStyleSheet(kitStyle("text_15px_grey_tier1"));
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(dpiScaled(80), dpiScaled(44));
    return label;
  };
  auto* title = new QLabel(StrTable::LoadStr(14), bar);
  title->setStyleSheet(kitStyle("text_15px_grey_tier1"));
  title->setFixedHeight(dpiScaled(44));
  usedSize_ = sizeLabel();
  auto* slash = new QLabel(QStringLiteral(" / "), bar);
  slash->setFixedHeight(dpiScaled(44));
  capacity_ = sizeLabel();
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  layout->addWidget(title);
  layout->addSpacing(8);
  layout->addWidget(usedSize_);
  layout->addWidget(slash);
  layout->addWidget(capacity_);
  layout->addSpacing(10);
  return bar;
}

QWidget* DeviceVersionPage::initCheckBoxInfoLabelWrapper() {
  auto* rowWidget = new QWidget(this);
  newVolume_ = new QuorCheckBox(StrTable::LoadStr(144), rowWidget);
  newVolume_->setStyleSheet(kitStyle("component.checkbox"));
  newVolume_->setChecked(false);
  // displayVersionInformation enables it in single-container mode.
  newVolume_->setEnabled(false);
  auto* info = new TooltipLabel(QList<QString>{StrTable::LoadStr(97)}, this, false);
  info->setAlignment(Qt::AlignCenter);
  info->setPixmap(scaledPixmap(getGlobalImage(QStringLiteral("bt_information")), 24));
  auto* layout = new QHBoxLayout(rowWidget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(newVolume_);
  layout->addSpacing(dpiScaled(8));
  layout->addWidget(info);
  return rowWidget;
}

void DeviceVersionPage::connectSignal() {
  connect(back_, &QPushButton::clicked, this, &DeviceVersionPage::sigChangeToPreviousPage);
  connect(next_, &QPushButton::clicked, this, &DeviceVersionPage::slotCheckMappingInfo);
  connect(tree_, &QTreeWidget::itemSelectionChanged, this, &DeviceVersionPage::slotTreeSelectionChanged);
  connect(tree_, &QTreeWidget::itemClicked, this, &DeviceVersionPage::slotTreeExpandChanged);
  connect(checkBoxes_, &QSignalMapper::mappedString, this, &DeviceVersionPage::slotCheckBoxToggleed);
  connect(newVolume_, &QCheckBox::clicked, this, &DeviceVersionPage::slotChangeReplaceSetting);
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  // These forward the page's requests to the hub; answers come back through the two done signals
  // connected below.
  connect(this, &DeviceVersionPage::sigListVersion, hub, &GlobalConnecter::sigListVersion);
  connect(this, &DeviceVersionPage::sigPullVersion, hub, &GlobalConnecter::sigPullVersion);
  connect(this, &DeviceVersionPage::sigSetChosenVersion, hub, &GlobalConnecter::sigSetChosenVersion);
  connect(this, &DeviceVersionPage::sigSetVersionDestinations, hub, &GlobalConnecter::sigSetVersionDestinations);
  connect(hub, &GlobalConnecter::sigListVersionDone, this, &DeviceVersionPage::slotListVersionDone);
  connect(hub, &GlobalConnecter::sigPullVersionDone, this, &DeviceVersionPage::slotPullVersionDone);
}

bool DeviceVersionPage::initializePage() {
  // A fresh token per visit, built from the current time, so slotPullVersionDone can drop replies
  // to a previous visit.
  pullToken_ = QString::fromStdString(TmpNameGen::getInstance()->getTmpPath(std::to_string(time(nullptr))));
  // Asks for versions with status 3 or 5, newest start time first.
  Json::Value filter(Json::objectValue);
  filter["order_by"] = "time_start";
  filter["direction"] = "DESC";
  filter["version_status"] = Json::Value(Json::arrayValue);
  filter["version_status"].append(3);
  filter["version_status"].append(5);
  emit sigListVersion(filter);
  // The mask stays until slotListVersionDone hides it.
  WizardUtility::getInstance()->showMask(StrTable::LoadStr(114));
  // This runs before the answer arrives, so the tree may still be empty and nothing is selected
  // yet.
  updateUI();
  return true;
}

void DeviceVersionPage::slotListVersionDone(uint64_t code, Json::Value reply) {
  // The mask is hidden first so both outcomes unmask the page.
  WizardUtility::getInstance()->hideMask();
  // A missing or non-integer total reads as 0, which stops slotVersionTableScroll from pulling
  // more.
  versionTotal_ = reply.isObject() && reply["total"].isConvertibleTo(Json::intValue) ? reply["total"].asInt() : 0;
  if (code != Recovery::Success) {
    showWarningMsg(StrTable::LoadStr(155), Recovery::toErrorMsg(code), parentWidget(), false);
    return;
  }
  repackObtainData(reply);
  pushBackupVersion(reply);
  // Without "local_layout", singleContainer_ and localContainer_ keep their earlier values.
  if (reply.isMember("local_layout")) {
    Recovery::DiskManager::getInstance()->initLocal(reply["local_layout"]);
    updateLocalDevice();
  }
  // No versions at all brings up the notice overlay.
  if (versions_.empty()) showCustomMask(Recovery::Success);
}

void DeviceVersionPage::updateLocalDevice() {
  const RecoveryUILayout local = Recovery::DiskManager::getInstance()->localDiskLayout();
  // Exactly one local container turns on single-container mode; zero or several hide the size bar
  // and option row and clear localContainer_.
  singleContainer_ = local.apfs_containers.size() == 1;
  if (singleContainer_) {
    localContainer_ = local.apfs_containers.front().identifier;
    QString text;
    bytesToHumanReadable1000(local.apfs_containers.front().total_size, text);
    capacity_->setText(text);
  } else {
    localContainer_.clear();
  }
  sizeBar_->setVisible(singleContainer_);
  optionRow_->setVisible(singleContainer_);
}

void DeviceVersionPage::updateUI() {
  // The shorter height leaves room for the size bar and option row shown in single-container mode.
  const int height = singleContainer_ ? dpiScaled(322) : dpiScaled(383);
  treeWrapper_->setFixedHeight(height);
  details_->setFixedHeight(height);
  if (tree_->topLevelItemCount() > 0) {
    // itemAt(0, 0) is the item at the viewport's top, the first group when the tree is at the top;
    // selecting its first child fires itemSelectionChanged, which shows that version.
    if (QTreeWidgetItem* group = tree_->itemAt(0, 0)) {
      group->setExpanded(true);
      if (group->childCount() > 0) tree_->setCurrentItem(group->child(0));
    }
  }
  updateGeometry();
}

void DeviceVersionPage::slotTreeSelectionChanged() {
  const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
  // Only leaf items are versions; a click on a group row changes nothing here.
  if (selected.isEmpty() || selected.first()->childCount() > 0) return;
  QTreeWidgetItem* item = selected.first();
  // Every enabled version label loses the highlight before the new one gets it.
  for (QTreeWidgetItem* version : versionItems_) {
    if (!(version->flags() & Qt::ItemIsEnabled)) continue;
    if (QWidget* label = tree_->itemWidget(version, 0)) label->setStyleSheet(kitStyle("version_tree_item_text"));
  }
  auto* label = qobject_cast<QLabel*>(tree_->itemWidget(item, 0));
  if (!label) return;
  label->setStyleSheet(kitStyle("version_tree_item_text") +
                       QStringLiteral("QLabel{background-color:rgba(147, 147, 148, 0.1)}"));
  // The label text is the key into versions_.
  displayVersionInformation(label->text());
  // next_ is only enabled here, never disabled.
  if (canChangeNextPage()) next_->setEnabled(true);
}

void DeviceVersionPage::slotTreeExpandChanged(QTreeWidgetItem* item, int column) {
  Q_UNUSED(column);
  if (item) item->setExpanded(!item->isExpanded());
}

void DeviceVersionPage::slotTreeArrowClicked(bool checked) {
  Q_UNUSED(checked);
  auto* button = qobject_cast<QuorIconButton*>(sender());
  // An unknown sender maps to nullptr, so nothing is toggled.
  if (QTreeWidgetItem* group = arrows_.value(button, nullptr)) group->setExpanded(!group->isExpanded());
}

bool DeviceVersionPage::eventFilter(QObject* object, QEvent* event) {
  // A press on a version label selects its item after clearing other selections and consumes the
  // press; Enter events on any watched object are consumed as well.
  if (event->type() == QEvent::MouseButtonPress) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label && versionItems_.contains(label->text())) {
      for (QTreeWidgetItem* item : tree_->selectedItems()) item->setSelected(false);
      versionItems_.value(label->text())->setSelected(true);
      return true;
    }
  } else if (event->type() == QEvent::Enter) {
    return true;
  }
  return QWidget::eventFilter(object, event);
}

void DeviceVersionPage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // click() does nothing while next_ is disabled, so Enter cannot skip the checks.
    next_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool DeviceVersionPage::canChangeNextPage() const {
  // Without a single container there is no plan to check, so the page may always move on.
  return !singleContainer_ || Recovery::DiskMappingManager::getInstance()->isMappingValid();
}

void DeviceVersionPage::slotCheckMappingInfo() {
  if (canChangeNextPage()) {
    emit sigChangeToNextPage();
    return;
  }
  showVersionInfoWarning(StrTable::LoadStr(277));
}

bool DeviceVersionPage::validatePage() {
  if (tree_->selectedItems().isEmpty()) return false;
  const Json::Value& chosen = versions_[chosenKey_.toStdString()];
  // The chosen version and its locations are sent before the plan checks, so they go out even when
  // validation then fails.
  emit sigSetChosenVersion(chosen);
  emit sigSetVersionDestinations(chosen["locations"]);
  if (!singleContainer_) return true;
  Recovery::DiskMappingManager* plan = Recovery::DiskMappingManager::getInstance();
  if (!plan->isMappingValid()) return false;
  std::vector<Recovery::DiskMappingManager::Shortfall> shortfalls;
  if (!plan->isEnoughSpace(shortfalls)) {
    WizardUtility::getInstance()->showSizeNotEnoughSheet(shortfalls, this);
    return false;
  }
  const int system = plan->isRestoreSystemValid();
  if (system == 0) return true;
  // 0 from isRestoreSystemValid passes; 1 shows text 371, any other value text 372.
  const QString message = StrTable::LoadStr(system == 1 ? 371 : 372);
  showWarningMsg(StrTable::LoadStr(155), message, parentWidget(), true);
  return false;
}

void DeviceVersionPage::cleanUpPage() {
  tree_->clear();
  monthGroups_.clear();
  versionItems_.clear();
  arrows_.clear();
  details_->setRowCount(0);
  details_->scrollToTop();
  newVolume_->setChecked(false);
  newVolume_->setEnabled(false);
  versionTotal_ = 0;
  versions_ = Json::Value(Json::objectValue);
  chosen_ = Json::Value();
  chosenKey_.clear();
  pullToken_.clear();
  lastScroll_ = 0;
  usedSize_->setText(QStringLiteral("-"));
  next_->setEnabled(false);
  // Overlays are hidden now and deleted later; their QPointers turn null once they are gone.
  dropOverlay(warningFrame_, warningSheet_);
  dropOverlay(noticeFrame_, noticeSheet_);
}

// Hiding right away makes the overlay vanish before deleteLater takes effect; null pointers are
// skipped.
void DeviceVersionPage::dropOverlay(QPointer<QFrame>& frame, QPointer<QuorMessageSheet>& sheet) {
  if (sheet) {
    sheet->hide();
    sheet->deleteLater();
  }
  if (frame) {
    frame->hide();
    frame->deleteLater();
  }
}

void DeviceVersionPage::buildOverlay(QPointer<QFrame>& frame, QPointer<QuorMessageSheet>& sheet, bool wholeWindow,
                                     QuorMessageSheet::MessageType type, const QString& text) {
  // Dropping the previous pair first keeps at most one overlay per pair of pointers.
  dropOverlay(frame, sheet);
  frame = createDimmingFrame(wholeWindow);
  sheet = new QuorMessageSheet(type, text, QString(), this);
  auto* layout = new QHBoxLayout(frame);
  // Adding the sheet to the frame's layout reparents it to the frame, so deleting the frame
  // deletes the sheet.
  layout->addWidget(sheet);
  sheet->setSpacing(0, 0, 0, 30);
  sheet->setWidth(560);
  sheet->setLayoutMargins(24, 28, 24, 14);
  sheet->setButtonBoxSpacing(12);
}

// Places a frame at (0, 0) of the page's grandparent (or window) and sizes it to that widget or
// only to the page's parent; its background is black at alpha 153 of 255, a 60% dim.
QFrame* DeviceVersionPage::createDimmingFrame(bool wholeWindow) {
  QWidget* stack = parentWidget() ? parentWidget() : this;
  QWidget* over = stack->parentWidget() ? stack->parentWidget() : window();
  auto* frame = new QFrame(over);
  frame->move(0, 0);
  frame->setFixedSize(wholeWindow ? over->size() : stack->size());
  QPalette palette = frame->palette();
  palette.setColor(QPalette::All, QPalette::Window, QColor(0, 0, 0, 153));
  frame->setPalette(palette);
  frame->setAutoFillBackground(true);
  return frame;
}

void DeviceVersionPage::showCustomMask(uint64_t code) {
  QString message;
  // Only Success sets a text: 221 when the tree has items, 220 when it is empty; other codes show
  // an empty sheet.
  if (code == Recovery::Success) message = StrTable::LoadStr(tree_->topLevelItemCount() > 0 ? 221 : 220);
  buildOverlay(noticeFrame_, noticeSheet_, false, QuorMessageSheet::Warning, message);
  noticeFrame_->show();
  noticeFrame_->raise();
}

void DeviceVersionPage::setVersionInfoWarning(QuorMessageSheet::MessageType type, const QString& text) {
  buildOverlay(warningFrame_, warningSheet_, true, type, text);
  warningSheet_->setIcon(QPixmap());
}

void DeviceVersionPage::showVersionInfoWarning(const QString& text) {
  setVersionInfoWarning(QuorMessageSheet::Information, text);
  if (QPushButton* ok = warningSheet_->button(QMessageBox::Ok)) {
    QPointer<QFrame> frame = warningFrame_;
    // The frame is captured as a QPointer, so a frame dropped before OK is pressed is skipped.
    connect(ok, &QPushButton::clicked, this, [frame] {
      if (frame) frame->hide();
    });
  }
  warningFrame_->show();
  warningFrame_->raise();
}

void DeviceVersionPage::slotVersionTableScroll(int value) {
  // Only scrolling past the deepest point reached so far can pull; cleanUpPage resets that point
  // to 0.
  if (value <= lastScroll_) return;
  lastScroll_ = value;
  if (pulling_) return;
  // At most one pull at a time, and none once the stored count reaches versionTotal_.
  if (static_cast<int>(versions_.size()) >= versionTotal_) return;
  Json::Value request(Json::objectValue);
  // The offset is the count already stored: with 100 of 250 stored, the request asks for offset
  // 100, limit 100.
  request["offset"] = Json::UInt(versions_.size());
  request["limit"] = 100;
  request["order_by"] = "time_start";
  request["direction"] = "DESC";
  emit sigPullVersion(request, pullToken_);
  pulling_ = true;
}

void DeviceVersionPage::slotPullVersionDone(uint64_t code, Json::Value reply, const QString& token) {
  // A reply for another visit is dropped and leaves pulling_ as it is.
  if (token != pullToken_) return;
  if (code == Recovery::Success) {
    repackObtainData(reply);
    pushBackupVersion(reply);
  } else {
    LOG_WARN(COMPONENT, "Pull version failure, error: %s", Recovery::toErrorMsg(code).toStdString().c_str());
  }
  // Cleared on success and failure alike, so the next deeper scroll can pull again.
  pulling_ = false;
}
