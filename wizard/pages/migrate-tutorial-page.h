// The hand-over to Migration Assistant: names the system volume to be
// restored, explains the two steps, and on "Restore Now" asks the service to
// ready the system data and opens Migration Assistant; once it is open, the
// wizard quits.
#pragma once

#include <QWidget>

#include <cstdint>

#include "pages/wizard-page.h"

class QLabel;
class QuorButton;
class QuorFootbar;

// GUI thread only; the request goes to the controller through the hub and the
// page waits under the loading mask while the service is not ready.
class MigrateTutorialPage : public QWidget, public WizardPage {
  Q_OBJECT

 public:
  explicit MigrateTutorialPage(QWidget* parent = nullptr);

  // Refreshes the system volume line from the plan. Always true.
  bool initializePage() override;
  // Closing asks first until Migration Assistant opened or was refused.
  bool showConfirmClosedWindow() override;

  QLabel* systemVolumeLabel() const { return systemVolumeLabel_; }

 signals:
  void sigChangeToPreviousPage();
  void sigChangeToNextPage();
  void sigStartMigrateAsst();

 public slots:
  // 16 (not ready): asks again after 1000 ms under the same mask; 1: quits;
  // any other code: the mask goes and the failure is shown.
  void slotStartMigrateAsstDone(uint64_t code);
  // Sends the request and waits under the mask.
  void slotStartPollingMigrateProgress();

 protected:
  // Return and Enter press "Restore Now".
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void initializeUI();
  void initializeFootBar();
  void connectSignal();
  void updateSystemVG();

  QLabel* systemVolumeLabel_ = nullptr;
  QuorButton* restoreNowButton_ = nullptr;
  QuorFootbar* footbar_ = nullptr;
  bool migrateRequestFinished_ = false;
};
