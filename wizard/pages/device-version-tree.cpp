// The version tree of the version list page: the wizard version records, one
// group per month, newest first.
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

#include "pages/device-version-page.h"
#include "pages/version-records.h"
#include "common/display-helpers.h"
#include "quorkit/dpi-info.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/style-manager.h"

namespace {

uint64_t startOf(const Json::Value& record) {
  const Json::Value& start = record["time_start"];
  return start.isConvertibleTo(Json::uintValue) && !start.isNull() ? start.asUInt64() : 0;
}

}  // namespace

// Both wrappers only forward to the shared record helpers, so the rules for repacking and for
// choosability are defined there and not on this page.
void DeviceVersionPage::repackObtainData(Json::Value& reply) { repackVersionRecords(reply); }

bool DeviceVersionPage::versionIsChoosable(const Json::Value& version, QString& reason) {
  return versionChoosable(version, reason);
}

// A reply that is not an object, or whose "versions" is not an array, adds nothing and gives no
// error. The records are copied so they can be sorted newest first by start time. std::sort is not
// stable, so records with equal starts keep no fixed order.
void DeviceVersionPage::pushBackupVersion(const Json::Value& reply) {
  if (!reply.isObject() || !reply["versions"].isArray()) return;
  std::vector<Json::Value> records(reply["versions"].begin(), reply["versions"].end());
  std::sort(records.begin(), records.end(),
            [](const Json::Value& a, const Json::Value& b) { return startOf(a) > startOf(b); });
  for (const Json::Value& record : records) {
    const QDateTime when = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(startOf(record)), Qt::LocalTime);
    const QString month = when.toString(QStringLiteral("yyyy/MM"));
    // The key is built from month, day and time without the year, and is checked against versions_
    // through uniqueDisplayKey before the record is stored under it. The tree label, versionItems_
    // and versions_ all use this same key.
    const QString key = uniqueDisplayKey(versions_, when.toString(QStringLiteral("MM/dd hh:mm:ss")));
    versions_[key.toStdString()] = record;

    QTreeWidgetItem* group = nullptr;
    // The lookup tests whether a stored month key contains the month text. Keys are always
    // "yyyy/MM" strings, so in effect it looks for the same month. It stops at the first hit.
    for (auto it = monthGroups_.cbegin(); it != monthGroups_.cend() && !group; ++it)
      if (it.key().contains(month)) group = it.value();
    QLabel* groupLabel = nullptr;
    // A month group is enabled but not selectable, so only version rows can be chosen. Its arrow
    // is recorded in arrows_ so that slotTreeArrowClicked can find the group to expand or
    // collapse.
    if (!group) {
      group = new QTreeWidgetItem;
      group->setFlags(Qt::ItemIsEnabled);
      tree_->addTopLevelItem(group);
      auto* holder = new QWidget;
      auto* layout = new QHBoxLayout(holder);
      layout->setContentsMargins(dpiScaled(4), 0, 0, 0);
      layout->setAlignment(Qt::AlignTop);
      auto* arrow = new QuorIconButton(QStringLiteral("tree_arrow_right"), holder);
      arrow->setFixedSize(dpiScaled(24), dpiScaled(24));
      groupLabel = new QLabel(month, holder);
      groupLabel->setObjectName(QStringLiteral("MONTH_LABEL"));
      groupLabel->setStyleSheet(getStyleSheet(QStringLiteral("text_15px_grey_tier1_700")));
      groupLabel->setAutoFillBackground(false);
      groupLabel->setFixedHeight(dpiScaled(32));
      layout->addWidget(arrow);
      layout->addWidget(groupLabel);
      layout->addStretch(1);
      tree_->setItemWidget(group, 0, holder);
      connect(arrow, &QToolButton::clicked, this, &DeviceVersionPage::slotTreeArrowClicked);
      arrows_.insert(arrow, group);
      monthGroups_.insert(month, group);
    } else if (QWidget* holder = tree_->itemWidget(group, 0)) {
      groupLabel = holder->findChild<QLabel*>(QStringLiteral("MONTH_LABEL"));
    }

    auto* item = new QTreeWidgetItem(group);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    auto* label = new QLabel(key);
    label->setStyleSheet(getStyleSheet(QStringLiteral("version_tree_item_text")));
    label->setAutoFillBackground(true);
    label->setFixedSize(dpiScaled(200), dpiScaled(32));
    label->installEventFilter(this);
    tree_->setItemWidget(item, 0, label);
    versionItems_.insert(key, item);
    // The count is the group's child count after this row is added. For example, the third version
    // of March shows "2024/03 (3)".
    if (groupLabel) groupLabel->setText(month + QStringLiteral(" (%1)").arg(group->childCount()));

    QString reason;
    // An unchoosable version stays in versions_ and versionItems_ but is greyed out. Clearing
    // ItemIsEnabled keeps it from being selected, and the tooltip carries the reason that
    // versionIsChoosable gave.
    if (!versionIsChoosable(record, reason)) {
      label->setStyleSheet(getStyleSheet(QStringLiteral("version_tree_item_text")) +
                           QStringLiteral("QLabel{color: rgba(30,40,50,0.40);}"));
      item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
      item->setData(0, Qt::ToolTipRole, reason);
    }
  }
}
