/*
 * Builds one row of the mapping page from a copied plan item and its display type. initializeUI
 * sets the label and colours, rightControl picks a menu button, an information icon or nothing,
 * and connectSignal ties the row to the hub. Menu choices leave the row only as hub signals that
 * carry the row's item as action data, and the row never edits the plan. Source rows also listen
 * for the hub's move signal and update their own container identifier when the moved item equals
 * theirs, so a later check-box click reports the new container.
 */
#include "mapping-widgets/volume-mapping-frame.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVariant>

#include <utility>

#include "common/display-helpers.h"
#include "disk-mapping/disk-manager.h"
#include "hub/global-connecter.h"
#include "quorkit/dpi-info.h"
#include "quorkit/image-manager.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"
#include "utility/tooltip-label.h"

using Recovery::DisplayType;

namespace {

QString kitStyle(const char* key) { return getStyleSheet(QLatin1String(key)); }

// Local volumes the product itself uses: they cannot be removed, and the row
// says why instead of offering a menu.
int protectedVolumeText(const std::string& alias) {
  // Returns a string id for the listed aliases and -1 for any other alias.
  if (alias == "Corvessa_data_volume" || alias == "Corvessa_Reserved") return 184;
  if (alias == "DunhollowforBusiness_Reserved") return 366;
  return -1;
}

// The menu belongs to the button and opens as soon as the button is pressed; the caller adds the
// actions.
QMenu* rowMenu(QuorIconButton* button) {
  auto* menu = new QMenu(button);
  menu->setStyleSheet(kitStyle("component.menu"));
  menu->setMinimumWidth(dpiScaled(100));
  button->setMenu(menu);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setStyleSheet(kitStyle("disk_menu_button"));
  return menu;
}

}  // namespace

VolumeMappingFrame::VolumeMappingFrame(const Recovery::VolumeOrVGRestored& restored, QWidget* parent)
    : QFrame(parent), restored_(restored) {
  initializeUI();
  connectSignal();
}

void VolumeMappingFrame::initializeUI() {
  const VolumeOrVG& item = restored_.item;
  const DisplayType type = restored_.displayType;
  // Volumes show their alias, groups their system alias; either is followed by the used size in
  // parentheses.
  const QString name = item.isVolume ? QString::fromStdString(item.volume.alias_name)
                                     : QString::fromStdString(item.group.getSystemAliasName());
  QString label = name + QStringLiteral(" (%1)").arg(humanReadable1000(Recovery::itemUsedSize(item)));
  // Deleted rows stay in the list, struck through.
  if (type == DisplayType::Deleted)
    label = DPIinfo::getScaledStyleSheet(QStringLiteral("<div style=\"text-decoration:line-through;\">%1</div>"))
                .arg(label);
  auto* nameLabel = new QLabel(label);
  if (type == DisplayType::Source) {
    nameLabel->setStyleSheet(kitStyle("text_partition_frame_source"));
  } else {
    // The mapping style takes one colour: grey for Existing, white for Restored, and red for the
    // remaining non-source type, Deleted.
    const char* colour = type == DisplayType::Existing   ? "rgba(32, 32, 32, 0.6)"
                         : type == DisplayType::Restored ? "#FFFFFF"
                                                         : "#DB4B46";
    nameLabel->setStyleSheet(kitStyle("text_partition_frame_mapping").arg(QLatin1String(colour)));
  }

  auto* layout = new QHBoxLayout(this);
  layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  layout->setSpacing(0);
  layout->setContentsMargins(dpiScaled(12), dpiScaled(4), dpiScaled(6), dpiScaled(4));
  // Only source rows get a check box, ticked at first; clicked fires on user clicks, not on
  // setChecked.
  if (type == DisplayType::Source) {
    checkBox_ = new QuorCheckBox(QString());
    checkBox_->setChecked(true);
    connect(checkBox_, &QAbstractButton::clicked, this, &VolumeMappingFrame::slotCheckBoxClicked);
    layout->addWidget(checkBox_);
    layout->addSpacing(dpiScaled(4));
  }
  layout->addWidget(nameLabel);
  if (!item.isVolume && item.group.is_boot_volume_group) {
    // QString::arg fills the lowest-numbered marker, so %2 takes the text.
    auto* system = new QLabel(QStringLiteral(" - %2").arg(StrTable::LoadStr(359)));
    system->setStyleSheet(kitStyle(type == DisplayType::Restored ? "text_partition_frame_system_desc_white"
                                                                 : "text_partition_frame_system_desc"));
    layout->addSpacing(dpiScaled(2));
    layout->addWidget(system);
  }
  // The stretch pushes the right-hand control to the row's end.
  layout->addStretch();
  if (QWidget* control = rightControl()) layout->addWidget(control);

  setObjectName(QStringLiteral("PARTITION_FRAME"));
  // Source rows keep the default look.
  if (type == DisplayType::Existing || type == DisplayType::Deleted)
    setStyleSheet(kitStyle("partition_frame_existed"));
  else if (type == DisplayType::Restored)
    setStyleSheet(kitStyle("partition_frame_to_be_restored"));
  setFixedHeight(dpiScaled(32));
  setContextMenuPolicy(Qt::CustomContextMenu);
}

QWidget* VolumeMappingFrame::rightControl() {
  const VolumeOrVG& item = restored_.item;
  // Only a group can be the boot group.
  const bool boot = !item.isVolume && item.group.is_boot_volume_group;
  switch (restored_.displayType) {
    case DisplayType::Existing:
    case DisplayType::Deleted: {
      if (item.isVolume) {
        const int reason = protectedVolumeText(item.volume.alias_name);
        return reason >= 0 ? informationIcon(reason) : localMenuButton();
      }
      // A local boot group gets no control at all.
      return boot ? nullptr : localMenuButton();
    }
    case DisplayType::Restored:
      // A restored boot group cannot be moved; other restored rows get the move menu, which is
      // null when there is no second container.
      return boot ? informationIcon(367) : moveMenuButton();
    case DisplayType::Source:
      break;
  }
  return nullptr;
}

QWidget* VolumeMappingFrame::informationIcon(int textId) {
  auto* icon = new TooltipLabel({StrTable::LoadStr(textId)}, this, false);
  icon->setAlignment(Qt::AlignCenter);
  const bool restored = restored_.displayType == DisplayType::Restored;
  // Restored rows use a different image from local ones; both are scaled to 24.
  icon->setPixmap(scaledPixmap(getGlobalImage(restored ? QStringLiteral("disk_imsg") : QStringLiteral("bt_information")), 24));
  return icon;
}

QWidget* VolumeMappingFrame::localMenuButton() {
  auto* button = new QuorIconButton(QStringLiteral("disk_more_grey"));
  QMenu* menu = rowMenu(button);
  // Both actions carry the row's item, so the receiver knows which row asked.
  const QVariant data = QVariant::fromValue(restored_.item);
  const bool deleted = restored_.displayType == DisplayType::Deleted;
  QAction* remove = menu->addAction(StrTable::LoadStr(312));
  remove->setObjectName(QStringLiteral("remove"));
  remove->setData(data);
  // Exactly one of the two actions is enabled: remove on a kept row, reset on a removed one.
  remove->setEnabled(!deleted);
  QAction* reset = menu->addAction(StrTable::LoadStr(311));
  reset->setObjectName(QStringLiteral("reset"));
  reset->setData(data);
  reset->setEnabled(deleted);
  // One menu, two receivers: each takes only the action named for it.
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  connect(menu, &QMenu::triggered, hub, &GlobalConnecter::sigRemoveVolume);
  connect(menu, &QMenu::triggered, hub, &GlobalConnecter::sigRestoreDeletedVolume);
  return button;
}

QWidget* VolumeMappingFrame::moveMenuButton() {
  const RecoveryUILayout local = Recovery::DiskManager::getInstance()->localDiskLayout();
  // With one local container or none there is nowhere to move to, so the row gets no menu.
  if (local.apfs_containers.size() <= 1) return nullptr;
  auto* button = new QuorIconButton(QStringLiteral("disk_more_white"));
  QMenu* menu = rowMenu(button);
  for (const APFSContainer& container : local.apfs_containers) {
    // The row's own container is left out of the targets.
    if (container.identifier == restored_.containerIdentifier) continue;
    QAction* action = menu->addAction(StrTable::LoadStr(347).arg(container.disk_number));
    action->setData(QVariant::fromValue(
        std::pair<VolumeOrVG, QString>(restored_.item, QString::fromStdString(container.identifier))));
  }
  // A chosen action leaves as sigMoveToContainer, which connectSignal forwards to the hub.
  connect(menu, &QMenu::triggered, this, &VolumeMappingFrame::sigMoveToContainer);
  return button;
}

void VolumeMappingFrame::connectSignal() {
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  connect(this, &VolumeMappingFrame::sigMoveToContainer, hub, &GlobalConnecter::sigMoveToContainer);
  connect(this, &VolumeMappingFrame::sigVolumeSourceChecked, hub, &GlobalConnecter::sigVolumeSourceChecked);
  // Only source rows listen for moves, so the source view follows where each item now goes.
  if (restored_.displayType == DisplayType::Source)
    connect(hub, &GlobalConnecter::sigMoveToContainer, this, &VolumeMappingFrame::slotMoveSourceToContainer);
}

void VolumeMappingFrame::slotCheckBoxClicked(bool checked) {
  // Reports the container as currently recorded, which earlier moves may have changed.
  emit sigVolumeSourceChecked(restored_.item, restored_.containerIdentifier, checked);
}

void VolumeMappingFrame::slotMoveSourceToContainer(QAction* action) {
  if (restored_.displayType != DisplayType::Source || !action) return;
  const QVariant data = action->data();
  // Actions without a pair payload are ignored.
  if (!data.canConvert<std::pair<VolumeOrVG, QString>>()) return;
  const auto moved = data.value<std::pair<VolumeOrVG, QString>>();
  const VolumeOrVG& mine = restored_.item;
  // Items match when both are volumes with equal volumes or both are groups with equal groups.
  const bool same = mine.isVolume == moved.first.isVolume &&
                    (mine.isVolume ? mine.volume == moved.first.volume : mine.group == moved.first.group);
  if (same) restored_.containerIdentifier = moved.second.toStdString();
}
