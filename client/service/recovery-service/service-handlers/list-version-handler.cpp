/*
 * Validates a version-list request and copies its filters into the request body. It restricts both
 * body and parameters to completed and partial versions, asks for snapshot information and APFS
 * versions only, and forwards the console's answer. A missing device maps to DeviceNotFound; other
 * failures go through currentServerFailure.
 */
#include "service-handlers/list-version-handler.h"

#include "base/client-error.h"
#include "base/socket-message-mask.h"
#include "log/log.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "recovery-data-manager.h"
#include "service-handlers/server-failure.h"

namespace {

const char* const COMPONENT = "recovery_service_handler";
const int TRIES = 10;
const int COMPLETED = 3;
const int PARTIAL = 5;

// Sets the error code on the reply as it stands.
int refuse(const Json::Value& request, Json::Value& response) {
  LOG_ERROR(COMPONENT, "Require parameter device_id/workload_uid/workload_namespace, %s",
            Recovery::maskedCompact(request).c_str());
  Recovery::setErrorCode(response, Recovery::GeneralError);
  return -1;
}

}  // namespace

int ListVersionHandler::handle(const Json::Value& request, Json::Value& response) {
  if (!request.isObject()) return refuse(request, response);
  for (const char* key : {"workload_uid", "workload_namespace", "language"})
    if (!request.isMember(key) || !request[key].isString()) return refuse(request, response);
  // Other kinds are refused because the appends below need "status" to be an array or null.
  if (request.isMember("status") && !request["status"].isArray() && !request["status"].isNull())
    return refuse(request, response);

  Json::Value body(Json::objectValue);
  for (const char* key : {"device_id", "status", "offset", "length", "sort_by", "sort_by_asc"})
    if (request.isMember(key)) body[key] = request[key];
  body["with_snapshot_info"] = true;
  body["with_mac_apfs_only"] = true;
  // The statuses are appended after the copy, so a request with "status":[1] sends [1,3,5], and an
  // absent or null one sends [3,5].
  body["status"].append(COMPLETED);
  body["status"].append(PARTIAL);

  Json::Value params(Json::objectValue);
  params["workload_uid"] = request["workload_uid"];
  params["workload_namespace"] = request["workload_namespace"];
  params["ssl_allow_untrust"] = RecoveryDataManager::getInstance()->getAllowUntrust();
  params["version_status"].append(COMPLETED);
  params["version_status"].append(PARTIAL);
  params["language"] = request["language"];
  try {
    Json::Value answer;
    Nimbra::sendRetry<Nimbra::API::ListWorkloadVersion>(params, body, answer, TRIES);
    response = answer;
    return 0;
  } catch (const Nimbra::Http::NotFound&) {
    LOG_ERROR(COMPONENT, "device not found");
    response = Json::Value();
    Recovery::setErrorCode(response, Recovery::DeviceNotFound);
  } catch (...) {
    response = Json::Value();
    Recovery::setErrorCode(response, Recovery::currentServerFailure());
  }
  return -1;
}
