// The image thread's steps once the image's APFS container is known: its
// source volumes, the asr step, the Migration Assistant hand-over and the two
// teardowns of the virtual disk.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "log/log.h"
#include "mac-utils/command-template/command-template.h"
#include "mac-utils/disk-identifier/disk-identifier.h"
#include "mac-utils/kext/device.h"
#include "mac-utils/kext/iocontroller.h"
#include "recovery-data-manager.h"
#include "threads/recovery-cmd-runner.h"
#include "utility/string-utils.h"
#include "volume-ledger/volume-ledger.h"

namespace {

const char* const kComponent = "recovery_worker";
// Removals of a virtual disk the extension refuses, 1 s apart, before it is
// left for later.
constexpr int kRemoveTries = 3;

// These are role values as returned by fillVolumeRoles. Snapshots are listed only for none, system
// and data. Only system and data are mounted for migration, and spotlight handling skips recovery,
// VM and preboot.
constexpr int kRoleNone = 0;
constexpr int kRoleSystem = 1;
constexpr int kRoleRecovery = 4;
constexpr int kRoleVM = 8;
constexpr int kRolePreboot = 16;
constexpr int kRoleData = 64;

// Fills the template `key` with `args`. It returns false when the template gives KEY_ERROR, and
// then the caller runs no command.
bool filled(const std::string& key, const std::vector<std::string>& args, std::string& command) {
  command = CommandTemplate::getInstance()->getFilledCommand(key, args);
  return command != CommandTemplate::KEY_ERROR;
}

// Matches exactly against the listed names. An empty list, including one left empty by a failed
// listing, gives false.
bool hasSnapshot(const SourceVolumeInfo& volume, const std::string& name) {
  for (const std::string& snapshot : volume.snapshot_list) {
    if (snapshot == name) return true;
  }
  return false;
}

// Logs the refusal of a plan text that is not of its form.
bool accepted(bool ok, const char* what, const std::string& text) {
  if (!ok) LOG_ERROR(kComponent, "Restore plan %s '%s' refused: not of its form", what, text.c_str());
  return ok;
}

}  // namespace

// Describes the disk in m_container_disk and returns the Volumes array of its first container.
// When the fill or the run fails it returns -1 and leaves `volumes` untouched.
int RecoveryCmdRunner::listSourceContainer(PropertyList& volumes) {
  std::string command;
  PropertyList list;
  if (!filled("list-one-apfs-disk", {m_container_disk}, command) ||
      m_cmd_runner.executeAndGetPropertyList(command, list, 1, 0, true) < 0) {
    LOG_ERROR(kComponent, "Get apfs disk info failed");
    return -1;
  }
  volumes = list["Containers"][0]["Volumes"];
  LOG_INFO(kComponent, "Number of server volumes is %d", static_cast<int>(volumes.getSize()));
  return 0;
}

// Builds a map of the image's volumes keyed by slice number. Snapshots are listed up to 5 times, 1
// s apart, and the loop stops at the first listing that succeeds and is not empty. For example, a
// failure on attempt 0 and two names on attempt 1 end the loop with the flag false. After five
// empty or failed tries, the last result and its flag are kept. A volume with no slice, or an
// abort during the retries, returns -1 and leaves `map` partly filled.
int RecoveryCmdRunner::getSourceDiskVolumeInfo(SourceVolumeMap& map) {
  PropertyList volumes;
  if (listSourceContainer(volumes) < 0) return -1;
  for (unsigned long i = 0; i < volumes.getSize(); ++i) {
    SourceVolumeInfo info;
    info.identifier = volumes[i]["DeviceIdentifier"].asString();
    info.role = fillVolumeRoles(volumes[i]);
    int disk = -1;
    int slice = -1;
    parseIdentifier(info.identifier, disk, slice);
    if (slice < 0) {
      LOG_ERROR(kComponent, "Cannot get partition number with volume_id %s", info.identifier.c_str());
      return -1;
    }
    if (info.role == kRoleNone || info.role == kRoleSystem || info.role == kRoleData) {
      for (int attempt = 0; attempt < 5; ++attempt) {
        if (abortedNow()) return -1;
        info.snapshot_list.clear();
        // A listing that failed says nothing about the snapshots: it must not
        // later count as "no such snapshot".
        info.snapshot_listing_failed =
            m_cmd_runner.getVolumeSnapshotList(info.identifier, info.snapshot_list, false) != 0;
        if (!info.snapshot_listing_failed && !info.snapshot_list.empty()) break;
        if (!info.snapshot_listing_failed) {
          LOG_INFO(kComponent, "Source volume '%s' get empty snapshot in %d tried", info.identifier.c_str(), attempt);
        } else {
          LOG_WARN(kComponent, "Source volume '%s' snapshot listing failed in %d tried", info.identifier.c_str(),
                   attempt);
        }
        pauseUnlessAborted(1000);
      }
    }
    // Two volumes with the same slice keep only the later one.
    map[slice] = info;
  }
  for (const auto& entry : map) LOG_INFO(kComponent, "%d, %s", entry.first, entry.second.str().c_str());
  return 0;
}

// Picks the source, the snapshot and the target, then runs asr. The target is the replaced volume
// when the plan names one; otherwise it is a temp volume created in the target container. A
// failure in the source-volume, target-volume or asr step calls fail with its step, while the
// other -1 returns leave the failure report to the caller.
int RecoveryCmdRunner::asr(const SourceVolumeMap& map) {
  if (map.empty()) {
    LOG_ERROR(kComponent, "No available volume can restore");
    return -1;
  }
  const std::pair<bool, Json::Value> toRestore = m_context->getToBeRestoreVolume();
  const std::pair<bool, std::string> replaced = m_context->getReplacedVolumeInfo();
  std::string source;
  std::string snapshot;
  // The pair's flag decides how its JSON is read: true as an APFSVolumeGroup, false as one
  // APFSVolume.
  if (toRestore.first) {
    APFSVolumeGroup group;
    group.fromJson(toRestore.second);
    std::string systemSource;
    for (const APFSVolume& volume : group.apfs_volumes) {
      if (volume.role != kRoleSystem && volume.role != kRoleData) continue;
      auto entry = map.find(volume.target_partition_number);
      if (entry == map.end()) {
        LOG_ERROR(kComponent, "Source volume with partition number '%d' doesn't exist", volume.target_partition_number);
        return -1;
      }
      // A data volume only has to be present in the map, and only the system volume's snapshots
      // are checked. With more than one system volume, the last one becomes the source.
      if (volume.role == kRoleSystem) {
        systemSource = entry->second.identifier;
        // Unlike a single volume, a group has no live fallback: a missing snapshot id fails the
        // restore.
        if (!hasSnapshot(entry->second, group.snapshot_id)) {
          if (entry->second.snapshot_listing_failed)
            LOG_ERROR(kComponent, "Snapshots of source volume '%s' cannot be read", systemSource.c_str());
          LOG_ERROR(kComponent, "Snapshot id '%s' not found", group.snapshot_id.c_str());
          fail(kStepSourceVolumes);
          return -1;
        }
      }
    }
    if (systemSource.empty()) {
      LOG_ERROR(kComponent, "Volume group cannot find system volume");
      return -1;
    }
    source = systemSource;
    snapshot = group.snapshot_id;
  } else {
    APFSVolume volume;
    volume.fromJson(toRestore.second);
    auto entry = map.find(volume.target_partition_number);
    if (entry == map.end()) {
      LOG_ERROR(kComponent, "Source volume with partition number '%d' doesn't exist", volume.target_partition_number);
      return -1;
    }
    source = entry->second.identifier;
    snapshot = volume.snapshot_id;
    if (!hasSnapshot(entry->second, snapshot)) {
      // The live volume stands in for a missing snapshot, but not when the
      // listing that should have shown it failed.
      if (!snapshot.empty() && entry->second.snapshot_listing_failed) {
        LOG_ERROR(kComponent, "Snapshots of source volume '%s' cannot be read, snapshot id '%s' not confirmed",
                  source.c_str(), snapshot.c_str());
        fail(kStepSourceVolumes);
        return -1;
      }
      // This covers an empty snapshot id and a listing that succeeded without the name. For
      // example, id "X" missing from a good listing is warned about, and the restore runs live
      // with an empty snapshot.
      LOG_WARN(kComponent, "Snapshot id '%s' not found, using live restore", snapshot.c_str());
      snapshot.clear();
    }
  }
  if (abortedNow()) return -1;

  // The plan's texts are checked before the first command that would carry
  // them (the snapshot was matched against the image's own names above).
  const std::string targetContainer = m_context->getTargetContainerIdentifier();
  // These checks run before createTempVolume, so a refused text leaves no temp volume behind.
  if (!accepted(isPlanDiskIdentifier(source), "source volume", source) ||
      !accepted(snapshot.empty() || isPlanSnapshotName(snapshot), "snapshot", snapshot)) {
    return -1;
  }
  std::string target;
  if (replaced.first) {
    if (!accepted(isPlanDiskIdentifier(replaced.second), "volume identifier", replaced.second)) return -1;
    target = replaced.second;
  } else {
    if (!accepted(isPlanDiskIdentifier(targetContainer), "container identifier", targetContainer)) return -1;
    if (createTempVolume(targetContainer, target) < 0) {
      LOG_ERROR(kComponent, "Format apfs volume failed, skip '%s' backup", source.c_str());
      fail(kStepTargetVolume);
      return -1;
    }
  }
  if (abortedNow()) return -1;

  // This is checked only after the target exists. A temp volume created above is still held in
  // m_temp_volume, so removeQuorTempVolumeIfExist can delete it.
  ASRCmdRunner* runner = currentAsrRunner();
  if (runner == nullptr) {
    LOG_ERROR(kComponent, "No asr runner for image '%s'", m_context->getImageName().c_str());
    return -1;
  }
  const ASRResult result = runner->executeASRTo(source, target, snapshot);
  if (result.code != kASRResultSuccess) {
    LOG_ERROR(kComponent, "Do asr to failed, source '%s', target '%s'", source.c_str(), target.c_str());
    // A cancelled asr is reported under the abort step and any other failure under the asr step,
    // both with the asr code.
    fail(result.code == kASRResultCancelled ? kStepAborted : kStepAsr, result.code);
    return -1;
  }
  // The target holds the restored volume now: it is the user's, whatever
  // happens to the rest of the image.
  m_image_restored = true;
  // Clearing m_temp_volume keeps removeQuorTempVolumeIfExist away from the restored target. The
  // clear happens even when forget fails, and a ticket of 0 is not forgotten.
  if (m_temp_ticket != 0 && VolumeLedger::forget(m_temp_ticket) != 0)
    LOG_ERROR(kComponent, "Restored volume '%s' is still recorded as temporary", target.c_str());
  m_temp_volume.clear();
  m_temp_ticket = 0;
  std::string mountPath;
  // A mount failure is only warned about; the restore still returns 0.
  if (m_cmd_runner.getMountPathAndMount(target, mountPath) < 0) {
    LOG_WARN(kComponent, "Mount restored volume '%s' failed", target.c_str());
  } else {
    LOG_INFO(kComponent, "Mount restored volume '%s' on path '%s'", target.c_str(), mountPath.c_str());
  }
  return 0;
}

// Records the intent in the ledger, creates the volume, then records its identifier and UUID. It
// returns -1 with nothing kept when the ledger gives ticket 0 or no identifier comes back. When an
// identifier comes back but createAPFSVolume reports failure, the volume stays in m_temp_volume
// and the ledger, and -1 is returned, so a later removal can still delete it.
int RecoveryCmdRunner::createTempVolume(const std::string& container, std::string& identifier) {
  // Recorded before it exists: a service killed from here on still finds the
  // volume at its next start.
  const uint64_t ticket = VolumeLedger::intend(m_cmd_runner, container, kTempVolumeName);
  if (ticket == 0) {
    LOG_ERROR(kComponent, "Cannot record temp volume in '%s', none is created", container.c_str());
    return -1;
  }
  std::string uuid;
  const int created = m_cmd_runner.createAPFSVolume(container, kTempVolumeName, identifier, uuid);
  if (identifier.empty()) {
    VolumeLedger::forget(ticket);
    return -1;
  }
  // Also when its UUID could not be read: the volume exists and is this
  // image's to remove.
  VolumeLedger::created(ticket, identifier, uuid);
  m_temp_volume = identifier;
  m_temp_ticket = ticket;
  return created < 0 ? -1 : 0;
}

// Mounts the system and data volumes of the image's container. A volume without a slice fails the
// whole call, even one whose role would be skipped, and the first mount failure stops the rest.
int RecoveryCmdRunner::mountSourceContainerVolumes() {
  PropertyList volumes;
  if (listSourceContainer(volumes) < 0) return -1;
  for (unsigned long i = 0; i < volumes.getSize(); ++i) {
    const std::string identifier = volumes[i]["DeviceIdentifier"].asString();
    const int role = fillVolumeRoles(volumes[i]);
    int disk = -1;
    int slice = -1;
    parseIdentifier(identifier, disk, slice);
    if (slice < 0) {
      LOG_ERROR(kComponent, "Cannot get partition number with volume_id %s", identifier.c_str());
      return -1;
    }
    if (role != kRoleSystem && role != kRoleData) continue;
    std::string mountPath;
    if (m_cmd_runner.getMountPathAndMount(identifier, mountPath) < 0) {
      LOG_ERROR(kComponent, "Mount restored volume '%s' failed", identifier.c_str());
      return -1;
    }
  }
  return 0;
}

// Announces that the mount is ready, then checks every 500 ms for the UI. It has no time limit,
// and returns false only once m_abort is set.
bool RecoveryCmdRunner::waitUIReadyMigrate() {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  state->setMigrateMountReady(true);
  while (true) {
    if (m_abort) return false;
    if (state->isMigrateUIReady()) return true;
    pauseUnlessAborted(500);
  }
}

// Watches Migration Assistant with 120 tries to start, then once a second until it exits. It then
// watches the daemon with 60 tries and polls it the same way. Every exit returns -1. A missing
// daemon or a daemon that exits also sets m_abort; an assistant that fails to launch does not.
int RecoveryCmdRunner::monitorMigrationAssistant() {
  auto watch = [this](const char* path, int tries) { return m_cmd_runner.monitorProcess(path, tries, 0, false, false); };
  if (watch(kMigrationAssistantPath, 120) < 0) {
    LOG_WARN(kComponent, "Process launches failed, program name: '%s'", kMigrationAssistantPath);
    return -1;
  }
  while (true) {
    if (abortedNow()) return -1;
    if (watch(kMigrationAssistantPath, 1) < 0) break;
    pauseUnlessAborted(1000);
  }
  LOG_INFO(kComponent, "Process '%s' closed by user, start to monitor process '%s'", kMigrationAssistantPath,
           kMigrationDaemonPath);
  if (watch(kMigrationDaemonPath, 60) < 0) {
    LOG_INFO(kComponent, "Launch program '%s' isn't found, finish migration assistant, last status is cancel",
             kMigrationDaemonPath);
    m_abort = true;
    return -1;
  }
  while (true) {
    if (abortedNow()) return -1;
    if (watch(kMigrationDaemonPath, 1) < 0) {
      LOG_INFO(kComponent, "Process '%s' closed by user, finish migration assistant, last status is cancel",
               kMigrationDaemonPath);
      m_abort = true;
      return -1;
    }
    pauseUnlessAborted(1000);
  }
}

// Gives a teardown its own runner, limited by m_teardown_seconds. The executor passed in decides
// whether the image's abort can reach these commands.
std::unique_ptr<CmdRunner> RecoveryCmdRunner::teardownRunner(std::shared_ptr<Executor> executor) const {
  auto runner = std::make_unique<CmdRunner>(std::move(executor), m_pause, CmdRunner::ExecutorFactory());
  runner->setTimeLimit(m_teardown_seconds);
  return runner;
}

// Unmounts the container disk, detaches the image disk (not when the context is APFS-only), then
// unmounts the extension disk, in that order. A step with an empty identifier is skipped, and a
// failure is logged without stopping the next step.
void RecoveryCmdRunner::releaseDisks(std::shared_ptr<Executor> executor, const char* firstLine) {
  const std::unique_ptr<CmdRunner> own = teardownRunner(std::move(executor));
  CmdRunner& runner = *own;
  LOG_INFO(kComponent, "%s", firstLine);
  if (!m_container_disk.empty() && runner.unmountDisk(m_container_disk, 0) < 0) {
    LOG_ERROR(kComponent, "Unmount disk '%s' at end of disk restoration failed", m_container_disk.c_str());
  }
  LOG_INFO(kComponent, "Command hdiutil detach");
  if (!m_context->isAPFSOnly() && !m_image_disk.empty() && runner.hdiutildetach(m_image_disk) < 0) {
    LOG_ERROR(kComponent, "Command hdiutil detach '%s' failed", m_image_disk.c_str());
  }
  LOG_INFO(kComponent, "Command unmount disk");
  if (!m_kext_disk.empty() && runner.unmountDisk(m_kext_disk, 0) < 0) {
    LOG_ERROR(kComponent, "Command umount disk '%s' failed", m_kext_disk.c_str());
  }
}

// The device fields are cleared only when the extension accepts the removal.
int RecoveryCmdRunner::removeFromExtension(int id) {
  LOG_INFO(kComponent, "IOController remove device");
  if (IOController::getInstance().removeDevice(id) < 0) {
    LOG_ERROR(kComponent, "IOController remove device failed");
    return -1;
  }
  clearDevice();
  return 0;
}

void RecoveryCmdRunner::clearDevice() {
  m_device = nullptr;
  m_container_disk.clear();
  m_kext_disk.clear();
  m_image_disk.clear();
}

// Releases the disks, marks the device dummy, then tries the removal up to kRemoveTries times, 1 s
// apart. With 3, that is three tries and two pauses. After the last refusal the id goes to
// m_kept_devices for removeKeptDevices. The fields are cleared anyway, so a second call reports
// the device as already removed.
int RecoveryCmdRunner::removeDevice() {
  if (m_device == nullptr) {
    LOG_INFO(kComponent, "Device already remove");
    return 0;
  }
  m_device->cacheStatDump();
  // Through the image's executor, so that the image's abort still stops them.
  releaseDisks(m_cmd_runner.getExecutor(), "Unmount disk before remove device");
  const int id = m_device->getDeviceId();
  LOG_INFO(kComponent, "Set device dummy");
  IOController::getInstance().setDeviceDummy(id);
  for (int attempt = 1;; ++attempt) {
    if (removeFromExtension(id) == 0) return 0;
    if (attempt == kRemoveTries) break;
    pause(1000);
  }
  // Its disks are released already; only the extension's record is left.
  LOG_ERROR(kComponent, "Virtual disk %d stays in the extension, it is removed later", id);
  m_kept_devices.push_back(id);
  clearDevice();
  return -1;
}

// Tries each kept id once. Ids refused again stay for the next call; removed ones drop out of the
// list.
void RecoveryCmdRunner::removeKeptDevices() {
  std::vector<int> still;
  for (int id : m_kept_devices) {
    LOG_INFO(kComponent, "Remove virtual disk %d kept after an earlier image", id);
    if (IOController::getInstance().removeDevice(id) < 0) {
      LOG_ERROR(kComponent, "IOController remove device failed");
      still.push_back(id);
    }
  }
  m_kept_devices.swap(still);
}

// Waits 1 s, marks the device dummy, then releases the disks through a fresh executor. The release
// is skipped when bootVolumeGroup is true and the service itself is aborting. It then makes one
// removal attempt, with no retry and nothing added to m_kept_devices.
int RecoveryCmdRunner::abortDevice(bool bootVolumeGroup) {
  if (m_device == nullptr) {
    LOG_INFO(kComponent, "Device already remove");
    return 0;
  }
  const int id = m_device->getDeviceId();
  m_device->cacheStatDump();
  LOG_INFO(kComponent, "Start abort device, sleep 1 sec before set dummy");
  pause(1000);
  LOG_INFO(kComponent, "Set device dummy");
  IOController::getInstance().setDeviceDummy(id);
  if (!(bootVolumeGroup && RecoveryDataManager::getInstance()->isServiceAbort()))
    releaseDisks(freshExecutor(), "Unmount disk before abort device");
  return removeFromExtension(id);
}

void RecoveryCmdRunner::removeQuorTempVolumeIfExist() {
  // Only the volume this image created: a name says nothing about whose a
  // volume is (earlier images' targets may carry the same one).
  if (m_temp_volume.empty()) return;
  // On a failed delete the name and the ticket stay, so the ledger still lists the volume for a
  // later start.
  if (teardownRunner(freshExecutor())->deleteAPFSVolume(m_temp_volume) < 0) {
    LOG_ERROR(kComponent, "Delete temp volume '%s' failed", m_temp_volume.c_str());
    return;
  }
  LOG_INFO(kComponent, "Deleted temp volume '%s'", m_temp_volume.c_str());
  VolumeLedger::forget(m_temp_ticket);
  m_temp_volume.clear();
  m_temp_ticket = 0;
}

// Mounts each listed volume except those with the recovery, VM and preboot roles. For each mount
// path it then deletes the .Spotlight-V100 folder and turns indexing off. Every failure is only
// warned about, so the result is 0.
int RecoveryCmdRunner::disableSourceVolumeSpotlight(const SourceVolumeMap& map) {
  std::vector<std::string> mountPaths;
  for (const auto& entry : map) {
    const SourceVolumeInfo& volume = entry.second;
    if (volume.role == kRoleRecovery || volume.role == kRoleVM || volume.role == kRolePreboot) continue;
    std::string mountPath;
    if (m_cmd_runner.getMountPathAndMount(volume.identifier, mountPath) < 0) {
      LOG_WARN(kComponent, "Cannot get mount path of '%s', stop disable spotlight", volume.identifier.c_str());
      continue;
    }
    mountPaths.push_back(mountPath);
  }
  for (const std::string& mountPath : mountPaths) {
    // Quoting keeps a mount path that contains spaces as one word in the rm command.
    const std::string index = quoteShellWord(mountPath + "/.Spotlight-V100");
    if (m_cmd_runner.getExecutor()->executeCmd("rm -rf " + index, 1, 0, true, true).code != 0) {
      LOG_WARN(kComponent, "Remove spotlight index file failed on path '%s'", mountPath.c_str());
    }
    if (m_cmd_runner.disableSpotlightIndexing(mountPath) < 0) {
      LOG_WARN(kComponent, "Disable spotlight failed on path '%s'", mountPath.c_str());
    }
  }
  return 0;
}
