/*
 * Builds the appliance sign-in record in one pass. It reads the stored id first, so no request is
 * sent without it. It then fetches the stream certificate once, wraps its body in PEM markers, and
 * adds the proxy and the server address. A missing id, or one of the two caught exception kinds,
 * is logged and gives no value; anything else thrown leaves the function.
 */
#include "protocol/api-service/dedup-auth-info.h"

#include <cstdlib>

#include "cache/kv-service.h"
#include "connection/connection-manager.h"
#include "log/log.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "quorvex/exception.h"

namespace OVX {

namespace {
const char* const COMPONENT = "default_component";
}  // namespace

std::optional<quorvex::AuthInfo> getAuthInfo(const std::string& name) {
  std::string id;
  if (Cache::KVService::getInstance()->get(Cache::KVService::KEY_ID, id) != 0) {
    LOG_ERROR(COMPONENT, "Failed to get id from kv cache");
    return std::nullopt;
  }
  Json::Value reply;
  try {
    Nimbra::APIService::getInstance().send<Nimbra::API::GetStreamCertificate>(Json::Value(), reply);
  } catch (const Nimbra::Http::Forbidden& e) {
    LOG_ERROR(COMPONENT, "Forbidden: %s", e.what());
    return std::nullopt;
  } catch (const quorvex::exception::Exception& e) {
    LOG_ERROR(COMPONENT, "Exception: %s", e.what());
    return std::nullopt;
  }
  // Each level falls back to null when the reply has an unexpected shape. A malformed reply
  // therefore yields a PEM holding only its two marker lines, rather than an exception.
  const Json::Value& data = reply.isObject() ? reply["data"] : Json::Value::nullSingleton();
  const Json::Value& certificate = data.isObject() ? data["certificate"] : Json::Value::nullSingleton();
  const std::string body = certificate.isString() ? certificate.asString() : std::string();
  const std::string pem = "-----BEGIN CERTIFICATE-----\n" + body + "\n-----END CERTIFICATE-----";

  ConnectionInfo connection;
  ProxyInfo proxy;
  ConnectionManager::getInstance().getConnectionInfo(connection, proxy);
  // Only a null pointer falls back to the base URL, so a variable that is set but empty wins and
  // gives an empty server.
  const char* address = std::getenv("DEDUP_SERVER_ADDRESS");
  const std::string server = address ? address : Nimbra::APIService::getInstance().getBaseUrl();
  return quorvex::AuthInfo::createApplianceAgentAuthInfo("0", id, pem, name, server, proxy.toProxyString());
}

}  // namespace OVX
