/*
 * Picks an APFS container with the most free space, or the system container, creates a scratch
 * volume there, mounts it, and fences off Spotlight and revisiond so only the prefetch sparse file
 * is written to it. Every step after the container is chosen is recorded in VolumeLedger before it
 * can leave a volume behind, and each failure either deletes what was made or leaves the record
 * for the next service start. The volume's uuid is kept in the key-value store by record() and
 * read back by remove().
 */
#include "prefetch-target/prefetch-target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "cache/kv-service.h"
#include "disk-layout/disk-layout.h"
#include "log/log.h"
#include "mac-utils/command-utils/container-checks.h"
#include "platform/mac/volume-info/volume-info-manager.h"
#include "utility/string-utils.h"
#include "volume-ledger/volume-ledger.h"

namespace {

constexpr const char* kComponent = "recovery_worker";
// System-immutable and user-immutable: revisiond can no longer write there.
constexpr uint32_t kImmutableFlags = SF_IMMUTABLE | UF_IMMUTABLE;

}  // namespace

std::string PrefetchTarget::chooseContainer(const DiskLayout& layout) {
  std::string chosen;
  uint64_t best = 0;
  // Ties keep the first container seen, since only a strictly larger free size replaces it.
  for (const APFSContainer& container : layout.apfs_containers) {
    if (!layout.isContainerNormalAPFS(container)) continue;
    const uint64_t free = container.total_size - container.used_size;
    // The subtraction above wraps for a full or over-used container; this test discards it.
    // Example: free 10 GB and 40 GB picks the 40 GB one, and with none left the result stays
    // empty.
    if (container.total_size > container.used_size && free > best) {
      best = free;
      chosen = container.identifier;
    }
  }
  return chosen;
}

void PrefetchTarget::prepare(std::string& sparseFilePath, std::string& containerId, std::string& volumeUuid) {
  // Cleared first so that every return but the last leaves sparseFilePath empty.
  sparseFilePath.clear();
  containerId.clear();
  volumeUuid.clear();

  DiskLayout layout;
  VolumeInfoManager manager(runner_.getExecutor());
  // A failed layout read leaves containerId empty and falls through to the system container.
  if (manager.initialize(layout) == 0) containerId = chooseContainer(layout);
  if (containerId.empty()) {
    LOG_WARN(kComponent, "Get system container as prefetch target");
    if (getSystemContainerIdentifier(containerId, runner_.getExecutor()) != 0) {
      LOG_ERROR(kComponent, "Failed to get '/' container disk");
      containerId.clear();
      return;
    }
  }

  // Recorded before it exists: a service killed from here on still finds the
  // volume at its next start.
  const uint64_t ticket = VolumeLedger::intend(runner_, containerId, kVolumeName);
  // Ticket 0 means nothing was recorded, so no volume is created that a restart could not find.
  if (ticket == 0) {
    LOG_ERROR(kComponent, "Cannot record prefetch volume on container disk '%s', none is created", containerId.c_str());
    containerId.clear();
    return;
  }
  std::string deviceId;
  if (runner_.createAPFSVolume(containerId, kVolumeName, deviceId, volumeUuid) < 0) {
    LOG_ERROR(kComponent, "Create prefetch volume on container disk '%s' failed", containerId.c_str());
    // No device id means nothing was created, so the intent alone is dropped.
    if (deviceId.empty()) {
      VolumeLedger::forget(ticket);
    } else {
      // A volume whose uuid could not be read was still created: give it back.
      VolumeLedger::created(ticket, deviceId, "");
      deleteUnused(ticket, deviceId);
    }
    containerId.clear();
    volumeUuid.clear();
    return;
  }
  VolumeLedger::created(ticket, deviceId, volumeUuid);

  std::string mountPath;
  if (runner_.getMountPathAndMount(deviceId, mountPath) < 0) {
    LOG_ERROR(kComponent, "Mount prefetch volume '%s' failed", deviceId.c_str());
    // Deleted by uuid here; if that fails the ledger entry stays for the next start.
    deleteUnused(ticket, volumeUuid);
    containerId.clear();
    volumeUuid.clear();
    return;
  }

  LOG_INFO(kComponent, "Disable spotlight indexing and Change folder attribute");
  lockDownVolume(mountPath);
  // The sparse file path is set only once the volume is created, recorded and mounted.
  sparseFilePath = mountPath + "/" + kFileName;
}

void PrefetchTarget::deleteUnused(uint64_t ticket, const std::string& volume) {
  // The ledger entry is forgotten only after the deletion succeeded.
  if (runner_.deleteAPFSVolume(volume) != 0) {
    // Still recorded: the next service start deletes it.
    LOG_ERROR(kComponent, "Failed to delete unused prefetch volume '%s'", volume.c_str());
    return;
  }
  VolumeLedger::forget(ticket);
}

void PrefetchTarget::lockDownVolume(const std::string& mountPath) {
  const std::string spotlight = mountPath + "/.Spotlight-V100";
  const CmdResult removed = runner_.getExecutor()->executeCmd("rm -rf " + quoteShellWord(spotlight), 1, 0, true);
  if (removed.code != 0) LOG_WARN(kComponent, "Delete folder .Spotlight-V100 by path '%s'", spotlight.c_str());

  if (runner_.disableSpotlightIndexing(mountPath) < 0)
    LOG_WARN(kComponent, "Disable spotlight indexing failed on path '%s'", mountPath.c_str());

  const std::string revisions = mountPath + "/.DocumentRevisions-V100";
  // No revisions folder means nothing to fence off.
  if (access(revisions.c_str(), F_OK) != 0) return;
  // Mode comes before the immutable flags, since an immutable folder's mode can no longer be
  // changed.
  if (chmod(revisions.c_str(), 0) != 0)
    LOG_WARN(kComponent,
             "Chnage mode on folder .DocumentRevisions-V100 used by revisiond failed, path '%s', errno '%d'",
             revisions.c_str(), errno);
  if (chflags(revisions.c_str(), kImmutableFlags) != 0)
    LOG_WARN(kComponent,
             "Change flags on folder .DocumentRevisions-V100 used by revisiond failed, path '%s', errno '%d'",
             revisions.c_str(), errno);
}

int PrefetchTarget::record(const std::string& volumeUuid) {
  // An empty uuid clears the record, which is how remove() marks the deletion done.
  return Cache::KVService::getInstance()->set(Cache::KVService::KEY_PREFETCH_VOLUME_UUID, volumeUuid);
}

int PrefetchTarget::remove() {
  std::string uuid;
  Cache::KVService::getInstance()->get(Cache::KVService::KEY_PREFETCH_VOLUME_UUID, uuid);
  // No recorded uuid means nothing to delete, which counts as success.
  if (uuid.empty()) return 0;
  // On failure the record is kept, so the next service start retries the deletion.
  if (runner_.deleteAPFSVolume(uuid) != 0) return -1;
  record("");
  VolumeLedger::forgetUuid(uuid);
  return 0;
}
