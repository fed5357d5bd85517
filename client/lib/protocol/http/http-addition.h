// How to send one call: the per-call transport options.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Nimbra {
namespace Http {

// libcurl's pre-request callback: (opaque pointer, primary IP, local IP, primary
// port, local port); 0 lets the request go out. The opaque pointer is null.
using PrereqCallback = std::function<int(void*, char*, char*, int, int)>;

// Passed by value to every send operation, so no layer sees another's changes.
// The default means: port 8443, the server's public key pinned against the stored
// key, no certificate-chain or host-name check, the progress callback and the
// one-hour limit.
struct Addition {
  // Seconds; when not 0, replaces the sender's whole-transfer limit.
  int64_t timeout = 0;
  PrereqCallback prereq_callback;
  // No public-key pinning for this call.
  bool skip_pin = false;
  // No progress callback and the short 60-second limit.
  bool no_progress = false;
  // "sha256//" + Base64 of the key digest; empty: the stored key is used.
  std::string pinned_key;
  // TLS peer and host-name verification off. With `skip_pin` also set nothing
  // verifies the server: only for a certificate the user has accepted.
  bool allow_untrusted = true;
  // The URL is used as given, without adding "https://".
  bool keep_scheme = false;
  // A port goes between the base URL and the path.
  bool use_port = true;
  // The port to insert; empty means "8443".
  std::string port;
};

}  // namespace Http
}  // namespace Nimbra
