/*
 * Turns a failed HTTP exchange into a typed exception. throwHttpError switches on the status code.
 * For 400, 403, 404 and 500 it first lets the body mappers raise something more specific, then
 * falls back to a plain status exception. Codes under 400 return without throwing. The body
 * mappers read server JSON defensively: they either throw or return quietly when nothing matches,
 * and a quiet return lets the caller go on to its generic exception. throwNimbraResponseError uses
 * its own table of services and codes, and throwHttpError never calls it.
 */
#include "protocol/error-mapping/error-mapping.h"

#include <cstdlib>
#include <string>

#include "protocol/exception/nimbra-agent-exception.h"
#include "protocol/exception/nimbra-authentication-exception.h"
#include "protocol/exception/nimbra-http-exception.h"
#include "protocol/exception/nimbra-recovery-exception.h"
#include "protocol/http/jsonify.h"

namespace Nimbra {

namespace {

// Bodies come from outside: a member of an unexpected type reads as the empty
// text or 0 instead of letting the JSON library throw.
std::string textOf(const Json::Value& object, const char* name) {
  const Json::Value& value = object[name];
  // Null and scalar values go through asString. Every caller here has already checked that object
  // is a JSON object.
  return value.isObject() || value.isArray() ? std::string() : value.asString();
}

int intOf(const Json::Value& object, const char* name) {
  const Json::Value& value = object[name];
  // Example: errorCode 1004 stored as a number reads 1004; stored as the string "1004" it is not
  // convertible, reads 0 and matches no detail.
  return value.isConvertibleTo(Json::intValue) ? value.asInt() : 0;
}

const Json::Value* memberObject(const Json::Value& object, const char* name) {
  // The pointer points into object, so it stays valid only while the body lives; it is null when
  // the member is absent.
  if (!object.isObject() || !object.isMember(name)) return nullptr;
  return &object[name];
}

template <typename Kind>
[[noreturn]] void raiseStatus(Http::Code code, const Http::Request& request, const char* message) {
  throw Kind(static_cast<int>(code), jsonify(request), message);
}

// Backup-service codes of "ovx-bkp-srv", each raised with "error_desc".
void throwBackupServiceCode(int code, const std::string& message) {
  // The code arrives in decimal from atoi. Example: error_code "8193" equals 0x2001 and raises
  // RunningTaskNotFound.
  switch (code) {
    case 0x2001:
      throw Agent::RunningTaskNotFound(message);
    case 0x3002:
      throw Agent::ServerUnderMaintenance(message);
    case 0x3003:
      throw Agent::ServerDiskFull(message);
    case 0x4002:
      throw Recovery::VersionWriteLock(message);
    case 0x4003:
      throw Agent::ServerVersionTooLow(message);
    case 0x7001:
      throw Agent::DeviceRemoved(message);
    case 0x7002:
      throw Agent::TokenNotFound(message);
    case 0x8005:
      throw Agent::InvalidPlanTask(message);
    default:
      // An unknown code returns, so the caller's own fallback runs next.
      return;
  }
}

// Detail codes of the gateway body's first detail.
void throwGatewayDetail(int code, const std::string& message, const Http::Request& request) {
  switch (code) {
    case 1004:
      // These exceptions carry the detail code, such as 1004, as their code rather than an HTTP
      // status.
      throw Http::BadRequest(code, jsonify(request), message);
    case 1005:
      throw Http::NotFound(code, jsonify(request), message);
    case 1006:
      throw Agent::ServerVersionTooLow(message);
    case 1007:
      throw Agent::ClientVersionTooLow(message);
    case 1008:
      throw Agent::NotLeaderController(message);
    case 1009:
      throw Http::Unauthorized(code, jsonify(request), message);
    default:
      return;
  }
}

}  // namespace

void throwHttpError(Http::Code code, const Http::Request& request, const Http::Response& response) {
  switch (code) {
    case 400:
      // A body-specific error takes precedence over the generic BadRequest thrown below it.
      throwResponseError(request, response);
      raiseStatus<Http::BadRequest>(code, request, "Bad request");
    // 401 never reads the body.
    case 401:
      raiseStatus<Http::Unauthorized>(code, request, "Unauthorized");
    case 403:
      // Order matters here: body codes first, then authentication messages, then plain Forbidden.
      throwResponseError(request, response);
      throwAuthenticationError(code, response);
      raiseStatus<Http::Forbidden>(code, request, "Forbidden");
    case 404:
      throwResponseError(request, response);
      raiseStatus<Http::NotFound>(code, request, "Not found");
    case 405:
      raiseStatus<Http::MethodNotAllow>(code, request, "Method not allow");
    case 407:
      raiseStatus<Http::ProxyAuthRequired>(code, request, "Proxy Authentication Required");
    case 408:
      raiseStatus<Http::RequestTimeout>(code, request, "Request timeout");
    case 409:
      raiseStatus<Http::Conflict>(code, request, "Conflict");
    case 426:
      raiseStatus<Http::UpgradeRequired>(code, request, "Upgrade Required");
    case 500:
      throwResponseError(request, response);
      raiseStatus<Http::InternalServerError>(code, request, "Internal server error");
    case 501:
      raiseStatus<Http::NotImplement>(code, request, "Not implement");
    case 502:
      raiseStatus<Http::BadGateway>(code, request, "Bad gateway");
    case 503:
      raiseStatus<Http::ServiceUnavailable>(code, request, "Service unavailable");
    case 504:
      raiseStatus<Http::GatewayTimeout>(code, request, "Gateway timeout");
    default:
      // Unlisted codes: anything under 400 throws nothing, while 418 gives Http::Exception with
      // "HTTP status 418".
      break;
  }
  // An error status that no row names is still a failed call.
  if (code >= 400) throw Http::Exception(static_cast<int>(code), jsonify(request), "HTTP status " + std::to_string(code));
}

void throwResponseError(const Http::Request& request, const Http::Response& response) {
  // Only the one body format is checked.
  throwOVXResponseError(request, response);
}

void throwOVXResponseError(const Http::Request& request, const Http::Response& response) {
  const Json::Value& body = response.data;
  if (!body.isObject()) return;

  // A body that has error_code never reaches the "error" branch below, even when its service is
  // not "ovx-bkp-srv".
  if (body.isMember("error_code")) {
    std::string service = textOf(body, "service");
    // atoi gives 0 for text that is not a number, and 0 matches no case.
    int code = std::atoi(textOf(body, "error_code").c_str());
    if (service == "ovx-bkp-srv") throwBackupServiceCode(code, textOf(body, "error_desc"));
    return;
  }

  const Json::Value* error = memberObject(body, "error");
  if (!error || !error->isObject()) return;
  const Json::Value* details = memberObject(*error, "details");
  // Only the first detail counts, and only when it is an object.
  if (details && details->isArray() && !details->empty() && (*details)[0].isObject()) {
    const Json::Value& first = (*details)[0];
    throwGatewayDetail(intOf(first, "errorCode"), textOf(first, "message"), request);
  }
  // Reached when no detail threw; the message must match the whole text exactly.
  std::string message = error->isMember("message") ? textOf(*error, "message") : std::string();
  if (message == "failed to find all desired workloads") throw Http::NotFound(404, jsonify(request), message);
}

void throwAuthenticationError(Http::Code /*code*/, const Http::Response& response) {
  const Json::Value& body = response.data;
  if (!body.isObject() || !body.isMember("message")) return;
  std::string message = textOf(body, "message");
  // These are substring tests. Time skew is checked first, so a message containing both texts
  // raises TimeSkew.
  if (message.find("invalid date string") != std::string::npos) throw Authentication::TimeSkew(message);
  if (message.find("public key is in blacklist") != std::string::npos)
    throw quorvex::exception::AccountSuspended(message);
}

void throwNimbraResponseError(const Http::Response& response) {
  const Json::Value& body = response.data;
  // Services are matched by exact text; any other service returns without throwing.
  if (!body.isObject() || !body.isMember("error_code")) return;
  std::string service = textOf(body, "service");
  if (service == "bkp-stor") {
    // This service compares error_code as a whole text and takes its message from "error_msg", not
    // "error_desc".
    if (textOf(body, "error_code") == "quorvex::exception::server::KeyPairNotFound")
      throw Agent::StorageKeyPairNotFound(textOf(body, "error_msg"));
    return;
  }
  std::string message = textOf(body, "error_desc");
  int code = std::atoi(textOf(body, "error_code").c_str());
  if (service == "bkp-billing") {
    // 6001 is written in decimal here, unlike the hex codes of "bkp-srv".
    if (code == 6001) throw Authentication::RoleInvalid(message);
    return;
  }
  if (service != "bkp-srv") return;
  // Example: error_code "21" raises RoleInvalid; "28673" equals 0x7001 and raises DeviceRemoved.
  switch (code) {
    case 21:
      throw Authentication::RoleInvalid(message);
    case 0x2001:
      throw Agent::RunningTaskNotFound(message);
    case 0x4001:
      throw Agent::ClientVersionTooLow(message);
    case 0x6001:
      throw Agent::ProjectNotFound(message);
    case 0x7001:
      throw Agent::DeviceRemoved(message);
    case 0x7002:
      throw Agent::TokenNotFound(message);
    case 0x7003:
      throw Agent::PlanDistroForbidden(message);
    case 0x7004:
      throw Agent::NoDefaultPolicy(message);
    // Any other code returns without throwing.
    default:
      return;
  }
}

}  // namespace Nimbra
