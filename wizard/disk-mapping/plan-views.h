// The rows and containers of the two views of the restore plan that the
// mapping and summary widgets draw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "disk-layout/apfs-volume-group.h"
#include "disk-layout/apfs-volume.h"
#include "disk-mapping/volume-or-vg.h"

namespace Recovery {

// How a row is shown.
enum class DisplayType : int {
  Existing = 0,  // a local item that stays as it is
  Restored = 1,  // a backed-up item the plan puts into a local container
  Source = 2,    // a backed-up item of the source view
  Deleted = 3,   // a local item the plan removes
};

enum class InternalType : int { Unknown = 0, Internal = 1, External = 2 };

// One row of a view. Plain value type.
struct VolumeOrVGRestored {
  DisplayType displayType = DisplayType::Existing;
  VolumeOrVG item;
  // Bytes used by the rows before this one in its container (target view
  // only; 0 in the source view).
  uint64_t startOffset = 0;
  // Restored rows: the local container receiving the item. Source rows: the
  // same, empty when the plan leaves the item out. Others: empty.
  std::string containerIdentifier;
};

// One container of a view. Plain value type.
struct APFSContainerRestored {
  std::vector<VolumeOrVGRestored> items;
  std::string identifier;
  uint64_t totalSize = 0;
  uint64_t usedSize = 0;  // target view: as the plan leaves the container
  int diskNumber = -1;
  int physicalDiskNumber = -1;  // disk of the first physical store; -1 unknown
  InternalType internalType = InternalType::Unknown;
};

// A row for the item with isVolume set accordingly, the other record empty
// and startOffset 0.
VolumeOrVGRestored generateRestored(const APFSVolumeGroup& group, DisplayType type, const std::string& container);
VolumeOrVGRestored generateRestored(const APFSVolume& volume, DisplayType type, const std::string& container);

// The bytes a row stands for: the volume's used size or the group's sum.
uint64_t itemUsedSize(const VolumeOrVG& item);

}  // namespace Recovery
