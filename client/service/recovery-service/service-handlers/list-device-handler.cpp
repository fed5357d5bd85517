/*
 * Forwards the console's device list for the Mac platform unchanged, or the server failure code.
 */
#include "service-handlers/list-device-handler.h"

#include "base/client-error.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "recovery-data-manager.h"
#include "service-handlers/server-failure.h"

namespace {
const int TRIES = 10;
const int PLATFORM_MAC = 3;
}  // namespace

int ListDeviceHandler::handle(const Json::Value&, Json::Value& response) {
  Json::Value params(Json::objectValue);
  params["platform_type"] = PLATFORM_MAC;
  params["ssl_allow_untrust"] = RecoveryDataManager::getInstance()->getAllowUntrust();
  try {
    Json::Value answer;
    Nimbra::sendRetry<Nimbra::API::ListDeviceWorkload>(params, Json::Value(), answer, TRIES);
    // The answer reaches the reply only after the call returns, so a failed call leaves no partial
    // answer in it.
    response = answer;
    return 0;
  } catch (...) {
    response = Json::Value();
    Recovery::setErrorCode(response, Recovery::currentServerFailure());
    return -1;
  }
}
