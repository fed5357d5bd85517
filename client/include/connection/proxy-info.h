// The stored proxy settings of the cloud client, as its readers hand them on.
#pragma once

#include <optional>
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

  // Reads the stored JSON form ("use_proxy", "active_auth", "url", "port",
  // "username", "password"): each member the object holds with a usable type
  // replaces this record's; missing members, members of an unusable type and
  // text that is not a JSON object change nothing. A stored password that is not
  // empty is the Base64-and-Twofish form and is deciphered here. Never throws.
  void fromJsonStr(const std::string& text);

  // The proxy URL the restore library expects: nothing when the proxy is off or
  // has no URL; else "http://" [user ":" password "@"] url ":" port, the port
  // being kDefaultPort for 0. User name and password are percent-encoded, so
  // that an "@", ":" or "/" in them cannot name another host. A user name alone
  // decides whether credentials are put in; `active_auth` plays no part.
  std::optional<std::string> toProxyString() const;
};
