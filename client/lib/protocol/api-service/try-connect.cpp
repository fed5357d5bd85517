/*
 * Probes one candidate server address by sending the connection-test endpoint once, and reports
 * only whether that exchange raised nothing.
 */
#include "protocol/api-service/try-connect.h"

#include <exception>

#include "log/log.h"
#include "protocol/api-service/nimbra-api-service.h"

namespace Nimbra {

bool tryConnect(const std::string& address, const std::string& pinnedKey, const Json::Value& proxyInfo) {
  Json::Value params;
  params["ip"] = address;
  params["tmp_dp_pub_key"] = pinnedKey;
  // proxy_info is added only when a record is given, so an empty value leaves the key out
  // entirely.
  if (!proxyInfo.empty()) params["proxy_info"] = proxyInfo;
  try {
    Json::Value reply;
    // The reply is discarded; getting past this call is the only success signal.
    APIService::getInstance().send<API::TestConnection>(params, Json::Value(), reply);
    return true;
  } catch (const Http::ConnectionError& e) {
    LOG_ERROR("default_component", "ConnectionError: %s", e.what());
  } catch (const Http::VerifyPeerCertificate& e) {
    LOG_ERROR("default_component", "VerifyPeerCertificate: %s", e.what());
  } catch (const Http::OperationTimedout& e) {
    LOG_ERROR("default_component", "OperationTimedout: %s", e.what());
  } catch (const std::exception& e) {
    LOG_ERROR("default_component", "tryConnect failed: %s", e.what());
  } catch (...) {
    LOG_ERROR("default_component", "tryConnect failed: %s", "unknown exception");
  }
  // Every caught failure ends here after its own log line.
  return false;
}

}  // namespace Nimbra
