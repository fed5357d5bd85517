/*
 * Builds the local and the backed-up disk layouts the recovery UI shows: initLocal and initRemote
 * read a layout, then prune and reshape it with the helpers below, and parseOsName sets the
 * backed-up layout's version and architecture from an OS name.
 */
#include "disk-mapping/disk-manager-impl.h"

#include <algorithm>

#include "disk-layout/json-fields.h"
#include "log/log.h"

namespace Recovery {

namespace {

constexpr const char* kComponent = "disk_map_debug";

using DiskLayoutJson::member;

template <typename T, typename Predicate>
void eraseIf(std::vector<T>& list, Predicate predicate) {
  list.erase(std::remove_if(list.begin(), list.end(), predicate), list.end());
}

}  // namespace

void DiskManagerImpl::initLocal(const Json::Value& answer) {
  // A member of the wrong kind stops the reader; what it read before stays.
  if (local_.fromJson(answer) != 0) LOG_WARN(kComponent, "local layout read in part");
  // Invalid containers go first, so the merge only walks containers that isContainerNormalAPFS
  // accepts.
  removeInvalidAPFSContainer(local_);
  mergeRoledVolumesIntoSystem(local_);
}

void DiskManagerImpl::initRemote(const Json::Value& version) {
  const Json::Value& spec = member(version, "device_spec");
  const Json::Value& layout = member(spec, "disk_layout");
  if (remote_.fromJson(layout) != 0) LOG_WARN(kComponent, "backed-up layout read in part");
  // Order matters: hiding groups and volumes whose type is not 1 can empty a container, and
  // removeEmptyContainer runs after it to drop those.
  removeInvalidAPFSContainer(remote_);
  hideNotBackupedVolumes(remote_);
  removeEmptyContainer(remote_);

  // Whether the stores' "internal" flags mean anything: the backup wrote the
  // key only when it knew.
  remote_.defined_internal = false;
  const Json::Value& containers = member(layout, "apfs_containers");
  if (containers.isArray()) {
    // Only the first container with a non-empty physical_stores array decides, from its first
    // store; with none, the flag stays false.
    for (const Json::Value& container : containers) {
      const Json::Value& stores = member(container, "physical_stores");
      if (stores.isArray() && !stores.empty()) {
        remote_.defined_internal = stores[0].isObject() && stores[0].isMember("internal");
        break;
      }
    }
  }

  remote_.apfs_only = false;
  const Json::Value& images = member(spec, "images");
  if (images.isArray() && !images.empty()) {
    const Json::Value& apfsOnly = member(images[0], "apfs_only");
    // The first image decides; a missing key or a value that is neither boolean nor number leaves
    // apfs_only false.
    remote_.apfs_only = (apfsOnly.isBool() || apfsOnly.isNumeric()) && apfsOnly.asBool();
  }
}

void DiskManagerImpl::parseOsName(const std::string& osName, bool withVersion) {
  if (withVersion) {
    // A "-x86" found wins over "-x64"; with neither the cut stays 0 and the version is empty. For
    // example "13.4.1-x64-arm" gives "13.4.1" and arch 1.
    size_t cut = 0;
    const size_t x64 = osName.find("-x64");
    if (x64 != std::string::npos) cut = x64;
    const size_t x86 = osName.find("-x86");
    if (x86 != std::string::npos) cut = x86;
    remote_.macos_version = osName.substr(0, cut);
  }
  // "-arm" is checked before "-intel", so a name containing both gives 1; with neither, 0.
  if (osName.find("-arm") != std::string::npos) {
    remote_.arch = 1;
  } else if (osName.find("-intel") != std::string::npos) {
    remote_.arch = 2;
  } else {
    remote_.arch = 0;
  }
}

void DiskManagerImpl::removeInvalidAPFSContainer(RecoveryUILayout& layout) {
  eraseIf(layout.apfs_containers,
          [&layout](const APFSContainer& container) { return !layout.isContainerNormalAPFS(container); });
}

void DiskManagerImpl::removeEmptyContainer(RecoveryUILayout& layout) {
  eraseIf(layout.apfs_containers, [](const APFSContainer& container) {
    return container.apfs_volumes.empty() && container.apfs_volume_groups.empty();
  });
}

void DiskManagerImpl::mergeRoledVolumesIntoSystem(RecoveryUILayout& layout) {
  for (APFSContainer& container : layout.apfs_containers) {
    auto boot = std::find_if(container.apfs_volume_groups.begin(), container.apfs_volume_groups.end(),
                             [](const APFSVolumeGroup& group) { return group.is_boot_volume_group; });
    // Only the first boot group of each container is used, and only its first volume with the
    // lowest role bit set receives the sizes.
    if (boot == container.apfs_volume_groups.end()) continue;
    auto system = std::find_if(boot->apfs_volumes.begin(), boot->apfs_volumes.end(),
                               [](const APFSVolume& volume) { return (volume.role & 1) != 0; });
    if (system == boot->apfs_volumes.end()) continue;
    uint64_t merged = 0;
    for (const APFSVolume& volume : container.apfs_volumes) {
      // Sums the used sizes of the container's ungrouped volumes that have any role, so sizes 10
      // and 5 add 15 to the chosen volume; those volumes are then removed.
      if (volume.role != 0) merged += volume.used_size;
    }
    eraseIf(container.apfs_volumes, [](const APFSVolume& volume) { return volume.role != 0; });
    system->used_size += merged;
  }
}

void DiskManagerImpl::hideNotBackupedVolumes(RecoveryUILayout& layout) {
  for (APFSContainer& container : layout.apfs_containers) {
    eraseIf(container.apfs_volume_groups, [](const APFSVolumeGroup& group) { return group.type != 1; });
    eraseIf(container.apfs_volumes, [](const APFSVolume& volume) { return volume.type != 1; });
  }
}

}  // namespace Recovery
