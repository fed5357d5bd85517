// The two views of the container mapping page: the backed-up containers with
// a check box on each volume and volume group (source view), and the local
// containers as the plan leaves them, with the rows' menus (target view).
#pragma once

#include <QFrame>
#include <QObject>
#include <QWidget>

#include <vector>

#include "disk-mapping/plan-views.h"

class QVBoxLayout;
class VolumeMappingFrame;

// One container: its icon, title and, in the target view, its planned used
// size against its capacity; below, one row per item. GUI thread only.
class DiskMappingFrame : public QFrame {
  Q_OBJECT

 public:
  // Copies `container` and builds the frame.
  DiskMappingFrame(const Recovery::APFSContainerRestored& container, bool isSource, QWidget* parent = nullptr);
  ~DiskMappingFrame() override = default;

  Recovery::APFSContainerRestored getContainer() const { return container_; }
  // Replaces the container and rebuilds the rows; the old rows are hidden and
  // deleted later.
  void update(const Recovery::APFSContainerRestored& container);
  const std::vector<VolumeMappingFrame*>& volumeFrames() const { return volumeFrames_; }

 private:
  void initializeUI(bool isSource);
  void initializeDiskLayout();

  Recovery::APFSContainerRestored container_;
  QVBoxLayout* volumesLayout_ = nullptr;
  std::vector<VolumeMappingFrame*> volumeFrames_;
};

// A view of the plan in Recovery::DiskMappingManager, rebuilt on demand: with
// known disk kinds the containers are grouped under "Internal Disk" and
// "External Disk", else listed in the plan's order. GUI thread only.
class DiskMappingWidget : public QWidget {
  Q_OBJECT

 public:
  // Builds the view from the current plan.
  explicit DiskMappingWidget(bool isSource, QWidget* parent = nullptr);
  ~DiskMappingWidget() override = default;

  // Rebuilds the view from the current plan; the old frames are deleted later.
  void updateDiskLayout();
  // False without frames; else whether the first container's disk kind is known.
  bool definedInternal() const;
  const std::vector<DiskMappingFrame*>& diskFrames() const { return diskFrames_; }

 public slots:
  void slotUpdateDiskDisplayLayout();

 private:
  void initializeUI();
  void initializeDiskLayout();
  // The heading and frames of one disk kind; null when it has none.
  QVBoxLayout* groupLayout(Recovery::InternalType type) const;

  bool isSource_;
  QVBoxLayout* diskLayout_ = nullptr;
  std::vector<DiskMappingFrame*> diskFrames_;
};
