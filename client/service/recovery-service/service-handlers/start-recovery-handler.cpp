#include "service-handlers/start-recovery-handler.h"

#include <cstdlib>
#include <string>
#include <tuple>

#include "base/client-error.h"
#include "base/socket-message-mask.h"
#include "disk-layout/mapping-info.h"
#include "log/log.h"
#include "recovery-data-manager.h"
#include "service-handlers/server-urls.h"
#include "threads/recovery-worker.h"

namespace {

const char* const COMPONENT = "recovery_service_handler";

// How each key of the request must read; a null value reads as 0 or the
// empty text, as the JSON library converts it.
enum class Kind { UNSIGNED, TEXT, INT32, ANY };

struct Key {
  const char* name;
  bool required;
  Kind kind;
};

// Required first, in the order they are tested; the last two are optional.
const Key kKeys[] = {
    {"main_account_id", true, Kind::UNSIGNED}, {"device_id", true, Kind::UNSIGNED},
    {"version_uuid", true, Kind::TEXT},        {"mapping_info", true, Kind::ANY},
    {"image_prefix", true, Kind::TEXT},        {"encrypt_password", true, Kind::TEXT},
    {"restore_type", true, Kind::INT32},       {"workload_uid", true, Kind::ANY},
    {"namespace", true, Kind::TEXT},           {"connectionId", true, Kind::TEXT},
    {"device_uuid", false, Kind::TEXT},        {"device_resource_uuid", false, Kind::TEXT},
};

bool readable(const Json::Value& value, Kind kind) {
  if (value.isNull()) return true;
  switch (kind) {
    case Kind::UNSIGNED:
      return value.isIntegral() && value.isUInt64();
    case Kind::TEXT:
      return value.isString();
    case Kind::INT32:
      return value.isIntegral() && value.isInt();
    case Kind::ANY:
      return true;
  }
  return false;
}

// True when every required key is present and every key present reads as the
// restore job needs it. A value of the wrong kind ("device_id":"x", a negative
// id, an object where text belongs) is refused like a missing key, so that
// nothing half-read is stored.
bool validRequest(const Json::Value& request) {
  if (!request.isObject()) return false;
  for (const Key& key : kKeys) {
    if (!request.isMember(key.name)) {
      if (key.required) return false;
      continue;
    }
    if (!readable(request[key.name], key.kind)) return false;
  }
  return true;
}

// Why "mapping_info" cannot be a restore plan, or null when it can be one.
// The plan's reader skips a list of another kind and reads a null entry as an
// empty one, so such a plan, like one with nothing in it, would run as a
// restore that does nothing and never reports an outcome.
const char* planRefusal(const Json::Value& mapping) {
  if (!mapping.isObject()) return "is not an object";
  for (const char* key : {"asr_vgs", "asr_volumes", "remove_vgs", "remove_volumes"}) {
    if (!mapping.isMember(key)) continue;
    const Json::Value& entries = mapping[key];
    if (!entries.isArray()) return "has a list that is not an array";
    for (const Json::Value& entry : entries)
      if (!entry.isObject()) return "has a list entry that is not an object";
  }
  if (mapping.isMember("container_size_map") && !mapping["container_size_map"].isObject())
    return "has a container size map that is not an object";
  MappingInfo plan;
  if (plan.fromJson(mapping) != 0) return "has a member of the wrong kind";
  if (plan.asr_vgs.empty() && plan.asr_volumes.empty() && !plan.restore_system && plan.remove_vgs.empty() &&
      plan.remove_volumes.empty())
    return "has nothing to restore";
  return nullptr;
}

int refuse(Json::Value& response) {
  response = Json::Value();
  Recovery::setErrorCode(response, Recovery::GeneralError);
  return -1;
}

}  // namespace

int StartRecoveryHandler::handle(const Json::Value& request, Json::Value& response) {
  if (!validRequest(request)) {
    LOG_ERROR(COMPONENT, "argument invalid: %s", Recovery::maskedCompact(request).c_str());
    return refuse(response);
  }
  if (const char* why = planRefusal(request["mapping_info"])) {
    LOG_ERROR(COMPONENT, "argument invalid, \"mapping_info\" %s: %s", why, Recovery::maskedCompact(request).c_str());
    return refuse(response);
  }
  RecoveryWorker* worker = RecoveryWorker::getInstance();
  // A second start would reset the state under the running job's feet; the
  // wizard starts one restore at a time.
  if (worker->isBusy()) {
    LOG_ERROR(COMPONENT, "A restore is already queued or running, refuse to start another");
    return refuse(response);
  }

  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  state->resetRestoreData();
  state->setRestoreTaskIds(RecoveryDataManager::RestoreTaskIds(
      request["main_account_id"].asUInt64(), request["device_id"].asUInt64(), request["version_uuid"].asString()));
  state->setEncryptionPassword(request["encrypt_password"].asString());
  state->setDeviceUuid(request.get("device_uuid", "").asString());
  // The backup server's restore token is asked for this workload. The wizard
  // names it only by "workload_uid"; without it the token names no workload.
  std::string workload = request.get("device_resource_uuid", "").asString();
  if (workload.empty() && request["workload_uid"].isString()) workload = request["workload_uid"].asString();
  state->setDeviceResourceUuid(workload);
  state->setNameSpaceId(request["namespace"].asString());
  state->setConnectionId(request["connectionId"].asString());

  Recovery::exportServerUrls();

  const Json::Value mapping = request["mapping_info"];
  const std::string imagePrefix = request["image_prefix"].asString();
  const int32_t restoreType = request["restore_type"].asInt();
  state->setVolumeMappingInfo(mapping);
  state->setImagePrefix(imagePrefix);
  state->setRestoreType(restoreType);

  worker->addJob([worker] { worker->restore(); });
  response = Json::Value();
  return 0;
}
