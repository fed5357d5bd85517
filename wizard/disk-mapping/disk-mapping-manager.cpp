/*
 * Holds the restore plan and the space bookkeeping per container that every edit updates.
 * initialize and autoMapping copy both layouts and seed usedSize_ and capacity_ from each named
 * local container. charge and credit then move used bytes as items are planned, replaced or
 * removed, stopping at 0 and at the uint64 maximum. The checks read this state under mutex_.
 * isEnoughSpace compares used space against capacity minus a reserve on the system container, and
 * isRestoreSystemValid compares arch and the major macOS version.
 */
#include "disk-mapping/disk-mapping-manager.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <limits>

#include "log/log.h"

namespace Recovery {

namespace {

constexpr const char* kComponent = "disk_map_debug";
constexpr uint64_t kGiB = uint64_t(1) << 30;
// Below this size the system container keeps 1 % free, above it 5 GiB.
constexpr uint64_t kReserveThreshold = 500 * kGiB;
constexpr uint64_t kLargeReserve = 5 * kGiB;

unsigned long long ull(uint64_t value) { return static_cast<unsigned long long>(value); }

// The major number of a macOS version text ("13.4.1" -> 13); -1 when unknown.
int majorVersion(const std::string& version) {
  if (version.empty()) return -1;
  // When there is no dot, find returns npos and substr takes the whole text.
  const std::string head = version.substr(0, version.find('.'));
  // errno is reset so that an ERANGE can only come from this strtol call.
  errno = 0;
  char* end = nullptr;
  const long major = std::strtol(head.c_str(), &end, 10);
  // No digits, overflow or a value outside int all read as unknown. Text after the digits is
  // accepted, so "13beta" gives 13.
  if (end == head.c_str() || errno == ERANGE || major < INT_MIN || major > INT_MAX) {
    LOG_ERROR(kComponent, "version stoi excpetion: %s", version.c_str());
    return -1;
  }
  return static_cast<int>(major);
}

}  // namespace

DiskMappingManager* DiskMappingManager::getInstance() {
  static DiskMappingManager instance;
  return &instance;
}

void DiskMappingManager::initialize(const RecoveryUILayout& local, const RecoveryUILayout& remote) {
  std::lock_guard<std::mutex> lock(mutex_);
  clearLocked(local, remote);
}

void DiskMappingManager::clearLocked(const RecoveryUILayout& local, const RecoveryUILayout& remote) {
  // The plan is marked usable even if both layouts are empty; the edits then fail on the empty
  // usedSize_ instead.
  initialised_ = true;
  // The arguments may be our own members (autoMapping): copy before clearing.
  RecoveryUILayout localCopy = local;
  RecoveryUILayout remoteCopy = remote;
  local_ = std::move(localCopy);
  remote_ = std::move(remoteCopy);
  plan_.clear();
  usedSize_.clear();
  capacity_.clear();
  systemCredit_ = 0;

  for (const APFSContainer& container : local_.apfs_containers) {
    const uint64_t remain = container.total_size > container.used_size ? container.total_size - container.used_size : 0;
    LOG_DEBUG(kComponent, "init remain size: %s remain %llu", container.identifier.c_str(), ull(remain));
    // A container without a name could never be told apart from "none".
    if (container.identifier.empty()) continue;
    usedSize_[container.identifier] = container.used_size;
    capacity_[container.identifier] = container.total_size;
  }
  for (const APFSContainer& container : remote_.apfs_containers) {
    // Keyed by the remote container's uuid, with its full size.
    plan_.container_size_map[container.uuid] = container.total_size;
  }
  uint64_t systemSize = 0;
  // The first boot group in layout order is the local system group. With none, systemContainer_
  // stays empty, and that blocks any system restore.
  getSystemVG(local_, localSystemGroup_, systemContainer_, systemSize);
  // For example, a 256 GiB system container keeps 2.56 GiB free, while 1 TiB keeps 5 GiB.
  reserve_ = systemSize < kReserveThreshold ? systemSize / 100 : kLargeReserve;
  plan_.apfs_only = remote_.apfs_only;
}

MappingInfo DiskMappingManager::getMappingInfo() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return plan_;
}

bool DiskMappingManager::getSystemVG(const RecoveryUILayout& layout, APFSVolumeGroup& group, std::string& container,
                                     uint64_t& size) {
  for (const APFSContainer& candidate : layout.apfs_containers) {
    for (const APFSVolumeGroup& vg : candidate.apfs_volume_groups) {
      if (!vg.is_boot_volume_group) continue;
      group = vg;
      container = candidate.identifier;
      size = candidate.total_size;
      return true;
    }
  }
  group = APFSVolumeGroup();
  container.clear();
  size = 0;
  return false;
}

// Unknown containers are ignored, and the sum stops at the maximum instead of wrapping.
void DiskMappingManager::charge(const std::string& container, uint64_t bytes) {
  auto entry = usedSize_.find(container);
  if (entry == usedSize_.end()) return;
  const uint64_t room = std::numeric_limits<uint64_t>::max() - entry->second;
  entry->second += bytes < room ? bytes : room;
  LOG_DEBUG(kComponent, "change used size: %s used %llu", container.c_str(), ull(entry->second));
}

void DiskMappingManager::credit(const std::string& container, uint64_t bytes) {
  auto entry = usedSize_.find(container);
  if (entry == usedSize_.end()) return;
  // The value stops at 0: crediting 50 when 30 is used leaves 0, not a wrapped value.
  entry->second -= bytes < entry->second ? bytes : entry->second;
  LOG_DEBUG(kComponent, "change used size: %s used %llu", container.c_str(), ull(entry->second));
}

// Layout order, skipping unnamed containers; empty text when there are none.
std::string DiskMappingManager::firstContainer() const {
  for (const APFSContainer& container : local_.apfs_containers) {
    if (usedSize_.count(container.identifier) != 0) return container.identifier;
  }
  return std::string();
}

bool DiskMappingManager::isRemovedVolume(const std::string& uuid) const {
  for (const APFSVolume& volume : plan_.remove_volumes) {
    if (volume.uuid == uuid) return true;
  }
  return false;
}

bool DiskMappingManager::isRemovedVG(const std::string& uuid) const {
  for (const APFSVolumeGroup& group : plan_.remove_vgs) {
    if (group.uuid == uuid) return true;
  }
  return false;
}

bool DiskMappingManager::isLocalSystemGroup(const APFSVolumeGroup& group) const {
  // With no local system group nothing matches, not even a group whose uuid is also empty.
  return !systemContainer_.empty() && group.uuid == localSystemGroup_.uuid;
}

int DiskMappingManager::getContainerByIdentifier(const RecoveryUILayout& layout, const std::string& identifier,
                                                 APFSContainer& container) {
  for (const APFSContainer& candidate : layout.apfs_containers) {
    if (candidate.identifier == identifier) {
      container = candidate;
      return 0;
    }
  }
  return -1;
}

int DiskMappingManager::getVolumeByUUID(const APFSContainer& container, const std::string& uuid, APFSVolume& volume) {
  for (const APFSVolume& candidate : container.apfs_volumes) {
    if (candidate.uuid == uuid) {
      volume = candidate;
      return 0;
    }
  }
  return -1;
}

uint64_t DiskMappingManager::getUsedSize(const std::string& container) const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Returns 0 both for an unknown container and when no container is tracked.
  if (capacity_.count(container) == 0) return 0;
  auto used = usedSize_.find(container);
  return used == usedSize_.end() ? 0 : used->second;
}

bool DiskMappingManager::isMappingValid() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return plan_.restore_system || !plan_.asr_volumes.empty() || !plan_.asr_vgs.empty();
}

bool DiskMappingManager::isEnoughSpace(std::vector<Shortfall>& shortfalls) const {
  std::lock_guard<std::mutex> lock(mutex_);
  shortfalls.clear();
  // With no tracked container there is nothing to check, so the result is true.
  if (capacity_.empty()) return true;
  for (const APFSContainer& container : local_.apfs_containers) {
    auto capacity = capacity_.find(container.identifier);
    auto used = usedSize_.find(container.identifier);
    if (capacity == capacity_.end() || used == usedSize_.end()) continue;
    const uint64_t reserve = container.identifier == systemContainer_ ? reserve_ : 0;
    // The order of the tests keeps the subtraction from wrapping. For example, capacity 100,
    // reserve 1 and used 99.5 is a shortfall.
    if (capacity->second < reserve || capacity->second - reserve < used->second) {
      shortfalls.emplace_back(container.disk_number, used->second, capacity->second);
    }
  }
  return shortfalls.empty();
}

int DiskMappingManager::isRestoreSystemValid() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Returns 0 when the restore is allowed or none is planned, 1 when an arch-1 backup would go
  // onto an arch-2 Mac, and 2 when the local major version is older.
  if (!plan_.restore_system) return 0;
  if (remote_.arch == 1 && local_.arch == 2) {
    LOG_INFO(kComponent, "remote arm and local intel, can't restore system");
    return 1;
  }
  const int remoteMajor = majorVersion(remote_.macos_version);
  const int localMajor = majorVersion(local_.macos_version);
  // An unknown version on either side skips the version check.
  if (remoteMajor != -1 && localMajor != -1 && localMajor < remoteMajor) {
    LOG_INFO(kComponent, "remote: %d, local %d, can't restore system", remoteMajor, localMajor);
    return 2;
  }
  return 0;
}

}  // namespace Recovery
