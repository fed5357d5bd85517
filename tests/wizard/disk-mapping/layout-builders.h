// Small builders of layout records for the disk mapping tests, and the
// two-container example kept under tests/fixtures/wizard/.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

#include "disk-layout/recovery-ui-layout.h"
#include "disk-mapping/disk-manager.h"
#include "json/json-utils.h"
#include "tests/support/fixtures.h"

namespace mapping_test {

constexpr uint64_t GB = 1000000000ull;
constexpr uint64_t GiB = 1ull << 30;

inline APFSVolume volume(const std::string& uuid, const std::string& identifier, int disk, uint64_t used,
                         int role = 0, int type = 1, const std::string& alias = "") {
  APFSVolume v;
  v.uuid = uuid;
  v.identifier = identifier;
  v.alias_name = alias.empty() ? uuid : alias;
  v.disk_number = disk;
  v.used_size = used;
  v.role = role;
  v.type = type;
  return v;
}

inline APFSVolumeGroup group(const std::string& uuid, std::vector<APFSVolume> members, bool boot = false,
                             int type = 1) {
  APFSVolumeGroup g;
  g.uuid = uuid;
  g.apfs_volumes = std::move(members);
  g.is_boot_volume_group = boot;
  g.type = type;
  return g;
}

inline APFSContainer container(const std::string& identifier, int disk, uint64_t total, uint64_t used,
                               std::vector<APFSVolume> volumes = {}, std::vector<APFSVolumeGroup> groups = {}) {
  APFSContainer c;
  c.identifier = identifier;
  c.uuid = "uuid-" + identifier;
  c.disk_number = disk;
  c.total_size = total;
  c.used_size = used;
  c.apfs_volumes = std::move(volumes);
  c.apfs_volume_groups = std::move(groups);
  PhysicalStore store;
  store.identifier = "disk" + std::to_string(disk - 1) + "s2";
  store.internal = true;
  c.physical_stores.push_back(store);
  return c;
}

inline RecoveryUILayout layout(std::vector<APFSContainer> containers, int arch = 0, const std::string& version = "") {
  RecoveryUILayout l;
  l.apfs_containers = std::move(containers);
  l.arch = arch;
  l.macos_version = version;
  return l;
}

inline Json::Value fixtureJson(const std::string& name) {
  return JsonUtils::FromString(readFixture("wizard/" + name));
}

// `value` written out and parsed again, so that it compares equal to a parsed
// fixture: jsoncpp tells a signed from an unsigned number of the same value.
inline Json::Value reparsed(const Json::Value& value) { return JsonUtils::FromString(JsonUtils::ToString(value)); }

// The worked example: local disk3 (system container with a boot group and the
// stand-alone "Projects" that the backup also holds) and disk5; one backed-up
// container with a boot group, "Projects" and "Media".
struct TwoContainerExample {
  RecoveryUILayout local;
  RecoveryUILayout remote;
  TwoContainerExample() {
    Recovery::DiskManager layouts;
    layouts.initLocal(fixtureJson("two-container-local.json"));
    layouts.initRemote(fixtureJson("two-container-version.json"));
    layouts.parseOsName("13.4.1-x64-arm", true);
    local = layouts.localDiskLayout();
    remote = layouts.remoteDiskLayout();
  }
  const APFSContainer& remoteContainer() const { return remote.apfs_containers.at(0); }
  const APFSVolume& remoteVolume(const std::string& uuid) const {
    for (const APFSVolume& v : remoteContainer().apfs_volumes)
      if (v.uuid == uuid) return v;
    throw std::runtime_error("no remote volume " + uuid);
  }
  const APFSVolumeGroup& remoteBootGroup() const { return remoteContainer().apfs_volume_groups.at(0); }
  const APFSVolume& localVolume(const std::string& uuid) const {
    for (const APFSContainer& c : local.apfs_containers)
      for (const APFSVolume& v : c.apfs_volumes)
        if (v.uuid == uuid) return v;
    throw std::runtime_error("no local volume " + uuid);
  }
  const APFSVolumeGroup& localBootGroup() const { return local.apfs_containers.at(0).apfs_volume_groups.at(0); }
};

}  // namespace mapping_test
