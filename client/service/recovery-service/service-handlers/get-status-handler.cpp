#include "service-handlers/get-status-handler.h"

#include "recovery-data-manager.h"
#include "service-handlers/restore-outcome.h"
#include "threads/recovery-worker.h"

namespace {

// True for a result that reports how the restore ended badly.
bool failedOrCancelled(const Json::Value& result) {
  if (!result.isObject()) return false;
  const Json::Value& status = result["restore_status"];
  return status.isString() && (status.asString() == "error" || status.asString() == "cancel");
}

}  // namespace

int GetStatusHandler::handle(const Json::Value&, Json::Value& response) {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  response = state->getRestoreProgress();
  const Json::Value result = state->getRestoreResult();
  // A progress document that is no object cannot carry the outcome beside it.
  if (!response.isObject() && !response.isNull()) return 0;
  // A failure or cancel becomes the outcome only once the job has ended: until
  // then it still removes what it made, stops its runners and reports to the
  // server, and the wizard would take the restore for over.
  if (failedOrCancelled(result) && RecoveryWorker::getInstance()->isBusy()) return 0;
  Recovery::copyRestoreOutcome(result, response);
  return 0;
}
