/*
 * Checks that signing a request adds a signature and a list of signed header names, and that the
 * signature verifies against the message a server would rebuild from the sent request.
 * SetUpTestSuite generates one key pair, and every test in the suite shares it through keys_;
 * TearDownTestSuite frees it. serverView rebuilds the message from method, host, path and headers,
 * dropping the headers left out of the signature. The tests cover the signed line, tampering,
 * signing a second time and an unreadable key.
 */
#include "protocol/signing/request-signing.h"

#include <gtest/gtest.h>

#include "nimbra-crypto-utils.h"

namespace {

using namespace Nimbra::Http;
namespace Crypto = NimbraQuorvane::Crypto;

class RequestSigning : public ::testing::Test {
 protected:
  // The key pair lives in a static pointer for the whole suite, so every test signs and verifies
  // with the same keys: first is the private key, second the public one.
  static void SetUpTestSuite() { keys_ = new std::pair<std::string, std::string>(Crypto::GenerateRSAKey()); }
  static void TearDownTestSuite() { delete keys_; }
  static const std::string& privateKey() { return keys_->first; }
  static const std::string& publicKey() { return keys_->second; }

  // What the server would rebuild from the request as sent.
  static Crypto::Message serverView(const Request& request, const std::string& host, const std::string& path) {
    // The unsigned headers are dropped with case-sensitive erases, so "Cookie" goes but a
    // lowercase "cookie" stays in the view, as the signed-header list expects.
    Crypto::Message message{getHttpMethodString(request.method), host, path, request.headers};
    message.headers.erase("Cookie");
    message.headers.erase("User-Agent");
    message.headers.erase("x-nimbra-sign-headers");
    message.headers.erase("x-nimbra-signature");
    return message;
  }

 private:
  static std::pair<std::string, std::string>* keys_;
};
std::pair<std::string, std::string>* RequestSigning::keys_ = nullptr;

TEST_F(RequestSigning, SignsHostPathQueryAndHeadersUnescaped) {
  Request request;
  request.method = Method::POST;
  request.base_url = "https://dp.example";
  request.path = "/a";
  request.queries = {{"x", "1"}, {"y", "two words"}};
  request.headers = {{"Cookie", "id=t"}, {"User-Agent", "ua"}, {"cookie", "kept"}, {"XAgentVersion", "1"}};
  std::string line;
  signHeaderThrowWhenFailed(privateKey(), request, &line);
  // The line shows the host without its scheme and the queries joined in order with "&", with "two
  // words" left unescaped.
  EXPECT_EQ(line, "POST dp.example /a?x=1&y=two words");
  // Names are listed lower-cased and joined by ";": "Cookie" and "User-Agent" are left out, but
  // the lowercase "cookie" is signed.
  EXPECT_EQ(request.headers["x-nimbra-sign-headers"], "cookie;xagentversion");
  EXPECT_TRUE(Crypto::VerifyMessage(publicKey(), serverView(request, "dp.example", "/a?x=1&y=two words"),
                                    request.headers["x-nimbra-sign-headers"], request.headers["x-nimbra-signature"]));
  // Signing leaves the values of excluded headers as they were.
  EXPECT_EQ(request.headers["Cookie"], "id=t");
  // A changed header no longer matches the signature.
  Crypto::Message tampered = serverView(request, "dp.example", "/a?x=1&y=two words");
  tampered.headers["XAgentVersion"] = "2";
  EXPECT_FALSE(Crypto::VerifyMessage(publicKey(), tampered, request.headers["x-nimbra-sign-headers"],
                                     request.headers["x-nimbra-signature"]));
}

TEST_F(RequestSigning, BaseWithoutSchemeIsSignedUnchangedAndSecondSigningReplaces) {
  Request request;
  request.base_url = "dp.example";
  request.path = "/b";
  std::string line;
  signHeaderThrowWhenFailed(privateKey(), request, &line);
  // The method is GET here because the test never sets one, and a base with no scheme is used
  // unchanged as the host.
  EXPECT_EQ(line, "GET dp.example /b");
  const std::string first = request.headers["x-nimbra-signature"];
  request.headers["XAgentToken"] = "t";
  signHeaderThrowWhenFailed(privateKey(), request);
  // Re-signing after a header is added replaces the signature, and the new header shows up in the
  // signed-header list.
  EXPECT_NE(request.headers["x-nimbra-signature"], first);
  EXPECT_NE(request.headers["x-nimbra-sign-headers"].find("xagenttoken"), std::string::npos);
}

TEST_F(RequestSigning, UnreadableKeyLeavesTheRequestUnsigned) {
  Request request;
  request.path = "/c";
  EXPECT_THROW(signHeaderThrowWhenFailed("not a key", request), std::exception);
  // A failed signing throws before any header is written, so the request is left with no partial
  // signature.
  EXPECT_TRUE(request.headers.empty());
  std::string error;
  signHeader("not a key", request, nullptr, &error);
  // rfind with position 0 is a prefix check: the error must begin with "sign failed: ".
  EXPECT_EQ(error.rfind("sign failed: ", 0), 0u) << error;
  EXPECT_TRUE(request.headers.empty());
  signHeader("not a key", request);  // no error slot: dropped silently
}

}  // namespace
