// The restore plan: which backed-up volume groups and volumes are restored
// where, what is deleted first, and the sizes of the backed-up containers.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "disk-layout/apfs-volume-group.h"
#include "disk-layout/apfs-volume.h"
#include "disk-layout/hasher.h"
#include "disk-layout/target-info.h"

// A plain value type; each member bears the name of its JSON key. Its JSON
// form is what the wizard sends as "mapping_info" and what the service's
// restore job reads back. Copyable and movable member-wise. Not synchronised:
// one thread at a time.
class MappingInfo {
 public:
  // Keys are equal when their uuids are; the hash covers the uuid only.
  using VolumeTargets = std::unordered_map<APFSVolume, TargetInfo, Hasher>;
  using GroupTargets = std::unordered_map<APFSVolumeGroup, TargetInfo, Hasher>;
  using ContainerSizes = std::unordered_map<std::string, uint64_t>;

  bool restore_system = false;  // system_vg is restored
  bool apfs_only = false;       // the backup images are APFS-only images
  APFSVolumeGroup system_vg;    // the backed-up system group
  VolumeTargets asr_volumes;    // backed-up volumes asr restores, with targets
  GroupTargets asr_vgs;         // backed-up groups asr restores, with targets
  ContainerSizes container_size_map;     // backed-up container uuid -> bytes
  std::vector<APFSVolume> remove_volumes;  // local volumes deleted first
  std::vector<APFSVolumeGroup> remove_vgs;  // local groups deleted first

  // Both flags false, a newly constructed system_vg, maps and lists empty.
  void clear();

  // An object with all eight keys. An entry of "asr_volumes" / "asr_vgs" is
  // the volume's / group's object with one more member, "target_info"; the
  // order of those entries is the maps' iteration order.
  Json::Value toJson() const;

  // clear(), then reads "apfs_only", "restore_system" and "system_vg" when
  // present, "asr_vgs", "asr_volumes", "remove_volumes" and "remove_vgs" when
  // present and arrays, "container_size_map" when present and an object; a
  // list key of another shape is skipped. An entry without "target_info" gets
  // an empty target; entries with equal keys make one map entry holding the
  // first key and the last target. Returns 0, or -1 when `value`, an entry,
  // an element, "system_vg", a "target_info" or "replace_info" is neither an
  // object nor null, or a member holds a value of the wrong kind (a negative
  // size included); what was read before the fault stays, the entry being
  // read is not stored.
  int fromJson(const Json::Value& value);

  // jsoncpp's styled text of toJson(), for the log.
  std::string toString() const;
};
