/*
 * Builds the rows of the plan's views and gives the bytes a row stands for; both builders leave
 * startOffset at 0 for the view code to fill.
 */
#include "disk-mapping/plan-views.h"

namespace Recovery {

VolumeOrVGRestored generateRestored(const APFSVolumeGroup& group, DisplayType type, const std::string& container) {
  VolumeOrVGRestored row;
  row.displayType = type;
  row.item.isVolume = false;
  row.item.group = group;
  row.containerIdentifier = container;
  return row;
}

VolumeOrVGRestored generateRestored(const APFSVolume& volume, DisplayType type, const std::string& container) {
  VolumeOrVGRestored row;
  row.displayType = type;
  row.item.isVolume = true;
  row.item.volume = volume;
  row.containerIdentifier = container;
  return row;
}

uint64_t itemUsedSize(const VolumeOrVG& item) {
  // Only the record that isVolume names is read; the other record stays default-constructed.
  return item.isVolume ? item.volume.used_size : item.group.getUsedSize();
}

}  // namespace Recovery
