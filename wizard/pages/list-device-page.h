// The page of the backed-up devices: the workloads of the signed-in account,
// 100 to a page, searchable and sortable by name, type and last backup time.
#pragma once

#include <json/json.h>

#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "pages/device-list-model.h"
#include "pages/wizard-page.h"

class QLabel;
class QLineEdit;
class QSignalMapper;
class QTableWidget;
class QTableWidgetItem;
class QuorButton;
class QuorIconButton;
class QuorPagingBar;
class QuorPagingModel;

// GUI thread only. The list request goes to the controller through the hub;
// the page waits for the answer in the loading mask.
class ListDevicePage : public QWidget, public WizardPage {
  Q_OBJECT

 public:
  explicit ListDevicePage(QWidget* parent = nullptr);

  // Reloads the list from the service; true once it arrived.
  bool initializePage() override;
  // Empties the table and the list.
  void cleanUpPage() override;
  // With a selected row: hands its workload to the controller; true.
  bool validatePage() override;

  // Text 296, 250, 315 for the source types 1, 2, 3; text 272 otherwise.
  static QString sourceType(int type);

  const std::vector<UIDeviceInfo>& devices() const { return devices_; }
  QTableWidget* table() const { return table_; }

 signals:
  void sigChangeToNextPage();
  void sigChangeToPreviousPage();
  void sigListDevice(const QString& region);
  void sigSetChosenDevice(Json::Value device);
  void sigRefreshUserIcon();

 public slots:
  void slotReloadFromServer();
  void slotReloadFromCache();
  void slotListDeviceDone(uint64_t code, Json::Value response);
  void slotCurrentItemChanged(QTableWidgetItem* current, QTableWidgetItem* previous);
  void slotRadioButtonClicked(int row);
  void slotDeviceSectionClicked();
  void slotTimeSectionClicked();
  void slotBackupTypeSectionClicked();
  // Sorts by the login user; the page has no such column, so nothing calls it.
  void slotUserNameSectionClicked();
  void slotSearchTextChanged(QString text);

 protected:
  // Return and Enter click Next.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* buildHeader();
  void prepareDeviceList(const Json::Value& response);
  // Rebuilds the rows of the current page from the kept list.
  void insertDeviceItem();
  void NaturalSortComparator(bool ascending, const std::string& key);
  // Toggles `ascending` and sorts by `key` (or the time when empty), then rebuilds.
  void sortBy(bool& ascending, QuorIconButton* button, const std::string& key);
  void showNoDeviceMask();
  void hideNoDeviceMask();
  QuorIconButton* radioAt(int row) const;

  std::vector<UIDeviceInfo> devices_;
  int count_ = 0;
  QString region_;
  bool loaded_ = false;
  bool validated_ = false;
  bool requestsEnabled_ = false;
  bool nameAscending_ = true;
  bool timeAscending_ = true;
  bool typeAscending_ = true;
  bool userAscending_ = true;

  QLineEdit* search_;
  QuorIconButton* nameSort_;
  QuorIconButton* typeSort_;
  QuorIconButton* timeSort_;
  QTableWidget* table_;
  QLabel* noData_;
  QuorPagingModel* paging_;
  QuorPagingBar* pagingBar_;
  QuorButton* next_;
  QSignalMapper* radios_;
};
