#include "connection-test/notify-url.h"

namespace Notify {

std::string CreateUrl(std::string host, int port, std::string token) {
  std::string url = "nats://";
  if (!token.empty()) url += token + "@";
  url += host.empty() ? std::string("localhost") : host;
  if (port > 0) url += ":" + std::to_string(port);
  return url;
}

}  // namespace Notify
