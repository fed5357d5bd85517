/*
 * Serialises an APFSVolumeGroup through the json-fields.h helpers and answers questions about its
 * volumes. The size and System-volume queries walk apfs_volumes in list order. getSystemIdentifier
 * and getSystemAliasName both go through getSystemAPFSVolume, which copies the first volume whose
 * role has bit 0 set.
 */
#include "disk-layout/apfs-volume-group.h"

#include "disk-layout/json-fields.h"

using namespace DiskLayoutJson;

namespace {
// The role bit diskutil's "System" role sets.
constexpr int32_t kSystemRoleBit = 0x1;
}  // namespace

Json::Value APFSVolumeGroup::toJson() const {
  Json::Value json;
  json["type"] = type;
  json["exclude_reason"] = exclude_reason;
  json["is_boot_volume_group"] = is_boot_volume_group;
  json["image_name"] = image_name;
  json["snapshot_id"] = snapshot_id;
  json["uuid"] = uuid;
  json["apfs_volumes"] = toArray(apfs_volumes);
  return json;
}

int APFSVolumeGroup::fromJson(const Json::Value& value) {
  if (!isRecord(value)) return -1;
  const bool ok = readAlways(value, "type", type) && readAlways(value, "exclude_reason", exclude_reason) &&
                  readAlways(value, "is_boot_volume_group", is_boot_volume_group) &&
                  readAlways(value, "image_name", image_name) && readAlways(value, "snapshot_id", snapshot_id) &&
                  readAlways(value, "uuid", uuid) && appendMember(value, "apfs_volumes", apfs_volumes);
  return ok ? 0 : -1;
}

uint64_t APFSVolumeGroup::getUsedSize() const {
  uint64_t total = 0;
  // Example: volumes using 100 and 250 bytes give 350.
  for (const APFSVolume& volume : apfs_volumes) total += volume.used_size;
  return total;
}

bool APFSVolumeGroup::getSystemAPFSVolume(APFSVolume& volume) const {
  for (const APFSVolume& candidate : apfs_volumes) {
    // Only bit 0 is tested, so a role of 3 also counts as System.
    if ((candidate.role & kSystemRoleBit) != 0) {
      volume = candidate;
      return true;
    }
  }
  return false;
}

std::string APFSVolumeGroup::getSystemIdentifier() const {
  // A default volume; its fields are read only when the search succeeds.
  APFSVolume system;
  return getSystemAPFSVolume(system) ? system.identifier : std::string();
}

std::string APFSVolumeGroup::getSystemAliasName() const {
  APFSVolume system;
  return getSystemAPFSVolume(system) ? system.alias_name : std::string();
}
