// The probe of one candidate address of a backup server.
#pragma once

#include <json/json.h>

#include <string>

namespace Nimbra {

// Sends the connection-test endpoint once to `address` (its base URL for this
// one call), pinning `pinnedKey` (the stored key when empty), through the proxy
// record `proxyInfo` (its "password" in clear; the stored proxy when the value
// is empty), without progress callback under the sender's short limit. True
// when the exchange raised nothing; otherwise logs the failure
// ("ConnectionError: ", "VerifyPeerCertificate: ", "OperationTimedout: " or
// "tryConnect failed: " + its text) and answers false. Never throws; holds the
// API service's lock shared for its one exchange; any thread.
bool tryConnect(const std::string& address, const std::string& pinnedKey, const Json::Value& proxyInfo);

}  // namespace Nimbra
