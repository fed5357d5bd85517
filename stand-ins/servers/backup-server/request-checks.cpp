/*
 * Checks a received Exchange the way the real servers would. The body digest comes first, then
 * every rule whose method and decoded path match, and each such rule's credential must hold. check
 * returns the first refusal it finds, or nothing.
 */
#include "stand-ins/servers/backup-server/request-checks.h"

#include <openssl/evp.h>

namespace StandIn {
namespace {

Reply refusal(int status, int errorCode, const std::string& message) {
  // Builds a body of the form {"error":{"details":[{"errorCode":N,"message":M}],"message":M}},
  // with the message in both places.
  return Reply::json(status, R"({"error":{"details":[{"errorCode":)" + std::to_string(errorCode) + R"(,"message":")" +
                                 message + R"("}],"message":")" + message + R"("}})");
}

// The value of cookie `name` in a "Cookie" header ("a=1; id=t").
std::optional<std::string> cookie(const std::string& header, const std::string& name) {
  size_t start = 0;
  while (start <= header.size()) {
    size_t end = header.find(';', start);
    std::string pair = header.substr(start, end == std::string::npos ? std::string::npos : end - start);
    pair.erase(0, pair.find_first_not_of(' '));
    // With "a=1; id=t" and name "id", the first piece "a=1" fails to match. The second loses its
    // leading space and matches "id=", giving "t". The "=" keeps a name "i" from matching "id".
    if (pair.compare(0, name.size() + 1, name + "=") == 0) return pair.substr(name.size() + 1);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace

std::string sha256Hex(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(data.data(), data.size(), digest, &size, EVP_sha256(), nullptr);
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    // Each digest byte becomes two lower-case hex digits, high nibble first, so 32 bytes give 64
    // characters.
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0x0F];
  }
  return hex;
}

void RequestChecks::require(const std::string& method, const std::string& pathPattern, Credential credential) {
  rules_.push_back({method, std::regex(pathPattern), credential});
}

bool RequestChecks::holds(const Exchange& exchange, Credential credential) const {
  switch (credential) {
    case Credential::SignInToken: {
      // When the header is present it alone decides; a wrong header is refused even if the cookie
      // carries the right token.
      if (exchange.headers.count("x-nimbra-authorization"))
        return exchange.header("x-nimbra-authorization") == signInToken_;
      auto id = cookie(exchange.header("Cookie"), "id");
      return id && *id == signInToken_;
    }
    case Credential::Bearer:
      return exchange.header("Authorization") == "Bearer " + bearer_;
    case Credential::ConsoleAccount:
      return exchange.headers.count("user") && exchange.header("user") == user_ && exchange.header("pwd") == password_;
    case Credential::OneTimeToken:
      return exchange.headers.count("X-Nimbra-Token") && exchange.header("X-Nimbra-Token") == oneTimeToken_;
  }
  return false;
}

std::optional<Reply> RequestChecks::check(const Exchange& exchange, const std::string& path) const {
  if (digest_) {
    const bool hasDigest = exchange.headers.count("x-nimbra-digest") > 0;
    if (exchange.method == "GET") {
      if (hasDigest || !exchange.body.empty()) return refusal(400, 1004, "GET carries a body or digest");
    } else if (!hasDigest || exchange.header("x-nimbra-digest") != sha256Hex(exchange.body)) {
      return refusal(400, 1004, "body digest mismatch");
    }
  }
  for (const Rule& rule : rules_) {
    if (rule.method != "*" && rule.method != exchange.method) continue;
    if (!std::regex_match(path, rule.pattern)) continue;
    // Rules are not first-match: each matching rule is checked, and any one that fails gives 401.
    if (!holds(exchange, rule.credential)) return Reply::json(401, R"({"message":"unauthorized"})");
  }
  return std::nullopt;
}

}  // namespace StandIn
