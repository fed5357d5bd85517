// The page of the chosen device's backup versions: a tree of months and
// versions beside the disk layout of the chosen version; with exactly one
// local APFS container it also plans the restore itself, with a check box per
// volume group and volume and the replace option.
#pragma once

#include <json/json.h>

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStyledItemDelegate>
#include <QWidget>

#include <atomic>
#include <cstdint>

#include "disk-layout/apfs-container.h"
#include "disk-mapping/volume-or-vg.h"
#include "pages/wizard-page.h"
#include "quorkit/quor-message-sheet.h"

class QFrame;
class QLabel;
class QSignalMapper;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QuorButton;
class QuorCheckBox;
class QuorIconButton;

// Paints the branch indicator of a row in a square at its left.
class BranchDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// GUI thread only. The list request goes to the controller through the hub;
// the page waits for the answer in the loading mask. The plan lives in the
// process-wide mapping manager.
class DeviceVersionPage : public QWidget, public WizardPage {
  Q_OBJECT

 public:
  explicit DeviceVersionPage(QWidget* parent = nullptr);
  ~DeviceVersionPage() override;

  // Asks for the versions and the local layout and waits; shows the newest
  // version. Always true.
  bool initializePage() override;
  // Forgets the versions, the choice and the overlays.
  void cleanUpPage() override;
  // Hands the chosen version and its locations on; in single-container mode
  // also checks the plan (choice, space, system compatibility).
  bool validatePage() override;

  // Rewrites the server records of reply["versions"] in place.
  void repackObtainData(Json::Value& reply);
  // True when `version` may be chosen, else false with the reason.
  bool versionIsChoosable(const Json::Value& version, QString& reason);
  // Adds every record of reply["versions"] to the version table and the tree,
  // newest first, one group per month.
  void pushBackupVersion(const Json::Value& reply);
  // Not single-container mode, or a valid plan.
  bool canChangeNextPage() const;

  QTreeWidget* tree() const { return tree_; }
  QTableWidget* detailTable() const { return details_; }
  const Json::Value& versionTable() const { return versions_; }
  bool singleContainerMode() const { return singleContainer_; }

 signals:
  void sigChangeToNextPage();
  void sigChangeToPreviousPage();
  void sigListVersion(Json::Value filter);
  void sigPullVersion(Json::Value request, const QString& token);
  void sigSetChosenVersion(Json::Value version);
  void sigSetVersionDestinations(Json::Value locations);

 public slots:
  void slotTreeSelectionChanged();
  void slotTreeExpandChanged(QTreeWidgetItem* item, int column);
  void slotTreeArrowClicked(bool checked);
  void slotListVersionDone(uint64_t code, Json::Value reply);
  void slotPullVersionDone(uint64_t code, Json::Value reply, const QString& token);
  // Shows the version stored under the display key `key` and plans for it.
  void displayVersionInformation(const QString& key);
  void slotCheckBoxToggleed(const QString& key);
  void slotCheckMappingInfo();
  void slotChangeReplaceSetting();
  // Fetches a further page of versions when scrolled past the last position.
  void slotVersionTableScroll(int value);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
  // Return and Enter click Next.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void initializeUI();
  void connectSignal();
  void initializeFootBar();
  void initializeTableBody();
  void initializeVersionTree();
  QWidget* initCheckBoxInfoLabelWrapper();
  QWidget* initSizeBar();
  void updateUI();
  void updateLocalDevice();
  void updateUsedSize();
  void showCustomMask(uint64_t code);
  void setVersionInfoWarning(QuorMessageSheet::MessageType type, const QString& text);
  // Shows the warning overlay whose OK hides it again.
  void showVersionInfoWarning(const QString& text);
  void prepareContainerTable(QTableWidget* table, const APFSContainer& container, bool checkable);
  void insertVersionInfoHeader(QTableWidget* table, const QList<QString>& titles, bool topBorder);
  void insertVersionInfoContent(QTableWidget* table, const QString& text, const QString& textStyle,
                                const QString& extra, const QString& extraStyle, const QString& key, bool checkable,
                                bool indented);
  // A dimming frame over the window (`wholeWindow`) or over the page stack.
  QFrame* createDimmingFrame(bool wholeWindow);
  // Replaces `frame` and `sheet` by a new sheet on a new, hidden dimming frame.
  void buildOverlay(QPointer<QFrame>& frame, QPointer<QuorMessageSheet>& sheet, bool wholeWindow,
                    QuorMessageSheet::MessageType type, const QString& text);
  // Hides both and deletes them later.
  static void dropOverlay(QPointer<QFrame>& frame, QPointer<QuorMessageSheet>& sheet);

  QuorButton* next_ = nullptr;
  QuorButton* back_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  QWidget* treeWrapper_ = nullptr;
  QTableWidget* details_ = nullptr;
  QWidget* sizeBar_ = nullptr;
  QLabel* usedSize_ = nullptr;
  QLabel* capacity_ = nullptr;
  QWidget* optionRow_ = nullptr;
  QuorCheckBox* newVolume_ = nullptr;
  QSignalMapper* checkBoxes_ = nullptr;
  QPointer<QFrame> warningFrame_;
  QPointer<QuorMessageSheet> warningSheet_;
  QPointer<QFrame> noticeFrame_;
  QPointer<QuorMessageSheet> noticeSheet_;

  Json::Value versions_{Json::objectValue};  // display key → wizard version record
  QMap<QString, QTreeWidgetItem*> monthGroups_;
  QMap<QString, QTreeWidgetItem*> versionItems_;
  QMap<QuorIconButton*, QTreeWidgetItem*> arrows_;
  Json::Value chosen_;
  QString chosenKey_;
  int versionTotal_ = 0;
  bool singleContainer_ = true;
  std::string localContainer_;
  QMap<QString, VolumeOrVG> checkBoxInfo_;
  QString pullToken_;
  int lastScroll_ = 0;
  std::atomic<bool> pulling_{false};
};
