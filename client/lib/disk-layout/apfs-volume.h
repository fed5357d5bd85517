// One APFS volume of the local Mac or of a backed-up layout.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

// A plain value type; each member bears the name of its JSON key. Copyable
// and movable member-wise. Not synchronised: one thread at a time.
class APFSVolume {
 public:
  int32_t type = 0;  // kind of entry as the backup recorded it; 1 = shown
  int32_t exclude_reason = 0;
  int32_t disk_number = -1;       // -1 when unset
  int32_t partition_number = -1;  // slice number; -1 when unset
  int32_t role = 0;               // role bits; bit 0 marks the System volume
  int32_t target_partition_number = -1;
  std::string target_volume_uuid;
  std::string alias_name;  // volume name shown to the user
  std::string identifier;  // BSD device identifier
  std::string image_name;  // backup image holding the volume
  std::string file_system;
  std::string mount_path;  // empty when not mounted
  std::string snapshot_id;
  std::string snapshot_uuid;
  std::string uuid;  // the identity of the volume
  uint64_t used_size = 0;
  uint64_t quota = 0;
  uint64_t reserve = 0;

  // An object holding every member under its own key (int32 members as
  // signed, sizes as unsigned 64-bit integers).
  Json::Value toJson() const;

  // Reads every key; a missing key reads as 0, false or the empty text (not
  // the constructor's -1). Other members of `value` are ignored. Returns 0, or
  // -1 when `value` is neither an object nor null or a key holds a value of
  // the wrong kind; members read before the fault keep their new values.
  int fromJson(const Json::Value& value);

  // Volumes are the same volume when their uuids are equal; nothing else is
  // compared.
  bool operator==(const APFSVolume& other) const { return uuid == other.uuid; }
  bool operator!=(const APFSVolume& other) const { return !(*this == other); }
};
