// The restore job: sign-in, stream and registration, the background runners,
// the deletions and the images one by one, then the teardown and the final
// report. Runs on the restore worker's thread.
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "base/client-error.h"
#include "context/recovery-context.h"
#include "cross-utils/lock/file-lock.h"
#include "cross-utils/lock/lock-guard.h"
#include "disk-layout/mapping-info.h"
#include "global-stream.h"
#include "helper/stream-helper.h"
#include "log/log.h"
#include "paths/paths-impl.h"
#include "paths/paths.h"
#include "platform/mac/volume-info/volume-info-manager.h"
#include "recovery-data-manager.h"
#include "runner/cancel-notify-runner.h"
#include "runner/check-available-space-runner.h"
#include "runner/phase-timer.h"
#include "runner/progress-update-runner.h"
#include "system-log.h"
#include "threads/recovery-cmd-runner.h"
#include "threads/recovery-worker.h"
#include "threads/restore-plan-check.h"
#include "threads/restore-progress.h"

namespace {

using Recovery::PhaseTimer;

const char* const kComponent = "default_component";
constexpr int kLockWaitMs = 1000;

RecoveryWorker::StageHook& stageHook() {
  static RecoveryWorker::StageHook hook;
  return hook;
}

void reach(const char* stage) {
  if (stageHook()) stageHook()(stage);
}

RecoveryWorker::ImageRun& imageRun() {
  static RecoveryWorker::ImageRun run;
  return run;
}

Json::Value failureResult(Recovery::ClientError code) {
  Json::Value result(Json::objectValue);
  Recovery::setErrorCode(result, code);
  result["restore_status"] = "error";
  return result;
}

void recordFailure(Recovery::ClientError code) {
  RecoveryDataManager::getInstance()->setRestoreResult(failureResult(code));
}

// A failure while the images are restored: the first failure recorded, or a
// cancel, keeps saying why the restore ended.
void recordImageFailure(Recovery::ClientError code) {
  RecoveryDataManager::getInstance()->setRestoreFailure(failureResult(code));
}

// True when the job itself stopped the image: a failed stage, a cancel or the
// service's stop. An image runner that ended on its own (the Migration
// Assistant hand-over does once the user's migration is over) has no such cause.
bool stoppedByTheJob(RecoveryContext& context) {
  const std::string status = context.getStatus();
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  return status == "error" || status == "cancel" || state->isRecoveryCancel() || state->isServiceAbort();
}

int readLocalLayout(DiskLayout& layout) {
  VolumeInfoManager manager;
  return manager.initialize(layout);
}

// Reads the image's used-block map through the shared stream: the check that
// the backup server holds it, the bytes it must transfer and, kept, the map
// its prefetch starts from.
int probeImage(const std::string& imageName, uint64_t templateSize, UsedBlockMap& map, Recovery::ClientError& error) {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  if (state->isRecoveryCancel() || state->isServiceAbort()) {
    error = Recovery::Canceled;
    return -1;
  }
  const std::shared_ptr<Helper::Stream> stream = GlobalStream::getInstance()->get();
  const std::string path = state->getImagePrefix() + "/" + imageName;
  if (!stream || Helper::readUsedBlockMap(templateSize, path, stream, map, error) < 0) {
    LOG_ERROR(kComponent, "Get img used bitmap failed: %s\n", path.c_str());
    return -1;
  }
  LOG_INFO(kComponent, "Used-block map of '%s': %llu data bytes, kept in %llu bytes (%s)", path.c_str(),
           static_cast<unsigned long long>(map.dataBytes()), static_cast<unsigned long long>(map.memoryBytes()),
           map.isBitmap() ? "bitmap" : "range list");
  return 0;
}

// A runner and the thread that runs it.
template <typename R>
struct Background {
  std::unique_ptr<R> runner;
  std::thread thread;

  void start(int id) {
    runner = std::make_unique<R>(id);
    thread = std::thread(&R::run, runner.get());
  }
  void stop() {
    if (runner) runner->stop();
  }
  void join() {
    if (thread.joinable()) thread.join();
  }
};

}  // namespace

// Everything one job holds; released when restore() returns.
struct RecoveryWorker::RestoreJob {
  Recovery::ClientError error = Recovery::Success;
  std::unique_ptr<zadedodidiz::lock::FileLock> lockFile;
  std::unique_ptr<zadedodidiz::lock::LockGuard> lock;
  bool streamUp = false;
  bool registered = false;  // from here on every path ends in the teardown
  Background<CancelNotifyRunner> cancel;
  Background<ProgressUpdateRunner> progress;
  Background<CheckAvailableSpaceRunner> space;
  std::shared_ptr<RecoveryContext> context;
  MappingInfo plan;
  std::unique_ptr<RecoveryCmdRunner> runner;
  // The used-block maps the plan check read, by image name.
  std::map<std::string, std::shared_ptr<const UsedBlockMap>> usedBlocks;
  // From the job's start; its line goes out at the end of the teardown.
  PhaseTimer total = PhaseTimer::job("total");
};

void RecoveryWorker::setStageHook(StageHook hook) { stageHook() = std::move(hook); }

void RecoveryWorker::setImageRun(ImageRun run) { imageRun() = std::move(run); }

void RecoveryWorker::restore() {
  RestoreJob job;
  try {
    runJob(job);
  } catch (const std::exception& e) {
    // Whatever escapes a step must not end the service: the restore fails
    // with a general failure and still releases everything it holds.
    LOG_ERROR(kComponent, "Restore job stopped by an unexpected exception: %s", e.what());
    recordFailure(Recovery::GeneralError);
  } catch (...) {
    LOG_ERROR(kComponent, "Restore job stopped by an unexpected exception");
    recordFailure(Recovery::GeneralError);
  }
  if (!job.registered) {
    // Failed between the stream's set-up and the registration: the stream
    // goes, as on the registration's own failure path.
    if (job.streamUp) GlobalStream::getInstance()->teardown();
    return;
  }
  try {
    teardown(job);
  } catch (const std::exception& e) {
    LOG_ERROR(kComponent, "Restore teardown failed: %s", e.what());
  } catch (...) {
    LOG_ERROR(kComponent, "Restore teardown failed");
  }
}

void RecoveryWorker::runJob(RestoreJob& job) {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  const std::string lockPath = Paths::getInstance()->getExtendedPath(PathsImpl::kBackupLockFile);
  job.lockFile = std::make_unique<zadedodidiz::lock::FileLock>(lockPath);
  job.lock = std::make_unique<zadedodidiz::lock::LockGuard>(*job.lockFile, kLockWaitMs);

  PhaseTimer signIn = PhaseTimer::job("sign-in");
  if (logSwitch(job.error) < 0) {
    Recovery::syslogError("Nimbra Backup Recovery initialized logger failed");
    recordFailure(job.error);
    return;
  }
  reach("sign-in");
  if (authBackupServer(job.error) < 0) {
    Recovery::syslogError("Nimbra Backup Recovery auth backup server failed");
    recordFailure(job.error);
    return;
  }
  signIn.finish();
  reach("stream");
  PhaseTimer stream = PhaseTimer::job("stream");
  if (globalStreamSetup(job.error) < 0) {
    LOG_ERROR(kComponent, "Setup stream failed, finish restoring task");
    recordFailure(job.error);
    logSwitch(job.error);
    return;
  }
  stream.finish();
  job.streamUp = true;
  reach("register");
  PhaseTimer registration = PhaseTimer::job("register");
  if (registerImageRestore(job.error) < 0) {
    LOG_ERROR(kComponent, "Register restoring task failed");
    const Recovery::ClientError failure = job.error;
    recordFailure(failure);
    logSwitch(job.error);
    GlobalStream::getInstance()->teardown();
    return;
  }
  registration.finish();
  job.registered = true;

  reach("runners");
  job.cancel.start(1);
  job.progress.start(2);
  job.space.start(3);

  reach("plan");
  job.context = std::make_shared<RecoveryContext>();
  job.context->setImagePrefix(state->getImagePrefix());
  // A plan read only in part must not drive deletions or restores.
  if (job.plan.fromJson(state->getVolumeMappingInfo()) < 0) {
    LOG_ERROR(kComponent, "Restore plan is malformed, nothing is restored");
    recordFailure(Recovery::InvalidRestorePlan);
    return;
  }

  LOG_INFO(kComponent, "Initialize recovery command runner");
  job.runner = std::make_unique<RecoveryCmdRunner>();
  if (!job.lock->isLocked()) {
    LOG_ERROR(kComponent, "Acquire lock failed with path '%s'", lockPath.c_str());
    recordFailure(Recovery::KextInUse);
    return;
  }
  if (!checkPlan(job)) return;
  state->setRestoreProgress(RestoreProgressDecorator()(job.runner->getRestoreProgress(), job.plan));
  {
    PhaseTimer deletions = PhaseTimer::job("deletions");
    if (deleteUserSelectedVolume(job.plan) < 0) {
      recordFailure(Recovery::VolumeDeleteFailed);
      return;
    }
  }
  reach("images");
  PhaseTimer images = PhaseTimer::job("images");
  restoreImages(job);
}

bool RecoveryWorker::checkPlan(RestoreJob& job) {
  // Before the first command that changes a disk (the deletions, the prefetch
  // volume, a virtual disk, asr): a plan that names what this Mac or the backup
  // does not have is refused whole, and nothing of it is done.
  RestorePlanCheck check(readLocalLayout, probeImage);
  PhaseTimer phase = PhaseTimer::job("plan-check");
  const Recovery::ClientError verdict = check.check(job.plan);
  phase.finish();
  if (verdict == Recovery::Canceled) {
    LOG_INFO(kComponent, "Restore stopped while its plan was checked");
    return false;  // the cancel's own result stands
  }
  if (verdict != Recovery::Success) {
    LOG_ERROR(kComponent, "Restore plan refused, nothing is restored");
    recordFailure(verdict);
    return false;
  }
  if (job.runner->init(job.plan) < 0) {
    LOG_ERROR(kComponent, "Failed to initialize recovery command runner");
    recordFailure(Recovery::GeneralError);
    return false;
  }
  for (const auto& entry : job.plan.asr_vgs)
    job.runner->setImageNeedTransferSize(entry.first, check.usedBytesOf(entry.first.image_name));
  for (const auto& entry : job.plan.asr_volumes)
    job.runner->setImageNeedTransferSize(entry.first, check.usedBytesOf(entry.first.image_name));
  // Each image's restore starts from the map read here, not from another read.
  auto keep = [&](const std::string& image) { job.usedBlocks[image] = check.usedBlockMapOf(image); };
  for (const auto& entry : job.plan.asr_vgs) keep(entry.first.image_name);
  for (const auto& entry : job.plan.asr_volumes) keep(entry.first.image_name);
  if (job.plan.restore_system) keep(job.plan.system_vg.image_name);
  return true;
}

namespace {

// Fills the context for one image; false (logged, the failure recorded) when
// its container is not in the plan, which the plan's check has refused.
bool prepareImage(const std::string& imageName, const Json::Value& entry, bool group, const TargetInfo& target,
                  const MappingInfo& plan, RecoveryContext& context) {
  const std::string container = containerIdOfImage(imageName);
  const auto size = plan.container_size_map.find(container);
  if (container.empty() || size == plan.container_size_map.end()) {
    LOG_ERROR(kComponent, "Container UUID '%s' doesn't present", container.c_str());
    recordImageFailure(Recovery::InvalidRestorePlan);
    return false;
  }
  context.setImageName(imageName);
  context.setToBeRestoreVolume(std::make_pair(group, entry));
  context.setSourceContainerSize(size->second);
  context.setTargetContainerIdentifier(target.container_identifier);
  context.setReplacedVolumeInfo(std::make_pair(target.replace, target.replace_info.volume_identifier));
  context.setRestoreImageType(plan.apfs_only);
  LOG_INFO(kComponent, "Restoration spec: %s", context.str().c_str());
  return true;
}

int runImage(const std::shared_ptr<RecoveryContext>& context, const std::unique_ptr<RecoveryCmdRunner>& runner,
             const std::map<std::string, std::shared_ptr<const UsedBlockMap>>& usedBlocks) {
  if (imageRun()) return imageRun()(context, runner);
  RecoveryWorker::ImagePipelineSeams seams;
  const auto found = usedBlocks.find(context->getImageName());
  if (found != usedBlocks.end()) seams.usedBlocks = found->second;
  return RecoveryWorker::runKextWithPipeline(context, runner, seams);
}

}  // namespace

bool RecoveryWorker::restoreDataImage(RestoreJob& job, bool group, const std::string& uuid,
                                      const std::string& targetContainer) {
  job.space.runner->setTargetContainer(targetContainer);
  const int result = runImage(job.context, job.runner, job.usedBlocks);
  job.space.runner->setTargetContainer("");
  const char* kind = group ? "volume group" : "volume";
  if (result == 1) {
    LOG_WARN(kComponent, "Service abort, cancel or error on %s '%s', stopping to restore", kind, uuid.c_str());
    updateRestoreVolumeStatus(job.context, job.context->getStatus() == "error" ? "error" : "cancel");
    return false;
  }
  // Only the image runner's "done" says the image's data was written.
  if (result != 2) {
    if (group) {
      LOG_ERROR(kComponent, "Volume group '%s' restore failure (%d)", uuid.c_str(), result);
    } else {
      LOG_ERROR(kComponent, "Volume '%s' restore failure (%d)", uuid.c_str(), result);
    }
    updateRestoreVolumeStatus(job.context, "error");
    recordImageFailure(Recovery::ImageRestoreFailed);
    return false;
  }
  updateRestoreVolumeStatus(job.context, "complete");
  return true;
}

// Each image marked complete is merged into the kept progress at once: the
// image loop merges only every 5 s, so the last image's final share would
// otherwise never reach "get_status" or the final report.
void RecoveryWorker::restoreImages(RestoreJob& job) {
  const MappingInfo& plan = job.plan;
  for (const auto& entry : plan.asr_vgs) {
    if (!prepareImage(entry.first.image_name, entry.first.toJson(), true, entry.second, plan, *job.context)) return;
    if (!restoreDataImage(job, true, entry.first.uuid, entry.second.container_identifier)) return;
    job.runner->setImageProgressAsComplete(entry.first);
    mergeRestoreProgress(job.runner->getRestoreProgress());
  }
  for (const auto& entry : plan.asr_volumes) {
    if (!prepareImage(entry.first.image_name, entry.first.toJson(), false, entry.second, plan, *job.context)) return;
    if (!restoreDataImage(job, false, entry.first.uuid, entry.second.container_identifier)) return;
    job.runner->setImageProgressAsComplete(entry.first);
    mergeRestoreProgress(job.runner->getRestoreProgress());
  }
  if (plan.restore_system) restoreSystemGroup(job);
}

void RecoveryWorker::restoreSystemGroup(RestoreJob& job) {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  const MappingInfo& plan = job.plan;
  // While the group is served, "get_status" shows the data volumes' result,
  // which takes the wizard on to Migration Assistant. It stays the restore's
  // once the hand-over has ended on its own; after a failed or stopped group
  // the outcome is derived again, with the group.
  const Json::Value before = state->getRestoreResult();
  Json::Value shown;
  if (!plan.asr_vgs.empty() || !plan.asr_volumes.empty() || !plan.remove_vgs.empty() ||
      !plan.remove_volumes.empty()) {
    shown = outputRestoreStatus();
    state->setRestoreResult(shown);
    LOG_INFO(kComponent, "Data volume (ASR) restoration result: %s", shown["restore_status"].asCString());
  }
  const APFSVolumeGroup& system = plan.system_vg;
  if (!prepareImage(system.image_name, system.toJson(), true, TargetInfo(), plan, *job.context)) return;
  job.context->setReplacedVolumeInfo(std::make_pair(true, std::string()));
  job.space.runner->migrationAssistantStarted();
  const int result = runImage(job.context, job.runner, job.usedBlocks);
  LOG_INFO(kComponent, "Migration assistant finished, pipeline result: %d", result);
  bool endedOnItsOwn = false;
  if (result == 3) {
    LOG_ERROR(kComponent, "System volume group '%s' restore failure", system.uuid.c_str());
    updateRestoreVolumeStatus(job.context, "error");
    recordImageFailure(Recovery::ImageRestoreFailed);
  } else if (result == 1 && stoppedByTheJob(*job.context)) {
    // A failed stage, a cancel or the service's stop: the group was not
    // restored, whatever the data volumes came to.
    LOG_WARN(kComponent, "Service abort, cancel or error on volume '%s', stopping to restore", system.uuid.c_str());
    updateRestoreVolumeStatus(job.context, job.context->getStatus() == "error" ? "error" : "cancel");
  } else if (result == 1) {
    // Migration Assistant and its daemon have ended. The service cannot tell
    // a finished migration from one the user quit on its first screen, so the
    // group ends "cancel".
    LOG_INFO(kComponent, "Migration assistant hand-over of volume group '%s' ended, last status is cancel",
             system.uuid.c_str());
    updateRestoreVolumeStatus(job.context, "cancel");
    endedOnItsOwn = true;
  } else {
    job.runner->setImageProgressAsComplete(system);
    mergeRestoreProgress(job.runner->getRestoreProgress());
    updateRestoreVolumeStatus(job.context, "complete");
  }
  if (!endedOnItsOwn && !shown.isNull() && state->getRestoreResult() == shown) state->setRestoreResult(before);
}

void RecoveryWorker::teardown(RestoreJob& job) {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  PhaseTimer phase = PhaseTimer::job("teardown");
  if (job.runner) job.runner->close();
  // Pending server calls of the runners return at once while the flag is up;
  // it stays up over the progress runner too, whose report may hang as well,
  // and is down again before the final report.
  state->setCurlAbort(true);
  job.cancel.stop();
  job.space.stop();
  job.cancel.join();
  job.space.join();
  job.progress.stop();
  job.progress.join();
  state->setCurlAbort(false);
  phase.finish();

  PhaseTimer report = PhaseTimer::job("final-report");
  Json::Value result = outputRestoreStatus();
  const Json::Value& failure = static_cast<const Json::Value&>(result)["error"];
  const bool coded = failure.isObject() && failure["code"].isUInt64();
  std::string status = result["restore_status"].asString();
  if (status.empty()) {
    // Nothing was restored, deleted, failed or cancelled: the plan gave the
    // job nothing to do. Without an outcome "get_status" would show the
    // restore running for ever, and the server would hear of a finished one.
    LOG_WARN(kComponent, "Restore ended with nothing restored or deleted");
    status = "error";
    result["restore_status"] = status;
    if (!coded) Recovery::setErrorCode(result, Recovery::InvalidRestorePlan);
    state->setRestoreResult(result);
  } else if (status == "error" && !coded) {
    // Every failure records its code; one that did not still fails with a
    // code, in "get_status" and in the final report alike.
    LOG_WARN(kComponent, "Restore failed without a recorded reason");
    Recovery::setErrorCode(result, Recovery::GeneralError);
    state->setRestoreResult(result);
  }
  LOG_INFO(kComponent, "Final restoration result: %s", status.c_str());
  if (deregisterImageRestore(status) < 0) LOG_ERROR(kComponent, "Deregister restoring task failed");
  report.finish();
  GlobalStream::getInstance()->teardown();
  // Before the logs switch, so that the restore's own log holds every line.
  job.total.finish();
  Recovery::ClientError error = Recovery::Success;
  if (logSwitch(error) < 0) Recovery::syslogError("Nimbra Backup Recovery initialized logger failed");
  state->setRestoreResult(result);
}
