#include "credential/ssl-util/ssl-util.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <regex>
#include <stdexcept>

#include "credential/ssl-util/scoped-guard.h"
#include "credential/ssl-util/sigpipe-guard.h"
#include "kit/test-hooks.h"
#include "tests/support/temp-dir.h"
#include "tls-test-peers.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using namespace std::chrono_literals;

// The time limit of a fetch that should succeed: far above what a loaded
// machine takes, as only a hung fetch may reach it.
constexpr auto kPatient = 10min;

// what() of the exception `call` throws, or "<no exception>".
std::string thrown(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "<no exception>";
}

ProxyInfo proxyAt(int port, const std::string& user = "", const std::string& password = "") {
  ProxyInfo proxy;
  proxy.use_proxy = true;
  proxy.url = "127.0.0.1";
  proxy.port = port;
  proxy.username = user;
  proxy.password = password;
  return proxy;
}

class GetCertificateTest : public ::testing::Test {
 protected:
  tlspeers::TestCert cert_ = tlspeers::makeCert();
  tlspeers::TlsServer server_{cert_};
};

TEST_F(GetCertificateTest, FetchesThePresentedCertificateDirectly) {
  EXPECT_EQ(GetCertificate("127.0.0.1", ProxyInfo(), 10s, server_.port()), cert_.certPem);
  EXPECT_EQ(GetCertificate("localhost", ProxyInfo(), 10s, server_.port()), cert_.certPem);
  // A name goes out as server name indication, an address does not.
  EXPECT_THAT(server_.serverNames(), ElementsAre("", "localhost"));
}

TEST_F(GetCertificateTest, PinOfTheFetchedKeyEqualsOpensslsSpkiDigest) {
  std::string pem = GetCertificate("127.0.0.1", ProxyInfo(), 10s, server_.port());
  TempDir folder("ssl-util");
  ASSERT_TRUE(folder.ok());
  std::string file = folder / "server.pem";
  std::ofstream(file) << pem;
  std::string expected = tlspeers::runCommand(
      "openssl x509 -in '" + file +
      "' -pubkey -noout | openssl pkey -pubin -outform der | openssl dgst -sha256 -binary | base64");
  ASSERT_EQ(expected.size(), 45u) << expected;  // 44 characters and the line end
  expected.pop_back();

  std::string pin = pemToBase64SHA256(ParseCertificate(pem).public_key);
  EXPECT_EQ(pin, expected);
  EXPECT_EQ(pemToBase64SHA256(cert_.publicKeyPem), expected);
}

TEST(GetCertificateExpiredTest, AnExpiredSelfSignedCertificateIsStillFetched) {
  tlspeers::CertOptions options;
  options.notBeforeOffset = -2 * 86400;
  options.notAfterOffset = -86400;
  tlspeers::TestCert cert = tlspeers::makeCert(options);
  tlspeers::TlsServer server(cert);
  EXPECT_EQ(GetCertificate("127.0.0.1", ProxyInfo(), 10s, server.port()), cert.certPem);
}

TEST_F(GetCertificateTest, TunnelsThroughAProxyWithoutCredentials) {
  tlspeers::ConnectProxy proxy(server_.port(), tlspeers::ProxyOptions());
  EXPECT_EQ(GetCertificate("localhost", proxyAt(proxy.port()), kPatient), cert_.certPem);
  EXPECT_THAT(proxy.requests(), ElementsAre("CONNECT localhost:443 HTTP/1.1\r\nHost: localhost\r\n\r\n"));
  EXPECT_THAT(server_.serverNames(), ElementsAre("localhost"));
}

TEST_F(GetCertificateTest, AnIpv6AddressIsBracketedInTheTunnelRequest) {
  tlspeers::ConnectProxy proxy(server_.port(), tlspeers::ProxyOptions());
  EXPECT_EQ(GetCertificate("::1", proxyAt(proxy.port()), kPatient), cert_.certPem);
  EXPECT_THAT(proxy.requests(), ElementsAre("CONNECT [::1]:443 HTTP/1.1\r\nHost: [::1]\r\n\r\n"));
  EXPECT_THAT(server_.serverNames(), ElementsAre(""));
}

TEST_F(GetCertificateTest, TunnelsThroughAProxyWithBasicCredentials) {
  tlspeers::ProxyOptions options;
  options.requiredAuth = "Basic YWxpY2U6czNjcjpldA==";  // alice:s3cr:et
  tlspeers::ConnectProxy proxy(server_.port(), options);
  EXPECT_EQ(GetCertificate("console.test", proxyAt(proxy.port(), "alice", "s3cr:et"), kPatient), cert_.certPem);
  EXPECT_THAT(proxy.requests(),
              ElementsAre("CONNECT console.test:443 HTTP/1.1\r\nHost: console.test\r\n"
                          "Proxy-Authorization: Basic YWxpY2U6czNjcjpldA==\r\n\r\n"));
}

TEST_F(GetCertificateTest, AProxyRefusingTheCredentialsFailsAfterLoggingItsReply) {
  tlspeers::ProxyOptions options;
  options.requiredAuth = "Basic YWxpY2U6czNjcjpldA==";
  tlspeers::ConnectProxy proxy(server_.port(), options);
  kit::testing::LogCapture log;
  EXPECT_THAT(thrown([&] { GetCertificate("console.test", proxyAt(proxy.port(), "alice", "wrong"), kPatient); }),
              MatchesRegex("\\[[0-9]+\\].*ssl-util\\.cpp:[0-9]+ GetCertificate::Proxy authentication failed"));
  EXPECT_TRUE(log.contains("response: \nHTTP/1.1 407 Proxy Authentication Required"));
  EXPECT_TRUE(server_.serverNames().empty());
}

TEST_F(GetCertificateTest, AnyWordingOfASuccessfulTunnelReplyOpensIt) {
  struct Case {
    const char* reply;
    bool split;
  };
  const std::vector<Case> cases = {
      {"HTTP/1.1 200 OK\r\n\r\n", false},
      {"HTTP/1.0 200 Connection Established\r\nProxy-Agent: test\r\n\r\n", false},
      {"HTTP/1.1 200 Connection established\r\n\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    tlspeers::ProxyOptions options;
    options.okReply = c.reply;
    options.splitReply = c.split;
    tlspeers::ConnectProxy proxy(server_.port(), options);
    EXPECT_EQ(thrown([&] { EXPECT_EQ(GetCertificate("localhost", proxyAt(proxy.port()), kPatient), cert_.certPem); }),
              "<no exception>");
  }
}

TEST_F(GetCertificateTest, AProxyOnPortZeroIsReachedOnPort3128) {
  tlspeers::ProxyOptions options;
  options.listenPort = ProxyInfo::kDefaultPort;
  tlspeers::ConnectProxy proxy(server_.port(), options);
  if (!proxy.listening()) GTEST_SKIP() << "port 3128 is in use on this machine";
  EXPECT_EQ(GetCertificate("localhost", proxyAt(0), kPatient), cert_.certPem);
  EXPECT_EQ(proxy.requests().size(), 1u);
}

TEST(GetCertificateFailureTest, EachFailureThrowsItsOwnMessage) {
  tlspeers::SilentServer silent;
  tlspeers::ConnectProxy silentProxy(0, [] {
    tlspeers::ProxyOptions options;
    options.mode = tlspeers::ProxyOptions::Mode::Silent;
    return options;
  }());
  const int closed = tlspeers::closedPort();
  struct Case {
    const char* name;
    std::function<void()> call;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"host that refuses", [&] { GetCertificate("127.0.0.1", ProxyInfo(), 10s, closed); },
       "GetCertificate::Failed to connect 127.0.0.1"},
      {"proxy that refuses", [&] { GetCertificate("localhost", proxyAt(closed), kPatient); },
       "GetCertificate::Failed to send CONNECT command"},
      {"server that never speaks", [&] { GetCertificate("127.0.0.1", ProxyInfo(), 1s, silent.port()); },
       "GetCertificate::Failed to connect 127.0.0.1"},
      {"proxy that never answers", [&] { GetCertificate("localhost", proxyAt(silentProxy.port()), 1s); },
       "GetCertificate::Failed to read proxy response"},
      {"proxy without an address",
       [&] {
         ProxyInfo proxy = proxyAt(silentProxy.port());
         proxy.url.clear();
         GetCertificate("localhost", proxy, 1s);
       },
       "GetCertificate::Failed to send CONNECT command"},
      {"empty host", [&] { GetCertificate("", ProxyInfo(), 1s, closed); }, "GetCertificate::Invalid host ''"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The silent peers never speak: a call that did not keep its limit would
    // hold the test until the suite's limit.
    std::string message = thrown(c.call);
    EXPECT_THAT(message, MatchesRegex("\\[[0-9]+\\].*ssl-util\\.cpp:[0-9]+ .*"));
    EXPECT_THAT(message, HasSubstr(c.message));
  }
}

TEST_F(GetCertificateTest, AHostThatWouldRewriteTheTunnelRequestIsRefused) {
  tlspeers::ConnectProxy proxy(server_.port(), tlspeers::ProxyOptions());
  for (const char* host : {"console.test\r\nX-Injected: 1", "console.test 443", "con\tsole"}) {
    EXPECT_THAT(thrown([&] { GetCertificate(host, proxyAt(proxy.port()), kPatient); }),
                HasSubstr("GetCertificate::Invalid host"));
  }
  EXPECT_TRUE(proxy.requests().empty());
}

TEST(ParseCertificateTest, SummarisesACertificate) {
  tlspeers::CertOptions options;
  options.subjectCN = "console.example";
  options.notAfter = "20350704083009Z";
  tlspeers::TestCert cert = tlspeers::makeCert(options);
  CertInfo info = ParseCertificate(cert.certPem);
  EXPECT_EQ(info.subject, "console.example");
  EXPECT_EQ(info.issuer, "console.example");
  EXPECT_EQ(info.expire_date, "Jul  4 08:30:09 2035 GMT");
  EXPECT_EQ(info.public_key, cert.publicKeyPem);
  EXPECT_EQ(info.certificate, cert.certPem);
}

TEST(ParseCertificateTest, EmptyTextGivesAnEmptySummary) {
  CertInfo info;
  EXPECT_NO_THROW(info = ParseCertificate(""));
  EXPECT_EQ(info.subject + info.issuer + info.expire_date + info.public_key + info.certificate, "");
}

TEST(ParseCertificateTest, UnreadableOrIncompleteCertificatesThrow) {
  tlspeers::CertOptions noIssuerName;
  noIssuerName.issuerHasCN = false;
  tlspeers::TestCert cert = tlspeers::makeCert();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"not a certificate", "PEM to X509 failed."},
      {cert.publicKeyPem, "PEM to X509 failed."},
      {cert.certPem.substr(0, cert.certPem.size() / 2), "PEM to X509 failed."},
      {tlspeers::makeCert(noIssuerName).certPem, "X509_NAME_get_text_by_NID failed."},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(thrown([&] { ParseCertificate(c.first); }),
                MatchesRegex("\\[[0-9]+\\].*ssl-util\\.cpp:[0-9]+ " + std::regex_replace(c.second, std::regex("\\."),
                                                                                          "\\.")));
  }
}

TEST(PemToBase64SHA256Test, OnlyEllipticCurveKeysArePinned) {
  tlspeers::CertOptions rsa;
  rsa.rsa = true;
  tlspeers::TestCert ec = tlspeers::makeCert();
  std::string pin = pemToBase64SHA256(ec.publicKeyPem);
  EXPECT_EQ(pin.size(), 44u);
  EXPECT_EQ(pin.back(), '=');
  EXPECT_EQ(pemToBase64SHA256(tlspeers::makeCert(rsa).publicKeyPem), "");
  EXPECT_EQ(pemToBase64SHA256(""), "");
  EXPECT_EQ(pemToBase64SHA256("-----BEGIN PUBLIC KEY-----\nnot base64\n-----END PUBLIC KEY-----\n"), "");
  EXPECT_EQ(pemToBase64SHA256(ec.certPem), "");
  // Text after a zero byte is not read.
  EXPECT_EQ(pemToBase64SHA256(ec.publicKeyPem + std::string(1, '\0') + "garbage"), pin);
  EXPECT_EQ(pemToBase64SHA256(std::string(1, '\0') + ec.publicKeyPem), "");
}

TEST(ScopedGuardTest, RunsItsActionOnEveryWayOutAndLogsAThrowingOne) {
  int released = 0;
  try {
    ScopedGuard guard([&] { ++released; });
    throw std::runtime_error("leaving");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(released, 1);

  kit::testing::LogCapture log;
  { ScopedGuard guard([] { throw std::runtime_error("cannot free"); }); }
  EXPECT_TRUE(log.contains("ScopedGuard throw in destructor, might leak resources: cannot free"));
}

TEST(SigpipeGuardTest, AWriteToAHungUpPeerFailsInsteadOfEndingTheProcess) {
  int fds[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  close(fds[1]);
  {
    SigpipeGuard guard;
    errno = 0;
    // Without the guard this write raises SIGPIPE, whose default ends the test program.
    EXPECT_EQ(write(fds[0], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
  }
  close(fds[0]);
  sigset_t pending;
  sigpending(&pending);
  EXPECT_FALSE(sigismember(&pending, SIGPIPE)) << "the raised signal was left pending";
  sigset_t mask;
  pthread_sigmask(SIG_BLOCK, nullptr, &mask);
  EXPECT_FALSE(sigismember(&mask, SIGPIPE)) << "the thread's mask was not restored";
}

}  // namespace
