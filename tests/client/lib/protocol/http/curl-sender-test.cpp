#include "protocol/http/curl-sender.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "json/json-utils.h"
#include "protocol/http/request-service.h"
#include "tests/support/backup-server-fixture.h"

namespace {

using namespace Nimbra::Http;
using StandIn::Reply;

// Read by abortOnFlag, which the sender polls; SetUp clears it so a raised flag never carries into
// the next test.
std::atomic<bool> abortFlag{false};

// The service's progress callback in small: abort once the flag is up.
int abortOnFlag(void*, int64_t, int64_t, int64_t, int64_t) { return abortFlag.load() ? -1 : 0; }

class CurlSenderTest : public BackupServerFixture {
 protected:
  void SetUp() override {
    // The fixture's SetUp runs first, so the server, PKI and identity exist before their CA path,
    // URL, port and pin are read.
    BackupServerFixture::SetUp();
    abortFlag = false;
    sender_.setCAPath(pki().caPath());
    sender_.setProcessCallback(abortOnFlag);
    request_.base_url = baseUrl();
    request_.path = "/agent-backup/v1/x";
    addition_.port = port();
    // Pinning the server identity's own key lets requests through by default; later tests change
    // or clear it to show the mismatch and missing-key cases.
    addition_.pinned_key = identity().pin;
  }

  int send() { return sender_.send(request_, response_, &error_, addition_); }
  // Expects exactly one exchange and returns an empty Exchange when there is none, so the caller's
  // checks fail instead of indexing past the end.
  StandIn::Exchange onlyExchange() {
    auto exchanges = server().exchanges();
    EXPECT_EQ(exchanges.size(), 1u);
    return exchanges.empty() ? StandIn::Exchange() : exchanges[0];
  }

  CurlSender sender_{0, {200}};
  Request request_;
  Response response_;
  Addition addition_;
  std::string error_;
};

TEST_F(CurlSenderTest, SendsTheFixedAndTheRequestsHeadersAndReadsTheReply) {
  server().route("POST", "/agent-backup/v1/x",
                 Reply{201, {{"X-Mixed-Case", "Value "}, {"Set-Cookie", "id=tok; Path=/"}}, R"({"ok":true})"});
  request_.method = Method::POST;
  request_.payload["a"] = 1;
  request_.headers["XAgentVersion"] = "1.0.0-0256";
  request_.cookies["id"] = "t";
  request_.cookies["lang"] = "en";

  ASSERT_EQ(send(), 0) << error_;
  EXPECT_EQ(response_.code, 201);
  EXPECT_EQ(response_.data["ok"].asBool(), true);
  // Response header names are lower-cased while values keep their trailing space, so lookups must
  // use lower case.
  EXPECT_EQ(response_.headers["x-mixed-case"], "Value ");
  EXPECT_EQ(response_.headers.count("X-Mixed-Case"), 0u);
  ASSERT_EQ(response_.cookies.size(), 1u);
  // Each stored cookie is a tab-separated line; the test only looks for the name and value fields
  // next to each other.
  EXPECT_NE(response_.cookies[0].find("\tid\ttok"), std::string::npos) << response_.cookies[0];
  EXPECT_GT(response_.total_time, 0);

  StandIn::Exchange sent = onlyExchange();
  EXPECT_EQ(sent.header("Accept"), "application/json");
  EXPECT_EQ(sent.header("Content-Type"), "application/json");
  EXPECT_EQ(sent.header("charsets"), "utf-8");
  EXPECT_EQ(sent.header("XAgentVersion"), "1.0.0-0256");
  // Request cookies are sent as name=value pairs, each followed by a semicolon, in the order id,
  // lang.
  EXPECT_EQ(sent.header("Cookie"), "id=t;lang=en;");
  EXPECT_EQ(sent.body, R"({"a":1})");
  EXPECT_EQ(sent.port, portNumber());
  EXPECT_EQ(sent.host, "127.0.0.1:" + port());
}

TEST_F(CurlSenderTest, EscapesQueryValuesButNotNamesAndKeepsTheirOrder) {
  server().route("GET", ".*", Reply::json(200, ""));
  request_.queries = {{"b", "a b"}, {"a", "&"}, {"b", "x"}};
  ASSERT_EQ(send(), 0) << error_;
  EXPECT_EQ(onlyExchange().target, "/agent-backup/v1/x?b=a%20b&a=%26&b=x");
  // An empty reply body leaves data null instead of failing the JSON parse.
  EXPECT_TRUE(response_.data.isNull());
}

TEST_F(CurlSenderTest, BodiesFollowTheMethod) {
  server().route("*", ".*", Reply::json(200, "{}"));
  request_.payload["ignored"] = true;
  ASSERT_EQ(send(), 0) << error_;  // GET
  request_.method = Method::DELETE;
  request_.payload = Json::Value();
  ASSERT_EQ(send(), 0) << error_;
  request_.method = Method::PATCH;
  request_.raw_payload = "raw text";
  ASSERT_EQ(send(), 0) << error_;
  std::ofstream(dir() / "upload") << "file body";
  request_.method = Method::POST;
  request_.upload_path = dir() / "upload";
  ASSERT_EQ(send(), 0) << error_;

  auto sent = server().exchanges();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].method, "GET");
  // GET sends no body even though a payload is set.
  EXPECT_EQ(sent[0].body, "");
  EXPECT_EQ(sent[1].method, "DELETE");
  // DELETE sends its payload even when it is null, serialised as the text null.
  EXPECT_EQ(sent[1].body, "null");
  EXPECT_EQ(sent[2].method, "PATCH");
  EXPECT_EQ(sent[2].body, "raw text");
  EXPECT_EQ(sent[3].method, "POST");
  // With upload_path set, the file's contents become the body.
  EXPECT_EQ(sent[3].body, "file body");
}

TEST_F(CurlSenderTest, DownloadsIntoAFileAndLeavesDataAlone) {
  server().route("GET", ".*", Reply::text(200, "not json but a file", "application/octet-stream"));
  request_.download_path = dir() / "download";
  ASSERT_EQ(send(), 0) << error_;
  std::stringstream written;
  written << std::ifstream(request_.download_path).rdbuf();
  EXPECT_EQ(written.str(), "not json but a file");
  EXPECT_TRUE(response_.data.isNull());

  request_.download_path = dir() / "no/such/folder/file";
  // A download path inside a missing folder fails with -1, and the error names that path.
  EXPECT_EQ(send(), -1);
  EXPECT_EQ(error_, "Failed to open file, path: " + request_.download_path);
}

TEST_F(CurlSenderTest, AMissingUploadFileSendsNothing) {
  request_.method = Method::PUT;
  request_.upload_path = dir() / "missing";
  EXPECT_EQ(send(), -1);
  EXPECT_EQ(error_, "failed to stat " + request_.upload_path);
  // The upload file is checked before connecting, so a missing file leaves the server with no
  // exchange.
  EXPECT_EQ(server().exchangeCount(), 0u);
}

TEST_F(CurlSenderTest, AReplyThatIsNotJsonIsMinusFourWithTheStatusFilled) {
  server().route("GET", ".*", Reply::text(502, "<html>bad gateway</html>"));
  EXPECT_EQ(send(), -4);
  // The status is filled in before parsing, so the caller still sees 502 although send failed.
  EXPECT_EQ(response_.code, 502);
  EXPECT_EQ(error_.rfind("Failed to parse server response: '<html>bad gateway</html>', err: ", 0), 0u) << error_;

  // The message reaches the logs: a reply cut short keeps no secret in it.
  server().route("GET", ".*", Reply::text(200, R"({"user":"u","token":"s3cr3t-V4LUE","pwd":"s3cr3t-V4)"));
  EXPECT_EQ(send(), -4);
  // Each masked value becomes one star per character, 12 and then 9 here, including the last
  // value, whose closing quote is missing.
  EXPECT_EQ(error_.rfind(R"(Failed to parse server response: '{"user":"u","token":")" + std::string(12, '*') +
                             R"(","pwd":")" + std::string(9, '*') + "', err: ",
                         0),
            0u)
      << error_;
  // Restores the 502 route so the service call below meets a non-JSON reply again.
  server().route("GET", ".*", Reply::text(502, "<html>bad gateway</html>"));

  // Through the request service the plug-ins see it as an error body.
  RequestService service(new CurlSender(0, {200}));
  service.sender()->setCAPath(pki().caPath());
  Response response;
  std::string error;
  // RequestService turns the sender's -4 into success and fills data with a lone error_desc that
  // holds the error text.
  EXPECT_EQ(service.send(request_, response, &error, addition_), 0);
  EXPECT_EQ(response.code, 502);
  ASSERT_TRUE(response.data.isObject());
  EXPECT_EQ(response.data.getMemberNames(), std::vector<std::string>{"error_desc"});
  EXPECT_EQ(response.data["error_desc"].asString(), error);
}

TEST_F(CurlSenderTest, PinMatchSendsAndMismatchSendsNothing) {
  server().route("GET", ".*", Reply::json(200, "{}"));
  EXPECT_EQ(send(), 0) << error_;
  EXPECT_EQ(server().exchangeCount(), 1u);

  addition_.pinned_key = pki().issue("other", {"127.0.0.1"}).pin;
  // A key from another identity fails the pin check before any request reaches the server, so the
  // count stays at one.
  EXPECT_EQ(send(), -1);
  // The error text carries a code in parentheses and the URL with the fixture's port.
  EXPECT_NE(error_.find("(90) with url https://127.0.0.1:" + port()), std::string::npos) << error_;
  EXPECT_EQ(server().exchangeCount(), 1u);
}

TEST_F(CurlSenderTest, WithoutAGivenPinTheStoredKeyIsUsedAndNoKeyMatchesNothing) {
  server().route("GET", ".*", Reply::json(200, "{}"));
  Cache::KVService* kv = Cache::KVService::getInstance();
  // A fresh, empty MemoryStore holds no stored key; with pinned_key cleared the sender uses the
  // stored key, and an absent key matches no server.
  kv->initialize(new Cache::MemoryStore);
  addition_.pinned_key.clear();
  EXPECT_EQ(send(), -1);
  EXPECT_EQ(server().exchangeCount(), 0u);

  kv->set(Cache::KVService::KEY_DP_PUB_KEY, identity().pin);
  EXPECT_EQ(send(), 0) << error_;
  EXPECT_EQ(server().exchangeCount(), 1u);
  // An empty store is installed again so the stored key does not reach later tests.
  kv->initialize(new Cache::MemoryStore);
}

TEST_F(CurlSenderTest, VerificationOnChecksTheChainAndTheHostName) {
  server().route("GET", ".*", Reply::json(200, "{}"));
  // With allow_untrusted false, the fixture's certificate must chain to the CA set in SetUp and
  // match the host.
  addition_.allow_untrusted = false;
  EXPECT_EQ(send(), 0) << error_;

  StandIn::BackupServer untrusted(pki().issueUntrusted("stranger", {"127.0.0.1"}));
  untrusted.route("GET", ".*", Reply::json(200, "{}"));
  addition_.port = std::to_string(untrusted.listen("127.0.0.1", 0));
  // skip_pin leaves only the chain check active, so the -2 comes from the untrusted issuer and not
  // from the pin.
  addition_.skip_pin = true;
  EXPECT_EQ(send(), -2) << error_;
  EXPECT_EQ(untrusted.exchangeCount(), 0u);

  // Verification off: the user accepted this certificate.
  addition_.allow_untrusted = true;
  EXPECT_EQ(send(), 0) << error_;
  // With verification off, the same untrusted server is reached and records one exchange.
  EXPECT_EQ(untrusted.exchangeCount(), 1u);
}

TEST_F(CurlSenderTest, ATransferThatOutlivesItsLimitIsMinusThree) {
  server().route("GET", ".*", Reply::hang());
  // The transfer limit in Addition stops a reply that never arrives.
  addition_.timeout = 1;
  EXPECT_EQ(send(), -3) << error_;
}

TEST_F(CurlSenderTest, ARefusedConnectionIsMinusOne) {
  StandIn::BackupServer closed(identity());
  // Listening on port 0 gets a free port; stopping the server at once leaves that port closed, so
  // the connection is refused.
  int unused = closed.listen("127.0.0.1", 0);
  closed.stop();
  addition_.port = std::to_string(unused);
  EXPECT_EQ(send(), -1);
  EXPECT_NE(error_.find("(7) with url"), std::string::npos) << error_;
}

TEST_F(CurlSenderTest, AnAbortFlagEndsATransferToAHangingServerAtOnce) {
  // Without a time-out of its own, only the flag ends a transfer to a server
  // that answers after the test's limit.
  server().route("GET", ".*", Reply::hang(std::chrono::hours(6)));
  // The abort must work whether or not no_progress is set.
  for (bool noProgress : {false, true}) {
    SCOPED_TRACE(noProgress);
    server().clearExchanges();
    abortFlag = false;
    addition_.no_progress = noProgress;
    // The raiser waits until the server has seen the request, so the flag goes up mid-transfer and
    // not before connecting.
    std::thread raiser([this] {
      while (server().exchangeCount() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      abortFlag = true;
    });
    EXPECT_EQ(send(), -1);
    raiser.join();
    EXPECT_NE(error_.find("(42)"), std::string::npos) << error_;
  }
}

// A peer that completes TCP connections (the kernel does) and never answers the
// TLS handshake: a dead server.
class SilentListener {
 public:
  // Binds to loopback on port 0 so the kernel picks a port, then reads it back with getsockname;
  // listen lets the kernel complete connections into the backlog while nothing ever calls accept.
  SilentListener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd_, 8) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      ADD_FAILURE() << "silent listener";
    port_ = ntohs(address.sin_port);
  }
  ~SilentListener() { close(fd_); }
  std::string port() const { return std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST_F(CurlSenderTest, ADeadServerIsLeftAfterTheConnectLimitWhateverTheTransferLimit) {
  SilentListener dead;
  addition_.port = dead.port();
  // The connect limit also covers the unanswered handshake, so the silent peer ends the send with
  // -3 while addition_.timeout stays 0.
  sender_.setConnectTimeout(1);
  EXPECT_EQ(send(), -3) << error_;
  EXPECT_NE(error_.find("(28)"), std::string::npos) << error_;
}

TEST_F(CurlSenderTest, AnAbortFlagEndsATransferThatIsStillConnecting) {
  SilentListener dead;
  addition_.port = dead.port();
  // The flag is up before sending, so the callback aborts while the connection is still
  // unanswered.
  abortFlag = true;
  EXPECT_EQ(send(), -1);
  EXPECT_NE(error_.find("(42)"), std::string::npos) << error_;
}

TEST_F(CurlSenderTest, OnlyHttpsIsSpokenAlsoOnRedirects) {
  server().route("GET", "/agent-backup/v1/x",
                 Reply{302, {{"Location", "http://127.0.0.1:" + port() + "/plain"}}, ""});
  // A redirect to plain http is refused after the first exchange, so the server sees only one
  // request.
  EXPECT_EQ(send(), -1);
  EXPECT_EQ(server().exchangeCount(), 1u);

  server().route("GET", "/agent-backup/v1/x", Reply{302, {{"Location", "/agent-backup/v1/y"}}, ""});
  // A relative redirect stays on https and is followed, and the final response's headers are the
  // ones kept.
  server().route("GET", "/agent-backup/v1/y", Reply{200, {{"X-Final", "yes"}}, "{}"});
  EXPECT_EQ(send(), 0) << error_;
  EXPECT_EQ(response_.headers["x-final"], "yes");

  // An http base URL is refused before anything is sent.
  request_.base_url = "http://127.0.0.1";
  server().clearExchanges();
  EXPECT_EQ(send(), -1);
  EXPECT_EQ(server().exchangeCount(), 0u);
}

TEST_F(CurlSenderTest, AProxyOnPortZeroIsReachedOnTheUsualProxyPort) {
  request_.proxy.use_proxy = true;
  request_.proxy.url = "127.0.0.1";
  request_.proxy.port = 0;
  EXPECT_EQ(send(), -1);
  // Proxy port 0 falls back to 3128, which the connect error names; nothing listens there, so send
  // returns -1.
  EXPECT_NE(error_.find("port 3128"), std::string::npos) << error_;
}

TEST(CurlSenderUrl, PutsTheSchemeInFrontOfAnyHostAndThePortBeforeThePath) {
  Request request;
  request.base_url = "myhttpsbox.lan";
  request.path = "/p";
  Addition addition;
  EXPECT_EQ(CurlSender::buildUrl(request, addition), "https://myhttpsbox.lan:8443/p");
  addition.port = "443";
  request.base_url = "https://console.lan";
  // An existing https scheme is kept and the given port is used.
  EXPECT_EQ(CurlSender::buildUrl(request, addition), "https://console.lan:443/p");
  addition.use_port = false;
  request.base_url = "HTTPS://console.lan";
  // With use_port false no port is added, and an upper-case scheme counts as present.
  EXPECT_EQ(CurlSender::buildUrl(request, addition), "HTTPS://console.lan/p");
  addition.keep_scheme = true;
  request.base_url = "host";
  // With keep_scheme set, a bare host gets no scheme.
  EXPECT_EQ(CurlSender::buildUrl(request, addition), "host/p");
}

int prereqCalls = 0;
// Counts calls and returns 0 so the request goes ahead.
int countPrereq(void*, char*, char*, int, int) { return ++prereqCalls, 0; }

TEST_F(CurlSenderTest, RunsThePreRequestCallbackWithTheAddresses) {
  server().route("GET", ".*", Reply::json(200, "{}"));
  prereqCalls = 0;
  addition_.prereq_callback = countPrereq;
  ASSERT_EQ(send(), 0) << error_;
  EXPECT_EQ(prereqCalls, 1);

  std::string seenIp;
  int seenPort = 0;
  // A capturing lambda is accepted too; no opaque value is set, so the callback receives null.
  addition_.prereq_callback = [&](void* opaque, char* ip, char*, int port, int) {
    EXPECT_EQ(opaque, nullptr);
    seenIp = ip;
    seenPort = port;
    return 0;
  };
  ASSERT_EQ(send(), 0) << error_;
  EXPECT_EQ(seenIp, "127.0.0.1");
  EXPECT_EQ(seenPort, portNumber());
}

TEST_F(CurlSenderTest, SendRetryStopsAtAnAcceptedCodeAndReportsTheLastTryOtherwise) {
  server().route("GET", "/once", Reply::json(500, "{}"));
  request_.path = "/once";
  testing::internal::CaptureStdout();
  // A sender built with 0 sends once, prints one retry line without the port, and returns 0 with
  // the 500 left for the caller to judge.
  EXPECT_EQ(sender_.sendRetry(request_, response_, &error_, addition_), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Retry http request: https://127.0.0.1/once code: 500\n");
  EXPECT_EQ(response_.code, 500);
  EXPECT_EQ(server().exchangeCount(), 1u);

  CurlSender twice(2, {200});
  twice.setCAPath(pki().caPath());
  // routeFailing answers 503 once and then 200; the sender built with 2 tries again and stops at
  // 200, the accepted code, after two exchanges.
  server().routeFailing("GET", "/flaky", 1, Reply::json(503, "{}"), Reply::json(200, R"({"n":2})"));
  request_.path = "/flaky";
  server().clearExchanges();
  testing::internal::CaptureStdout();
  EXPECT_EQ(twice.sendRetry(request_, response_, &error_, addition_), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(response_.code, 200);
  EXPECT_EQ(server().exchangeCount(), 2u);
}

TEST_F(CurlSenderTest, ConveniencesParseThePayloadFirst) {
  server().route("*", ".*", Reply::json(200, R"({"echo":1})"));
  // An empty or malformed JSON payload makes Post and Put return nullptr without sending anything.
  EXPECT_EQ(sender_.Post(baseUrl(), "/p", "", {}, {}), nullptr);
  EXPECT_EQ(sender_.Put(baseUrl(), "/p", "{bad", {}, {}), nullptr);
  EXPECT_EQ(server().exchangeCount(), 0u);
  // A default Addition pins against the (empty) stored key, so nothing goes out.
  auto response = sender_.Get(baseUrl(), "/p", {{"q", "1"}}, {}, {});
  ASSERT_NE(response, nullptr);
  // Get still returns a Response, with code 0 because no exchange took place.
  EXPECT_EQ(response->code, 0);
}

}  // namespace
