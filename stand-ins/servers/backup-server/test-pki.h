// Test certificates made at test time: one certificate authority the client is
// told to trust, server identities it signs, and identities signed by a second
// authority nobody trusts (for the untrusted path).
#pragma once

#include <string>
#include <vector>

namespace StandIn {

// One server identity as PEM files, and the client-side pin of its key.
struct TlsIdentity {
  std::string certPath;
  std::string keyPath;
  // "sha256//" + Base64 of the SHA-256 of the DER public key, libcurl's pin form.
  std::string pin;
};

// Writes everything into `folder`, which must exist. Not thread-safe; make the
// identities before the servers start.
class TestPki {
 public:
  // Makes the trusted authority ("ca.pem"). Throws std::runtime_error when
  // OpenSSL fails.
  explicit TestPki(const std::string& folder);
  ~TestPki();
  TestPki(const TestPki&) = delete;
  TestPki& operator=(const TestPki&) = delete;

  // The trusted authority's certificate file: the client's CA file.
  const std::string& caPath() const { return caPath_; }

  // A server certificate for `hosts` (DNS names or IP addresses, the first also
  // the common name), signed by the trusted authority; files "<name>.pem" and
  // "<name>-key.pem". Throws std::runtime_error when OpenSSL fails.
  TlsIdentity issue(const std::string& name, const std::vector<std::string>& hosts);
  // The same, signed by an authority that nothing trusts.
  TlsIdentity issueUntrusted(const std::string& name, const std::vector<std::string>& hosts);

 private:
  struct Authority;
  TlsIdentity issueBy(Authority& authority, const std::string& name, const std::vector<std::string>& hosts);

  std::string folder_;
  std::string caPath_;
  Authority* trusted_;
  Authority* untrusted_;
};

}  // namespace StandIn
