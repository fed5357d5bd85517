// The summary of the restore: source device, version time, what the plan
// restores, the destination the version is read from, the disk view of the
// plan, and the confirmation that starts the restore.
#pragma once

#include <json/json.h>

#include <QString>
#include <QWidget>

#include <cstdint>
#include <map>
#include <string>

#include "pages/wizard-page.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QuorButton;
class QuorComboBox;

// GUI thread only. It never talks to the service itself: its requests cross
// the signal hub to the controller thread and the answers come back the same
// way.
class RecoverySummaryPage : public QWidget, public WizardPage {
  Q_OBJECT

 public:
  explicit RecoverySummaryPage(QWidget* parent = nullptr);

  // Asks the controller for the version summary and waits under the loading
  // mask until it arrived; then preselects a destination. Always true.
  bool initializePage() override;
  bool validatePage() override { return true; }

  // The key a destination object is filed under: "namespace" + "-" +
  // "locationType" (members of the wrong type read as empty / 0).
  static std::string destinationKey(const Json::Value& destination);
  // The destinations keyed and ordered byte-wise, the later of two equal keys
  // kept, each merged with its backup server's "backup_server_name" and
  // "display_ip"; destinations of a server flagged "is_nas" are dropped.
  static std::map<std::string, Json::Value> buildDestinationMap(const Json::Value& response);
  // The item to choose for the user: among the restorable entries the one of
  // the lowest "versionType" below 4 (the first of equals); -1 for none.
  static int preselectIndex(const std::map<std::string, Json::Value>& destinations);

 signals:
  void sigGetChosenTaskVersion();
  void sigStartRecovery();
  void sigChangeToNextPage();
  void sigChangeToPreviousPage();
  void sigSetDestinationChoosed(Json::Value destination);

 public slots:
  // Next: marks an empty choice, else asks for confirmation and then sends
  // the destination and the start request (Next stays disabled until the
  // start's answer arrives, so a second confirmation cannot start a second
  // restore).
  void slotComfirmStartRecovery();
  // 1 moves on; any other code is shown as a warning and the page stays.
  void slotStartRecoveryDone(uint64_t error_code);
  // Rebuilds the whole summary from the controller's reply and hides the mask.
  void slotGetChosenTaskVersionDone(Json::Value response);
  void slotDisplayTieringInformation(int current_index);

 protected:
  // Return and Enter click Next.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void initializeFootBar();
  void handleRestoredVolumesInfo(QVBoxLayout* layout);
  void setSummaryDescription(QVBoxLayout* layout, const QString& label, const QString& value);
  QHBoxLayout* generateDesitinationComboboxLayout();
  QHBoxLayout* generateMappingTitleLayout();
  QHBoxLayout* generateColorBlockLayout();
  void setComboboxError(QComboBox* box, bool error);

  QuorButton* backButton_ = nullptr;
  QuorButton* nextButton_ = nullptr;
  QScrollArea* scrollArea_ = nullptr;
  QuorComboBox* destinationComboBox_ = nullptr;
  QLabel* tieringDescLabel_ = nullptr;
  std::map<std::string, Json::Value> destinationMap_;
  int preselectedIndex_ = -1;
};
