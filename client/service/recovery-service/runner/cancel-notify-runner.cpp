/*
 * Long-polls the notification endpoint for one subject, built once from the running task id and
 * the first resource id. A poll that returns normally stores a cancel result and raises the cancel
 * flag, then acknowledges the notification. A timeout just polls again. Any other failure backs
 * off with a growing, jittered wait. The loop checks only isRunning(), so only the owner's stop()
 * ends it.
 */
#include "runner/cancel-notify-runner.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "base/client-error.h"
#include "log/log.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "protocol/exception/nimbra-http-exception.h"
#include "protocol/notify/notify.h"
#include "quorvex/exception.h"
#include "recovery-data-manager.h"

namespace {

const char* const kComponent = "default_component";
constexpr int kMaxBackoffSeconds = 300;

unsigned long long threadNumber() {
  // A hash of the thread id, used only to tell threads apart in the log.
  return static_cast<unsigned long long>(std::hash<std::thread::id>()(std::this_thread::get_id()));
}

}  // namespace

CancelNotifyRunner::CancelNotifyRunner(int id) : Runner(id) {}

// The result is stored before the flag is raised, so whoever sees the flag finds the cancel result
// already in place.
void CancelNotifyRunner::notifyCallback() {
  Json::Value result(Json::objectValue);
  Recovery::setErrorCode(result, Recovery::AbortFromServer);
  result["restore_status"] = "cancel";
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  state->setRestoreResult(result);
  state->setRecoveryCancel(true);
}

void CancelNotifyRunner::run() {
  LOG_INFO(kComponent, "CancelNotifyRunner (%d)(%llu): start to run", getRunnerId(), threadNumber());
  Nimbra::APIService& api = Nimbra::APIService::getInstance();
  LOG_INFO(kComponent, "Start cancel notify runner at: %s", api.getBaseUrl().c_str());

  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  const Notify::RoleRecovery role{std::get<0>(state->getRestoreTaskIds()), state->getNimbraResourceIds().first};
  Json::Value body(Json::objectValue);
  body["subject"] = Notify::getSubject(role);

  int failures = 0;
  while (isRunning()) {
    try {
      Json::Value reply;
      api.send<Nimbra::API::NotifySubscribe>(Json::Value(), body, reply);
      // A poll that returns normally carries a notification for the subject.
      notifyCallback();
      Json::Value ack;
      api.send<Nimbra::API::NotifyDone>(body, ack);
      // Only a complete notify-and-acknowledge resets the backoff.
      failures = 0;
    } catch (const Nimbra::Http::RequestTimeout&) {
      failures = 0;  // the poll ended without a notification
    } catch (const quorvex::exception::Exception& e) {
      // failures is the count before this one, so the line is logged at the sixth, eleventh, and
      // so on, consecutive failure.
      if (failures > 0 && failures % 5 == 0) LOG_ERROR(kComponent, "Failed to connect to server: [%s]", e.what());
      // The first failure waits 5–7 s and the second 10–12 s. From the 60th failure on (failures
      // 59: 300 + 0..2), the 300 s cap holds.
      const int wait = std::min(5 * failures + 5 + (std::rand() % 3), kMaxBackoffSeconds);
      if (backoffWait_) {
        backoffWait_(wait);
      } else {
        sleepFor(wait);
      }
      ++failures;
    }
  }
  LOG_INFO(kComponent, "CancelNotifyRunner stop to run");
}
