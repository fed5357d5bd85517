// One APFS volume group: a System volume with its Data and other volumes.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "disk-layout/apfs-volume.h"

// A plain value type; each member bears the name of its JSON key. Copyable
// and movable member-wise. Not synchronised: one thread at a time.
class APFSVolumeGroup {
 public:
  int32_t type = 0;  // 1 = shown in a backed-up layout
  int32_t exclude_reason = 0;
  bool is_boot_volume_group = false;  // the group the Mac boots from
  std::string image_name;             // backup image holding the group
  std::string snapshot_id;
  std::string uuid;  // the identity of the group
  std::vector<APFSVolume> apfs_volumes;

  // An object holding every member; "apfs_volumes" is always an array.
  Json::Value toJson() const;

  // Reads the scalar keys (a missing one reads as 0, false or the empty
  // text), then appends every element of "apfs_volumes" to the list, which
  // is not emptied first; a scalar or null "apfs_volumes" adds nothing, an
  // object adds its member values in member-name order. Returns 0, or -1 when
  // `value` or a volume element is neither an object nor null, or a key holds
  // a value of the wrong kind; what was read before the fault stays, the
  // failing volume is not appended.
  int fromJson(const Json::Value& value);

  // Groups are the same group when their uuids are equal; nothing else is
  // compared.
  bool operator==(const APFSVolumeGroup& other) const { return uuid == other.uuid; }
  bool operator!=(const APFSVolumeGroup& other) const { return !(*this == other); }

  // Sum of the volumes' used sizes; 0 without volumes.
  uint64_t getUsedSize() const;

  // Copies the first volume, in list order, whose role has the System bit
  // into `volume` and returns true; returns false and leaves `volume` as it
  // was when no volume has that bit.
  bool getSystemAPFSVolume(APFSVolume& volume) const;

  // The identifier / alias name of the System volume, or the empty text when
  // the group has none.
  std::string getSystemIdentifier() const;
  std::string getSystemAliasName() const;
};
