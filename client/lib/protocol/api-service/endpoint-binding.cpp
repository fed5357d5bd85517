/*
 * Turns a caller's JSON parameters into the parts of an HTTP request template for each
 * parameter-form endpoint. The helpers fix how a key is read: optional with an empty or zero
 * default, required by direct indexing, or as a flag. bindParameters stores the payload first,
 * then one switch case per endpoint sets paths, queries, headers, proxy and transport options.
 * Cases that build their own body replace the payload afterwards. Texts placed in the path go
 * through pathSegment or percentEncode, while query pairs and headers are stored as given.
 */
#include "protocol/api-service/endpoint-binding.h"

#include <stdexcept>

#include "cache/kv-service.h"
#include "connection/connection-manager.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "utility/string-utils.h"

namespace Nimbra {
namespace {

// The four ways a parameter is read.
std::string textOrEmpty(const Json::Value& object, const char* key) {
  return object.isMember(key) ? object[key].asString() : std::string();
}
uint64_t numberOrZero(const Json::Value& object, const char* key) {
  return object.isMember(key) ? object[key].asUInt64() : 0;
}
// No presence check: an absent key indexes to jsoncpp's null, which converts to "" or 0. An absent
// platform_type therefore becomes the query value "0".
std::string plainText(const Json::Value& object, const char* key) { return object[key].asString(); }
std::string plainInteger(const Json::Value& object, const char* key) { return std::to_string(object[key].asInt64()); }
bool flagOrFalse(const Json::Value& object, const char* key) { return object.isMember(key) && object[key].asBool(); }

// A caller's text that becomes one path segment: encoded so that it cannot add
// segments or a query, and never a segment that URL normalisation would climb.
std::string pathSegment(const std::string& value, const char* key) {
  // Rejected before encoding, since URL normalisation could resolve a dot segment away and move
  // the request to another path. An empty value is not rejected.
  if (value == "." || value == "..")
    throw std::invalid_argument(std::string("path parameter \"") + key + "\" may not be \".\" or \"..\"");
  return percentEncode(value);
}

void fill(Http::Request& request, const char* placeholder, const std::string& value) {
  // Substitutes the value for the placeholder text in the template path. The version listing's
  // query placeholders live in this same path string, which is why they are filled this way too.
  replace(request.path, placeholder, value, request.path);
}

// The proxy of endpoints 0, 42 and 56: the caller's, with its password in
// clear, or else the stored one.
void selectProxy(const Json::Value& params, Http::Request& request) {
  // A caller's proxy_info wins even when it is not an object. Its styled text is parsed, then the
  // password is set on its own from the object (empty otherwise), overriding what the parse gave.
  if (params.isMember("proxy_info")) {
    const Json::Value& given = params["proxy_info"];
    request.proxy.fromJsonStr(given.toStyledString());
    request.proxy.password = given.isObject() ? textOrEmpty(given, "password") : std::string();
    return;
  }
  ConnectionInfo connection;
  ProxyInfo stored;
  // The stored proxy is taken only when getConnectionInfo returns 0; on any other result the
  // template's proxy stays.
  if (ConnectionManager::getInstance().getConnectionInfo(connection, stored) == 0) request.proxy = stored;
}

void bindVersionListing(const Json::Value& params, Http::Request& request) {
  // Both ids are optional and path-encoded; absent ones are read as the empty text.
  fill(request, ":workloadId", pathSegment(textOrEmpty(params, "workload_uid"), "workload_uid"));
  fill(request, ":namespaceId", pathSegment(textOrEmpty(params, "workload_namespace"), "workload_namespace"));
  // Gives a query fragment starting with "&", e.g. language "en" becomes "&stringLang=en"; an
  // absent language gives nothing.
  fill(request, ":language_query",
       params.isMember("language") ? "&stringLang=" + percentEncode(params["language"].asString()) : "");
  std::string statuses;
  // Each status adds one repeated pair, e.g. [3, 4] gives "&status=COMPLETED&status=FAILED". A
  // non-array value adds nothing.
  if (params.isMember("version_status") && params["version_status"].isArray()) {
    for (const Json::Value& status : params["version_status"])
      statuses += "&status=" + translateVersionStatusToString(status.asInt());
  }
  fill(request, ":version_status_query", statuses);
}

}  // namespace

std::string translateVersionStatusToString(VersionStatus status) {
  static const char* const kNames[] = {"BACKING_UP", "DELETING", "PAUSED",   "COMPLETED",
                                       "FAILED",     "PARTIAL",  "CANCELED", "DELETE_FAILED"};
  // Range check before indexing, e.g. 5 gives "PARTIAL", while -1 or 8 give "NONE".
  return status >= 0 && status < 8 ? kNames[status] : "NONE";
}

void bindParameters(API id, const Json::Value& params, const Json::Value& payload, Http::Request& request,
                    Http::Addition& addition) {
  // Set first so a case can replace it: DeviceAuth and GetAuthTokens clear it, and
  // VerifyConnectKey builds a new object.
  request.payload = payload;
  switch (id) {
    case API::CreateDevice:
      request.base_url = textOrEmpty(params, "ip");
      request.headers["Authorization"] = "Bearer " + textOrEmpty(params, "bearer_auth");
      selectProxy(params, request);
      addition.no_progress = true;
      addition.pinned_key = textOrEmpty(params, "tmp_dp_pub_key");
      break;
    case API::UpdateDevice:
    case API::UpdateDeviceProgress:
    case API::PostDeviceScript:
    case API::AuthForkDevice:
    case API::GetDeviceBackupPlan:
      // device_id is optional here; an absent one gives the path segment "0".
      fill(request, ":deviceId", std::to_string(numberOrZero(params, "device_id")));
      break;
    case API::GetRunningTask:
    case API::GetBackupBaseObject:
    case API::Unassigned8:
      request.queries.emplace_back("device_id", std::to_string(numberOrZero(params, "device_id")));
      break;
    case API::GetRunningTaskResult: {
      fill(request, ":resultUuid", pathSegment(textOrEmpty(params, "result_uuid"), "result_uuid"));
      const uint64_t deviceId = numberOrZero(params, "device_id");
      // Both queries are added only when set, so device id 0 and an empty version uuid are left
      // out.
      if (deviceId != 0) request.queries.emplace_back("device_id", std::to_string(deviceId));
      const std::string version = textOrEmpty(params, "version_uuid");
      if (!version.empty()) request.queries.emplace_back("version_uuid", version);
      break;
    }
    case API::CreateEvent:
      // Required reads: absent values become empty header values.
      request.headers["XAgentMacAddress"] = plainText(params, "mac_address");
      request.headers["XAgentBiosUuid"] = plainText(params, "bios_uuid");
      request.headers["XAgentDiskUuid"] = plainText(params, "disk_uuid");
      break;
    case API::ListDeviceWorkload:
      // The value lands in the path as a whole query string, e.g. 2 gives
      // "?filterDevice.platformType=2". Being an integer, it needs no encoding.
      fill(request, ":platformType",
           params.isMember("platform_type")
               ? "?filterDevice.platformType=" + std::to_string(params["platform_type"].asInt64())
               : "");
      prepareRecoveryCMSAddtionnal(flagOrFalse(params, "ssl_allow_untrust"), addition);
      break;
    case API::ListWorkloadVersion:
      bindVersionListing(params, request);
      prepareRecoveryCMSAddtionnal(flagOrFalse(params, "ssl_allow_untrust"), addition);
      break;
    case API::FinishImageRestore:
      addition.no_progress = true;
      break;
    case API::GetUpgradeInfo:
    case API::DownloadInstaller:
      request.queries.emplace_back("platform_type", plainInteger(params, "platform_type"));
      request.queries.emplace_back("os_version", plainText(params, "os_version"));
      if (id == API::DownloadInstaller) request.download_path = plainText(params, "download_location");
      break;
    case API::UploadObject:
      // The caller's text replaces the template's base URL and path as given. The method switches
      // to PUT and uploads the local file.
      request.base_url = plainText(params, "base_url");
      request.path = plainText(params, "path");
      request.upload_path = plainText(params, "upload_file");
      request.headers["X-Auth-Token"] = plainText(params, "swift_token");
      request.method = Http::Method::PUT;
      break;
    case API::PreviewBackupPolicy:
      request.queries.emplace_back("device_uuid", plainText(params, "device_uuid"));
      request.queries.emplace_back("os_version", plainText(params, "os_version"));
      request.queries.emplace_back("platform_type", plainInteger(params, "platform_type"));
      break;
    case API::DeviceAuth:
      // All four keys become query pairs, even absent ones, which are sent with an empty value.
      for (const char* key : {"redirect_url", "access_token_method", "show_success_page", "prompt"})
        request.queries.emplace_back(key, plainText(params, key));
      request.headers["X-Nimbra-Public-Key"] = plainText(params, "public_key");
      request.headers["X-Nimbra-Host-Name"] = plainText(params, "device_name");
      // device_name fills both the host-name and the device-name header.
      request.headers["X-Nimbra-Device-Name"] = plainText(params, "device_name");
      request.payload = Json::Value();
      break;
    case API::GetAuthTokens:
      request.headers["X-Nimbra-Token"] = plainText(params, "token");
      request.payload = Json::Value();
      break;
    case API::DownloadLink1:
    case API::DownloadLink2:
      request.download_path = plainText(params, "download_location");
      // Download links skip the port option and key pinning, and refuse untrusted certificates.
      addition.use_port = false;
      addition.skip_pin = true;
      addition.allow_untrusted = false;
      break;
    case API::VerifyConnectKey:
      // Address, key and trust flag come from payload, not params, and the new body holds only the
      // key. The proxy still comes from params.
      request.base_url = textOrEmpty(payload, "address");
      request.payload = Json::Value(Json::objectValue);
      request.payload["key"] = textOrEmpty(payload, "connect_key");
      prepareRecoveryCMSAddtionnal(flagOrFalse(payload, "ssl_allow_untrust"), addition);
      addition.no_progress = true;
      selectProxy(params, request);
      break;
    case API::NotifySubscribe:
      addition.timeout = 200;
      break;
    case API::IntrospectImageRestore:
    case API::ListBackupServer:
    case API::GetImageRestoreJwt:
      prepareRecoveryCMSAddtionnal(flagOrFalse(params, "ssl_allow_untrust"), addition);
      break;
    case API::GetImageRestoreDeviceToken: {
      request.headers["Authorization"] = "Bearer " + textOrEmpty(params, "bearer_auth");
      std::string pinned;
      // A failed or empty read leaves an empty pin.
      Cache::KVService::getInstance()->get(Cache::KVService::KEY_DP_PUB_KEY, pinned);
      addition.pinned_key = pinned;
      break;
    }
    case API::TestConnection:
      request.base_url = textOrEmpty(params, "ip");
      selectProxy(params, request);
      addition.no_progress = true;
      addition.pinned_key = textOrEmpty(params, "tmp_dp_pub_key");
      break;
    // Endpoints without a case keep the template as built, apart from the payload.
    default:
      break;
  }
}

}  // namespace Nimbra
