/*
 * Runs one image restore at a time on an image thread started by `restoreImage` through
 * `std::async`, and tracks per-volume progress for the job's thread. `go` checks the image name,
 * clears the last failure and calls `runImage`, which walks from the virtual disk to the presented
 * disk, then to the APFS container, then either to asr or to the Migration Assistant hand-over,
 * and ends with the disk's removal. The first step that fails is kept through `fail`, and a failed
 * image is torn down in `go`, with that time added to `m_teardown_ms`. `raiseAbort`, the
 * executor's abort flag and the current asr runner's abort flag together stop a running image;
 * `waitRestoreImage` and the destructor raise all three, then wait on `m_future`.
 */
#include "threads/recovery-cmd-runner.h"

#include <unistd.h>

#include <chrono>
#include <exception>
#include <thread>
#include <utility>

#include "base/socket-message-mask.h"
#include "log/log.h"
#include "mac-utils/command-utils/container-checks.h"
#include "mac-utils/kext/device.h"
#include "mac-utils/kext/iocontroller.h"
#include "paths/paths.h"
#include "runner/phase-timer.h"
#include "utils/jwt/agent-records.h"

namespace {

using Recovery::PhaseTimer;

const char* const kComponent = "recovery_worker";

// Both `init`, when filing runners, and `currentAsrRunner`, when looking them up, go through this
// key, so images whose names give the same key share one runner.
std::string imageKeyOf(const std::string& imageName) { return parseMacUuidAndSequence(imageName).first; }

}  // namespace

const char* const RecoveryCmdRunner::kTempVolumeName = "Quor_corvessa_temp_volume";
const char* const RecoveryCmdRunner::kMigrationAssistantPath =
    "/System/Applications/Utilities/Migration Assistant.app/Contents/MacOS/Migration Assistant";
const char* const RecoveryCmdRunner::kMigrationDaemonPath =
    "/System/Library/PrivateFrameworks/SystemMigration.framework/Resources/systemmigrationd";

// Empty factory and pause: teardown runners get new Executors, and the image's waits are real and
// cut short by the abort.
RecoveryCmdRunner::RecoveryCmdRunner() : RecoveryCmdRunner(std::make_shared<Executor>(), {}, {}) {}

// `m_cmd_runner` is declared before `m_pause`, so it copies `pause` before `pause` is moved into
// `m_pause`. With an empty `pause`, the lambda calls `pauseUnlessAborted`, which reads `m_pause`
// only when it runs, after construction.
RecoveryCmdRunner::RecoveryCmdRunner(std::shared_ptr<Executor> executor, ExecutorFactory freshExecutor,
                                     PauseFunction pause)
    : m_cmd_runner(executor ? std::move(executor) : std::make_shared<Executor>(),
                   pause ? pause : CmdRunner::PauseFunction([this](unsigned int ms) { pauseUnlessAborted(ms); }), {}),
      m_fresh_executor(std::move(freshExecutor)),
      m_pause(std::move(pause)) {
  // An executor passed in may still carry a raised abort flag from earlier use; this clears it.
  m_cmd_runner.getExecutor()->setAbort(false);
}

RecoveryCmdRunner::~RecoveryCmdRunner() {
  // An owner that forgot waitRestoreImage must not leave the image thread
  // running on a destroyed runner.
  if (m_future.valid()) {
    raiseAbort();
    // The flag is raised first so any `pauseUnlessAborted` wait returns, and then the commands'
    // own abort flags are set.
    m_cmd_runner.getExecutor()->setAbort(true);
    if (ASRCmdRunner* runner = currentAsrRunner()) runner->setAbort(true);
    m_future.wait();
  }
}

std::shared_ptr<Executor> RecoveryCmdRunner::freshExecutor() const {
  // With no factory, each teardown runner gets a new Executor whose abort flag was never raised.
  return m_fresh_executor ? m_fresh_executor() : std::make_shared<Executor>();
}

void RecoveryCmdRunner::pause(unsigned int milliseconds) const {
  // An injected pause is used as is, so tests control time; otherwise the wait is a real sleep
  // that the abort does not shorten.
  if (m_pause) {
    m_pause(milliseconds);
  } else {
    usleep(milliseconds * 1000);
  }
}

// An injected pause takes over here too, and it ignores `m_abort`. The real wait returns at once
// when `m_abort` is already set, and the predicate is checked again after any spurious wakeup.
void RecoveryCmdRunner::pauseUnlessAborted(unsigned int milliseconds) {
  if (m_pause) {
    m_pause(milliseconds);
    return;
  }
  std::unique_lock<std::mutex> lock(m_wake_mutex);
  m_wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_abort.load(); });
}

void RecoveryCmdRunner::raiseAbort() {
  {
    // The flag is set under `m_wake_mutex`, so a waiter between its predicate check and its sleep
    // cannot miss the notify.
    std::lock_guard<std::mutex> lock(m_wake_mutex);
    m_abort = true;
  }
  m_wake.notify_all();
}

int RecoveryCmdRunner::init(const MappingInfo& plan) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto addGroup = [this](const APFSVolumeGroup& group) {
    // `operator[]` assignment replaces a runner already filed under the same key, while `emplace`
    // keeps the first record for a repeated uuid. For example, two groups that share a key and a
    // volume uuid leave the second group's runner and the first group's record.
    m_asr_runners[imageKeyOf(group.image_name)] = std::make_unique<ASRCmdRunner>(group);
    for (const APFSVolume& volume : group.apfs_volumes) m_volume_progress.emplace(volume.uuid, VolumeData(volume));
  };
  for (const auto& entry : plan.asr_vgs) addGroup(entry.first);
  for (const auto& entry : plan.asr_volumes) {
    const APFSVolume& volume = entry.first;
    m_asr_runners[imageKeyOf(volume.image_name)] = std::make_unique<ASRCmdRunner>(volume);
    m_volume_progress.emplace(volume.uuid, VolumeData(volume));
  }
  // The system volume group gets a runner and records only when the plan restores the system.
  if (plan.restore_system) addGroup(plan.system_vg);

  LOG_INFO(kComponent, "Init IOController");
  // The runners and records above stay even when the controller fails to open.
  if (IOController::getInstance().init(Paths::getInstance()->getWorkingSpacePath(), true) < 0) {
    LOG_ERROR(kComponent, "Init IOController unsuccessfully");
    return -1;
  }
  return 0;
}

int RecoveryCmdRunner::close() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Kept devices are removed before the controller is closed.
  removeKeptDevices();
  LOG_INFO(kComponent, "Close IOController");
  if (IOController::getInstance().close() < 0) {
    LOG_ERROR(kComponent, "Close IOController unsuccessfully");
    return -1;
  }
  return 0;
}

void RecoveryCmdRunner::setContext(std::shared_ptr<RecoveryContext> context) { m_context = std::move(context); }

ASRCmdRunner* RecoveryCmdRunner::currentAsrRunner() {
  if (!m_context) return nullptr;
  // Returns null when there is no context or when the image's key was never filed by `init`.
  auto found = m_asr_runners.find(imageKeyOf(m_context->getImageName()));
  return found == m_asr_runners.end() ? nullptr : found->second.get();
}

void RecoveryCmdRunner::restoreImage() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_context) {
    LOG_ERROR(kComponent, "No image to restore");
    return;
  }
  const std::string imageName = m_context->getImageName();
  const uint64_t containerSize = m_context->getSourceContainerSize();
  // Every volume of a group carries the group's bytes: the first one's are
  // the image's.
  const std::pair<bool, Json::Value> toRestore = m_context->getToBeRestoreVolume();
  // For a group, the first volume's uuid picks the bytes; for a single volume, its own uuid does.
  // An unknown uuid gives 0.
  Json::Value first = toRestore.second;
  if (toRestore.first && first.isObject() && first["apfs_volumes"].isArray() && !first["apfs_volumes"].empty())
    first = first["apfs_volumes"][0];
  const auto bytes = first.isObject() && first["uuid"].isString() ? m_need_transfer.find(first["uuid"].asString())
                                                                  : m_need_transfer.end();
  m_image_bytes = bytes == m_need_transfer.end() ? 0 : bytes->second;
  // These resets must come before the thread starts, so that `go` sees cleared abort flags and a
  // zero teardown time.
  m_teardown_ms = 0;
  m_abort = false;
  m_cmd_runner.getExecutor()->setAbort(false);
  if (ASRCmdRunner* runner = currentAsrRunner()) runner->setAbort(false);
  // The name and size are captured by copy, while `this` is shared. The destructor waits on
  // `m_future`, so the thread cannot outlive the runner.
  m_future = std::async(std::launch::async, [this, imageName, containerSize] { return go(imageName, containerSize); });
}

void RecoveryCmdRunner::waitRestoreImage() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The flags are raised even when the image has already ended, so a later `getRestoreStatus` that
  // finds -1 reports it as aborted.
  raiseAbort();
  m_cmd_runner.getExecutor()->setAbort(true);
  if (ASRCmdRunner* runner = currentAsrRunner()) runner->setAbort(true);
  if (!m_future.valid()) return;
  // Each wait ends as soon as the image thread does; the line says the job
  // is still waiting, once a second.
  while (m_future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    LOG_INFO(kComponent, "Wait for recovery cmd runner finish");
    m_future.wait_for(std::chrono::milliseconds(1000));
  }
}

void RecoveryCmdRunner::waitImageEnd(unsigned int milliseconds) {
  std::unique_lock<std::mutex> lock(m_mutex);
  // This waits while holding `m_mutex`. With no future, the lock is released before sleeping so
  // that other calls are not held up for the full wait.
  if (m_future.valid()) {
    m_future.wait_for(std::chrono::milliseconds(milliseconds));
    return;
  }
  lock.unlock();
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int RecoveryCmdRunner::getRestoreStatus() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_future.valid()) {
    LOG_WARN(kComponent, "Future is invalid");
    return 0;
  }
  if (m_future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return 0;
  // `get()` leaves the future invalid, so each result is answered once and later calls warn and
  // return 0. For example, -1 after an abort gives 1, -1 otherwise gives 3, and 0 gives 2.
  if (m_future.get() < 0) {
    if (m_abort) {
      LOG_INFO(kComponent, "Future result is PipelineResult::RES_ABORT");
      return 1;
    }
    LOG_ERROR(kComponent, "Future result is PipelineResult::RES_ERROR");
    return 3;
  }
  LOG_INFO(kComponent, "Future result is PipelineResult::RES_DONE");
  return 2;
}

Json::Value RecoveryCmdRunner::getRestoreProgress() {
  bool raised = false;
  for (auto& entry : m_asr_runners) {
    try {
      // The call comes before `||` so that each runner is updated even after an earlier one has
      // set `raised`.
      raised = entry.second->updateUploadProgress(m_volume_progress) || raised;
    } catch (const std::out_of_range&) {
      // init made a record for every volume a runner follows; a runner that
      // names another one only loses its update.
      LOG_ERROR(kComponent, "Progress of image '%s' names an unknown volume", entry.first.c_str());
    }
  }
  Json::Value document(Json::objectValue);
  document["platform"] = "macOS";
  document["individual_progress"] = Json::Value(Json::arrayValue);
  Json::UInt64 totalBytes = 0;
  double sum = 0;
  unsigned count = 0;
  for (const auto& entry : m_volume_progress) {
    Json::Value item = entry.second.toJson();
    // Defaults to 0 so that every entry carries the key, even for a volume whose size was never
    // set.
    item["need_transferd"] = Json::UInt64(0);
    auto bytes = m_need_transfer.find(entry.first);
    if (bytes != m_need_transfer.end()) {
      item["need_transferd"] = Json::UInt64(bytes->second);
      totalBytes += bytes->second;
    }
    document["individual_progress"].append(item);
    ++count;
    sum += entry.second.progress;
  }
  // An average over the records, each counted once. For example, volumes at 100, 50 and 0 give 50;
  // a later average of 40 leaves 50, because only a higher value replaces `m_total_progress`.
  const double average = count > 0 ? sum / count : 0.0;
  if (average > m_total_progress) m_total_progress = average;
  document["total_progress"] = m_total_progress;
  document["total_need_transferd"] = totalBytes;
  // Logged only when some runner reported an update, so quiet polls add no log lines.
  if (raised) LOG_INFO(kComponent, "Restore Progress: %s", Recovery::maskedCompact(document).c_str());
  return document;
}

void RecoveryCmdRunner::setImageProgressAsComplete(const APFSVolumeGroup& group) {
  for (const APFSVolume& volume : group.apfs_volumes) setImageProgressAsComplete(volume);
}

void RecoveryCmdRunner::setImageProgressAsComplete(const APFSVolume& volume) {
  auto found = m_volume_progress.find(volume.uuid);
  // A volume that `init` did not record is ignored.
  if (found != m_volume_progress.end()) found->second.progress = 100;
}

void RecoveryCmdRunner::setImageNeedTransferSize(const APFSVolumeGroup& group, uint64_t bytes) {
  for (const APFSVolume& volume : group.apfs_volumes) setImageNeedTransferSize(volume, bytes);
}

void RecoveryCmdRunner::setImageNeedTransferSize(const APFSVolume& volume, uint64_t bytes) {
  // Unlike the progress records, this map takes any uuid, and `getRestoreProgress` counts only
  // those that have a record.
  m_need_transfer[volume.uuid] = bytes;
}

int RecoveryCmdRunner::addDevice(const std::string& imageName, uint64_t containerSize) {
  const uint64_t templateSize = containerSizeToTemplateSize(containerSize);
  LOG_INFO(kComponent, "Add device, container size: %llu, disk size: %llu", (unsigned long long)containerSize,
           (unsigned long long)templateSize);
  // `m_device` is kept for the disk lookup in `runImage` and for the teardowns, and it stays null
  // after a failed add.
  m_device = IOController::getInstance().addDevice(imageName, templateSize, true);
  if (m_device == nullptr) {
    LOG_ERROR(kComponent, "Add device failed");
    return -1;
  }
  return 0;
}

bool RecoveryCmdRunner::abortedNow() {
  if (!m_abort) return false;
  LOG_INFO(kComponent, "restore is aborted");
  // Because `fail` keeps only the first step, an earlier failure outranks this abort.
  fail(kStepAborted);
  return true;
}

void RecoveryCmdRunner::fail(ImageStep step, ASRResultCode asrCode) {
  std::lock_guard<std::mutex> lock(m_failure_mutex);
  // The first failure is the cause; what follows it is its consequence.
  if (m_failure.step != kStepNone) return;
  m_failure.step = step;
  m_failure.asrCode = asrCode;
}

RecoveryCmdRunner::ImageFailure RecoveryCmdRunner::lastImageFailure() const {
  std::lock_guard<std::mutex> lock(m_failure_mutex);
  return m_failure;
}

int RecoveryCmdRunner::go(const std::string& imageName, uint64_t containerSize) {
  // Reset first, so `imageRestored` speaks for this image only.
  m_image_restored = false;
  LOG_INFO(kComponent, "Restore image '%s' '%llu', ", imageName.c_str(), (unsigned long long)containerSize);
  // A name without '_' or ".img" returns before any device exists, so no teardown runs.
  if (imageName.find('_') == std::string::npos || imageName.find(".img") == std::string::npos) {
    LOG_ERROR(kComponent, "Image name '%s' format wrong, stop restore...", imageName.c_str());
    return -1;
  }
  if (!isPlanImageName(imageName)) {
    LOG_ERROR(kComponent, "Image name '%s' refused: not an image file name", imageName.c_str());
    return -1;
  }
  const std::string key = imageKeyOf(imageName);
  const size_t split = key.find('_');
  // For example, the key "A_B" logs container "A" and post "B"; a key without '_' logs the whole
  // key for both.
  LOG_INFO(kComponent, "Image uuid '%s' container uuid '%s' post uuid '%s'", key.c_str(),
           key.substr(0, split).c_str(), split == std::string::npos ? key.c_str() : key.substr(split + 1).c_str());

  {
    std::lock_guard<std::mutex> lock(m_failure_mutex);
    m_failure = ImageFailure();
  }
  // Cleared so that the failure teardown deletes only a temporary volume this image created.
  m_temp_volume.clear();
  m_temp_ticket = 0;
  // Stays false when an exception comes before it is set, so the teardown then treats the image as
  // not a boot group.
  bool bootVolumeGroup = false;
  int result = -1;
  try {
    const std::pair<bool, Json::Value> volume = m_context->getToBeRestoreVolume();
    APFSVolumeGroup group;
    group.fromJson(volume.second);
    // Only a group entry (`first` true) flagged as the boot group takes the Migration path.
    bootVolumeGroup = volume.first && group.is_boot_volume_group;
    result = runImage(imageName, containerSize, bootVolumeGroup);
  } catch (const std::exception& error) {
    // The virtual disk and a temporary volume may exist by now: an escaping
    // exception would skip their removal and end the job on the future.
    LOG_ERROR(kComponent, "Restore image '%s' stopped by an exception: %s", imageName.c_str(), error.what());
    result = -1;
  }
  if (result != 0) {
    // This records `kStepOther` only when no step has recorded its failure yet.
    fail(kStepOther);
    const auto start = std::chrono::steady_clock::now();
    abortDevice(bootVolumeGroup);
    // The boot group's path runs no asr step, so no temporary volume is deleted for it.
    if (!bootVolumeGroup) removeQuorTempVolumeIfExist();
    m_teardown_ms += PhaseTimer::millisecondsSince(start);
  }
  return result;
}

int RecoveryCmdRunner::runImage(const std::string& imageName, uint64_t containerSize, bool bootVolumeGroup) {
  const bool apfsOnly = m_context->isAPFSOnly();
  LOG_INFO(kComponent, "Start process image '%s'", imageName.c_str());
  // The abort is checked between steps, so a raised flag stops the image before its next command.
  if (abortedNow()) return -1;
  // Disks kept from earlier images are retried before a new one is added.
  removeKeptDevices();
  PhaseTimer virtualDisk(PhaseTimer::Image, imageName, "virtual-disk");
  if (addDevice(imageName, containerSize) < 0) {
    LOG_ERROR(kComponent, "Function addDevice with kext failed, stop backup");
    fail(kStepVirtualDisk);
    return -1;
  }
  LOG_INFO(kComponent, "Add device successfully, device media name: %s, device id %d",
           m_device->getMediaName().c_str(), m_device->getDeviceId());
  if (abortedNow()) return -1;

  const std::string mediaName = "QuorDisk " + m_device->getMediaName() + " Media";
  std::string hfsVolume;
  // `m_kext_disk` is set here, and the teardowns use it even when a later step fails.
  if (m_cmd_runner.getDiskNameFromMediaName(mediaName, m_kext_disk, hfsVolume) < 0) {
    LOG_ERROR(kComponent, "Get disk name from media name '%s' failed, stop restoring", mediaName.c_str());
    fail(kStepPresentedDisk);
    return -1;
  }
  // An APFS-only image is itself the image disk. Otherwise the presented HFS volume is mounted,
  // and its "quor_img" file is attached to obtain the image disk.
  if (apfsOnly) {
    LOG_INFO(kComponent, "kext container '%s'", m_kext_disk.c_str());
    LOG_INFO(kComponent, "This is APFS only image, we don't have to mount twice to get another disk identifier");
    m_image_disk = m_kext_disk;
  } else {
    LOG_INFO(kComponent, "Kext container '%s', hfs volume '%s'", m_kext_disk.c_str(), hfsVolume.c_str());
    if (hfsVolume.empty()) {
      LOG_ERROR(kComponent, "Cannot get hfs_volume, restore stoping");
      fail(kStepPresentedDisk);
      return -1;
    }
    if (abortedNow()) return -1;
    std::string mountPath;
    if (m_cmd_runner.getMountPathAndMount(hfsVolume, mountPath) < 0) {
      LOG_ERROR(kComponent, "Default jhfs+ cannot be mount '%s', restore stoping", hfsVolume.c_str());
      fail(kStepPresentedDisk);
      return -1;
    }
    if (abortedNow()) return -1;
    const std::string imagePath = mountPath + "/" + "quor_img";
    if (m_cmd_runner.hdiutilAttachAndGetDiskName(imagePath, m_image_disk, false) < 0) {
      LOG_ERROR(kComponent, "Cannot attach image or get diskName, media_path '%s', disk_name '%s'",
                imagePath.c_str(), m_image_disk.c_str());
      fail(kStepPresentedDisk);
      return -1;
    }
  }
  if (abortedNow()) return -1;
  if (m_cmd_runner.getContainerDiskName(m_image_disk, m_container_disk) < 0) {
    LOG_ERROR(kComponent, "Get '%s' apfs container disk failed", m_image_disk.c_str());
    fail(kStepContainer);
    return -1;
  }
  // The virtual-disk phase spans from the add to the container lookup.
  virtualDisk.finish();

  if (bootVolumeGroup) {
    if (handOverToMigration() < 0) return -1;
  } else {
    if (abortedNow()) return -1;
    SourceVolumeMap sources;
    PhaseTimer sourceVolumes(PhaseTimer::Image, imageName, "source-volumes");
    if (getSourceDiskVolumeInfo(sources) < 0) {
      LOG_ERROR(kComponent, "Failed to get source disk info with hdiutil disk '%s', container disk '%s'",
                m_image_disk.c_str(), m_container_disk.c_str());
      fail(kStepSourceVolumes);
      return -1;
    }
    sourceVolumes.finish();
    // The whole step: the target volume, asr, and the restored target's mount.
    PhaseTimer asrStep(PhaseTimer::Image, imageName, "asr");
    asrStep.setBytes(m_image_bytes);
    // No step is recorded here, so `go` records `kStepOther` unless the asr step recorded its own
    // first.
    if (asr(sources) < 0) {
      LOG_ERROR(kComponent, "Source '%s' restore to '%s' failed",
                Recovery::maskedStyled(m_context->getToBeRestoreVolume().second).c_str(),
                m_context->getTargetContainerIdentifier().c_str());
      return -1;
    }
  }
  // The image is restored: a virtual disk the extension keeps is retried
  // later, and is no reason to call the restore failed or to touch its target.
  const auto start = std::chrono::steady_clock::now();
  // A failed removal is only logged; the device stays on the retry list and the image still
  // returns 0.
  if (removeDevice() < 0) LOG_ERROR(kComponent, "Error occurred while remove device");
  m_teardown_ms += PhaseTimer::millisecondsSince(start);
  return 0;
}

int RecoveryCmdRunner::handOverToMigration() {
  if (abortedNow()) return -1;
  PhaseTimer sourceVolumes(PhaseTimer::Image, m_context->getImageName(), "source-volumes");
  if (mountSourceContainerVolumes() < 0) {
    LOG_ERROR(kComponent, "Failed to mount source volumes with hdiutil disk '%s', container disk '%s'",
              m_image_disk.c_str(), m_container_disk.c_str());
    fail(kStepSourceVolumes);
    return -1;
  }
  sourceVolumes.finish();
  // A false return means the user never reached Migration Assistant, and it is recorded as an
  // abort.
  if (!waitUIReadyMigrate()) {
    LOG_INFO(kComponent, "backup is canceled");
    fail(kStepAborted);
    return -1;
  }
  // This one-second wait ends early once the image is aborted.
  pauseUnlessAborted(1000);
  const int result = monitorMigrationAssistant();
  // Any negative result of the monitor is recorded as a Migration failure, unless an earlier
  // failure was kept first.
  if (result < 0) fail(kStepMigration);
  return result;
}
