// One partition, or a free range, of a whole disk.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

// A plain value type; each member bears the name of its JSON key. Copyable
// and movable member-wise. Not synchronised: one thread at a time.
class DiskInterval {
 public:
  bool is_primary_partition = false;
  int32_t block_size = -1;
  std::string alias_name;  // volume name of the partition
  std::string content;     // partition content type, e.g. "Apple_APFS_ISC"
  std::string file_system;
  std::string identifier;  // device identifier of the partition
  std::string mount_path;
  std::string volume_uuid;
  uint64_t disk_end = 0;  // start plus size
  uint64_t disk_start = 0;
  uint64_t size = 0;

  // An object holding every member.
  Json::Value toJson() const;

  // Reads every key; a missing key reads as 0, false or the empty text (not
  // the constructor's -1). Returns 0, or -1 when `value` is neither an object
  // nor null or a key holds a value of the wrong kind; members read before
  // the fault keep their new values.
  int fromJson(const Json::Value& value);
};
