/*
 * Asks the console for the account's backup servers and turns each record into the wizard's flat
 * entry. The helpers member, text and absentOr read nested JSON without throwing: a missing
 * member, or one whose holder is no object, reads as null. prepareBackupServer checks every record
 * with wellShaped before it builds the list, so one malformed record fails the whole answer.
 * getDisplayIP picks the address shown for each record.
 */
#include "service-handlers/list-backup-server-handler.h"

#include "log/log.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "protocol/exception/nimbra-authentication-exception.h"
#include "recovery-data-manager.h"
#include "service-handlers/server-failure.h"

namespace {

const char* const COMPONENT = "recovery_service_handler";
const int TRIES = 10;

// The member `name` of `value` when `value` is an object that has it; else null.
const Json::Value& member(const Json::Value& value, const char* name) {
  // When there is no such member, the reference points at a static null, so callers can chain
  // member calls without checking each level.
  static const Json::Value none;
  return value.isObject() && value.isMember(name) ? value[name] : none;
}

// The text of a scalar; the empty text for null, arrays and objects.
std::string text(const Json::Value& value) {
  return value.isNull() || value.isArray() || value.isObject() ? std::string() : value.asString();
}

// A member that is absent or null, or of the kind `is` accepts.
bool absentOr(const Json::Value& holder, const char* name, bool (Json::Value::*is)() const) {
  // `is` is a const predicate of Json::Value such as &Json::Value::isString, called through the
  // member pointer; null passes whatever the kind.
  const Json::Value& value = member(holder, name);
  return value.isNull() || (value.*is)();
}

// Whether every member the entry is made of has the kind the console sends:
// a record the wizard would show with blank fields is a malformed answer.
bool wellShaped(const Json::Value& server) {
  if (!server.isObject() || !absentOr(server, "namespace", &Json::Value::isString)) return false;
  // An absent holder reads as null here, so its inner checks also pass and the record simply lacks
  // those fields.
  if (!absentOr(server, "spec", &Json::Value::isObject) || !absentOr(member(server, "spec"), "type", &Json::Value::isString))
    return false;
  const Json::Value& status = member(server, "status");
  if (!absentOr(server, "status", &Json::Value::isObject) || !absentOr(status, "hostName", &Json::Value::isString))
    return false;
  if (!absentOr(status, "externalAccess", &Json::Value::isObject) ||
      !absentOr(member(status, "externalAccess"), "hostName", &Json::Value::isString))
    return false;
  if (!absentOr(status, "netInterfaces", &Json::Value::isArray)) return false;
  // Iterating a null value visits nothing, so an absent interface list passes.
  for (const Json::Value& entry : member(status, "netInterfaces"))
    if (!entry.isObject() || !absentOr(entry, "ifname", &Json::Value::isString) ||
        !absentOr(entry, "ip", &Json::Value::isString))
      return false;
  return true;
}

}  // namespace

std::string ListBackupServerHandler::getDisplayIP(const Json::Value& server) {
  const Json::Value& status = member(server, "status");
  if (!status.isObject()) return std::string();
  // Chained lookups give null, and so the empty text, when any level is missing.
  const std::string external = text(member(member(status, "externalAccess"), "hostName"));
  if (!external.empty()) return external;
  const Json::Value& interfaces = member(status, "netInterfaces");
  if (!interfaces.isArray()) return std::string();
  std::string first;
  for (const Json::Value& entry : interfaces) {
    if (text(member(entry, "ifname")) == "eth99") return text(member(entry, "ip"));
    // Entries with an empty or missing ip leave first empty, so it ends up holding the first
    // non-empty one.
    if (first.empty()) first = text(member(entry, "ip"));
  }
  return first;
}

Recovery::ClientError ListBackupServerHandler::prepareBackupServer(const Json::Value& answer, Json::Value& list) {
  // list starts as null; an empty "backupServers" array appends nothing, so it stays null rather
  // than becoming an empty array.
  list = Json::Value();
  const Json::Value& servers = member(answer, "backupServers");
  bool wellFormed = servers.isArray();
  // The whole answer is checked before any entry is built, so a failure leaves list null.
  for (const Json::Value& server : servers) wellFormed = wellFormed && wellShaped(server);
  if (!wellFormed) {
    LOG_ERROR(COMPONENT, "response format invalid");
    return Recovery::GeneralError;
  }
  for (const Json::Value& server : servers) {
    Json::Value entry(Json::objectValue);
    // Copied as a JSON value, so an absent namespace becomes null in the entry.
    entry["namespace"] = member(server, "namespace");
    entry["backup_server_name"] = member(member(server, "status"), "hostName");
    entry["display_ip"] = getDisplayIP(server);
    // True only for the exact text "NAS".
    entry["is_nas"] = text(member(member(server, "spec"), "type")) == "NAS";
    list.append(entry);
  }
  return Recovery::Success;
}

int ListBackupServerHandler::handle(const Json::Value&, Json::Value& response) {
  Json::Value params(Json::objectValue);
  params["ssl_allow_untrust"] = RecoveryDataManager::getInstance()->getAllowUntrust();
  Json::Value answer;
  try {
    Nimbra::sendRetry<Nimbra::API::ListBackupServer>(params, Json::Value(), answer, TRIES);
  } catch (const Nimbra::Authentication::Exception& e) {
    // Clock skew and role refusals are no rows of this action's table.
    LOG_ERROR(COMPONENT, "Exception name: %s, what: %s", e.getExceptionName().c_str(), e.what());
    // Authentication failures all map to GeneralError here, ahead of the catch-all, so the
    // RoleInvalid and TimeSkew rows of currentServerFailure never apply to this action.
    response = Json::Value();
    Recovery::setErrorCode(response, Recovery::GeneralError);
    return -1;
  } catch (...) {
    response = Json::Value();
    Recovery::setErrorCode(response, Recovery::currentServerFailure());
    return -1;
  }
  Json::Value list;
  if (prepareBackupServer(answer, list) != Recovery::Success) {
    // The console's answer is kept so that its content appears beside the error code; an answer
    // that is no object is replaced by an empty one.
    response = answer.isObject() ? answer : Json::Value(Json::objectValue);
    Recovery::setErrorCode(response, Recovery::GeneralError);
    return -1;
  }
  response = Json::Value(Json::objectValue);
  response["backup_servers"] = list;
  return 0;
}
