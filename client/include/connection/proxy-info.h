// The stored proxy settings of the cloud client, as its readers hand them on.
#pragma once

#include <string>

// A plain value; copy it freely. The password is held in clear text once read,
// so never log a ProxyInfo whole.
struct ProxyInfo {
  // The proxy port that `port` 0 stands for.
  static constexpr int kDefaultPort = 3128;

  bool use_proxy = false;
  bool active_auth = false;
  std::string url;
  int port = 0;  // 0: kDefaultPort
  std::string username;
  std::string password;

  // The port to connect to: `port`, or kDefaultPort when it is 0.
  int effectivePort() const { return port == 0 ? kDefaultPort : port; }
};
