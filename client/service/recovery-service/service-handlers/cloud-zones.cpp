/*
 * Walks the zone list for the two cloud actions, pointing the API service at each zone before
 * sending and collecting what each zone answered.
 */
#include "service-handlers/cloud-zones.h"

#include <string>
#include <vector>

#include "base/client-error.h"
#include "cache/kv-service.h"
#include "log/log.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "protocol/api-service/server-urls.h"
#include "protocol/exception/nimbra-authentication-exception.h"
#include "service-handlers/server-failure.h"

namespace {

const char* const COMPONENT = "recovery_service_handler";
const int TRIES = 10;

// Null, or an object or array with no members; a string or a number counts as an answer.
bool isEmpty(const Json::Value& value) { return value.isNull() || ((value.isObject() || value.isArray()) && value.empty()); }

}  // namespace

int GetSiteInfoHandler::handle(const Json::Value&, Json::Value& response) {
  // Stored before any zone is asked; if the store fails, no zone is asked and the reply is the
  // general error.
  if (Cache::KVService::getInstance()->set(Cache::KVService::KEY_NATIVE_LOGIN, "1") < 0) {
    LOG_ERROR(COMPONENT, "Failed ot set native login config");
    response = Json::Value(Json::objectValue);
    Recovery::setErrorCode(response, Recovery::GeneralError);
    return -1;
  }
  Nimbra::APIService& api = Nimbra::APIService::getInstance();
  Json::Value regions(Json::arrayValue);
  // Every zone answering empty is no success either: the zones cannot be reached.
  Recovery::ClientError last = Recovery::ConnectionError;
  for (const std::string& zone : Nimbra::REGION_LIST) {
    Json::Value answer;
    api.updateZone(zone);
    try {
      Nimbra::sendRetry<Nimbra::API::GetSiteInfo>(Json::Value(), answer, TRIES);
    } catch (const Nimbra::Authentication::RoleInvalid& e) {
      // Not a row of this action's table: the general one.
      LOG_ERROR(COMPONENT, "Exception name: %s, what: %s", e.getExceptionName().c_str(), e.what());
      last = Recovery::GeneralError;
    } catch (...) {
      // Called inside the catch, so it maps the exception in flight; a later failing zone
      // overwrites an earlier zone's code.
      last = Recovery::currentServerFailure();
    }
    if (!isEmpty(answer)) regions.append(answer);
  }
  if (!regions.empty()) {
    response = Json::Value(Json::objectValue);
    response["regions"] = regions;
    return 0;
  }
  response = Json::Value(Json::objectValue);
  Recovery::setErrorCode(response, last);
  return -1;
}

int RestoreInfoHandler::handle(const Json::Value&, Json::Value& response) {
  Nimbra::APIService& api = Nimbra::APIService::getInstance();
  std::vector<std::string> found;
  // Kept over the whole walk: one refusing zone selects the role error when no zone answered at
  // all.
  bool roleRefused = false;
  for (const std::string& zone : Nimbra::REGION_LIST) {
    api.updateZone(zone);
    try {
      Json::Value answer;
      Nimbra::sendRetry<Nimbra::API::GetRestoreInfo>(Json::Value(), answer, TRIES);
      found.push_back(zone);
    } catch (const Nimbra::Authentication::RoleInvalid&) {
      roleRefused = true;
    } catch (const Nimbra::Authentication::Exception&) {
    } catch (const quorvex::exception::Exception& e) {
      LOG_ERROR(COMPONENT, "Exception name: %s, what: %s", e.getExceptionName().c_str(), e.what());
    } catch (const std::exception& e) {
      LOG_ERROR(COMPONENT, "Exception what: %s", e.what());
    }
  }
  // The reply is reset to null first; the error code, when there is one, is written into it, and
  // the result stays 0 either way.
  response = Json::Value();
  if (found.empty()) {
    Recovery::setErrorCode(response, roleRefused ? Recovery::RoleInvalid : Recovery::ConnectionError);
    return 0;
  }
  // The loop left the service on the list's last zone, so it is moved back to the first zone that
  // answered.
  api.updateZone(found.front());
  return 0;
}
