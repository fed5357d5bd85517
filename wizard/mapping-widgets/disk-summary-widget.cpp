/*
 * Builds the read-only summary of the local containers. DiskSummaryWidget asks the mapping manager
 * for the container layout and stacks one DiskFrame per container. Each DiskFrame lays out one
 * VolumeFrame per volume or group in start-offset order, and a group frame nests one VolumeFrame
 * per member volume. Widths come from shareWidths, which splits the room by used size with a floor
 * per frame. A VolumeFrame whose texts are too wide owns a separate top-level tooltip window;
 * frames and each tooltip's SendingLeaveFilter share the hub's hide signal, so showing one tooltip
 * or leaving any tooltip hides every other tooltip the pointer is not over.
 */
#include "mapping-widgets/disk-summary-widget.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

#include "common/display-helpers.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "hub/global-connecter.h"
#include "log/log.h"
#include "quorkit/dpi-info.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"

using Recovery::APFSContainerRestored;
using Recovery::DisplayType;
using Recovery::VolumeOrVGRestored;

namespace {

int scaled(int px) { return static_cast<int>(px * DPIinfo::getDPI()); }

QString kitStyle(const char* key) { return getStyleSheet(QLatin1String(key)); }

// Width of the text's bounding box in the application font; right − left + 1 is the box's width
// because QRect's right edge is inclusive.
int textWidth(const QString& text) {
  const QRect box = QFontMetrics(QApplication::font()).boundingRect(text);
  return box.right() - box.left() + 1;
}

}  // namespace

// Example: sizes {10, 90}, total 100, avail 400, count 4 gives a floor of 100; the 10 gets
// trunc(40.5) = 40, raised to 100, leaving avail 300 and remaining 90; the 90 gets trunc(300 × 90
// ÷ 90 + 0.5) = 300, so the result is {100, 300}.
std::vector<int> shareWidths(const std::vector<uint64_t>& sizes, uint64_t total, int avail, int count) {
  std::vector<int> widths(sizes.size(), 0);
  // With nothing to share among, every width stays 0.
  if (count <= 0) return widths;
  // The floor is fixed from the starting room and is not recomputed as avail shrinks.
  const int minimum = avail / count;
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Smallest first, so frames raised to the floor take their extra from the room left to the
  // larger ones; when total equals the sum of sizes, the largest frame ends up with whatever room
  // rounding left over.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a] < sizes[b]; });
  uint64_t remaining = total;
  for (size_t i : order) {
    int share = minimum;
    // Once the sizes taken reach total, remaining is 0 and every later frame gets just the floor,
    // with no division by zero.
    if (remaining != 0) {
      const double exact = avail * (static_cast<double>(sizes[i]) / static_cast<double>(remaining)) + 0.5;
      share = std::max(static_cast<int>(exact), minimum);
    }
    widths[i] = share;
    avail -= share;
    // Clamped at 0 so a size larger than what is left cannot wrap the unsigned count.
    remaining = sizes[i] > remaining ? 0 : remaining - sizes[i];
  }
  return widths;
}

// ---- VolumeFrame ----

VolumeFrame::VolumeFrame(const VolumeOrVGRestored& restored, const DiskSummaryWidgetConfig& config, int width,
                         QWidget* parent)
    : QFrame(parent), config_(config), restored_(restored) {
  if (restored_.item.isVolume)
    initializeVolumeUI(width);
  else
    initializeVGUI(width);
  // Both directions go through the hub: this frame's request reaches every VolumeFrame, itself
  // included, and slotHideTooltip tells them apart by the sender.
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  connect(this, &VolumeFrame::sigHideOtherVolumeFrameTooltip, hub, &GlobalConnecter::sigHideOtherVolumeFrameTooltip);
  connect(hub, &GlobalConnecter::sigHideOtherVolumeFrameTooltip, this, &VolumeFrame::slotHideTooltip);
}

// The tooltip window has no parent, so it is not destroyed with the frame and has to be released
// here.
VolumeFrame::~VolumeFrame() {
  if (tooltipWindow_) {
    tooltipWindow_->hide();
    tooltipWindow_->deleteLater();
  }
}

QString VolumeFrame::nameText() const { return nameLabel_ ? nameLabel_->text() : QString(); }

void VolumeFrame::initializeVolumeUI(int width) {
  // Each label's text sits in this line-height block; %1 takes the elided text.
  const QString line = DPIinfo::getScaledStyleSheet(QStringLiteral("<div style=\"line-height: 16px;\">%1</div>"));
  const APFSVolume& volume = restored_.item.volume;
  const bool restored = restored_.displayType == DisplayType::Restored;
  QString name = QString::fromStdString(volume.alias_name);
  if (restored) name = StrTable::LoadStr(235) + " " + name;
  const QString size = humanReadable1000(volume.used_size);
  // Widths under 32 are raised to 32 for the labels and the fit test; the text room is 26 less,
  // e.g. 120 gives a limit of 94 and elision at 94 × DPI pixels.
  const int w = std::max(width, 32);
  const int limit = w - 26;
  const QFontMetrics metrics(QApplication::font());
  const int elideTo = static_cast<int>(limit * DPIinfo::getDPI());

  // The tooltip repeats the size and the name, skipping empty ones, and is built only when one of
  // them is wider than the limit; otherwise tooltipWindow_ stays null and event() does nothing
  // special.
  QStringList lines;
  if (!size.isEmpty()) lines << size;
  if (!name.isEmpty()) lines << name;
  if (std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return textWidth(l) > limit; }))
    initializeTooltip(lines);

  nameLabel_ = new QLabel(line.arg(metrics.elidedText(name, Qt::ElideRight, elideTo)), this);
  sizeLabel_ = new QLabel(line.arg(metrics.elidedText(size, Qt::ElideRight, elideTo)), this);
  for (QLabel* label : {nameLabel_, sizeLabel_}) {
    label->setWordWrap(false);
    // w − 16 matches the 8 px left and right margins set below.
    label->setFixedSize(scaled(w - 16), scaled(20));
  }
  nameLabel_->setStyleSheet(kitStyle(restored ? "text_13px_FFFFFF" : "text_13px_grey_tier2"));
  sizeLabel_->setStyleSheet(kitStyle(restored ? "text_13px_FFFFFF_700" : "text_13px_grey_tier2_bold"));
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(0);
  layout->setContentsMargins(scaled(8), scaled(10), scaled(8), scaled(10));
  layout->addWidget(sizeLabel_);
  layout->addWidget(nameLabel_);

  setObjectName(QStringLiteral("PARTITION_FRAME"));
  // Only Restored and Existing rows get a frame style; other display types keep the default look.
  if (restored)
    setStyleSheet(kitStyle("partition_frame_to_be_restored"));
  else if (restored_.displayType == DisplayType::Existing)
    setStyleSheet(kitStyle("partition_frame_existed"));
  setFixedSize(scaled(width), scaled(60));
  // Right-clicks emit customContextMenuRequested instead of opening a default menu.
  setContextMenuPolicy(Qt::CustomContextMenu);
}

void VolumeFrame::initializeVGUI(int width) {
  // The size is set before the empty check, so a group without volumes still takes its width as an
  // empty frame.
  setFixedSize(scaled(width), scaled(66));
  const std::vector<APFSVolume>& volumes = restored_.item.group.apfs_volumes;
  if (volumes.empty()) return;
  const int n = static_cast<int>(volumes.size());
  std::vector<uint64_t> sizes;
  for (const APFSVolume& v : volumes) sizes.push_back(v.used_size);
  // Children are 4 px apart, n − 1 gaps, so the room is width − 4(n − 1) = width + 4 − 4n; width
  // 200 with 3 volumes shares 192 with a floor of 64 each, against the group's used size.
  const std::vector<int> widths = shareWidths(sizes, restored_.item.group.getUsedSize(), width + 4 - 4 * n, n);

  auto* layout = new QHBoxLayout(this);
  layout->setAlignment(Qt::AlignLeft);
  layout->setSpacing(0);
  layout->setContentsMargins(scaled(1), scaled(1), scaled(1), scaled(1));
  // Each child starts where the previous one ended, counted from the group's own start offset, and
  // takes the group's display type.
  uint64_t offset = restored_.startOffset;
  for (size_t i = 0; i < volumes.size(); ++i) {
    VolumeOrVGRestored child;
    child.displayType = restored_.displayType;
    child.item.isVolume = true;
    child.item.volume = volumes[i];
    child.startOffset = offset;
    offset += volumes[i].used_size;
    // Created without a parent; addWidget below reparents it, so the group frame owns its
    // children.
    auto* frame = new VolumeFrame(child, config_, widths[i]);
    if (i > 0) layout->addSpacing(scaled(4));
    layout->addWidget(frame);
    children_.push_back(frame);
  }
}

void VolumeFrame::initializeTooltip(const QStringList& lines) {
  // The filter belongs to this frame and dies with it; the window is top-level and is released in
  // the destructor.
  auto* filter = new SendingLeaveFilter(this);
  tooltipWindow_ = new QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
  tooltipWindow_->setAttribute(Qt::WA_TranslucentBackground);
  tooltipWindow_->installEventFilter(filter);
  auto* frame = new QFrame(tooltipWindow_);
  frame->setObjectName(QStringLiteral("PARTITION_TOOLTIP"));
  auto* shadow = new QGraphicsDropShadowEffect(frame);
  shadow->setBlurRadius(8);
  shadow->setColor(QColor(0, 0, 0, 24));
  shadow->setOffset(0, 2);
  frame->setGraphicsEffect(shadow);
  auto* layout = new QVBoxLayout(frame);
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(0);
  layout->setContentsMargins(scaled(12), scaled(6), scaled(12), scaled(6));
  auto* label = new QLabel(lines.join(QStringLiteral(", ")));
  label->setStyleSheet(kitStyle("text_13px_FFFFFF"));
  label->setAlignment(Qt::AlignVCenter);
  label->setWordWrap(false);
  label->setFixedHeight(scaled(32));
  layout->addWidget(label);
  frame->setStyleSheet(kitStyle("partition_tooltip_frame"));
  const QSize hint = frame->sizeHint();
  tooltipWindow_->setFixedSize(scaled(hint.width() + 6), scaled(hint.height() + 6));
}

bool VolumeFrame::event(QEvent* event) {
  // Frames without a tooltip behave as plain frames.
  if (!tooltipWindow_) return QFrame::event(event);
  if (event->type() == QEvent::Enter) {
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    const double factor = DPIinfo::getDPI();
    // The tooltip goes 4 px right and 42 px down from the frame's top-left, overlapping the lower
    // part of the 60 px frame; the frame's global corner and the offset are both multiplied by the
    // DPI factor.
    tooltipWindow_->move(static_cast<int>((corner.x() + 4) * factor), static_cast<int>((corner.y() + 42) * factor));
    tooltipWindow_->show();
    // Enter is consumed after asking every other frame to hide its tooltip.
    emit sigHideOtherVolumeFrameTooltip(this);
    return true;
  }
  // Leave can come while the pointer is still inside the frame's rectangle, e.g. when it moves
  // onto the overlapping tooltip window; then the tooltip stays and Leave goes on to QFrame.
  if (event->type() == QEvent::Leave && hideTooltipFrame()) return true;
  return QFrame::event(event);
}

// Callers check that tooltipWindow_ is not null before calling.
bool VolumeFrame::hideTooltipFrame() {
  // The frame's rectangle in global coordinates; a pointer inside it keeps the tooltip shown.
  const QRect area(mapToGlobal(QPoint(0, 0)), size());
  if (area.contains(QCursor::pos())) return false;
  tooltipWindow_->hide();
  return true;
}

void VolumeFrame::slotHideTooltip(QObject* sender) {
  // A request from this frame itself is ignored; one from another frame or a SendingLeaveFilter
  // hides this tooltip unless the pointer is over this frame.
  if (sender != this && tooltipWindow_) hideTooltipFrame();
}

// ---- DiskFrame ----

DiskFrame::DiskFrame(const APFSContainerRestored& container, const DiskSummaryWidgetConfig& config, QFrame* parent)
    : QFrame(parent), config_(config), container_(container) {
  // The title is string 173 filled with the disk number, followed by the total size in
  // parentheses.
  auto* title = new QLabel(StrTable::LoadStr(173).arg(container_.diskNumber) +
                           QStringLiteral("  (%1)").arg(humanReadable1000(container_.totalSize)));
  title->setStyleSheet(kitStyle("text_15px_grey_tier1_700"));
  title->setFixedHeight(scaled(32));
  auto* titleRow = new QHBoxLayout;
  titleRow->setAlignment(Qt::AlignLeft);
  titleRow->setSpacing(0);
  titleRow->setContentsMargins(0, 0, 0, 0);
  titleRow->addWidget(title);

  volumesLayout_ = new QHBoxLayout;
  volumesLayout_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  volumesLayout_->setSpacing(0);
  volumesLayout_->setContentsMargins(0, 0, 0, 0);
  buildVolumeFrames();

  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(0);
  layout->setContentsMargins(scaled(12), scaled(8), scaled(12), scaled(8));
  layout->addLayout(titleRow);
  // The stretches above and below centre the volume row vertically in the 120 px frame.
  layout->addStretch();
  layout->addLayout(volumesLayout_);
  layout->addStretch();
  setObjectName(QStringLiteral("DISK_FRAME"));
  setStyleSheet(kitStyle("disk_frame"));
  setFixedSize(scaled(config_.width), scaled(120));
}

void DiskFrame::buildVolumeFrames() {
  const std::vector<VolumeOrVGRestored>& rows = container_.items;
  // e counts the container's rows and g the member volumes of its groups; e + g sets the floor of
  // every row width.
  const int e = static_cast<int>(rows.size());
  int g = 0;
  for (const VolumeOrVGRestored& row : rows)
    if (!row.item.isVolume) g += static_cast<int>(row.item.group.apfs_volumes.size());
  // With no rows and no members no frames are built and volumeFrames_ stays empty.
  if (e + g == 0) {
    LOG_INFO("wizard_debug", "[INFO][%s:%d](%u,%lu)%s empty container, just return\n", __FILE__, __LINE__, 0u, 0ul,
             __func__);
    return;
  }
  std::vector<uint64_t> sizes;
  for (const VolumeOrVGRestored& row : rows) sizes.push_back(Recovery::itemUsedSize(row.item));
  // Example: width 780 with two volumes and one group of three gives e = 3, g = 3, room 780 − 12 −
  // 22 = 746 and a floor of 746 ÷ 6 = 124 per row.
  const std::vector<int> widths = shareWidths(sizes, container_.usedSize, config_.width - 4 * e - 22, e + g);
  std::vector<size_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  // Frames are placed by start offset, equal offsets keeping the plan's order, while the widths
  // stay indexed by the plan's order.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return rows[a].startOffset < rows[b].startOffset; });
  for (size_t i : order) {
    auto* frame = new VolumeFrame(rows[i], config_, widths[i]);
    // Spacing goes only between frames, never before the first.
    if (!volumeFrames_.empty()) volumesLayout_->addSpacing(scaled(4));
    volumesLayout_->addWidget(frame, 0, Qt::AlignVCenter);
    volumeFrames_.push_back(frame);
  }
}

void DiskFrame::update(const APFSContainerRestored& container) {
  container_ = container;
  for (VolumeFrame* frame : volumeFrames_) {
    // Old frames vanish at once and are deleted when control returns to the event loop.
    frame->hide();
    frame->deleteLater();
  }
  volumeFrames_.clear();
  while (QLayoutItem* item = volumesLayout_->takeAt(0)) delete item;
  buildVolumeFrames();
  volumesLayout_->update();
}

// ---- DiskSummaryWidget ----

DiskSummaryWidget::DiskSummaryWidget(const DiskSummaryWidgetConfig& config, QWidget* parent)
    : QWidget(parent), config_(config) {
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  for (const APFSContainerRestored& container :
       Recovery::DiskMappingManager::getInstance()->generateMappingDiskLayout(false)) {
    auto* frame = new DiskFrame(container, config_);
    if (!diskFrames_.empty()) layout->addSpacing(scaled(8));
    layout->addWidget(frame);
    diskFrames_.push_back(frame);
  }
  layout->addStretch();
  setObjectName(QStringLiteral("DISK_MAPPING_WIDGET"));
  setStyleSheet(kitStyle("disk_mapping_widget"));
}

// ---- SendingLeaveFilter ----

SendingLeaveFilter::SendingLeaveFilter(QObject* parent) : QObject(parent) {
  // Leaves from every tooltip window reach the same hub signal as the frames' own requests.
  connect(this, &SendingLeaveFilter::sigHideOtherVolumeFrameTooltip, GlobalConnecter::getInstance(),
          &GlobalConnecter::sigHideOtherVolumeFrameTooltip);
}

bool SendingLeaveFilter::eventFilter(QObject* watched, QEvent* event) {
  // Enter on the tooltip window is swallowed and not passed on.
  if (event->type() == QEvent::Enter) return true;
  if (event->type() == QEvent::Leave) {
    // The filter as sender matches no frame, so every frame with a tooltip checks the pointer and
    // hides its tooltip when the pointer is outside the frame.
    emit sigHideOtherVolumeFrameTooltip(this);
    return true;
  }
  return QObject::eventFilter(watched, event);
}
