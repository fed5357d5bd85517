/*
 * Tests RequestChecks, whose check returns a refusal Reply when a request lacks the credential its
 * method and path require or carries a bad body digest, and returns nothing when it passes. Each
 * credential is set once and tied to path patterns with require. The table then runs each request
 * through check and compares the refusal status, with 0 meaning it passed.
 */
#include "stand-ins/servers/backup-server/request-checks.h"

#include <gtest/gtest.h>

namespace {

using StandIn::Credential;
using StandIn::Exchange;

Exchange exchange(const std::string& method, const std::string& path, const std::string& body,
                  StandIn::HeaderMultimap headers) {
  Exchange e;
  e.method = method;
  e.path = path;
  e.body = body;
  e.headers = std::move(headers);
  return e;
}

TEST(RequestChecks, RefusesWhatTheRealServersRefuse) {
  StandIn::RequestChecks checks;
  checks.setSignInToken("tok");
  checks.setBearer("jwt");
  checks.setConsoleAccount("admin", "pw");
  checks.setOneTimeToken("once");
  checks.require("*", "/image-restore/v1/info", Credential::SignInToken);
  checks.require("POST", "/image-restore/v1/token", Credential::Bearer);
  checks.require("*", "/portal/.*", Credential::ConsoleAccount);
  checks.require("GET", "/api/v1/tokens", Credential::OneTimeToken);
  // The digest is the SHA-256 hex of the body "{}". A body of "{ }" does not match it.
  const std::string digest = StandIn::sha256Hex("{}");

  struct Case {
    const char* name;
    Exchange exchange;
    int refusal;  // 0: passes
  } cases[] = {
      {"cookie token", exchange("GET", "/image-restore/v1/info", "", {{"Cookie", "a=1; id=tok"}}), 0},
      {"header token", exchange("GET", "/image-restore/v1/info", "", {{"x-nimbra-authorization", "tok"}}), 0},
      {"wrong cookie", exchange("GET", "/image-restore/v1/info", "", {{"Cookie", "id=tok2"}}), 401},
      {"empty cookie", exchange("GET", "/image-restore/v1/info", "", {{"Cookie", "id="}}), 401},
      {"no token", exchange("GET", "/image-restore/v1/info", "", {}), 401},
      {"bearer",
       exchange("POST", "/image-restore/v1/token", "{}",
                {{"x-nimbra-digest", digest}, {"Authorization", "Bearer jwt"}}),
       0},
      {"empty bearer",
       exchange("POST", "/image-restore/v1/token", "{}", {{"x-nimbra-digest", digest}, {"Authorization", "Bearer "}}),
       401},
      {"console", exchange("GET", "/portal/x", "", {{"user", "admin"}, {"pwd", "pw"}}), 0},
      {"console password", exchange("GET", "/portal/x", "", {{"user", "admin"}, {"pwd", "pw2"}}), 401},
      {"one-time token", exchange("GET", "/api/v1/tokens", "", {{"X-Nimbra-Token", "once"}}), 0},
      {"digest missing", exchange("POST", "/other", "{}", {}), 400},
      {"digest of other body", exchange("POST", "/other", "{ }", {{"x-nimbra-digest", digest}}), 400},
      {"digest upper case", exchange("PATCH", "/other", "{}", {{"X-Nimbra-Digest", digest}}), 0},
      {"GET with digest", exchange("GET", "/other", "", {{"x-nimbra-digest", digest}}), 400},
      {"GET with body", exchange("GET", "/other", "{}", {}), 400},
  };
  for (const Case& c : cases) {
    // The path is passed separately from the exchange, which also holds it.
    std::optional<StandIn::Reply> refusal = checks.check(c.exchange, c.exchange.path);
    EXPECT_EQ(refusal ? refusal->status : 0, c.refusal) << c.name;
  }
}

TEST(RequestChecks, DigestCheckCanBeOff) {
  StandIn::RequestChecks checks;
  checks.checkDigest(false);
  // With digest checking off and no credentials configured, a POST with a body and no digest
  // passes.
  EXPECT_FALSE(checks.check(exchange("POST", "/x", "{}", {}), "/x"));
}

}  // namespace
