// The restore job: sign-in, stream and registration, the background runners,
// the deletions and the images one by one, then the teardown and the final
// report. Runs on the restore worker's thread.
#include <exception>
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
#include "log/log.h"
#include "paths/paths-impl.h"
#include "paths/paths.h"
#include "recovery-data-manager.h"
#include "runner/cancel-notify-runner.h"
#include "runner/check-available-space-runner.h"
#include "runner/progress-update-runner.h"
#include "system-log.h"
#include "threads/recovery-cmd-runner.h"
#include "threads/recovery-worker.h"
#include "threads/restore-progress.h"

namespace {

const char* const kComponent = "default_component";
constexpr int kLockWaitMs = 1000;

RecoveryWorker::StageHook& stageHook() {
  static RecoveryWorker::StageHook hook;
  return hook;
}

void reach(const char* stage) {
  if (stageHook()) stageHook()(stage);
}

void recordFailure(Recovery::ClientError code) {
  Json::Value result(Json::objectValue);
  Recovery::setErrorCode(result, code);
  result["restore_status"] = "error";
  RecoveryDataManager::getInstance()->setRestoreResult(result);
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
};

void RecoveryWorker::setStageHook(StageHook hook) { stageHook() = std::move(hook); }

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
  reach("stream");
  if (globalStreamSetup(job.error) < 0) {
    LOG_ERROR(kComponent, "Setup stream failed, finish restoring task");
    recordFailure(job.error);
    logSwitch(job.error);
    return;
  }
  job.streamUp = true;
  reach("register");
  if (registerImageRestore(job.error) < 0) {
    LOG_ERROR(kComponent, "Register restoring task failed");
    const Recovery::ClientError failure = job.error;
    recordFailure(failure);
    logSwitch(job.error);
    GlobalStream::getInstance()->teardown();
    return;
  }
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
    recordFailure(Recovery::GeneralError);
    return;
  }

  LOG_INFO(kComponent, "Initialize recovery command runner");
  job.runner = std::make_unique<RecoveryCmdRunner>();
  if (!job.lock->isLocked()) {
    LOG_ERROR(kComponent, "Acquire lock failed with path '%s'", lockPath.c_str());
    recordFailure(Recovery::KextInUse);
    return;
  }
  if (job.runner->init(job.plan) < 0) {
    LOG_ERROR(kComponent, "Failed to initialize recovery command runner");
    recordFailure(Recovery::GeneralError);
    return;
  }
  Recovery::ClientError sizeError = Recovery::Success;
  initImageNeedTransferdSize(job.plan, job.runner, sizeError);
  if (sizeError != Recovery::Success) {
    LOG_ERROR(kComponent, "Init image need transferd size failed");
    recordFailure(sizeError);
  }
  state->setRestoreProgress(RestoreProgressDecorator()(job.runner->getRestoreProgress(), job.plan));
  if (deleteUserSelectedVolume(job.plan) < 0) return;
  reach("images");
  restoreImages(job);
}

namespace {

// Fills the context for one data image; false (logged, marked complete) when
// its container is not in the plan.
template <typename Entry>
bool prepareImage(const Entry& entry, const TargetInfo& target, bool group, const MappingInfo& plan,
                  RecoveryContext& context, RecoveryCmdRunner& runner) {
  const std::string container = containerIdOfImage(entry.image_name);
  const auto size = plan.container_size_map.find(container);
  if (container.empty() || size == plan.container_size_map.end()) {
    LOG_ERROR(kComponent, "Container UUID '%s' doesn't present", container.c_str());
    runner.setImageProgressAsComplete(entry);
    return false;
  }
  context.setImageName(entry.image_name);
  context.setToBeRestoreVolume(std::make_pair(group, entry.toJson()));
  context.setSourceContainerSize(size->second);
  context.setTargetContainerIdentifier(target.container_identifier);
  context.setReplacedVolumeInfo(std::make_pair(target.replace, target.replace_info.volume_identifier));
  context.setRestoreImageType(plan.apfs_only);
  LOG_INFO(kComponent, "Restoration spec: %s", context.str().c_str());
  return true;
}

}  // namespace

bool RecoveryWorker::restoreDataImage(RestoreJob& job, bool group, const std::string& uuid,
                                      const std::string& targetContainer) {
  job.space.runner->setTargetContainer(targetContainer);
  const int result = runKextWithPipeline(job.context, job.runner);
  job.space.runner->setTargetContainer("");
  const char* kind = group ? "volume group" : "volume";
  if (result == 1) {
    LOG_WARN(kComponent, "Service abort, cancel or error on %s '%s', stopping to restore", kind, uuid.c_str());
    updateRestoreVolumeStatus(job.context, job.context->getStatus() == "error" ? "error" : "cancel");
    return false;
  }
  if (result == 3) {
    if (group) {
      LOG_ERROR(kComponent, "Volume group '%s' restore failure", uuid.c_str());
    } else {
      LOG_ERROR(kComponent, "Volume '%s' restore failure", uuid.c_str());
    }
    updateRestoreVolumeStatus(job.context, "error");
    return false;
  }
  updateRestoreVolumeStatus(job.context, "complete");
  return true;
}

// Each image marked complete is merged into the kept progress at once: the
// image loop merges only every 5 s, so the last image's final share would
// otherwise never reach "get_status" or the final report.
void RecoveryWorker::restoreImages(RestoreJob& job) {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  const MappingInfo& plan = job.plan;
  for (const auto& entry : plan.asr_vgs) {
    if (!prepareImage(entry.first, entry.second, true, plan, *job.context, *job.runner)) {
      mergeRestoreProgress(job.runner->getRestoreProgress());
      continue;
    }
    if (!restoreDataImage(job, true, entry.first.uuid, entry.second.container_identifier)) return;
    job.runner->setImageProgressAsComplete(entry.first);
    mergeRestoreProgress(job.runner->getRestoreProgress());
  }
  for (const auto& entry : plan.asr_volumes) {
    if (!prepareImage(entry.first, entry.second, false, plan, *job.context, *job.runner)) {
      mergeRestoreProgress(job.runner->getRestoreProgress());
      continue;
    }
    if (!restoreDataImage(job, false, entry.first.uuid, entry.second.container_identifier)) return;
    job.runner->setImageProgressAsComplete(entry.first);
    mergeRestoreProgress(job.runner->getRestoreProgress());
  }
  if (!plan.restore_system) return;

  if (!plan.asr_vgs.empty() || !plan.asr_volumes.empty() || !plan.remove_vgs.empty() ||
      !plan.remove_volumes.empty()) {
    const Json::Value result = outputRestoreStatus();
    state->setRestoreResult(result);
    LOG_INFO(kComponent, "Data volume (ASR) restoration result: %s", result["restore_status"].asCString());
  }
  const APFSVolumeGroup& system = plan.system_vg;
  const std::string container = containerIdOfImage(system.image_name);
  const auto size = plan.container_size_map.find(container);
  if (container.empty() || size == plan.container_size_map.end()) {
    LOG_ERROR(kComponent, "Container UUID '%s' doesn't present", container.c_str());
    recordFailure(Recovery::GeneralError);
    return;
  }
  job.context->setImageName(system.image_name);
  job.context->setToBeRestoreVolume(std::make_pair(true, system.toJson()));
  job.context->setSourceContainerSize(size->second);
  job.context->setTargetContainerIdentifier("");
  job.context->setReplacedVolumeInfo(std::make_pair(true, std::string()));
  job.context->setRestoreImageType(plan.apfs_only);
  LOG_INFO(kComponent, "Restoration spec: %s", job.context->str().c_str());
  job.space.runner->migrationAssistantStarted();
  const int result = runKextWithPipeline(job.context, job.runner);
  LOG_INFO(kComponent, "Migration assistant finished, pipeline result: %d", result);
  if (result == 1 && !state->isServiceAbort()) {
    LOG_WARN(kComponent, "Service abort, cancel or error on volume '%s', stopping to restore", system.uuid.c_str());
    updateRestoreVolumeStatus(job.context, job.context->getStatus() == "error" ? "error" : "cancel");
  } else if (result == 3) {
    LOG_ERROR(kComponent, "System volume group '%s' restore failure", system.uuid.c_str());
    updateRestoreVolumeStatus(job.context, "error");
  } else {
    job.runner->setImageProgressAsComplete(system);
    mergeRestoreProgress(job.runner->getRestoreProgress());
    updateRestoreVolumeStatus(job.context, "complete");
  }
}

void RecoveryWorker::teardown(RestoreJob& job) {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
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

  const Json::Value result = outputRestoreStatus();
  const std::string status = result["restore_status"].asString();
  LOG_INFO(kComponent, "Final restoration result: %s", status.c_str());
  if (deregisterImageRestore(status) < 0) LOG_ERROR(kComponent, "Deregister restoring task failed");
  GlobalStream::getInstance()->teardown();
  Recovery::ClientError error = Recovery::Success;
  if (logSwitch(error) < 0) Recovery::syslogError("Nimbra Backup Recovery initialized logger failed");
  state->setRestoreResult(result);
}
