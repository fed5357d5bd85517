// The edits of the restore plan, one item at a time.
#include <algorithm>

#include "base/socket-message-mask.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "log/log.h"
#include "mac-utils/disk-identifier/disk-identifier.h"

namespace Recovery {

namespace {

constexpr const char* kComponent = "disk_map_debug";

// Removes only the first item with that uuid and hands it back in erased. On false, both list and
// erased are left untouched.
template <typename T>
bool eraseByUuid(std::vector<T>& list, const std::string& uuid, T& erased) {
  auto found = std::find_if(list.begin(), list.end(), [&uuid](const T& item) { return item.uuid == uuid; });
  if (found == list.end()) return false;
  erased = *found;
  list.erase(found);
  return true;
}

}  // namespace

// Books a remote volume into container: its used size is charged and, for a replace, the local
// volume it overwrites is credited. For example, a 30 GB restore over a 10 GB local volume adds 20
// GB net.
void DiskMappingManager::addVolumeInMapping(const APFSVolume& volume, const APFSVolume& localVolume,
                                            const std::string& container, bool replace) {
  TargetInfo target;
  target.container_identifier = container;
  target.restored_size = volume.used_size;
  target.replace = replace;
  if (replace) {
    target.replace_info.volume_identifier = localVolume.identifier;
    target.replace_info.previous_size = localVolume.used_size;
    credit(container, localVolume.used_size);
  }
  charge(container, volume.used_size);
  // emplace never overwrites an existing key, so the old entry is erased first. Callers return its
  // space through removeVolumeInMapping before calling here, because this erase does not undo its
  // charge.
  plan_.asr_volumes.erase(volume);
  plan_.asr_volumes.emplace(volume, target);
}

// Undoes addVolumeInMapping exactly: the restored size is credited and any replaced local size is
// charged again. A volume not in the plan changes nothing.
void DiskMappingManager::removeVolumeInMapping(const APFSVolume& volume) {
  auto entry = plan_.asr_volumes.find(volume);
  if (entry == plan_.asr_volumes.end()) return;
  const TargetInfo& target = entry->second;
  credit(target.container_identifier, target.restored_size);
  if (target.replace) charge(target.container_identifier, target.replace_info.previous_size);
  plan_.asr_volumes.erase(entry);
}

// Same as addVolumeInMapping for a group, with no replace case; callers remove any earlier entry
// first.
void DiskMappingManager::addVGInMapping(const APFSVolumeGroup& group, const std::string& container) {
  TargetInfo target;
  target.container_identifier = container;
  target.restored_size = group.getUsedSize();
  charge(container, target.restored_size);
  plan_.asr_vgs.erase(group);
  plan_.asr_vgs.emplace(group, target);
}

void DiskMappingManager::removeVGInMapping(const APFSVolumeGroup& group) {
  auto entry = plan_.asr_vgs.find(group);
  if (entry == plan_.asr_vgs.end()) return;
  credit(entry->second.container_identifier, entry->second.restored_size);
  plan_.asr_vgs.erase(entry);
}

// The *Locked variants expect mutex_ to be held already, so autoMapping can call them under its
// own lock; std::mutex is not recursive.
int DiskMappingManager::restoreAPFSVolume(const APFSVolume& volume, const std::string& container, bool restored,
                                          bool replace) {
  std::lock_guard<std::mutex> lock(mutex_);
  return restoreAPFSVolumeLocked(volume, container, restored, replace);
}

int DiskMappingManager::restoreAPFSVolumeLocked(const APFSVolume& volume, const std::string& containerWanted,
                                                bool restored, bool replace) {
  if (!initialised_) return -1;
  if (usedSize_.empty()) {
    LOG_ERROR(kComponent, "no target container");
    return -1;
  }
  // Empty text means the first local container that has a used-size entry.
  const std::string container = containerWanted.empty() ? firstContainer() : containerWanted;
  LOG_INFO(kComponent, "restore volume: %s(%s), container: %s, restored: %d, replace %d", volume.alias_name.c_str(),
           volume.identifier.c_str(), container.c_str(), restored, replace);
  // With restored false the volume is only dropped from the plan, whichever container was passed.
  if (!restored) {
    removeVolumeInMapping(volume);
    return 0;
  }
  auto planned = plan_.asr_volumes.find(volume);
  // Already planned into this container: the entry is kept as it is, together with its earlier
  // replace choice.
  if (planned != plan_.asr_volumes.end() && planned->second.container_identifier == container) return 0;

  APFSContainer target;
  if (getContainerByIdentifier(local_, container, target) != 0) {
    LOG_ERROR(kComponent, "failed to get container: %s", container.c_str());
    LOG_ERROR(kComponent, "can't find container %s", container.c_str());
    return -1;
  }
  // A local volume marked for deletion is gone by the time the restore runs.
  APFSVolume localVolume;
  const bool found = getVolumeByUUID(target, volume.uuid, localVolume) == 0 && !isRemovedVolume(volume.uuid);
  // Any entry for another container is undone first, so its space returns there before the new
  // container is charged.
  removeVolumeInMapping(volume);
  // A replace happens only when a live local twin exists in the target; otherwise the volume is
  // restored as a new one.
  addVolumeInMapping(volume, localVolume, container, replace && found);
  return 0;
}

int DiskMappingManager::restoreAPFSVG(const APFSVolumeGroup& group, const std::string& container, bool restored) {
  std::lock_guard<std::mutex> lock(mutex_);
  return restoreAPFSVGLocked(group, container, restored);
}

int DiskMappingManager::restoreAPFSVGLocked(const APFSVolumeGroup& group, const std::string& containerWanted,
                                            bool restored) {
  if (!initialised_) return -1;
  if (usedSize_.empty()) {
    LOG_ERROR(kComponent, "no target container");
    return -1;
  }
  // An empty group counts as success, and nothing is planned.
  if (group.apfs_volumes.empty()) {
    LOG_ERROR(kComponent, "vg is empty, nothing to restored");
    return 0;
  }
  const std::string container = containerWanted.empty() ? firstContainer() : containerWanted;
  const APFSVolume& first = group.apfs_volumes.front();
  LOG_INFO(kComponent, "restore vg: %s(%s), isboot %d, container: %s, restored: %d", first.alias_name.c_str(),
           first.identifier.c_str(), group.is_boot_volume_group, container.c_str(), restored);
  // Boot groups never enter asr_vgs. They become the planned system restore, and the container
  // argument is ignored.
  if (group.is_boot_volume_group) return restoreVGBootLocked(group, restored) ? 0 : -1;
  if (restored) {
    auto planned = plan_.asr_vgs.find(group);
    if (planned != plan_.asr_vgs.end() && planned->second.container_identifier == container) return 0;
    removeVGInMapping(group);
    addVGInMapping(group, container);
    return 0;
  }
  removeVGInMapping(group);
  return 0;
}

void DiskMappingManager::restoreVGBoot(const APFSVolumeGroup& group, bool restore) {
  std::lock_guard<std::mutex> lock(mutex_);
  restoreVGBootLocked(group, restore);
}

// Swaps the planned system group. Any earlier plan is undone first: its charge is credited back
// and the local group's credit is charged again. The new group is then charged and the local group
// credited, since it is overwritten. For example, used 100 GB, local group 40 GB and backup group
// 60 GB give 120 GB.
bool DiskMappingManager::restoreVGBootLocked(const APFSVolumeGroup& group, bool restore) {
  // Without a local boot group there is no container to restore the system
  // into, and no space to charge it to.
  if (restore && systemContainer_.empty()) {
    LOG_ERROR(kComponent, "no local system container, can't restore system");
    return false;
  }
  if (plan_.restore_system) {
    charge(systemContainer_, systemCredit_);
    credit(systemContainer_, plan_.system_vg.getUsedSize());
    systemCredit_ = 0;
  }
  plan_.restore_system = restore;
  plan_.system_vg = group;
  if (restore) {
    charge(systemContainer_, plan_.system_vg.getUsedSize());
    // A local system group already marked for deletion was credited then.
    systemCredit_ = isRemovedVG(localSystemGroup_.uuid) ? 0 : localSystemGroup_.getUsedSize();
    credit(systemContainer_, systemCredit_);
  }
  return true;
}

int DiskMappingManager::removeLocalVolume(const APFSVolume& volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  LOG_INFO(kComponent, "remove volume: %s(%s)", volume.alias_name.c_str(), volume.identifier.c_str());
  // The container is matched by disk_number, not by identifier, and the volume's uuid must also be
  // found in it.
  auto container = std::find_if(local_.apfs_containers.begin(), local_.apfs_containers.end(),
                                [&volume](const APFSContainer& c) { return c.disk_number == volume.disk_number; });
  APFSVolume localVolume;
  if (container == local_.apfs_containers.end() || getVolumeByUUID(*container, volume.uuid, localVolume) != 0) {
    LOG_ERROR(kComponent, "Remove volume not found in local layout");
    return -1;
  }
  // Marking twice would credit the space twice.
  if (isRemovedVolume(volume.uuid)) return 0;
  // A volume that is deleted cannot be replaced: its restorer becomes a new volume.
  for (auto& [restoredVolume, target] : plan_.asr_volumes) {
    if (target.replace && restoredVolume.uuid == volume.uuid && target.container_identifier == container->identifier) {
      LOG_INFO(kComponent, "replaced volume removed, restore as new: %s", restoredVolume.alias_name.c_str());
      // The local size that the replace had credited is charged back, because the restored volume
      // no longer overwrites it.
      charge(target.container_identifier, target.replace_info.previous_size);
      target.replace = false;
      target.replace_info.clear();
    }
  }
  plan_.remove_volumes.push_back(localVolume);
  // The local volume's own size is then credited as freed.
  credit(container->identifier, localVolume.used_size);
  return 0;
}

int DiskMappingManager::removeLocalVG(const APFSVolumeGroup& group) {
  std::lock_guard<std::mutex> lock(mutex_);
  LOG_INFO(kComponent, "remove vg: %s(%s)", group.getSystemAliasName().c_str(), group.getSystemIdentifier().c_str());
  if (group.apfs_volumes.empty()) {
    LOG_ERROR(kComponent, "Nothing to remove in vg");
    return -1;
  }
  // The group's container is found through its first volume's disk number.
  const int diskNumber = group.apfs_volumes.front().disk_number;
  auto container = std::find_if(local_.apfs_containers.begin(), local_.apfs_containers.end(),
                                [diskNumber](const APFSContainer& c) { return c.disk_number == diskNumber; });
  if (container == local_.apfs_containers.end()) {
    LOG_ERROR(kComponent, "Remove volume not found in local layout");
    return -1;
  }
  // The match uses APFSVolumeGroup's operator==, not the uuid.
  auto localGroup = std::find(container->apfs_volume_groups.begin(), container->apfs_volume_groups.end(), group);
  if (localGroup == container->apfs_volume_groups.end()) {
    LOG_ERROR(kComponent, "Remove vg not found in local layout");
    return -1;
  }
  // A group already marked is reported as success without a second credit.
  if (isRemovedVG(group.uuid)) return 0;
  // The planned system restore already counts the local system group as gone.
  if (plan_.restore_system && isLocalSystemGroup(group)) {
    LOG_ERROR(kComponent, "system vg is replaced by the restore, can't remove it");
    return -1;
  }
  plan_.remove_vgs.push_back(*localGroup);
  credit(container->identifier, localGroup->getUsedSize());
  return 0;
}

int DiskMappingManager::restoreDeletedLocalVolume(const APFSVolume& volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  APFSVolume entry;
  if (!eraseByUuid(plan_.remove_volumes, volume.uuid, entry)) {
    LOG_ERROR(kComponent, "restored deleted volume failed, %s", Recovery::maskedStyled(volume.toJson()).c_str());
    return -1;
  }
  // The container name is rebuilt from the disk number with no slice, and the freed space is
  // charged back. A name without a used-size entry changes nothing.
  charge(getIdentifier(entry.disk_number, -1), entry.used_size);
  return 0;
}

int DiskMappingManager::restoreDeletedLocalVG(const APFSVolumeGroup& group) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (plan_.restore_system && isLocalSystemGroup(group) && isRemovedVG(group.uuid)) {
    // The planned restore was charged without this group's credit; undo that first.
    LOG_ERROR(kComponent, "system vg is replaced by the restore, can't keep it");
    return -1;
  }
  APFSVolumeGroup entry;
  if (!eraseByUuid(plan_.remove_vgs, group.uuid, entry)) {
    LOG_ERROR(kComponent, "restored deleted vg failed, %s", Recovery::maskedStyled(group.toJson()).c_str());
    return -1;
  }
  // A group without volumes gives disk -1.
  const int diskNumber = entry.apfs_volumes.empty() ? -1 : entry.apfs_volumes.front().disk_number;
  charge(getIdentifier(diskNumber, -1), entry.getUsedSize());
  return 0;
}

// Turns every replace into a new volume. The local size each one had credited is charged back, so
// used space grows by the sizes of the local twins.
int DiskMappingManager::mappingSplitToNewVolumes() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!initialised_) return -1;
  LOG_INFO(kComponent, "mapping try split");
  for (auto& [volume, target] : plan_.asr_volumes) {
    if (!target.replace) continue;
    charge(target.container_identifier, target.replace_info.previous_size);
    target.replace = false;
    target.replace_info.clear();
  }
  return 0;
}

// Does the reverse: each new-volume entry that has a live local twin in its target becomes a
// replace, and the twin's size is credited. A target missing from the local layout stops the loop
// with -1, and entries already turned into replaces stay that way.
int DiskMappingManager::mappingMergeExistVolumes() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!initialised_) return -1;
  LOG_INFO(kComponent, "mapping try merge");
  for (auto& [volume, target] : plan_.asr_volumes) {
    if (target.replace) continue;
    APFSContainer container;
    if (getContainerByIdentifier(local_, target.container_identifier, container) != 0) {
      LOG_ERROR(kComponent, "failed to get container: %s", target.container_identifier.c_str());
      LOG_ERROR(kComponent, "failed to merge mapping");
      return -1;
    }
    APFSVolume localVolume;
    if (getVolumeByUUID(container, volume.uuid, localVolume) != 0) continue;
    if (isRemovedVolume(localVolume.uuid)) {
      LOG_INFO(kComponent, "exist vol already been removed, can't merge: %s",
               Recovery::maskedStyled(localVolume.toJson()).c_str());
      continue;
    }
    target.replace = true;
    target.replace_info.volume_identifier = localVolume.identifier;
    target.replace_info.previous_size = localVolume.used_size;
    credit(target.container_identifier, localVolume.used_size);
  }
  return 0;
}

}  // namespace Recovery
