// The read-only view of the local containers as the restore plan leaves them:
// one frame per container, one frame per volume or volume group in it, each
// as wide as its share of the container's used space.
#pragma once

#include <QFrame>
#include <QObject>
#include <QWidget>

#include <string>
#include <vector>

#include "disk-mapping/plan-views.h"

class QEvent;
class QHBoxLayout;
class QLabel;

struct DiskSummaryWidgetConfig {
  bool readOnly = true;  // no widget acts on it
  int width = 780;       // width of every container frame before scaling
};

// A volume frame (with its name and size) or a group frame (with a child frame
// per member volume). A frame whose texts do not fit gets a floating tooltip
// while the pointer rests on it; opening one closes every other through the
// signal hub. GUI thread only.
class VolumeFrame : public QFrame {
  Q_OBJECT

 public:
  VolumeFrame(const Recovery::VolumeOrVGRestored& restored, const DiskSummaryWidgetConfig& config, int width,
              QWidget* parent = nullptr);
  // Hides the tooltip window and deletes it later.
  ~VolumeFrame() override;

  // Shows the tooltip on Enter and hides it on Leave, when the frame has one.
  bool event(QEvent* event) override;
  // Hides the tooltip unless the pointer is over the frame; true when hidden.
  bool hideTooltipFrame();
  void queryDeviceName() { emit sigGetDeviceName(this); }
  void setDeviceName(std::string name) { deviceName_ = std::move(name); }

  QWidget* tooltipWindow() const { return tooltipWindow_; }
  QString nameText() const;
  const std::vector<VolumeFrame*>& childFrames() const { return children_; }

 signals:
  void sigHideOtherVolumeFrameTooltip(QObject* sender);
  void sigGetDeviceName(VolumeFrame* frame);

 public slots:
  void slotHideTooltip(QObject* sender);

 private:
  void initializeVolumeUI(int width);
  void initializeVGUI(int width);
  void initializeTooltip(const QStringList& lines);

  DiskSummaryWidgetConfig config_;
  Recovery::VolumeOrVGRestored restored_;
  QLabel* nameLabel_ = nullptr;
  QLabel* sizeLabel_ = nullptr;
  QWidget* tooltipWindow_ = nullptr;
  std::vector<VolumeFrame*> children_;
  std::string deviceName_;
};

// One container: its title and its volume frames. GUI thread only.
class DiskFrame : public QFrame {
  Q_OBJECT

 public:
  DiskFrame(const Recovery::APFSContainerRestored& container, const DiskSummaryWidgetConfig& config,
            QFrame* parent = nullptr);
  int getDiskNumber() const { return container_.diskNumber; }
  // Rebuilds the volume frames for `container`.
  void update(const Recovery::APFSContainerRestored& container);
  const std::vector<VolumeFrame*>& volumeFrames() const { return volumeFrames_; }

 private:
  void buildVolumeFrames();

  DiskSummaryWidgetConfig config_;
  Recovery::APFSContainerRestored container_;
  QHBoxLayout* volumesLayout_ = nullptr;
  std::vector<VolumeFrame*> volumeFrames_;
};

// The container frames of the plan's target view (without the rows the plan
// removes), stacked. Built from Recovery::DiskMappingManager at construction.
// GUI thread only.
class DiskSummaryWidget : public QWidget {
  Q_OBJECT

 public:
  explicit DiskSummaryWidget(const DiskSummaryWidgetConfig& config, QWidget* parent = nullptr);
  const std::vector<DiskFrame*>& diskFrames() const { return diskFrames_; }

 private:
  DiskSummaryWidgetConfig config_;
  std::vector<DiskFrame*> diskFrames_;
};

// Installed on a tooltip window: swallows Enter, turns Leave into a hub request
// to hide every tooltip whose frame is not under the pointer.
class SendingLeaveFilter : public QObject {
  Q_OBJECT

 public:
  explicit SendingLeaveFilter(QObject* parent = nullptr);

 signals:
  void sigHideOtherVolumeFrameTooltip(QObject* sender);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The widths of frames sharing `avail` by used size: taken smallest first
// (equal sizes in order), each trunc(avail × size ÷ remaining + 0.5) and at
// least avail ÷ count; returned in the input's order. Exposed for tests.
std::vector<int> shareWidths(const std::vector<uint64_t>& sizes, uint64_t total, int avail, int count);
