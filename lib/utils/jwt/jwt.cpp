/*
 * Turns a token payload into the form the rest of the service reads. parseRecoveryDataFromJWT only
 * decodes and normalises. parseAgentDataFromJWT also checks the required claims, sets the backup
 * type, normalises the interfaces and filters the tasks. parseNetworkInterface folds "Interfaces"
 * and the external host name into "dp_ip_list".
 */
#include "utils/jwt/jwt.h"

#include "json/json-utils.h"
#include "log/log.h"
#include "utils/jwt/agent-records.h"
#include "utils/jwt/jwt-decoder.h"

namespace Utils {
namespace JWT {

namespace {

// True when `key` exists and its value passes the given type test, such as &Json::Value::isString.
bool memberIs(const Json::Value& payload, const std::string& key, bool (Json::Value::*kind)() const) {
  return payload.isMember(key) && (payload[key].*kind)();
}

// The tasks of `backupType` on `platform`, in order. An "os_type" that is missing
// or not an integer counts as 0.
Json::Value matchingTasks(const Json::Value& tasks, int backupType, int platform) {
  Json::Value kept(Json::arrayValue);
  for (const Json::Value& task : tasks) {
    if (!task.isObject()) continue;
    const Json::Value& workload = task[KeyTaskWorkloadType];
    if (!workload.isInt64() || workload.asInt64() != backupType) continue;
    const Json::Value& os = task[KeyTaskOSType];
    // A task without an integer "os_type" is therefore kept only when `platform` is PLATFORM_NONE
    // (0).
    const Json::Int64 osType = os.isInt64() ? os.asInt64() : 0;
    if (osType == platform) kept.append(task);
  }
  return kept;
}

}  // namespace

void parseRecoveryDataFromJWT(const std::string& token, Json::Value& payload) {
  // decodePayload throws before `payload` is assigned, which leaves it unchanged for a bad token.
  const std::string text = decodePayload(token);
  payload = JsonUtils::FromString(text);
  parseNetworkInterface(payload);
}

int parseAgentDataFromJWT(const std::string& token, const PlatformType& platform, Json::Value& payload) {
  if (token.empty()) {
    LOG_ERROR("default_component", "token invalid");
    return -1;
  }
  std::string text;
  try {
    text = decodePayload(token);
  } catch (const std::exception&) {
    // Only the token's length is logged: the token is a credential.
    LOG_ERROR("default_component", "jwt decode failed. jwt_token: '%s'", std::string(token.size(), '*').c_str());
    return -1;
  }
  // The payload is assigned before the checks below, so a -1 from them leaves the parsed claims in
  // `payload`.
  payload = JsonUtils::FromString(text);
  if (!payload.isObject()) return -1;
  for (const std::string* key : {&KeyCMSName, &KeyDPName, &KeyPlanName, &KeyWorkloadType, &KeyDPPubKey})
    if (!memberIs(payload, *key, &Json::Value::isString)) return -1;
  for (const std::string* key : {&KeyTask, &KeyInterface})
    if (!memberIs(payload, *key, &Json::Value::isArray)) return -1;
  if (!memberIs(payload, KeyExternalAccess, &Json::Value::isObject)) return -1;

  const int backupType = decideBackupType(payload[KeyWorkloadType].asString(), platform);
  // Example: "PS" on PLATFORM_MAC gives 0, so the function returns -2 before "backup_type" is set
  // or the tasks are filtered.
  if (backupType == 0) return -2;
  payload["backup_type"] = backupType;
  parseNetworkInterface(payload);
  payload[KeyTask] = matchingTasks(payload[KeyTask], backupType, static_cast<int>(platform));
  return 0;
}

void parseNetworkInterface(Json::Value& payload) {
  // A null payload is let through, because indexing it below turns it into an object.
  if (!payload.isObject() && !payload.isNull()) return;
  Json::Value& addresses = payload[KeyDPIPList];
  // A token whose "dp_ip_list" is not an object carries no members worth keeping.
  if (!addresses.isObject()) addresses = Json::Value(Json::objectValue);
  addresses[KeyDataIPS] = Json::Value(Json::arrayValue);

  // Indexing the non-const payload adds a null "Interfaces" member when it is absent, and the
  // removeMember below drops it again. An object of interfaces is walked by its values.
  const Json::Value& interfaces = payload[KeyInterface];
  if (interfaces.isArray() || interfaces.isObject()) {
    for (const Json::Value& item : interfaces) {
      const bool isObject = item.isObject();
      // Example: [{ifname:"eth0",ip:"a"},{ifname:"eth99",ip:"b"},7] gives data_ips ["a", null] and
      // oob_ip "b".
      const Json::Value ip = isObject ? item.get(KeyIP, Json::Value()) : Json::Value();
      if (isObject && item[KeyIfName] == Json::Value(oobIfName))
        addresses[KeyOOBIP] = ip;
      else
        addresses[KeyDataIPS].append(ip);
    }
  }
  payload.removeMember(KeyInterface);

  // Non-const indexing adds a null "ExternalAccess" member when it is absent, and that member then
  // stays.
  const Json::Value& external = payload[KeyExternalAccess];
  if (external.isObject() && external.isMember(KeyHostName) && external[KeyHostName].isString()) {
    addresses[KeyHostName] = external[KeyHostName];
    payload.removeMember(KeyExternalAccess);
  }
}

}  // namespace JWT
}  // namespace Utils
