// The notification channel's address text.
#pragma once

#include <string>

namespace Notify {

// "nats://", then `token` and "@" when the token is not empty, then `host`
// ("localhost" when empty), then ":" and `port` in decimal when it is above 0.
// Never fails; thread-safe.
std::string CreateUrl(std::string host, int port, std::string token);

}  // namespace Notify
