// The page that maps the backed-up volumes and volume groups onto the local
// containers of a Mac with more than one container.
#pragma once

#include <QObject>
#include <QWidget>

#include <string>

#include "disk-mapping/volume-or-vg.h"
#include "pages/wizard-page.h"

class DiskMappingWidget;
class QAction;
class QHBoxLayout;
class QLayout;
class QuorButton;
class QuorCheckBox;

// The plan lives in Recovery::DiskMappingManager: the page starts the
// automatic mapping on every forward entry, turns the rows' hub signals into
// plan edits, rebuilds the target view after each and keeps Next enabled only
// while the plan restores something. Sends nothing to the service. GUI thread
// only.
class MultipleContainerMappingPage : public QWidget, public WizardPage {
  Q_OBJECT

 public:
  explicit MultipleContainerMappingPage(QWidget* parent = nullptr);

  // A fresh automatic plan, both views rebuilt; true.
  bool initializePage() override;
  // Unchecks the new-volume box; the plan stays.
  void cleanUpPage() override;
  // Room for the plan (else the "Not Enough Space" sheet and false), then
  // whether the plan restores anything.
  bool validatePage() override;

  // The refresh every edit ends with; nothing calls it on its own.
  void updateDiskMapping();

  DiskMappingWidget* sourceView() const { return sourceMappingWidget_; }
  DiskMappingWidget* targetView() const { return targetMappingWidget_; }

 signals:
  void sigChangeToNextPage();
  void sigChangeToPreviousPage();

 public slots:
  void slotVolumeSourceChecked(const VolumeOrVG& item, const std::string& container, bool checked);
  // The action's data: std::pair<VolumeOrVG, QString> (item, local container).
  void slotMoveToContainer(QAction* action);
  // Only the action named "remove" / "reset"; any other is ignored.
  void slotRemoveVolume(QAction* action);
  void slotRestoreDeletedVolume(QAction* action);
  void slotChangeReplaceSetting();
  // Next: a system restore this Mac cannot take is refused with its warning;
  // otherwise the window moves on (and runs validatePage).
  void slotCheckSystemCompatibility();

 private:
  void initializeUI();
  void connectSignal();
  void initializeTableBody(QHBoxLayout* body);
  QWidget* initScrollableDiskMappingWidget(const QString& title, QWidget* view);
  QWidget* initCheckBoxInfoLabelWrapper();
  QWidget* initializeFootBar();
  QLayout* generateColorBlockLayout();
  // A checked box asks for new volumes, so restored volumes replace nothing.
  bool replace() const;

  QuorButton* backButton_ = nullptr;
  QuorButton* nextButton_ = nullptr;
  DiskMappingWidget* sourceMappingWidget_ = nullptr;
  DiskMappingWidget* targetMappingWidget_ = nullptr;
  QuorCheckBox* newVolumeCheckBox_ = nullptr;
};

// Reports every mouse-button release of the objects it watches, then lets the
// event go on.
class MousePressPasser : public QObject {
  Q_OBJECT

 public:
  explicit MousePressPasser(QObject* parent = nullptr) : QObject(parent) {}

 signals:
  void sigMouseRelease();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
