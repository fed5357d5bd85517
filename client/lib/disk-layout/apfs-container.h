// One APFS container with its volumes, volume groups and physical stores.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "disk-layout/apfs-volume-group.h"
#include "disk-layout/apfs-volume.h"
#include "disk-layout/physical-store.h"

// A plain value type; each member bears the name of its JSON key. Copyable
// and movable member-wise. Not synchronised: one thread at a time.
class APFSContainer {
 public:
  int32_t block_size = -1;  // device block size in bytes
  int32_t disk_number = -1;
  std::string bus_protocol;  // diskutil's words
  std::string identifier;    // BSD identifier of the container's whole disk
  std::string uuid;
  std::vector<APFSVolume> apfs_volumes;  // volumes outside every group
  std::vector<APFSVolumeGroup> apfs_volume_groups;
  std::vector<PhysicalStore> physical_stores;
  uint64_t total_size = 0;  // capacity
  uint64_t used_size = 0;

  // An object holding every member; the three lists are always arrays.
  Json::Value toJson() const;

  // Reads the scalar keys (a missing one reads as 0 or the empty text, not
  // the constructor's -1) and appends the elements of "apfs_volumes",
  // "apfs_volume_groups" and "physical_stores" to the lists, which are not
  // emptied first (see APFSVolumeGroup::fromJson for the list rules).
  // Returns 0, or -1 when `value` or an element is neither an object nor null
  // or a key holds a value of the wrong kind; what was read before the fault
  // stays, the failing element is not appended.
  int fromJson(const Json::Value& value);
};
