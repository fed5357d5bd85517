#include "service-handlers/get-status-handler.h"

#include "recovery-data-manager.h"
#include "service-handlers/restore-outcome.h"

int GetStatusHandler::handle(const Json::Value&, Json::Value& response) {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  response = state->getRestoreProgress();
  const Json::Value result = state->getRestoreResult();
  // A progress document that is no object cannot carry the outcome beside it.
  if (!response.isObject() && !response.isNull()) return 0;
  Recovery::copyRestoreOutcome(result, response);
  return 0;
}
