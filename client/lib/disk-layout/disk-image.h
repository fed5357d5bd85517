// One whole disk with its partitions and free ranges.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "disk-layout/disk-interval.h"

// A plain value type; each member bears the name of its JSON key. Copyable
// and movable member-wise. Not synchronised: one thread at a time.
class DiskImage {
 public:
  bool is_mbr = false;  // master-boot-record partition scheme
  int32_t block_size = -1;
  int32_t disk_number = -1;
  std::string bus_protocol;
  std::string content;  // partition scheme
  std::vector<DiskInterval> disk_intervals;  // in disk order as filled
  uint64_t size = 0;

  // An object holding every member; "disk_intervals" is always an array.
  Json::Value toJson() const;

  // Reads the scalar keys (a missing one reads as 0, false or the empty text)
  // and appends the elements of "disk_intervals" to the list, which is not
  // emptied first (see APFSVolumeGroup::fromJson for the list rules). Returns
  // 0, or -1 when `value` or an element is neither an object nor null or a
  // key holds a value of the wrong kind; what was read before the fault
  // stays, the failing element is not appended.
  int fromJson(const Json::Value& value);
};
