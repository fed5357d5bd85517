// The notification channel's subjects, address and sign-in token.
#pragma once

#include <cstdint>
#include <string>

namespace Notify {

// The body of the one message a waiting subscriber accepts.
inline const std::string NOTIFY_MSG = "notify";

struct RoleAgent {
  uint64_t accountId;
  uint64_t deviceId;
};

struct RoleRecovery {
  uint64_t accountId;
  uint64_t runningTaskId;
};

// "QuorId:<account>_DeviceId:<device>" and "QuorId:<account>_RunningTaskId:<task>",
// the numbers in decimal.
std::string getSubject(RoleAgent role);
std::string getSubject(RoleRecovery role);

// "nats://", then `token` and "@" when the token is not empty, then `host`
// ("localhost" when empty), then ":" and `port` in decimal when it is above 0.
// Never fails; thread-safe.
std::string CreateUrl(std::string host, int port, std::string token);

// The sign-in token of a notification connection: Base64 of a compact JSON
// object of the headers of a "GET /agent-backup/v1/notify/auth" request to
// `host` with "X-Device-Id" signed by `privateKey`, the time, the sign-in
// `token` (as "x-nimbra-authorization" when `nativeLogin`, else as the cookie
// "id") and "scope-introspect", plus the signed-header list and signature.
// Throws std::runtime_error when the key cannot sign or the text is too long.
// Thread-safe.
std::string CreateAuthToken(const std::string& token, const std::string& privateKey, unsigned long long deviceId,
                            const std::string& host, bool nativeLogin, bool scopeIntrospect);

}  // namespace Notify
