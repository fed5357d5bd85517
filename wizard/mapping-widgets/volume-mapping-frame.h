// One row of the mapping page's views: a backed-up volume or volume group (a
// source row with its check box), one the plan puts into a local container
// (with the menu that moves it elsewhere), or a local one (with the menu that
// removes it or takes the removal back).
#pragma once

#include <QFrame>
#include <QObject>

#include <string>

#include "disk-mapping/plan-views.h"

class QAction;
class QuorCheckBox;

// The row only reports the user's choices through the signal hub; the page
// edits the plan and rebuilds the view. GUI thread only.
class VolumeMappingFrame : public QFrame {
  Q_OBJECT

 public:
  // Copies `restored`, builds the row and connects it to the hub.
  explicit VolumeMappingFrame(const Recovery::VolumeOrVGRestored& restored, QWidget* parent = nullptr);
  ~VolumeMappingFrame() override = default;

  // The row as shown; a source row's container follows the moves of its item.
  const Recovery::VolumeOrVGRestored& restored() const { return restored_; }
  // The check box of a source row; null on other rows.
  QuorCheckBox* checkBox() const { return checkBox_; }

 signals:
  // The user ticked or unticked a source row for `containerIdentifier`.
  void sigVolumeSourceChecked(const VolumeOrVG& item, const std::string& containerIdentifier, bool checked);
  // An action of the move menu; its data is std::pair<VolumeOrVG, QString>.
  void sigMoveToContainer(QAction* action);

 public slots:
  // Source rows: a move of this row's item makes the action's container the
  // row's container. Other rows and other items: nothing.
  void slotMoveSourceToContainer(QAction* action);
  void slotCheckBoxClicked(bool checked);

 private:
  void initializeUI();
  void connectSignal();
  // The right-hand control: a menu button, an information icon, or nothing.
  QWidget* rightControl();
  QWidget* informationIcon(int textId);
  QWidget* localMenuButton();
  QWidget* moveMenuButton();

  Recovery::VolumeOrVGRestored restored_;
  QuorCheckBox* checkBox_ = nullptr;
};
