// Stand-in for the restore library's check of an encryption password with the
// cloud key service.
//
// The key service is the backup-server stand-in at $NIMBRA_KEY_SERVICE_URL
// ("host", "host:port" or "https://host[:port]"; port 8443 when none), asked
// "GET /key-service/v1/password/verify" over HTTPS with the credential
// record's token ("Authorization: Bearer"), account ("X-Account-Id") and the
// password (header "X-Encryption-Password"). The server is trusted through the
// CA file at $CORVESSA_TEST_CA when set, else the system's CA bundle.
#pragma once

#include <string>
#include <utility>

#include "quorvex/auth-info.h"
#include "quorvex/verify-result.h"

namespace DedupAgent {
namespace Backup {

class NimbraKeyService {
 public:
  // Returns normally for a right password. Throws InvalidDecryptPassword (403),
  // Unauthorized (401), InvalidRequest (400), NetworkError (unreachable, no
  // address, any other status) or SslVerifyFailed.
  static std::pair<quorvex::VerifyResult, std::string> verifyPassword(const quorvex::AuthInfo& authInfo,
                                                                      const std::string& password);
};

}  // namespace Backup
}  // namespace DedupAgent
