#include "service-handlers/start-migrate-asst-handler.h"

#include "recovery-data-manager.h"
#include "service-handlers/restore-outcome.h"

int StartMigrateAsstHandler::handle(const Json::Value&, Json::Value& response) {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  response = Json::Value(Json::objectValue);
  Recovery::copyRestoreOutcome(state->getRestoreResult(), response);
  const bool ready = state->isMigrateMountReady();
  // The job takes it from here that the wizard has reached Migration Assistant.
  if (ready) state->setMigrateUIReady(true);
  response["ready"] = ready;
  return 0;
}
