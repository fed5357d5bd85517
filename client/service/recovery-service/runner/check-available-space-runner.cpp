/*
 * Watches the free space of the container that holds "/" while the restore job names it as the
 * current image's target. run() resolves that container once. Then, every 10 s, it copies the
 * target under the mutex and checks only when the target matches. migrationAssistantStarted()
 * copies the stored system container into the target. Called before run() has stored it, it sets
 * an empty target, which is never checked.
 */
#include "runner/check-available-space-runner.h"

#include <functional>
#include <thread>

#include "base/client-error.h"
#include "log/log.h"
#include "mac-utils/command-utils/container-checks.h"
#include "recovery-data-manager.h"

namespace {

const char* const kComponent = "default_component";
constexpr int kCheckPeriodSeconds = 10;

}  // namespace

CheckAvailableSpaceRunner::CheckAvailableSpaceRunner(int id) : Runner(id) {}

void CheckAvailableSpaceRunner::setTargetContainer(const std::string& id) {
  std::lock_guard<std::mutex> lock(mutex_);
  targetContainer_ = id;
}

std::string CheckAvailableSpaceRunner::getTargetContainer() {
  std::lock_guard<std::mutex> lock(mutex_);
  return targetContainer_;
}

void CheckAvailableSpaceRunner::migrationAssistantStarted() {
  std::lock_guard<std::mutex> lock(mutex_);
  targetContainer_ = systemContainer_;
}

void CheckAvailableSpaceRunner::run() {
  LOG_INFO(kComponent, "CheckAvailableSpaceRunner (%d)(%llu): start to run", getRunnerId(),
           static_cast<unsigned long long>(std::hash<std::thread::id>()(std::this_thread::get_id())));
  std::string system;
  // Without the container the runner has nothing to watch. It asks the restore to cancel with an
  // internal-error result instead of letting it run unchecked.
  if (getSystemContainerIdentifier(system) < 0) {
    LOG_ERROR(kComponent, "failed to get '/' container disk");
    Json::Value result(Json::objectValue);
    Recovery::setErrorCode(result, Recovery::InternalError);
    result["restore_status"] = "error";
    RecoveryDataManager* state = RecoveryDataManager::getInstance();
    // The result is set before the cancel flag, so a reader of the flag already finds the error.
    state->setRestoreResult(result);
    state->setRecoveryCancel(true);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Stored under the lock because migrationAssistantStarted() reads it from the job's thread.
    systemContainer_ = system;
  }
  while (isRunning()) {
    // Copied under the lock on each pass, so the job thread can switch targets between passes
    // without the check holding the mutex.
    const std::string target = getTargetContainer();
    // The verdict is only logged (low, full or unreadable alike): the restore
    // writes through asr, whose failure on a full disk ends the image itself.
    if (!target.empty() && target == system) doFreeSpaceCheck(target, FreeSpaceMarks());
    sleepFor(kCheckPeriodSeconds);
  }
  LOG_INFO(kComponent, "CheckAvailableSpaceRunner stop to run");
}
