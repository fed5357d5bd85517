/*
 * Draws one view of the restore plan. DiskMappingWidget asks DiskMappingManager for the source or
 * target containers and makes one DiskMappingFrame per container; each frame makes one
 * VolumeMappingFrame per row. On sigUpdateDiskMapping the widget empties its layout, drops the old
 * frames and rebuilds them from the current plan. When the first container's kind is known, the
 * frames are grouped under Internal and External headings and sorted by physical disk. Old widgets
 * are hidden and freed later with deleteLater, never deleted at once.
 */
#include "mapping-widgets/disk-mapping-widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "common/display-helpers.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "hub/global-connecter.h"
#include "mapping-widgets/volume-mapping-frame.h"
#include "quorkit/dpi-info.h"
#include "quorkit/image-manager.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"

using Recovery::APFSContainerRestored;
using Recovery::InternalType;

namespace {

QString kitStyle(const char* key) { return getStyleSheet(QLatin1String(key)); }

// The 20px line height is scaled for the screen's DPI before the content is inserted, so the
// content itself is not rescaled.
QString line20(const QString& content) {
  return DPIinfo::getScaledStyleSheet(QStringLiteral("<div style=\"line-height: 20px;\">%1</div>")).arg(content);
}

// Takes every item out of `layout`, deleting nested layouts and the widgets
// that are not frames of the view (headings, the separator); frames are
// deleted by the next build.
void clearLayout(QLayout* layout, const std::vector<DiskMappingFrame*>& frames) {
  // takeAt(0) until it returns null empties the layout from the front; a nested layout is emptied
  // first, so the widgets inside it are reached too.
  while (QLayoutItem* item = layout->takeAt(0)) {
    if (QLayout* nested = item->layout()) clearLayout(nested, frames);
    if (QWidget* widget = item->widget()) {
      if (std::find(frames.begin(), frames.end(), widget) == frames.end()) {
        // Hidden at once because deleteLater frees the widget only when control returns to the
        // event loop.
        widget->hide();
        widget->deleteLater();
      }
    }
    // For a nested layout the item is the layout itself, so this deletes it; for a widget only the
    // wrapper item goes.
    delete item;
  }
}

}  // namespace

// ---- DiskMappingFrame ----

DiskMappingFrame::DiskMappingFrame(const APFSContainerRestored& container, bool isSource, QWidget* parent)
    : QFrame(parent), container_(container) {
  initializeUI(isSource);
}

void DiskMappingFrame::initializeUI(bool isSource) {
  // String 173 takes the container's disk_number as its %1.
  auto* title = new QLabel(line20(StrTable::LoadStr(173).arg(container_.diskNumber)));
  title->setStyleSheet(kitStyle("text_default_size_grey_tier2_bold"));

  auto* header = new QHBoxLayout;
  header->setAlignment(Qt::AlignLeft);
  header->setSpacing(0);
  header->setContentsMargins(0, 0, 0, 0);
  auto* icon = new QLabel;
  // Any kind other than Internal, Unknown included, gets the external-disk icon.
  const bool internal = container_.internalType == InternalType::Internal;
  icon->setPixmap(scaledPixmap(
      getGlobalImage(internal ? QStringLiteral("mac_internal_disk") : QStringLiteral("mac_external_disk")), 24));
  header->addWidget(icon);
  header->addSpacing(dpiScaled(4));
  header->addWidget(title);
  header->addStretch();
  // Only the target view shows used / total bytes.
  if (!isSource) {
    QString used = humanReadable1000(container_.usedSize);
    // A container the plan fills up is shown in red.
    if (container_.usedSize >= container_.totalSize)
      used = QStringLiteral("<font color=\"#DB4B46\">%1</font>").arg(used);
    auto* size = new QLabel(line20(QStringLiteral("%1 / %2").arg(used, humanReadable1000(container_.totalSize))));
    size->setStyleSheet(kitStyle("text_default_size_grey_tier2_bold"));
    header->addWidget(size, 0, Qt::AlignRight);
  }

  volumesLayout_ = new QVBoxLayout;
  volumesLayout_->setAlignment(Qt::AlignLeft);
  volumesLayout_->setSpacing(0);
  // Source rows are indented by 20 scaled pixels; target rows start flush with the frame's edge.
  volumesLayout_->setContentsMargins(isSource ? dpiScaled(20) : 0, 0, 0, 0);
  initializeDiskLayout();

  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(0);
  layout->setContentsMargins(0, dpiScaled(8), 0, dpiScaled(8));
  layout->addLayout(header);
  layout->addSpacing(dpiScaled(12));
  layout->addLayout(volumesLayout_);
  setObjectName(QStringLiteral("DISK_FRAME"));
  setStyleSheet(kitStyle("disk_mapping_frame"));
}

void DiskMappingFrame::initializeDiskLayout() {
  // The frames are made first, so volumeFrames_ holds them in row order; each is then followed by
  // a 4px gap.
  for (const Recovery::VolumeOrVGRestored& row : container_.items) volumeFrames_.push_back(new VolumeMappingFrame(row));
  for (VolumeMappingFrame* frame : volumeFrames_) {
    volumesLayout_->addWidget(frame);
    volumesLayout_->addSpacing(dpiScaled(4));
  }
}

// Only the rows are rebuilt; the header labels made in initializeUI are left as they are.
void DiskMappingFrame::update(const APFSContainerRestored& container) {
  container_ = container;
  for (VolumeMappingFrame* frame : volumeFrames_) {
    frame->hide();
    frame->deleteLater();
  }
  volumeFrames_.clear();
  while (QLayoutItem* item = volumesLayout_->takeAt(0)) delete item;
  initializeDiskLayout();
}

// ---- DiskMappingWidget ----

DiskMappingWidget::DiskMappingWidget(bool isSource, QWidget* parent) : QWidget(parent), isSource_(isSource) {
  initializeUI();
  // Every sigUpdateDiskMapping rebuilds the view from the manager's current plan.
  connect(GlobalConnecter::getInstance(), &GlobalConnecter::sigUpdateDiskMapping, this,
          &DiskMappingWidget::slotUpdateDiskDisplayLayout);
}

void DiskMappingWidget::initializeDiskLayout() {
  for (DiskMappingFrame* frame : diskFrames_) {
    frame->hide();
    frame->deleteLater();
  }
  diskFrames_.clear();
  // The target view asks for deleted items too (showDeleted true), so they appear as Deleted rows.
  Recovery::DiskMappingManager* plan = Recovery::DiskMappingManager::getInstance();
  const std::vector<APFSContainerRestored> containers =
      isSource_ ? plan->generateSourceDiskLayout() : plan->generateMappingDiskLayout(true);
  // Owned by the view from the start, so a frame no layout takes is freed too.
  for (const APFSContainerRestored& container : containers)
    diskFrames_.push_back(new DiskMappingFrame(container, isSource_, this));
}

// The first build lays the frames out flat, in the manager's order, without the internal/external
// grouping that updateDiskLayout applies.
void DiskMappingWidget::initializeUI() {
  initializeDiskLayout();
  diskLayout_ = new QVBoxLayout;
  diskLayout_->setAlignment(Qt::AlignTop);
  diskLayout_->setSpacing(0);
  diskLayout_->setContentsMargins(0, 0, 0, 0);
  for (size_t i = 0; i < diskFrames_.size(); ++i) {
    if (i > 0) diskLayout_->addSpacing(dpiScaled(8));
    diskLayout_->addWidget(diskFrames_[i]);
  }
  // The carrier widget holds the styled background; the outer stretch keeps the frames at the top.
  auto* carrier = new QWidget;
  carrier->setObjectName(QStringLiteral("DISK_MAPPING_WIDGET"));
  carrier->setStyleSheet(kitStyle("disk_mapping_widget"));
  carrier->setLayout(diskLayout_);
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(carrier);
  layout->addStretch();
}

bool DiskMappingWidget::definedInternal() const {
  // Only the first frame's kind is checked; when it is known, every frame goes through the
  // grouping path.
  return !diskFrames_.empty() && diskFrames_.front()->getContainer().internalType != InternalType::Unknown;
}

QVBoxLayout* DiskMappingWidget::groupLayout(InternalType type) const {
  std::vector<DiskMappingFrame*> members;
  for (DiskMappingFrame* frame : diskFrames_)
    if (frame->getContainer().internalType == type) members.push_back(frame);
  // nullptr when no frame has this kind, so no heading is drawn for an empty group.
  if (members.empty()) return nullptr;
  auto* group = new QVBoxLayout;
  group->setSpacing(0);
  group->setContentsMargins(0, 0, 0, 0);
  // String 32 heads the internal group, 374 any other kind.
  auto* heading = new QLabel(StrTable::LoadStr(type == InternalType::Internal ? 32 : 374));
  heading->setStyleSheet(kitStyle("text_15px_grey_tier2"));
  heading->setFixedHeight(dpiScaled(20));
  group->addWidget(heading);
  for (size_t i = 0; i < members.size(); ++i) {
    if (i > 0) group->addSpacing(dpiScaled(8));
    group->addWidget(members[i]);
  }
  return group;
}

void DiskMappingWidget::updateDiskLayout() {
  // clearLayout leaves the old frames alone; initializeDiskLayout then hides them and queues them
  // for deleteLater.
  clearLayout(diskLayout_, diskFrames_);
  initializeDiskLayout();
  if (definedInternal()) {
    // Unknown (0) sorts before Internal (1), which sorts before External (2); within a kind frames
    // sort by physical disk, and the sort is stable, so ties keep the manager's order. For example
    // internal disk4, external disk2 and internal disk1 become disk1, disk4, disk2.
    std::stable_sort(diskFrames_.begin(), diskFrames_.end(), [](DiskMappingFrame* a, DiskMappingFrame* b) {
      const APFSContainerRestored ca = a->getContainer(), cb = b->getContainer();
      if (ca.internalType != cb.internalType) return ca.internalType < cb.internalType;
      return ca.physicalDiskNumber < cb.physicalDiskNumber;
    });
    QVBoxLayout* internal = groupLayout(InternalType::Internal);
    QVBoxLayout* external = groupLayout(InternalType::External);
    if (internal) diskLayout_->addLayout(internal);
    if (external) {
      // The separator is drawn only when both groups have frames.
      if (internal) {
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setStyleSheet(DPIinfo::getScaledStyleSheet(QStringLiteral("QFrame { color: rgba(162, 175, 193, 0.4);}")));
        diskLayout_->addWidget(line);
        diskLayout_->addSpacing(dpiScaled(6));
      }
      diskLayout_->addLayout(external);
    }
    // A frame of unknown kind belongs to neither group: it is not shown.
    for (DiskMappingFrame* frame : diskFrames_)
      if (frame->getContainer().internalType == InternalType::Unknown) frame->hide();
  } else {
    for (size_t i = 0; i < diskFrames_.size(); ++i) {
      if (i > 0) diskLayout_->addSpacing(dpiScaled(8));
      diskLayout_->addWidget(diskFrames_[i]);
    }
  }
  // Asks the layout to recompute its geometry now that its items have changed.
  diskLayout_->update();
}

void DiskMappingWidget::slotUpdateDiskDisplayLayout() { updateDiskLayout(); }
