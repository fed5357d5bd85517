// What the real servers check before they answer: the body digest of every
// request that carries a body, and the credential each endpoint expects.
//
//   auto checks = std::make_shared<StandIn::RequestChecks>();
//   checks->setSignInToken("t");
//   checks->require("GET", "/image-restore/v1/info", StandIn::Credential::SignInToken);
//   server.setChecks(checks);
//
// Fill it before the server sees traffic; afterwards it is only read, from
// any number of worker threads.
#pragma once

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "stand-ins/servers/backup-server/backup-server.h"

namespace StandIn {

enum class Credential {
  SignInToken,     // Cookie "id=<token>" or "x-nimbra-authorization: <token>"
  Bearer,          // "Authorization: Bearer <token>"
  ConsoleAccount,  // "user" and "pwd" headers
  OneTimeToken,    // "X-Nimbra-Token: <token>"
};

class RequestChecks {
 public:
  // Every method but GET must carry "x-nimbra-digest" = SHA-256 hex of the
  // body as received (on by default); a GET must carry neither body nor digest.
  void checkDigest(bool on) { digest_ = on; }

  // Requests of `method` ("*" any) whose decoded path matches `pathPattern`
  // must carry `credential`; several rules may apply to one request.
  void require(const std::string& method, const std::string& pathPattern, Credential credential);

  void setSignInToken(const std::string& token) { signInToken_ = token; }
  void setBearer(const std::string& token) { bearer_ = token; }
  void setConsoleAccount(const std::string& user, const std::string& password) {
    user_ = user;
    password_ = password;
  }
  void setOneTimeToken(const std::string& token) { oneTimeToken_ = token; }

  // The refusal the real server would give, or nothing when the request
  // passes: 400 with a gateway error body for a wrong digest, 401 for a
  // missing or wrong credential. `path` is the decoded path.
  std::optional<Reply> check(const Exchange& exchange, const std::string& path) const;

 private:
  struct Rule {
    std::string method;
    std::regex pattern;
    Credential credential;
  };
  bool holds(const Exchange& exchange, Credential credential) const;

  bool digest_ = true;
  std::vector<Rule> rules_;
  std::string signInToken_;
  std::string bearer_;
  std::string user_;
  std::string password_;
  std::string oneTimeToken_;
};

// Lower-case hex SHA-256 of `data`.
std::string sha256Hex(const std::string& data);

}  // namespace StandIn
