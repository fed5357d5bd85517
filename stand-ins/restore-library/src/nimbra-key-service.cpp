/*
 * Checks an encryption password with a key service over HTTPS at the host and port taken from
 * NIMBRA_KEY_SERVICE_URL, and maps the HTTP status to the kit's exceptions. The token, account and
 * password travel as request headers. A 200 reply returns its body as the second value, beside a
 * result that carries only the account.
 */
#include "dedup-agent/backup/nimbra-key-service.h"

#include <httplib.h>

#include <cstdlib>

#include "quorvex/exception.h"

namespace DedupAgent {
namespace Backup {

namespace ex = quorvex::exception;

namespace {
const int kDefaultPort = 8443;
}  // namespace

std::pair<quorvex::VerifyResult, std::string> NimbraKeyService::verifyPassword(const quorvex::AuthInfo& authInfo,
                                                                               const std::string& password) {
  const char* url = std::getenv("NIMBRA_KEY_SERVICE_URL");
  std::string host = url ? url : "";
  const size_t scheme = host.find("://");
  if (scheme != std::string::npos) host.erase(0, scheme + 3);
  host = host.substr(0, host.find('/'));
  int port = kDefaultPort;
  const size_t colon = host.rfind(':');
  if (colon != std::string::npos) {
    port = std::atoi(host.c_str() + colon + 1);
    host.erase(colon);
  }
  if (host.empty()) throw ex::NetworkError("no key service address");

  httplib::SSLClient client(host, port);
  client.enable_server_certificate_verification(true);
  // The CA file is set only when the variable is present and not empty. Otherwise the client's
  // default verification store applies.
  const char* ca = std::getenv("CORVESSA_TEST_CA");
  if (ca && *ca) client.set_ca_cert_path(ca);
  client.set_connection_timeout(30);
  client.set_read_timeout(30);
  const httplib::Headers headers{{"Authorization", "Bearer " + authInfo.getToken()},
                                 {"X-Account-Id", authInfo.getAccount()},
                                 {"X-Encryption-Password", password}};
  const httplib::Result result = client.Get("/key-service/v1/password/verify", headers);
  // An empty result means no HTTP reply came back at all. A failed certificate check is reported
  // apart from other transport failures.
  if (!result) {
    if (result.error() == httplib::Error::SSLServerVerification)
      throw ex::SslVerifyFailed("key service certificate verify failed");
    throw ex::NetworkError("key service cannot be reached: %s", httplib::to_string(result.error()).c_str());
  }
  switch (result->status) {
    case 200: return {quorvex::VerifyResult{authInfo.getAccount(), "", "", {}}, result->body};
    case 400: throw ex::InvalidRequest("key service refused the request");
    case 401: throw ex::Unauthorized("key service refused the token");
    case 403: throw ex::InvalidDecryptPassword("wrong encryption password");
    default: throw ex::NetworkError("key service answered %d", result->status);
  }
}

}  // namespace Backup
}  // namespace DedupAgent
