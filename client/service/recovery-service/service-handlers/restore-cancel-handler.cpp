#include "service-handlers/restore-cancel-handler.h"

#include "base/client-error.h"
#include "recovery-data-manager.h"

int RestoreCancelHandler::handle(const Json::Value&, Json::Value& response) {
  Json::Value result(Json::objectValue);
  Recovery::setErrorCode(result, Recovery::Canceled);
  result["restore_status"] = "cancel";
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  state->setRestoreResult(result);
  // The job and its runners see the flag at their next poll; nothing waits here.
  state->setRecoveryCancel(true);
  response = Json::Value();
  return 0;
}
