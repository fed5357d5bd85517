/*
 * Shows a running restore as a table, a footer button and a result banner. initializePage fills
 * the rows from the plan and starts a one-second timer whose timeout re-emits sigQueryProgress to
 * the hub. Replies come back through slotUpdateProgress, which updates the rows through
 * applyEntries. A non-empty "restore_status" stops the polling, and recoveryDone then shows the
 * banner and sets the footer caption. The caption doubles as state: slotStopRecovery and the
 * close-confirm queries compare it with string-table entries. rowTimers_, rowStatus_ and each
 * row's column-0 UserRole share one row id.
 */
#include "pages/recovery-progress-page.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "base/socket-message-mask.h"
#include "common/display-helpers.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "error-message/error-message.h"
#include "hub/global-connecter.h"
#include "log/log.h"
#include "pages/process-result-banner-widget.h"
#include "quorkit/dpi-info.h"
#include "quorkit/quor-mask.h"
#include "quorkit/quor-message-sheet.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"

namespace {

constexpr const char* COMPONENT = "wizard_debug";
constexpr int kPollIntervalMs = 1000;
// The prefix keeps a deletion row apart from a restore row that has the same identifier.
const QString kDeletePrefix = QStringLiteral("DeleteProgress-");

int scaled(int px) { return static_cast<int>(px * DPIinfo::getDPI()); }

// Deletion rows and "delete_volume_status" entries both go through this, so
// the two always agree.
QString getDeletedID(const std::string& identifier) { return kDeletePrefix + QString::fromStdString(identifier); }

QString nowText() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")); }

// Counts the milliseconds on from midnight, so 75000 ms prints as 00:01:15.
QString elapsedText(const QElapsedTimer& timer) {
  return QTime(0, 0).addMSecs(static_cast<int>(timer.elapsed())).toString(Qt::TextDate);
}

// Yields an empty string for a non-object or a non-string member, so a missing status compares as
// "".
std::string stringMember(const Json::Value& object, const char* key) {
  if (!object.isObject()) return {};
  const Json::Value& member = object[key];
  return member.isString() ? member.asString() : std::string();
}

QLabel* titleLabel(const QString& text, int width, const QString& style) {
  auto* label = new QLabel(text);
  label->setFixedSize(scaled(width), scaled(32));
  label->setStyleSheet(style);
  return label;
}

}  // namespace

RecoveryProgressPage::RecoveryProgressPage(QWidget* parent) : QWidget(parent) {
  table_ = new QTableWidget(0, 3, this);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->horizontalScrollBar()->setEnabled(false);
  table_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  table_->setFocusPolicy(Qt::NoFocus);
  table_->horizontalHeader()->setVisible(false);
  table_->verticalHeader()->setVisible(false);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTextElideMode(Qt::ElideRight);
  table_->setShowGrid(false);
  // The three columns take 766 px of the 780 px table.
  const int widths[] = {366, 200, 200};
  for (int column = 0; column < 3; ++column) {
    table_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    table_->setColumnWidth(column, scaled(widths[column]));
  }
  table_->setContentsMargins(0, 0, 0, 0);
  table_->setFixedWidth(scaled(780));
  table_->setStyleSheet(getStyleSheet(QStringLiteral("progress_table_body")));
  table_->verticalScrollBar()->setStyleSheet(getStyleSheet(QStringLiteral("component.scrollbar")));

  // This caption (299) is replaced by 302 (Finish) or 305 (Next) once the restore ends or a cancel
  // is sent, and the other methods read the caption back.
  button_ = new QuorButton(StrTable::LoadStr(299), 1);
  button_->setFocusPolicy(Qt::StrongFocus);
  button_->setFixedSize(scaled(100), scaled(32));
  footbar_ = new QuorFootbar(this);
  footbar_->pushRightWidget(button_);
  footbar_->init();
  footbar_->setMargins(24, 10, 24, 18);
  footbar_->setFixedSize(scaled(900), scaled(60));

  const QString grey15 = getStyleSheet(QStringLiteral("text_15px_grey_tier1"));
  startTime_ = titleLabel(QStringLiteral("--"), 536, grey15);
  auto* startRow = new QHBoxLayout;
  startRow->setContentsMargins(0, 0, 0, 0);
  startRow->setSpacing(0);
  startRow->addWidget(titleLabel(StrTable::LoadStr(237), 240, grey15));
  startRow->addSpacing(scaled(4));
  startRow->addWidget(startTime_);

  const QString columnStyle = DPIinfo::getScaledStyleSheet(QStringLiteral(
      "QLabel { font-size: 15px; color: rgba(30,40,50,0.60); line-height: 24px; font-weight: 400;"
      " padding-left: 4px; padding-top: 4px; padding-bottom: 4px; }"));
  auto* titles = new QHBoxLayout;
  titles->setContentsMargins(0, 0, 0, 0);
  titles->setSpacing(0);
  titles->addWidget(titleLabel(StrTable::LoadStr(129), 366, columnStyle));
  titles->addWidget(titleLabel(StrTable::LoadStr(337), 200, columnStyle));
  titles->addWidget(titleLabel(StrTable::LoadStr(357), 200, columnStyle));
  titles->addStretch();

  // The banner stays hidden until recoveryDone first shows it.
  banner_ = new ProcessResultBannerWidget(this);
  banner_->hide();
  banner_->setFixedWidth(scaled(780));
  bannerLayout_ = new QHBoxLayout;
  bannerLayout_->setAlignment(Qt::AlignLeft);
  bannerLayout_->setContentsMargins(0, 0, 0, 0);
  bannerLayout_->setSpacing(0);
  bannerLayout_->addWidget(banner_);

  auto* body = new QVBoxLayout;
  body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  body->setSpacing(0);
  body->setContentsMargins(scaled(60), 0, scaled(60), 0);
  body->addSpacing(scaled(20));
  body->addLayout(startRow);
  body->addSpacing(scaled(24));
  body->addLayout(titles);
  body->addWidget(table_);
  body->addStretch();
  body->addLayout(bannerLayout_);

  auto* outer = new QVBoxLayout(this);
  outer->setAlignment(Qt::AlignTop);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->addLayout(body);
  outer->addWidget(footbar_);
  setFixedSize(scaled(900), scaled(471));

  GlobalConnecter* hub = GlobalConnecter::getInstance();
  connect(this, &RecoveryProgressPage::sigQueryProgress, hub, &GlobalConnecter::sigQueryProgress);
  connect(hub, &GlobalConnecter::sigReportProgress, this, &RecoveryProgressPage::slotUpdateProgress);
  connect(button_, &QPushButton::clicked, this, &RecoveryProgressPage::slotStopRecovery);
  connect(this, &RecoveryProgressPage::sigCancelRestore, hub, &GlobalConnecter::sigCancelRestore);
}

// pollTimer_ has no parent, so it is deleted here; stopPollingProgress nulls it after deleteLater,
// so this never deletes it twice.
RecoveryProgressPage::~RecoveryProgressPage() { delete pollTimer_; }

// Rows must exist before startDeletedTimers walks rowTimers_ and looks up their table rows.
bool RecoveryProgressPage::initializePage() {
  initRestoreInfo();
  startPollingProgress();
  startDeletedTimers();
  return true;
}

// rowStatus_ is kept here; initRestoreInfo resets each planned id to empty on the next visit.
void RecoveryProgressPage::cleanUpPage() {
  stopPollingProgress();
  table_->clear();
  table_->setRowCount(0);
}

// The restore has ended, or a cancel was confirmed, exactly when the caption reads 302.
bool RecoveryProgressPage::showConfirmClosedWindow() { return button_->text() != StrTable::LoadStr(302); }

bool RecoveryProgressPage::showDoubleConfirmClosedCheckbox() { return button_->text() != StrTable::LoadStr(302); }

void RecoveryProgressPage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    button_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Deletion rows come first (groups, then volumes), then restore rows. An id that appears twice
// gets two table rows but a single map entry, and updates only ever reach the first of those rows.
void RecoveryProgressPage::initRestoreInfo() {
  rowTimers_.clear();
  const MappingInfo plan = Recovery::DiskMappingManager::getInstance()->getMappingInfo();
  restoreSystem_ = plan.restore_system;
  const auto addRow = [this](const QString& rowId, const std::string& name, uint64_t size, bool toDelete) {
    rowTimers_[rowId] = ProgressData();
    insertTableItem(QString::fromStdString(name), size, rowId, toDelete);
  };
  for (const APFSVolumeGroup& group : plan.remove_vgs)
    addRow(getDeletedID(group.getSystemIdentifier()), group.getSystemAliasName(), group.getUsedSize(), true);
  for (const APFSVolume& volume : plan.remove_volumes)
    addRow(getDeletedID(volume.identifier), volume.alias_name, volume.used_size, true);
  for (const auto& entry : plan.asr_vgs)
    addRow(QString::fromStdString(entry.first.getSystemIdentifier()), entry.first.getSystemAliasName(),
           entry.first.getUsedSize(), false);
  for (const auto& entry : plan.asr_volumes)
    addRow(QString::fromStdString(entry.first.identifier), entry.first.alias_name, entry.first.used_size, false);

  // The screen factor applies to the row part and again to the capped value.
  const double factor = DPIinfo::getDPI();
  // At factor 1 with 3 rows: 125, so 125 px. At factor 1.5 with 6 rows: 365 is capped to 300, then
  // scaled to 450 px.
  const int rows = std::min(static_cast<int>(factor * 40 * table_->rowCount() + 5), 300);
  table_->setFixedHeight(static_cast<int>(factor * rows));
  startTime_->setText(nowText());
}

void RecoveryProgressPage::insertTableItem(const QString& name, unsigned long long size, const QString& rowId,
                                           bool toDelete) {
  QString human;
  bytesToHumanReadable1000(size, human);
  // The name is HTML-escaped because the cell is drawn by a rich-text QLabel that sits over the
  // item.
  QString text = QStringLiteral("<font style=\"font-size: 15px; color: #1E2832; line-height: 24px;\">%1</font>")
                     .arg(QStringLiteral("%1 (%2)").arg(name.toHtmlEscaped(), human));
  if (toDelete)
    text += QStringLiteral("<font style=\"font-size: 15px; color: rgba(30,40,50,0.60); line-height: 24px;\">%1</font>")
                .arg(QStringLiteral(" - %1").arg(StrTable::LoadStr(377)));

  const int row = table_->rowCount();
  table_->insertRow(row);
  table_->setRowHeight(row, scaled(40));
  auto* nameItem = new QTableWidgetItem;
  // The hidden item under the label carries the row id that getRowID searches.
  nameItem->setData(Qt::UserRole, rowId);
  QFont font = nameItem->font();
  font.setPixelSize(15);
  auto* elapsedItem = new QTableWidgetItem(QStringLiteral("--"));
  // Text 51 marks a row as still waiting; updateQueuedVolumeStatus looks for exactly this text.
  auto* statusItem = new QTableWidgetItem(StrTable::LoadStr(51));
  for (QTableWidgetItem* item : {nameItem, elapsedItem, statusItem}) item->setData(Qt::FontRole, font);
  table_->setItem(row, 0, nameItem);
  table_->setCellWidget(row, 0, new QLabel(text));
  table_->setItem(row, 1, elapsedItem);
  table_->setItem(row, 2, statusItem);
  // An empty status means the service has not yet reported on this row.
  rowStatus_[rowId.toStdString()] = std::string();
}

// A linear scan that returns the first match, or -1 when no row carries the id.
int RecoveryProgressPage::getRowID(const QString& rowId) const {
  for (int row = 0; row < table_->rowCount(); ++row) {
    const QTableWidgetItem* item = table_->item(row, 0);
    if (item && item->data(Qt::UserRole).toString() == rowId) return row;
  }
  return -1;
}

// The timer is created on first use. The isActive check means a repeated call neither restarts it
// nor connects it twice.
void RecoveryProgressPage::startPollingProgress() {
  if (!pollTimer_) {
    pollTimer_ = new QTimer;
    connect(pollTimer_, &QTimer::timeout, this, &RecoveryProgressPage::sigQueryProgress);
  }
  if (!pollTimer_->isActive()) pollTimer_->start(kPollIntervalMs);
}

// A second call returns early. Nulling the pointer makes the next startPollingProgress build a
// fresh timer.
void RecoveryProgressPage::stopPollingProgress() {
  if (!pollTimer_) return;
  disconnect(pollTimer_, &QTimer::timeout, this, &RecoveryProgressPage::sigQueryProgress);
  pollTimer_->stop();
  pollTimer_->deleteLater();
  pollTimer_ = nullptr;
}

// Timers of deletion rows start here, because applyEntries starts timers only for restore rows
// when a progress value arrives. The status then changes to 328.
void RecoveryProgressPage::startDeletedTimers() {
  for (auto it = rowTimers_.begin(); it != rowTimers_.end(); ++it) {
    if (!it.key().contains(kDeletePrefix)) continue;
    if (!it->timer.isValid()) it->timer.start();
    const int row = getRowID(it.key());
    if (row < 0) continue;
    table_->removeCellWidget(row, 2);
    table_->item(row, 2)->setText(StrTable::LoadStr(328));
  }
}

// Entries are applied before the overall status is checked. A null reply has no status and no
// entries, so it changes nothing.
void RecoveryProgressPage::slotUpdateProgress(Json::Value reply) {
  const std::string overall = stringMember(reply, "restore_status");
  if (reply.isObject()) {
    if (reply.isMember("individual_progress")) applyEntries(reply["individual_progress"], false);
    if (reply.isMember("delete_volume_status")) applyEntries(reply["delete_volume_status"], true);
  }
  if (overall.empty()) return;

  // A row without its own reported status takes the overall one. Error and cancel show a styled
  // label; any other value clears the cell and leaves it blank.
  if (overall != "complete") {
    for (int row = 0; row < table_->rowCount(); ++row) {
      const std::string rowId = table_->item(row, 0)->data(Qt::UserRole).toString().toStdString();
      auto found = rowStatus_.find(rowId);
      if (found == rowStatus_.end()) {
        LOG_WARN(COMPONENT, "row id not in status map: %s", rowId.c_str());
        continue;
      }
      if (!found->second.empty()) continue;
      found->second = overall;
      table_->item(row, 2)->setText(QString());
      if (overall == "error")
        table_->setCellWidget(row, 2, new QLabel(StrTable::LoadStr(240)));
      else if (overall == "cancel")
        table_->setCellWidget(row, 2, new QLabel(StrTable::LoadStr(238)));
      else
        continue;
      table_->cellWidget(row, 2)->setStyleSheet(getStyleSheet(
          QLatin1String(overall == "error" ? "text_15px_red_tier1" : "text_15px_grey_tier1")));
    }
  }
  // Polling stops for any non-empty status, "complete" included.
  stopPollingProgress();
  recoveryDone(reply);
}

// An entry whose row cannot be found is logged in masked form and skipped.
void RecoveryProgressPage::applyEntries(const Json::Value& entries, bool deletion) {
  if (!entries.isArray()) return;
  for (const Json::Value& entry : entries) {
    const std::string identifier = stringMember(entry, "identifier");
    const QString rowId = deletion ? getDeletedID(identifier) : QString::fromStdString(identifier);
    const int row = getRowID(rowId);
    if (row < 0) {
      LOG_DEBUG(COMPONENT, "update progress failed: %s", Recovery::maskedStyled(entry).c_str());
      continue;
    }
    const std::string status = stringMember(entry, "status");
    ProgressData& data = rowTimers_[rowId];
    QString elapsed;
    QString statusText = StrTable::LoadStr(51);
    // A completed row shows its elapsed time only if its timer was running. Invalidating the timer
    // keeps later repeats from overwriting that time.
    if (status == "complete") {
      statusText = StrTable::LoadStr(deletion ? 373 : 239);
      if (data.timer.isValid()) {
        elapsed = elapsedText(data.timer);
        data.timer.invalidate();
      }
    } else if (status == "error") {
      statusText = StrTable::LoadStr(240);
    } else if (status == "cancel") {
      statusText = StrTable::LoadStr(238);
    } else if (!deletion) {
      const Json::Value& progress = entry["progress"];
      // A non-numeric progress counts as 0, which keeps the waiting text.
      const double percent = progress.isNumeric() ? progress.asDouble() : 0.0;
      // The first non-zero value only starts the timer; the percentage appears from the next one.
      // For example, 12.5 leaves the row waiting, and a later 30 shows "30" with the elapsed time.
      if (percent != 0.0) {
        if (!data.timer.isValid()) {
          data.timer.start();
        } else {
          elapsed = elapsedText(data.timer);
          statusText = StrTable::LoadStr(241).arg(QString::number(percent, 'g', QLocale::FloatingPointShortest));
        }
      }
    }
    // A missing status is stored as empty, so the end-of-restore sweep still treats this row as
    // unsettled.
    rowStatus_[rowId.toStdString()] = status;

    // The style is chosen by the text, not the status, so deletion-complete text 373 goes to the
    // plain branch unless it equals one of these three.
    if (statusText == StrTable::LoadStr(240)) {
      setStatusCell(row, statusText, QStringLiteral("text_15px_red_tier2"));
    } else if (statusText == StrTable::LoadStr(239)) {
      setStatusCell(row, statusText, QStringLiteral("text_15px_green_tier2"));
    } else if (statusText == StrTable::LoadStr(238)) {
      setStatusCell(row, statusText, QStringLiteral("text_15px_grey_tier1"));
      // One cancelled row also marks every row that is still waiting as cancelled.
      updateQueuedVolumeStatus(statusText);
    } else {
      table_->removeCellWidget(row, 2);
      table_->item(row, 2)->setText(statusText);
    }
    // Without a new value the elapsed column keeps its previous text.
    if (!elapsed.isEmpty()) table_->item(row, 1)->setText(elapsed);
  }
}

void RecoveryProgressPage::setStatusCell(int row, const QString& text, const QString& style) {
  // Clearing the item text stops updateQueuedVolumeStatus from matching this row again.
  table_->item(row, 2)->setText(QString());
  auto* label = new QLabel(text);
  label->setStyleSheet(getStyleSheet(style));
  table_->setCellWidget(row, 2, label);
}

void RecoveryProgressPage::updateQueuedVolumeStatus(const QString& text) {
  const QString waiting = StrTable::LoadStr(51);
  for (int row = 0; row < table_->rowCount(); ++row)
    if (table_->item(row, 2)->text() == waiting) setStatusCell(row, text, QStringLiteral("text_15px_grey_tier1"));
}

// The caption defaults to Finish (302). Only a complete restore of the system turns it into Next
// (305). An unrecognised status leaves the banner's mode unchanged but still shows the banner.
void RecoveryProgressPage::recoveryDone(const Json::Value& reply) {
  const QString now = nowText();
  QString caption = StrTable::LoadStr(302);
  const std::string status = stringMember(reply, "restore_status");
  if (status == "complete") {
    banner_->setMode(ProcessResultBannerWidget::Done, StrTable::LoadStr(166).arg(now));
    if (restoreSystem_) caption = StrTable::LoadStr(305);
  } else if (status == "cancel") {
    banner_->setMode(ProcessResultBannerWidget::Cancel, StrTable::LoadStr(128).arg(now));
  } else if (status == "error") {
    const Json::Value& error = reply["error"];
    const Json::Value code = error.isObject() ? error["code"] : Json::Value();
    // A code that cannot convert to an unsigned value is passed on as 0, together with the reason
    // as given.
    const unsigned long long value = code.isConvertibleTo(Json::uintValue) ? code.asLargestUInt() : 0;
    const Json::Value reason = error.isObject() ? error["reason"] : Json::Value();
    banner_->setMode(ProcessResultBannerWidget::Fail, StrTable::LoadStr(338).arg(Recovery::toErrorMsg(value, reason)));
  }
  // Stops every row's clock so that no elapsed time is computed after the end.
  for (ProgressData& data : rowTimers_) data.timer.invalidate();
  if (banner_->isHidden()) banner_->show();
  button_->setText(caption);
  button_->setStyleSheet(getStyleSheet(QStringLiteral("component.apply_button")));
}

void RecoveryProgressPage::slotStopRecovery() {
  const QString caption = button_->text();
  // The caption selects the action: Next advances, Finish quits, and anything else asks before
  // cancelling.
  if (caption == StrTable::LoadStr(305)) {
    emit sigChangeToNextPage();
    return;
  }
  if (caption == StrTable::LoadStr(302)) {
    QCoreApplication::quit();
    return;
  }
  // The QPointer becomes null if the sheet is destroyed during exec, which guards the later
  // deleteLater.
  QPointer<QuorMessageSheet> sheet =
      new QuorMessageSheet(QuorMessageSheet::Confirm, StrTable::LoadStr(104), QString(), parentWidget());
  sheet->setDoubleConfirmCheckBox(
      true, DPIinfo::getScaledStyleSheet(QStringLiteral("<div style=\"line-height: 24px;\">")) + StrTable::LoadStr(37) +
                QStringLiteral("</div>"));
  if (QPushButton* apply = sheet->button(QMessageBox::Apply)) {
    apply->setText(StrTable::LoadStr(397));
    apply->setStyleSheet(getStyleSheet(QStringLiteral("component.red_button")));
  }
  QuorMask::createMask(sheet, window(), QColor(0, 0, 0, 153));
  const int answer = sheet->exec();
  if (sheet) sheet->deleteLater();
  // Only the Apply button proceeds; any other way of closing the sheet keeps the restore running.
  if (answer != QMessageBox::Apply) return;
  LOG_INFO(COMPONENT, "cancel and confirm both click, set abort");
  emit sigCancelRestore();
  // From now on closing does not ask and the button quits. Polling goes on until the service
  // reports a final status.
  button_->setText(StrTable::LoadStr(302));
}
