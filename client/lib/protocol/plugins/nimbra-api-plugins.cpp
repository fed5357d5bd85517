/*
 * Implements each plug-in's hook and prepareRequestService, which assembles the chain. Before-send
 * hooks read the key-value cache, the credential store, the connection manager and the host's
 * network state, and write headers or the proxy into the request. After-send hooks log the
 * exchange, hand the status to throwHttpError, or write a fresh sign-in token back to the cache
 * key that the token plug-ins read. Each plug-in is added with an ignore list of endpoints it
 * skips, and the AGENT and RECOVERY variants differ in which token and account plug-ins they add.
 */
#include "protocol/plugins/nimbra-api-plugins.h"

#include <chrono>
#include <sstream>
#include <thread>

#include "base/socket-message-mask.h"
#include "cache/kv-service.h"
#include "connection/connection-manager.h"
#include "credential/credential-store-service.h"
#include "crypto/crypto.h"
#include "log/log.h"
#include "mac-utils/network/network.h"
#include "platform/mac/device-info/computer-name.h"
#include "protocol/error-mapping/error-mapping.h"
#include "protocol/http/secret-names.h"
#include "protocol/signing/request-signing.h"

namespace Nimbra {
namespace {

const char kComponent[] = "nimbra_api_plugins";

std::string storedValue(const std::string& key) {
  std::string value;
  // The result of get is ignored; callers receive whatever value holds afterwards, and it starts
  // empty.
  Cache::KVService::getInstance()->get(key, value);
  return value;
}

std::string credential(const std::string& key) {
  std::string value;
  CredentialStoreService::getInstance()->get(key, value);
  return value;
}

// Tags each log line with the calling thread, so a send and its receive can be paired across
// threads.
std::string threadId() {
  std::ostringstream text;
  text << std::this_thread::get_id();
  return text.str();
}

// The body the sender sends for a request without raw payload text: the
// payload as compact JSON ("null" when there is none).
std::string payloadText(const Http::Request& request) {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  return Json::writeString(writer, request.payload);
}

template <typename Plugin>
Plugin* withIgnored(Plugin* plugin, std::initializer_list<API> ignored) {
  for (API api : ignored) plugin->addIgnoredAPI(api);
  return plugin;
}

}  // namespace

void ProxyPlugin::__beforeSend(Http::Request& request) {
  ConnectionInfo connection;
  // Only request.proxy is kept; the connection record is a local out parameter and is discarded.
  ConnectionManager::getInstance().getConnectionInfo(connection, request.proxy);
}

void HostNameHeaderPlugin::__beforeSend(Http::Request& request) {
  request.headers["XAgentHostName"] = getComputerName();
}

void AgentTokenPlugin::__beforeSend(Http::Request& request) {
  const std::string token = storedValue(Cache::KVService::KEY_ID);
  if (!token.empty()) request.headers["XAgentToken"] = token;
}

void AgentDeviceIDPlugin::__beforeSend(Http::Request& request) {
  ConnectionInfo connection;
  ProxyInfo proxy;
  ConnectionManager::getInstance().getConnectionInfo(connection, proxy);
  // The device id is whatever getConnectionInfo left in the local record.
  request.headers["XAgentDeviceID"] = std::to_string(connection.device_id);
}

void IpPlugin::__beforeSend(Http::Request& request) {
  const std::vector<std::string> addresses = network::getIps();
  if (addresses.empty()) return;
  std::string chosen = addresses.front();
  for (const std::string& address : addresses) {
    if (network::isIpv4(address)) {
      chosen = address;
      break;
    }
  }
  request.headers["XAgentHostIp"] = chosen;
}

void MinServerPlugin::__beforeSend(Http::Request& request) { request.headers["XServerMinVersion"] = "0210"; }

void AgentVersionPlugin::__beforeSend(Http::Request& request) { request.headers["XAgentVersion"] = "1.0.0-0256"; }

void UserAgentPlugin::__beforeSend(Http::Request& request) {
  request.headers["User-Agent"] = "QuorvaneQuintaraRecoveryTool";
}

void TimeStampPlugin::__beforeSend(Http::Request& request) {
  using namespace std::chrono;
  const auto milliseconds = duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch());
  request.headers["X-Nimbra-Date"] = std::to_string(milliseconds.count());
  const auto seconds = duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch());
  request.headers["XProtocolTimestamp"] = std::to_string(seconds.count());
}

void PayloadHashPlugin::__beforeSend(Http::Request& request) {
  // GET is skipped; every other method is hashed, including one with a null payload, whose text is
  // "null".
  if (request.method == Http::Method::GET) return;
  request.headers["x-nimbra-digest"] = ZadedOdidiz::Utility::Crypto::SHA256(payloadText(request));
}

void LoggingPlugin::__beforeSend(Http::Request& request) {
  LOG_INFO(kComponent, "send [%s](%s)(%s): %s", Http::getHttpMethodString(request.method).c_str(), request.path.c_str(),
           threadId().c_str(), Recovery::maskedCompact(request.payload).c_str());
}

void LoggingPlugin::__afterSend(const Http::Request& request, const Http::Response& response) {
  LOG_INFO(kComponent, "recv [%s](%s)(%s){code: %d}: %s", Http::getHttpMethodString(request.method).c_str(),
           request.path.c_str(), threadId().c_str(), static_cast<int>(response.code),
           Recovery::maskedCompact(response.data).c_str());
}

void AccessTokenPlugin::__beforeSend(Http::Request& request) {
  const std::string token = storedValue(Cache::KVService::KEY_ID);
  // Any value other than "1", a missing one included, selects the cookie form.
  if (storedValue(Cache::KVService::KEY_NATIVE_LOGIN) == "1")
    request.headers["x-nimbra-authorization"] = token;
  else
    request.headers["Cookie"] = "id=" + token;
}

void DebugPlugin::__afterSend(const Http::Request& request, const Http::Response& response) {
  // Only these three codes are silent; every other code, 3xx included, dumps the request.
  if (response.code == 200 || response.code == 201 || response.code == 204) return;
  LOG_INFO(kComponent, "===>Url: %s", (request.base_url + request.path).c_str());
  LOG_INFO(kComponent, "===>Method: %d", static_cast<int>(request.method));
  LOG_INFO(kComponent, "===>Queries: ");
  for (const auto& [name, value] : request.queries) LOG_INFO(kComponent, "\t%s: %s", name.c_str(), value.c_str());
  LOG_INFO(kComponent, "===>Header: ");
  // Values whose names isSecretHeader accepts go through maskText before they are logged.
  for (const auto& [name, value] : request.headers)
    LOG_INFO(kComponent, "\t%s: %s", name.c_str(), (isSecretHeader(name) ? maskText(value) : value).c_str());
  LOG_INFO(kComponent, "===>Cookies: ");
  for (const auto& [name, value] : request.cookies)
    LOG_INFO(kComponent, "\t%s: %s", name.c_str(), (isSecretCookie(name) ? maskText(value) : value).c_str());
}

void ErrorHandlePlugin::__afterSend(const Http::Request& request, const Http::Response& response) {
  // No status check happens here; throwHttpError receives every code, successes included, and
  // decides.
  throwHttpError(response.code, request, response);
}

void MinCMSServerPlugin::__beforeSend(Http::Request& request) { request.headers["XCmsMinVersion"] = "0680"; }

void RecoveryAccountPlugin::__beforeSend(Http::Request& request) {
  request.headers["user"] = storedValue(Cache::KVService::KEY_PMX_RECOVERY_ACCOUNT);
  request.headers["pwd"] = credential("pwd");
  request.headers["address"] = "localhost";
}

void GetAuthTokenPlugin::__afterSend(const Http::Request& request, const Http::Response& response) {
  // Only this exact path is handled; every other reply passes through untouched.
  if (request.path != "/api/v1/tokens") return;
  auto token = response.headers.find("x-nimbra-authorization");
  // A reply without the header keeps the stored token; AccessTokenPlugin and AgentTokenPlugin read
  // the new value from this key on later requests.
  if (token != response.headers.end()) Cache::KVService::getInstance()->set(Cache::KVService::KEY_ID, token->second);
}

void SignedHeaderPlugin::__beforeSend(Http::Request& request) { Http::signHeader(credential("private_key"), request); }

Http::RequestService* prepareRequestService(Http::Sender* sender, APIUser user) {
  auto* service = new Http::RequestService(sender);
  // The fixed outside host of the download links never gets the console
  // password or the sign-in token.
  const std::initializer_list<API> outsideHost = {API::DownloadLink1, API::DownloadLink2};

  // Key verification, device creation and connection tests skip this plug-in and keep the
  // request's own proxy settings.
  service->addPlugin(withIgnored(new ProxyPlugin, {API::VerifyConnectKey, API::CreateDevice, API::TestConnection}));
  service->addPlugin(new HostNameHeaderPlugin);
  if (user == AGENT) {
    // Both agent plug-ins skip CreateDevice; the token plug-in also skips the two download links
    // through a second withIgnored on the same object.
    auto* agentToken = withIgnored(new AgentTokenPlugin, {API::CreateDevice});
    service->addPlugin(withIgnored(agentToken, outsideHost));
    service->addPlugin(withIgnored(new AgentDeviceIDPlugin, {API::CreateDevice}));
  }
  service->addPlugin(new IpPlugin);
  service->addPlugin(new MinServerPlugin);
  service->addPlugin(new AgentVersionPlugin);
  service->addPlugin(new UserAgentPlugin);
  service->addPlugin(new TimeStampPlugin);
  // The digest covers only the payload text, so header plug-ins placed before or after it do not
  // change it.
  service->addPlugin(new PayloadHashPlugin);
  // NotifySubscribe is neither logged here nor dumped by DebugPlugin below.
  service->addPlugin(withIgnored(new LoggingPlugin, {API::NotifySubscribe}));
  // These seven endpoints get no sign-in token header, and the outsideHost pair is appended to the
  // same list on the next line.
  auto* accessToken = withIgnored(
      new AccessTokenPlugin, {API::DeviceAuth, API::GetAuthTokens, API::IntrospectImageRestore, API::ListDeviceWorkload,
                              API::ListWorkloadVersion, API::GetImageRestoreJwt, API::GetImageRestoreDeviceToken});
  service->addPlugin(withIgnored(accessToken, outsideHost));
  // A failed GetDbCredential request is never dumped with its headers and cookies.
  service->addPlugin(withIgnored(new DebugPlugin, {API::NotifySubscribe, API::GetDbCredential}));
  // Added after LoggingPlugin and DebugPlugin, so if after-send hooks run in the order they were
  // added, a failed exchange is logged before it throws.
  service->addPlugin(new ErrorHandlePlugin);
  service->addPlugin(new MinCMSServerPlugin);
  // The recovery chain adds the console account and its own AgentTokenPlugin, whose ignore list
  // differs from the agent chain's.
  if (user == RECOVERY) {
    auto* account =
        withIgnored(new RecoveryAccountPlugin, {API::GetImageRestoreDeviceToken, API::RegisterImageRestore,
                                                API::NotifySubscribe, API::NotifyDone, API::FinishImageRestore});
    service->addPlugin(withIgnored(account, outsideHost));
    auto* agentToken = withIgnored(new AgentTokenPlugin,
                                   {API::IntrospectImageRestore, API::ListDeviceWorkload, API::ListWorkloadVersion,
                                    API::GetImageRestoreJwt, API::GetImageRestoreDeviceToken});
    service->addPlugin(withIgnored(agentToken, outsideHost));
  }
  // Last in the chain; it stores a fresh token from "/api/v1/tokens", and ErrorHandlePlugin, added
  // earlier, has already received the status.
  service->addPlugin(new GetAuthTokenPlugin);
  return service;
}

}  // namespace Nimbra
