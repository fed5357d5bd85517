// Stand-in for the maker's crypto library: RSA key pairs and request signatures.
//
// A signature covers the method, the host, the path (with its query) and every
// header handed over, in one canonical text:
//   method "\n" host "\n" path "\n" then, per header sorted by lower-cased name,
//   lower-cased name ":" value "\n".
// The signed-header text is the lower-cased names joined by ";", the signature is
// the Base64 of RSA-SHA256 (PKCS#1 v1.5) over the canonical text. Every function
// works on its arguments only and may run on any thread.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace NimbraQuorvane {
namespace Crypto {

// What is signed. `headers` are compared by exact name; two names that differ in
// letter case only are both signed, in byte order of their original names.
struct Message {
  std::string method;
  std::string host;
  std::string path;
  std::map<std::string, std::string> headers;
};

// A fresh 2048-bit RSA key pair: (private key PEM in PKCS#8, public key as one
// line of Base64 of its DER SubjectPublicKeyInfo, fit for an HTTP header).
// Throws std::runtime_error when OpenSSL fails.
std::pair<std::string, std::string> GenerateRSAKey();

// (signed-header text, signature) of `message` under the PEM private key.
// Throws std::runtime_error when the key cannot be read or signing fails.
std::pair<std::string, std::string> SignMessage(const std::string& privateKey, const Message& message);

// Checks a signature made by SignMessage against the public key (PEM or the
// one-line form of GenerateRSAKey): the
// signed-header text must name exactly the headers of `message` (lower-cased,
// sorted). False for any mismatch or unreadable input; never throws. The
// servers' side of signing, for the stand-in servers and tests.
bool VerifyMessage(const std::string& publicKey, const Message& message, const std::string& signedHeaders,
                   const std::string& signature);

}  // namespace Crypto
}  // namespace NimbraQuorvane
