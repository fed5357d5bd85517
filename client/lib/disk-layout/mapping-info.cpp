/*
 * Serialises the restore plan. The two target maps go through entriesToJson and readEntries, which
 * fold each volume or group and its TargetInfo into one JSON object. The size map becomes an
 * object keyed by container uuid, and the removal lists use toArray and appendElements. fromJson
 * always starts from clear(), so after a failed read the plan holds only what this call read,
 * never leftovers from earlier contents.
 */
#include "disk-layout/mapping-info.h"

#include "disk-layout/json-fields.h"

using namespace DiskLayoutJson;

namespace {

template <typename Key>
Json::Value entriesToJson(const std::unordered_map<Key, TargetInfo, Hasher>& targets) {
  Json::Value array(Json::arrayValue);
  for (const auto& entry : targets) {
    // Each entry is the key's own JSON with its target added as one more member, so readEntries
    // can hand the same element back to Key::fromJson.
    Json::Value json = entry.first.toJson();
    json["target_info"] = entry.second.toJson();
    array.append(json);
  }
  return array;
}

// Reads each element of `entries` as a key object carrying its target in
// "target_info". An equal key already stored keeps its key object and takes
// the new target.
template <typename Key>
bool readEntries(const Json::Value& entries, std::unordered_map<Key, TargetInfo, Hasher>& targets) {
  for (const Json::Value& element : entries) {
    Key key;
    if (key.fromJson(element) != 0) return false;
    TargetInfo target;
    // If a present "target_info" fails to read, the key is not stored. A missing one leaves the
    // target as its constructor made it.
    if (hasMember(element, "target_info") && target.fromJson(member(element, "target_info")) != 0) return false;
    // For a key equal to one already stored (same uuid), the stored key object stays and only its
    // target is replaced.
    targets.insert_or_assign(std::move(key), std::move(target));
  }
  return true;
}

}  // namespace

void MappingInfo::clear() {
  restore_system = false;
  apfs_only = false;
  // Assigning a newly constructed group resets system_vg to whatever its constructor gives.
  system_vg = APFSVolumeGroup();
  asr_volumes.clear();
  asr_vgs.clear();
  container_size_map.clear();
  remove_volumes.clear();
  remove_vgs.clear();
}

Json::Value MappingInfo::toJson() const {
  Json::Value json;
  json["apfs_only"] = apfs_only;
  json["restore_system"] = restore_system;
  json["system_vg"] = system_vg.toJson();
  json["asr_volumes"] = entriesToJson(asr_volumes);
  json["asr_vgs"] = entriesToJson(asr_vgs);
  Json::Value sizes(Json::objectValue);
  for (const auto& entry : container_size_map) sizes[entry.first] = Json::Value(static_cast<Json::UInt64>(entry.second));
  json["container_size_map"] = sizes;
  json["remove_volumes"] = toArray(remove_volumes);
  json["remove_vgs"] = toArray(remove_vgs);
  return json;
}

int MappingInfo::fromJson(const Json::Value& value) {
  clear();
  if (!isRecord(value)) return -1;
  if (!readIfPresent(value, "apfs_only", apfs_only) || !readIfPresent(value, "restore_system", restore_system))
    return -1;
  if (hasMember(value, "system_vg") && system_vg.fromJson(member(value, "system_vg")) != 0) return -1;

  const Json::Value& groups = member(value, "asr_vgs");
  // A list key holding something other than an array is skipped without error.
  if (groups.isArray() && !readEntries(groups, asr_vgs)) return -1;
  const Json::Value& volumes = member(value, "asr_volumes");
  if (volumes.isArray() && !readEntries(volumes, asr_volumes)) return -1;

  const Json::Value& sizes = member(value, "container_size_map");
  if (sizes.isObject()) {
    for (auto it = sizes.begin(); it != sizes.end(); ++it) {
      uint64_t size = 0;
      // Sizes are visited in member-name order. With {"a":5,"b":-1}, "a" is stored first, then "b"
      // makes the read return -1.
      if (!toUInt64(*it, size)) return -1;
      // JSON member names are unique within one object, so no size overwrites another.
      container_size_map[it.name()] = size;
    }
  }

  const Json::Value& removedVolumes = member(value, "remove_volumes");
  if (removedVolumes.isArray() && !appendElements(removedVolumes, remove_volumes)) return -1;
  const Json::Value& removedGroups = member(value, "remove_vgs");
  if (removedGroups.isArray() && !appendElements(removedGroups, remove_vgs)) return -1;
  return 0;
}

std::string MappingInfo::toString() const { return toJson().toStyledString(); }
