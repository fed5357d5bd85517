/*
 * Checks a restore plan before anything on the disks changes, and measures its images. checkForm
 * looks at the plan alone: entry counts, image names and container sizes, snapshot names,
 * partition numbers, identifiers, and no volume replaced twice, deleted twice, or both replaced
 * and deleted. Only when the plan names local disks, checkTargets then matches targets, replaced
 * volumes and volumes to delete against the layout the injected reader returns. Last, check reads
 * each distinct image's used-block map through the injected probe. It refills two per-image tables
 * that usedBytesOf and usedBlockMapOf read afterwards, and logs each refusal with what was refused
 * and its text.
 */
#include "threads/restore-plan-check.h"

#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "log/log.h"
#include "mac-utils/command-utils/container-checks.h"
#include "mac-utils/disk-identifier/disk-identifier.h"
#include "threads/restore-progress.h"
#include "threads/source-volume-info.h"

namespace {

const char* const kComponent = "default_component";

// Always returns false, so callers can write `return refused(...)` or `ok || refused(...)`.
bool refused(const char* what, const std::string& text) {
  LOG_ERROR(kComponent, "Restore plan refused: %s '%s'", what, text.c_str());
  return false;
}

// A whole-disk identifier ("disk4"), not a slice.
bool isWholeDisk(const std::string& text) {
  // disk and slice start at -1, and the slice test relies on it staying negative when no slice is
  // parsed. For example, "disk4" is a whole disk and "disk4s1" is a volume, and both must also
  // pass isPlanDiskIdentifier.
  int disk = -1;
  int slice = -1;
  parseIdentifier(text, disk, slice);
  return isPlanDiskIdentifier(text) && slice < 0;
}

// A volume identifier ("disk4s1").
bool isVolume(const std::string& text) {
  int disk = -1;
  int slice = -1;
  parseIdentifier(text, disk, slice);
  return isPlanDiskIdentifier(text) && slice >= 0;
}

bool imageAccepted(const std::string& imageName, const MappingInfo& plan) {
  // The checks run in order: name form, then the container is known, then its size is in range.
  // containerIdOfImage cannot be trusted to be non-empty, hence the extra test.
  if (!isPlanImageName(imageName)) return refused("image name not of its form", imageName);
  const std::string container = containerIdOfImage(imageName);
  const auto size = plan.container_size_map.find(container);
  if (container.empty() || size == plan.container_size_map.end())
    return refused("image whose container is not in \"container_size_map\"", imageName);
  // Size 0 is refused, as is any size above maxContainerSize, the template size computed for the
  // largest uint64_t.
  if (size->second == 0 || size->second > RestorePlanCheck::maxContainerSize())
    return refused("container size out of range", container + " " + std::to_string(size->second));
  return true;
}

bool partitionAccepted(const APFSVolume& volume) {
  return volume.target_partition_number > 0 ||
         refused("source partition number not above 0", volume.uuid + " " +
                                                             std::to_string(volume.target_partition_number));
}

bool groupAccepted(const APFSVolumeGroup& group, const MappingInfo& plan) {
  if (!imageAccepted(group.image_name, plan)) return false;
  if (!isPlanSnapshotName(group.snapshot_id)) return refused("volume group snapshot name", group.snapshot_id);
  bool system = false;
  for (const APFSVolume& volume : group.apfs_volumes) {
    // Only System and Data volumes have their partition numbers checked. The group is refused
    // unless at least one of them is a System volume.
    if (volume.role != VOLUME_ROLE_SYSTEM && volume.role != VOLUME_ROLE_DATA) continue;
    system = system || volume.role == VOLUME_ROLE_SYSTEM;
    if (!partitionAccepted(volume)) return false;
  }
  return system || refused("volume group without a System volume", group.uuid);
}

bool volumeAccepted(const APFSVolume& volume, const MappingInfo& plan) {
  if (!imageAccepted(volume.image_name, plan) || !partitionAccepted(volume)) return false;
  // Unlike a group's, a single volume's snapshot name may be empty.
  return volume.snapshot_id.empty() || isPlanSnapshotName(volume.snapshot_id) ||
         refused("volume snapshot name", volume.snapshot_id);
}

bool targetAccepted(const TargetInfo& target, std::set<std::string>& replaced) {
  if (!isWholeDisk(target.container_identifier))
    return refused("target container identifier", target.container_identifier);
  // A target that replaces nothing needs only a whole-disk container identifier.
  if (!target.replace) return true;
  const std::string& volume = target.replace_info.volume_identifier;
  if (!isVolume(volume)) return refused("replaced volume identifier", volume);
  // insert returns false for a volume already in the set. The set is shared across all groups and
  // volumes of one checkForm call.
  return replaced.insert(volume).second || refused("volume replaced twice", volume);
}

// The local volumes the plan deletes, "remove_vgs" volumes first.
std::vector<std::string> volumesToDelete(const MappingInfo& plan) {
  // Group volumes come first, then loose volumes; duplicates are kept so that checkForm can refuse
  // them.
  std::vector<std::string> identifiers;
  for (const APFSVolumeGroup& group : plan.remove_vgs)
    for (const APFSVolume& volume : group.apfs_volumes) identifiers.push_back(volume.identifier);
  for (const APFSVolume& volume : plan.remove_volumes) identifiers.push_back(volume.identifier);
  return identifiers;
}

const APFSContainer* containerOf(const DiskLayout& layout, const std::string& identifier) {
  for (const APFSContainer& container : layout.apfs_containers)
    if (container.identifier == identifier) return &container;
  return nullptr;
}

bool holdsVolume(const APFSContainer& container, const std::string& identifier) {
  for (const APFSVolume& volume : container.apfs_volumes)
    if (volume.identifier == identifier) return true;
  for (const APFSVolumeGroup& group : container.apfs_volume_groups)
    for (const APFSVolume& volume : group.apfs_volumes)
      if (volume.identifier == identifier) return true;
  return false;
}

bool targetPresent(const TargetInfo& target, const DiskLayout& layout) {
  const APFSContainer* container = containerOf(layout, target.container_identifier);
  if (!container) return refused("target container not on this Mac", target.container_identifier);
  if (target.replace && !holdsVolume(*container, target.replace_info.volume_identifier))
    return refused("replaced volume not in its target container", target.replace_info.volume_identifier);
  return true;
}

}  // namespace

RestorePlanCheck::RestorePlanCheck(LayoutReader readLayout, ImageProbe probe, uint64_t keptMapBudget)
    : readLayout_(std::move(readLayout)), probe_(std::move(probe)), keptMapBudget_(keptMapBudget) {}

uint64_t RestorePlanCheck::maxContainerSize() {
  return containerSizeToTemplateSize(std::numeric_limits<uint64_t>::max());
}

bool RestorePlanCheck::namesLocalDisks(const MappingInfo& plan) {
  return !plan.asr_vgs.empty() || !plan.asr_volumes.empty() || !volumesToDelete(plan).empty();
}

bool RestorePlanCheck::checkForm(const MappingInfo& plan) {
  const std::vector<std::string> deletions = volumesToDelete(plan);
  // A system restore counts as one image; images and deletions are each limited to kMaxEntries
  // separately.
  const size_t images = plan.asr_vgs.size() + plan.asr_volumes.size() + (plan.restore_system ? 1 : 0);
  if (images > kMaxEntries || deletions.size() > kMaxEntries)
    return refused("too many entries", std::to_string(images) + " images, " + std::to_string(deletions.size()) +
                                           " volumes to delete");
  std::set<std::string> replaced;
  for (const auto& entry : plan.asr_vgs)
    if (!groupAccepted(entry.first, plan) || !targetAccepted(entry.second, replaced)) return false;
  for (const auto& entry : plan.asr_volumes)
    if (!volumeAccepted(entry.first, plan) || !targetAccepted(entry.second, replaced)) return false;
  // For the system group only its image is checked; it has no target here.
  if (plan.restore_system && !imageAccepted(plan.system_vg.image_name, plan)) return false;
  std::set<std::string> deleted;
  for (const std::string& identifier : deletions) {
    if (!isVolume(identifier)) return refused("volume to delete", identifier);
    if (!deleted.insert(identifier).second) return refused("volume deleted twice", identifier);
    // This relies on replaced being filled by the target loops above, so it must run after them.
    if (replaced.count(identifier)) return refused("volume both deleted and replaced", identifier);
  }
  return true;
}

bool RestorePlanCheck::checkTargets(const MappingInfo& plan, const DiskLayout& layout) {
  for (const auto& entry : plan.asr_vgs)
    if (!targetPresent(entry.second, layout)) return false;
  for (const auto& entry : plan.asr_volumes)
    if (!targetPresent(entry.second, layout)) return false;
  for (const std::string& identifier : volumesToDelete(plan)) {
    bool found = false;
    // holdsVolume searches both loose and group volumes, and a volume to delete may be in any
    // container.
    for (const APFSContainer& container : layout.apfs_containers) found = found || holdsVolume(container, identifier);
    if (!found) return refused("volume to delete not on this Mac", identifier);
  }
  return true;
}

Recovery::ClientError RestorePlanCheck::check(const MappingInfo& plan) {
  // Clearing first means a refused plan leaves nothing from an earlier check; usedBytesOf then
  // gives 0.
  usedBytes_.clear();
  maps_.clear();
  if (!checkForm(plan)) return Recovery::InvalidRestorePlan;
  // The layout is read only when the plan names local disks; a system-only plan skips both the
  // read and checkTargets.
  if (namesLocalDisks(plan)) {
    DiskLayout layout;
    if (readLayout_(layout) < 0) {
      LOG_ERROR(kComponent, "Restore plan not checked: the local disks cannot be listed");
      return Recovery::DiskListFailed;
    }
    if (!checkTargets(plan, layout)) return Recovery::InvalidRestorePlan;
  }
  std::vector<std::string> images;
  for (const auto& entry : plan.asr_vgs) images.push_back(entry.first.image_name);
  for (const auto& entry : plan.asr_volumes) images.push_back(entry.first.image_name);
  if (plan.restore_system) images.push_back(plan.system_vg.image_name);
  uint64_t kept = 0;
  for (const std::string& image : images) {
    // An image named by several entries is probed once.
    if (usedBytes_.count(image)) continue;
    // at() finds the container here, because checkForm accepted only images whose container is in
    // the map.
    const uint64_t templateSize = containerSizeToTemplateSize(plan.container_size_map.at(containerIdOfImage(image)));
    auto map = std::make_shared<UsedBlockMap>(templateSize);
    Recovery::ClientError error = Recovery::Success;
    if (probe_(image, templateSize, *map, error) < 0) {
      // A failing probe that reports Success or GeneralError becomes ImageReadFailed, while a more
      // specific code is kept. The first unreadable image ends the whole check.
      if (error == Recovery::Success || error == Recovery::GeneralError) error = Recovery::ImageReadFailed;
      LOG_ERROR(kComponent, "Restore plan refused: image '%s' cannot be read from the backup server (%llu)",
                image.c_str(), static_cast<unsigned long long>(error));
      return error;
    }
    usedBytes_[image] = usedBytesOfMap(*map, templateSize);
    // Maps are kept greedily in plan order. With a budget of 100 and maps of 60, 50 and 30 bytes,
    // the first and third are kept (90) and the second is not (110). The used bytes are recorded
    // either way.
    if (kept + map->memoryBytes() <= keptMapBudget_) {
      kept += map->memoryBytes();
      maps_[image] = std::move(map);
    } else {
      LOG_WARN(kComponent, "Used-block map of '%s' (%llu bytes) not kept, over what the maps may take; it is read "
               "again for its restore", image.c_str(), static_cast<unsigned long long>(map->memoryBytes()));
    }
  }
  return Recovery::Success;
}

uint64_t RestorePlanCheck::usedBytesOf(const std::string& imageName) const {
  const auto found = usedBytes_.find(imageName);
  // An image that was never probed gives 0.
  return found == usedBytes_.end() ? 0 : found->second;
}

std::shared_ptr<const UsedBlockMap> RestorePlanCheck::usedBlockMapOf(const std::string& imageName) const {
  const auto found = maps_.find(imageName);
  // nullptr when the image was never probed or its map was over the budget.
  return found == maps_.end() ? nullptr : found->second;
}
