// The layout of the chosen backup version beside the tree and, with a single
// local container, the volume choices that plan the restore.
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalMapper>
#include <QTableWidget>

#include <vector>

#include "common/display-helpers.h"
#include "disk-mapping/disk-manager.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "log/log.h"
#include "pages/device-version-page.h"
#include "quorkit/dpi-info.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"

namespace {

constexpr const char* COMPONENT = "wizard_debug";

// Fetches a named style sheet from the style manager.
QString kitStyle(const char* key) { return getStyleSheet(QString::fromLatin1(key)); }

// Formats in powers of 1000 through bytesToHumanReadable1000.
QString humanBytes(uint64_t bytes) {
  QString text;
  bytesToHumanReadable1000(bytes, text);
  return text;
}

// The settings every inner table of the detail table shares.
void setUpInnerTable(QTableWidget* table) {
  // Inner tables never scroll: the outer row holding each one is made tall enough for all its
  // lines, so only details_ scrolls.
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->horizontalScrollBar()->setEnabled(false);
  table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  table->setFocusPolicy(Qt::NoFocus);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setTextElideMode(Qt::ElideRight);
  table->setShowGrid(false);
  table->verticalHeader()->setDefaultSectionSize(dpiScaled(32));
  table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

}  // namespace

// Shows the version whose key is `key`: loads its remote layout into DiskManager, rebuilds the
// DiskMappingManager plan against the local layout, then adds two rows to details_ for each remote
// APFS container, a title strip and a table of its volumes.
void DeviceVersionPage::displayVersionInformation(const QString& key) {
  const std::string name = key.toStdString();
  // Clearing first means an unknown key leaves an empty table, while chosen_ and chosenKey_ keep
  // the previously shown version.
  details_->setRowCount(0);
  if (!versions_.isMember(name)) return;
  chosen_ = versions_[name];
  chosenKey_ = key;

  Recovery::DiskManager* disks = Recovery::DiskManager::getInstance();
  disks->initRemote(chosen_);
  // With arch 0 the OS name is parsed from device_spec.os_name when that is text, else from
  // config_os_version; with neither, nothing is parsed.
  if (disks->remoteDiskLayout().arch == 0) {
    const Json::Value& spec = chosen_["device_spec"];
    if (spec.isObject() && spec["os_name"].isString())
      disks->parseOsName(spec["os_name"].asString(), true);
    else if (chosen_["config_os_version"].isString())
      disks->parseOsName(chosen_["config_os_version"].asString(), false);
  }
  const RecoveryUILayout remote = disks->remoteDiskLayout();
  Recovery::DiskMappingManager* plan = Recovery::DiskMappingManager::getInstance();
  // The plan is rebuilt for each version shown; updateUsedSize and the checkbox and
  // replace-setting slots then act on this plan.
  plan->initialize(disks->localDiskLayout(), remote);
  // Automatic mapping, the used size and the new-volume option apply only when the local layout
  // has exactly one APFS container.
  if (singleContainer_) {
    plan->autoMapping();
    // The automatic plan replaces existing volumes; a user who asked for new
    // volumes keeps that choice for the next version too.
    if (newVolume_->isChecked() && plan->mappingSplitToNewVolumes() != 0) {
      LOG_ERROR(COMPONENT, "change setting to replace: %d failed", 0);
      newVolume_->setChecked(false);
    }
    updateUsedSize();
    // Enabled only once a version is shown; cleanUpPage disables it again.
    newVolume_->setEnabled(true);
  }

  // Each container takes two rows, title then content: two containers fill rows 0 to 3.
  int row = 0;
  for (const APFSContainer& container : remote.apfs_containers) {
    auto* header = new QTableWidget(0, 4);
    setUpInnerTable(header);
    for (int column = 0; column < 4; ++column)
      header->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setStyleSheet(kitStyle("version_info_inner_header_table"));
    header->setAutoScroll(false);
    header->setContentsMargins(0, 0, 0, 0);
    details_->insertRow(row);
    details_->setRowHeight(row, dpiScaled(32));
    details_->setCellWidget(row, 0, header);
    // Only titles after the first container get the top border line.
    insertVersionInfoHeader(header,
                            {StrTable::LoadStr(324).arg(container.disk_number),
                             StrTable::LoadStr(330).arg(humanBytes(container.total_size))},
                            row > 0);

    // One line per standalone volume, per group and per group member: 2 volumes plus one group of
    // 3 gives 6 lines, so with getDPI() at 1.0 the row is 32*6+12 = 204 pixels.
    size_t lines = container.apfs_volumes.size() + container.apfs_volume_groups.size();
    for (const APFSVolumeGroup& group : container.apfs_volume_groups) lines += group.apfs_volumes.size();
    auto* content = new QTableWidget(0, 1);
    details_->insertRow(row + 1);
    details_->setRowHeight(row + 1, static_cast<int>(DPIinfo::getDPI() * 32 * static_cast<double>(lines) + 6 + 6));
    details_->setCellWidget(row + 1, 0, content);
    // Checkboxes appear only in single-container mode.
    prepareContainerTable(content, container, singleContainer_);
    row += 2;
  }
}

// Adds one line per type-1 group, followed by its member volumes indented, then one line per
// type-1 standalone volume. Each group or standalone line is recorded in checkBoxInfo_ under the
// key its checkbox carries, which slotCheckBoxToggleed looks up to know what to restore.
void DeviceVersionPage::prepareContainerTable(QTableWidget* table, const APFSContainer& container, bool checkable) {
  setUpInnerTable(table);
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  table->setColumnWidth(0, dpiScaled(465));
  table->setStyleSheet(kitStyle("version_info_inner_content_table"));
  table->setContentsMargins(0, 0, 0, dpiScaled(6));
  const QString lineStyle = kitStyle("text_15px_grey_tier1");
  const QString extraStyle = kitStyle("text_15px_grey");
  for (const APFSVolumeGroup& group : container.apfs_volume_groups) {
    if (group.type != 1) continue;
    const QString text = QStringLiteral("%1 (%2)").arg(QString::fromStdString(group.getSystemAliasName()),
                                                      humanBytes(group.getUsedSize()));
    const QString extra =
        group.is_boot_volume_group ? QStringLiteral(" - %1").arg(StrTable::LoadStr(358)) : QString();
    // Group keys join the container identifier and group uuid; volume lines use the volume
    // identifier, and both kinds share checkBoxInfo_.
    const QString key = QString::fromStdString(container.identifier + "_VGUUID_" + group.uuid);
    VolumeOrVG item;
    item.isVolume = false;
    item.group = group;
    checkBoxInfo_.insert(key, item);
    insertVersionInfoContent(table, text, lineStyle, extra, extraStyle, key, checkable, false);
    // Member volumes are plain indented labels; the key passed is not used for indented lines.
    for (const APFSVolume& volume : group.apfs_volumes)
      insertVersionInfoContent(table, QString::fromStdString(volume.alias_name), lineStyle, QString(), extraStyle,
                               QString::fromStdString(volume.identifier), checkable, true);
  }
  for (const APFSVolume& volume : container.apfs_volumes) {
    if (volume.type != 1) continue;
    const QString text =
        QStringLiteral("%1 (%2)").arg(QString::fromStdString(volume.alias_name), humanBytes(volume.used_size));
    const QString key = QString::fromStdString(volume.identifier);
    VolumeOrVG item;
    item.isVolume = true;
    item.volume = volume;
    checkBoxInfo_.insert(key, item);
    insertVersionInfoContent(table, text, lineStyle, QString(), extraStyle, key, checkable, false);
  }
}

// Builds a strip of titles divided by "|" labels, the last title without right padding, and
// appends it as a new row of `table`.
void DeviceVersionPage::insertVersionInfoHeader(QTableWidget* table, const QList<QString>& titles, bool topBorder) {
  auto* strip = new QWidget;
  strip->setObjectName(QStringLiteral("VERSION_HEADER_WRAPPER"));
  strip->setFixedSize(dpiScaled(580), dpiScaled(32));
  auto* layout = new QHBoxLayout(strip);
  layout->setSpacing(0);
  // With topBorder the strip gets a 6-pixel top margin under the border line set below.
  layout->setContentsMargins(0, topBorder ? 6 : 0, 0, 0);
  for (int i = 0; i < titles.size(); ++i) {
    if (i > 0) {
      auto* separator = new QLabel(QStringLiteral("|"), strip);
      separator->setAlignment(Qt::AlignCenter);
      separator->setFixedSize(dpiScaled(4), dpiScaled(32));
      separator->setStyleSheet(kitStyle("version_info_header") + QStringLiteral("QLabel {padding: none;font-weight: 400;}"));
      layout->addWidget(separator, 0, Qt::AlignLeft);
    }
    auto* title = new QLabel(titles[i], strip);
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(dpiScaled(32));
    title->setStyleSheet(i + 1 == titles.size() ? kitStyle("version_info_header")
                                                : kitStyle("version_info_header") + QStringLiteral("QLabel{padding-right: 12px}"));
    layout->addWidget(title, 0, Qt::AlignLeft);
  }
  layout->addStretch(1);
  if (topBorder)
    strip->setStyleSheet(QStringLiteral(
        "QWidget#VERSION_HEADER_WRAPPER{border: none; border-top: 1px solid rgba(171,181,194, 0.4);}"));
  const int row = table->rowCount();
  table->insertRow(row);
  table->setItem(row, 0, new QTableWidgetItem);
  table->setCellWidget(row, 0, strip);
}

// Appends one line to `table` in one of three shapes: an indented label (31 pixels in when
// checkable, 16 otherwise), a checkbox, or a plain label; a non-empty `extra` follows in its own
// style.
void DeviceVersionPage::insertVersionInfoContent(QTableWidget* table, const QString& text, const QString& textStyle,
                                                 const QString& extra, const QString& extraStyle, const QString& key,
                                                 bool checkable, bool indented) {
  auto* cell = new QWidget;
  cell->setStyleSheet(DPIinfo::getScaledStyleSheet(QStringLiteral("QWidget { border: none; }")));
  auto* layout = new QHBoxLayout(cell);
  layout->setAlignment(Qt::AlignLeft);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  auto plainLabel = [&](const QString& labelText, const QString& labelStyle) {
    auto* label = new QLabel(labelText, cell);
    label->setStyleSheet(labelStyle);
    layout->addWidget(label);
  };
  if (indented) {
    layout->addSpacing(checkable ? dpiScaled(31) : dpiScaled(16));
    plainLabel(text, textStyle);
  } else if (checkable) {
    auto* box = new QuorCheckBox(text, cell);
    box->setStyleSheet(kitStyle("component.checkbox"));
    // Boxes start checked and carry `key` as object name; the slot reads that name back.
    box->setChecked(true);
    box->setObjectName(key);
    // clicked fires on user clicks and click(), not on setChecked, so the setChecked above reaches
    // no slot.
    connect(box, &QCheckBox::clicked, checkBoxes_, qOverload<>(&QSignalMapper::map));
    checkBoxes_->setMapping(box, key);
    layout->addWidget(box);
  } else {
    plainLabel(text, textStyle);
  }
  if (!extra.isEmpty()) plainLabel(extra, extraStyle);
  const int row = table->rowCount();
  table->insertRow(row);
  table->setItem(row, 0, new QTableWidgetItem);
  table->setCellWidget(row, 0, cell);
}

// Shows the plan's used size for the local container, red when isEnoughSpace fails; the shortfall
// list is not used here.
void DeviceVersionPage::updateUsedSize() {
  if (!singleContainer_) return;
  Recovery::DiskMappingManager* plan = Recovery::DiskMappingManager::getInstance();
  usedSize_->setText(humanBytes(plan->getUsedSize(localContainer_)));
  std::vector<Recovery::DiskMappingManager::Shortfall> shortfalls;
  usedSize_->setStyleSheet(kitStyle(plan->isEnoughSpace(shortfalls) ? "text_15px_grey_tier1" : "text_15px_red_tier1"));
}

void DeviceVersionPage::slotCheckBoxToggleed(const QString& key) {
  // The mapper returns the box registered for `key`; a missing or non-QuorCheckBox object ends the
  // slot.
  auto* box = qobject_cast<QuorCheckBox*>(checkBoxes_->mapping(key));
  if (!box) return;
  const QString name = box->objectName();
  if (!checkBoxInfo_.contains(name)) {
    LOG_ERROR(COMPONENT, "can't find identifier: %s", name.toStdString().c_str());
    return;
  }
  const VolumeOrVG item = checkBoxInfo_.value(name);
  Recovery::DiskMappingManager* plan = Recovery::DiskMappingManager::getInstance();
  // Volumes pass the box state and whether existing volumes are replaced (new-volume box
  // unchecked); groups pass only the box state.
  const int result = item.isVolume
                         ? plan->restoreAPFSVolume(item.volume, localContainer_, box->isChecked(), !newVolume_->isChecked())
                         : plan->restoreAPFSVG(item.group, localContainer_, box->isChecked());
  updateUsedSize();
  // A nonzero result shows a warning but leaves the box as clicked; used size and next_ are
  // refreshed either way.
  if (result != 0) showVersionInfoWarning(StrTable::LoadStr(89));
  next_->setEnabled(canChangeNextPage());
}

void DeviceVersionPage::slotChangeReplaceSetting() {
  Recovery::DiskMappingManager* plan = Recovery::DiskMappingManager::getInstance();
  const bool wantNew = newVolume_->isChecked();
  const int result = wantNew ? plan->mappingSplitToNewVolumes() : plan->mappingMergeExistVolumes();
  // Only -1 counts as failure: the box goes back to its former state, the log gives 0 for split or
  // 1 for merge, and a warning is shown.
  if (result != -1) return;
  LOG_ERROR(COMPONENT, "change setting to replace: %d failed", wantNew ? 0 : 1);
  newVolume_->setChecked(!wantNew);
  showVersionInfoWarning(StrTable::LoadStr(65));
}
