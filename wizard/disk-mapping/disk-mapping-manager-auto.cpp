// The automatic mapping and the two views of the plan.
#include <algorithm>
#include <map>

#include "base/socket-message-mask.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "log/log.h"
#include "mac-utils/disk-identifier/disk-identifier.h"

namespace Recovery {

namespace {

constexpr const char* kComponent = "disk_map_debug";
// Roles never shown on their own in the source view: Recovery, VM, Preboot
// and the roles built on the Data bits.
constexpr int kHiddenRoles = 0xDC;

// One remote volume or group still waiting for a container in autoMapping. item.isVolume tells
// whether volume or group is filled, and size and name are the sort keys.
struct Candidate {
  VolumeOrVG item;
  uint64_t size = 0;
  std::string name;
};

// The plan's entries in one fixed order (by uuid), so that every run and every
// view handles them alike whatever the hash order.
template <typename Map>
std::vector<typename Map::const_iterator> byUuid(const Map& map) {
  std::vector<typename Map::const_iterator> entries;
  for (auto it = map.begin(); it != map.end(); ++it) entries.push_back(it);
  // Only iterators are sorted, so no key is copied, and the map is only read while they are used.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a->first.uuid < b->first.uuid; });
  return entries;
}

// Fills the fields that both views take from the container record.
APFSContainerRestored describeContainer(const APFSContainer& container, const PhysicalStore& store) {
  APFSContainerRestored view;
  view.identifier = container.identifier;
  view.totalSize = container.total_size;
  view.usedSize = container.used_size;
  view.diskNumber = container.disk_number;
  int disk = -1;
  int slice = -1;
  // The store's identifier names the disk the container sits on. When the store has none, the
  // container's own identifier is parsed instead.
  parseIdentifier(store.identifier.empty() ? container.identifier : store.identifier, disk, slice);
  view.physicalDiskNumber = disk;
  return view;
}

PhysicalStore firstStore(const APFSContainer& container) {
  // Only the first store is described. A container with none gets a default store, which
  // internalTypeOf then reports as Internal.
  if (!container.physical_stores.empty()) return container.physical_stores.front();
  LOG_WARN(kComponent, "physical empty: %s", Recovery::maskedStyled(container.toJson()).c_str());
  return PhysicalStore();
}

InternalType internalTypeOf(const PhysicalStore& store) {
  // A store without an identifier counts as Internal, never External.
  if (store.identifier.empty()) {
    LOG_WARN(kComponent, "physical empty or has no identifier");
    return InternalType::Internal;
  }
  return store.internal ? InternalType::Internal : InternalType::External;
}

template <typename T>
bool containsUuid(const std::vector<T>& list, const std::string& uuid) {
  return std::any_of(list.begin(), list.end(), [&uuid](const T& item) { return item.uuid == uuid; });
}

}  // namespace

void DiskMappingManager::autoMapping() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Before initialize has run there are no layouts to map.
  if (!initialised_) return;
  // Every run starts from an empty plan and the used sizes read from the local layout, so any
  // earlier manual edits are dropped.
  clearLocked(local_, remote_);

  APFSVolumeGroup bootGroup;
  std::string bootContainer;
  uint64_t bootContainerSize = 0;
  // Only a backed-up boot group of type 1 is restored as the system; all other placements come
  // after it.
  if (getSystemVG(remote_, bootGroup, bootContainer, bootContainerSize) && bootGroup.type == 1) {
    // Logged and left out when this Mac has no system container to take it.
    restoreVGBootLocked(bootGroup, true);
  }

  std::vector<Candidate> candidates;
  for (const APFSContainer& remoteContainer : remote_.apfs_containers) {
    for (const APFSVolume& volume : remoteContainer.apfs_volumes) {
      // Only volumes the backup holds (type 1) are restored.
      if (volume.type != 1) continue;
      std::string home;
      // A volume whose uuid already exists in a local container is first tried as a replacement
      // there. Volumes without a local twin, or whose replacement is refused, join the candidates
      // instead.
      for (const APFSContainer& localContainer : local_.apfs_containers) {
        APFSVolume same;
        if (getVolumeByUUID(localContainer, volume.uuid, same) == 0) {
          home = localContainer.identifier;
          break;
        }
      }
      if (!home.empty() && restoreAPFSVolumeLocked(volume, home, true, true) == 0) continue;
      Candidate candidate;
      candidate.item.isVolume = true;
      candidate.item.volume = volume;
      candidate.size = volume.used_size;
      candidate.name = volume.alias_name;
      candidates.push_back(std::move(candidate));
    }
    // Every group becomes a candidate, boot groups included; boot groups are skipped below because
    // the system was handled above.
    for (const APFSVolumeGroup& group : remoteContainer.apfs_volume_groups) {
      Candidate candidate;
      candidate.item.group = group;
      candidate.size = group.getUsedSize();
      candidate.name = group.getSystemAliasName();
      candidates.push_back(std::move(candidate));
    }
  }
  // Largest first; names break ties, byte by byte (std::string compares unsigned).
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    // For example, sizes 50/"B", 30/"C" and 50/"A" sort to A, B, C.
    if (a.size != b.size) return a.size > b.size;
    return a.name < b.name;
  });

  for (const Candidate& candidate : candidates) {
    // The boot group was already planned (or refused) as the system, so it is never placed as an
    // ordinary group.
    if (!candidate.item.isVolume && candidate.item.group.is_boot_volume_group) continue;
    // The container with the most room left; the first in layout order on a tie.
    std::string target;
    bool haveBest = false;
    // A signed 128-bit room stays correct when used already exceeds capacity. For example,
    // capacity 100 and used 120 give -20 rather than a wrapped huge value.
    __int128 bestRoom = 0;
    for (const APFSContainer& container : local_.apfs_containers) {
      auto used = usedSize_.find(container.identifier);
      // Only containers with a used-size entry (a non-empty identifier) can be targets. If there
      // are none, target stays empty and the restore call fails on the empty usedSize_.
      if (used == usedSize_.end()) continue;
      auto capacity = capacity_.find(container.identifier);
      const __int128 room = static_cast<__int128>(capacity == capacity_.end() ? 0 : capacity->second) -
                            static_cast<__int128>(used->second);
      if (!haveBest || room > bestRoom) {
        haveBest = true;
        bestRoom = room;
        target = container.identifier;
      }
    }
    // Each placement charges its target at once, so the next candidate sees the reduced room.
    // Volumes are placed as new volumes (replace false).
    const int result = candidate.item.isVolume ? restoreAPFSVolumeLocked(candidate.item.volume, target, true, false)
                                               : restoreAPFSVGLocked(candidate.item.group, target, true);
    if (result != 0) LOG_INFO(kComponent, "restore apfs volume failed");
  }
}

std::vector<APFSContainerRestored> DiskMappingManager::generateSourceDiskLayout() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<APFSContainerRestored> views;
  for (const APFSContainer& container : remote_.apfs_containers) {
    const PhysicalStore store = firstStore(container);
    APFSContainerRestored view = describeContainer(container, store);
    // Internal or External is shown only when the backup recorded it (defined_internal); otherwise
    // it is Unknown.
    view.internalType = remote_.defined_internal ? internalTypeOf(store) : InternalType::Unknown;
    for (const APFSVolumeGroup& group : container.apfs_volume_groups) {
      // Each row carries the local container its item is planned for, or empty text when the item
      // is not in the plan.
      auto planned = plan_.asr_vgs.find(group);
      view.items.push_back(generateRestored(group, DisplayType::Source,
                                            planned == plan_.asr_vgs.end() ? "" : planned->second.container_identifier));
    }
    for (const APFSVolume& volume : container.apfs_volumes) {
      // A volume is hidden if any one of the kHiddenRoles bits is set in its role.
      if ((volume.role & kHiddenRoles) != 0) continue;
      auto planned = plan_.asr_volumes.find(volume);
      view.items.push_back(generateRestored(
          volume, DisplayType::Source, planned == plan_.asr_volumes.end() ? "" : planned->second.container_identifier));
    }
    views.push_back(std::move(view));
  }
  return views;
}

std::vector<APFSContainerRestored> DiskMappingManager::generateMappingDiskLayout(bool showDeleted) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<APFSContainerRestored> views;
  // Maps each local identifier to its index in views. The index is recorded before the push, so it
  // matches the view about to be added.
  std::map<std::string, size_t> viewOf;
  for (const APFSContainer& container : local_.apfs_containers) {
    viewOf.emplace(container.identifier, views.size());
    const PhysicalStore store = firstStore(container);
    APFSContainerRestored view = describeContainer(container, store);
    view.internalType = internalTypeOf(store);
    for (const APFSVolumeGroup& group : container.apfs_volume_groups) {
      // Groups marked for removal appear only with showDeleted. When a system restore is planned,
      // the local boot group is shown as the planned system group.
      if (containsUuid(plan_.remove_vgs, group.uuid)) {
        if (showDeleted) view.items.push_back(generateRestored(group, DisplayType::Deleted, ""));
      } else if (group.is_boot_volume_group && plan_.restore_system) {
        view.items.push_back(generateRestored(plan_.system_vg, DisplayType::Restored, view.identifier));
      } else {
        view.items.push_back(generateRestored(group, DisplayType::Existing, ""));
      }
    }
    for (const APFSVolume& volume : container.apfs_volumes) {
      if (containsUuid(plan_.remove_volumes, volume.uuid)) {
        if (showDeleted) view.items.push_back(generateRestored(volume, DisplayType::Deleted, ""));
      } else {
        view.items.push_back(generateRestored(volume, DisplayType::Existing, ""));
      }
    }
    views.push_back(std::move(view));
  }
  if (!views.empty()) {
    // An identifier that is no local container falls back to the first view.
    auto targetView = [&](const std::string& identifier) -> APFSContainerRestored& {
      auto found = viewOf.find(identifier);
      return views[found == viewOf.end() ? 0 : found->second];
    };
    // A replace that finds its local row turns that row into the restored one in place. Otherwise
    // the restored row goes right after its local twin, or at the end when there is none.
    for (const auto& entry : byUuid(plan_.asr_volumes)) {
      const APFSVolume& volume = entry->first;
      const TargetInfo& target = entry->second;
      APFSContainerRestored& view = targetView(target.container_identifier);
      auto existing = std::find_if(view.items.begin(), view.items.end(), [&volume](const VolumeOrVGRestored& row) {
        return row.displayType == DisplayType::Existing && row.item.isVolume && row.item.volume.uuid == volume.uuid;
      });
      if (target.replace && existing != view.items.end()) {
        // The restored volume takes the local one's place.
        existing->displayType = DisplayType::Restored;
        existing->item.volume = volume;
        existing->containerIdentifier = view.identifier;
      } else {
        // For example, rows [A, B] with a local twin B become [A, B, B'].
        auto at = existing == view.items.end() ? view.items.end() : existing + 1;
        view.items.insert(at, generateRestored(volume, DisplayType::Restored, view.identifier));
      }
    }
    // Restored groups are always appended after all other rows of their target view.
    for (const auto& entry : byUuid(plan_.asr_vgs)) {
      APFSContainerRestored& view = targetView(entry->second.container_identifier);
      view.items.push_back(generateRestored(entry->first, DisplayType::Restored, view.identifier));
    }
  }
  // Offsets follow row order: used sizes 10, 25 and 5 give offsets 0, 10 and 35 and a usedSize of
  // 40. This sum replaces the container's recorded used size.
  for (APFSContainerRestored& view : views) {
    uint64_t offset = 0;
    for (VolumeOrVGRestored& row : view.items) {
      row.startOffset = offset;
      offset += itemUsedSize(row.item);
    }
    view.usedSize = offset;
  }
  // stable_sort keeps local layout order among containers on the same physical disk.
  std::stable_sort(views.begin(), views.end(), [](const APFSContainerRestored& a, const APFSContainerRestored& b) {
    return a.physicalDiskNumber < b.physicalDiskNumber;
  });
  return views;
}

}  // namespace Recovery
