// The progress of the running restore: one row per volume or volume group the
// plan restores or deletes, polled from the service once a second, then a
// banner with the result and a footer button that reads Cancel, Finish or Next.
#pragma once

#include <json/json.h>

#include <QElapsedTimer>
#include <QMap>
#include <QString>
#include <QWidget>

#include <string>
#include <unordered_map>

#include "pages/wizard-page.h"

class ProcessResultBannerWidget;
class QHBoxLayout;
class QLabel;
class QTableWidget;
class QTimer;
class QuorButton;
class QuorFootbar;

// Per-row record of the elapsed time; invalid until the row's work is seen to
// start, and again once it completed or the restore ended.
struct ProgressData {
  QElapsedTimer timer;
};

// GUI thread only. The rows come from the restore plan of
// Recovery::DiskMappingManager, the states from "get_status" replies that the
// controller hands back through the signal hub (a failed request arrives as a
// null reply and changes nothing).
class RecoveryProgressPage : public QWidget, public WizardPage {
  Q_OBJECT

 public:
  explicit RecoveryProgressPage(QWidget* parent = nullptr);
  ~RecoveryProgressPage() override;

  // Builds the rows from the current plan, starts the one-second poll and the
  // deletion rows' timers. Always true.
  bool initializePage() override;
  // Stops the poll and empties the table.
  void cleanUpPage() override;
  bool validatePage() override { return true; }
  // Closing asks first unless the restore has ended or a cancel was sent
  // (the footer then reads Finish).
  bool showConfirmClosedWindow() override;
  bool showDoubleConfirmClosedCheckbox() override;

 signals:
  void sigQueryProgress();
  void sigChangeToPreviousPage();  // never emitted: a running restore has no way back
  void sigChangeToNextPage();
  void sigCancelRestore();

 public slots:
  // Applies one "get_status" reply: row states, elapsed times, and at a
  // non-empty "restore_status" the end of polling and the banner.
  void slotUpdateProgress(Json::Value reply);
  // The footer button: Next goes on, Finish quits, Cancel asks and then asks
  // the service to cancel.
  void slotStopRecovery();

 protected:
  // Return and Enter click the footer button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void initRestoreInfo();
  void insertTableItem(const QString& name, unsigned long long size, const QString& rowId, bool toDelete);
  int getRowID(const QString& rowId) const;
  void startPollingProgress();
  void stopPollingProgress();
  void startDeletedTimers();
  void applyEntries(const Json::Value& entries, bool deletion);
  void setStatusCell(int row, const QString& text, const QString& style);
  void updateQueuedVolumeStatus(const QString& text);
  void recoveryDone(const Json::Value& reply);

  QTableWidget* table_;
  QuorFootbar* footbar_;
  QuorButton* button_;
  ProcessResultBannerWidget* banner_;
  QHBoxLayout* bannerLayout_;
  QLabel* startTime_;
  QMap<QString, ProgressData> rowTimers_;
  QTimer* pollTimer_ = nullptr;
  bool restoreSystem_ = false;
  std::unordered_map<std::string, std::string> rowStatus_;
};
