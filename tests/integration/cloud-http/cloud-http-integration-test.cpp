// Exchanges with the backup-server stand-in on the fixed ports and host names,
// run inside a private network namespace (tests/run-in-netns.sh).
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "json/json-utils.h"
#include "protocol/http/curl-sender.h"
#include "stand-ins/servers/backup-server/backup-server.h"
#include "stand-ins/servers/backup-server/test-pki.h"
#include "tests/support/temp-dir.h"

namespace {

using namespace Nimbra::Http;
using StandIn::Reply;

// Fixture for every test here: it sets up libcurl once for the suite and gives each test a fresh
// temporary folder and a fresh in-memory key-value store, so a key pinned by one test is never
// seen by the next.
class CloudHttpIntegration : public testing::Test {
 protected:
  // curl_global_init must run before any curl handle is made; it runs once per suite and is paired
  // with curl_global_cleanup below.
  static void SetUpTestSuite() { curl_global_init(CURL_GLOBAL_ALL); }
  static void TearDownTestSuite() { curl_global_cleanup(); }
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    Cache::KVService::getInstance()->initialize(new Cache::MemoryStore);
  }

  TempDir dir_{"cloud-http"};
};

TEST_F(CloudHttpIntegration, ABareHostGoesOverHttpsToPort8443PinnedToTheStoredKey) {
  StandIn::TestPki pki(dir_.path());
  StandIn::TlsIdentity identity = pki.issue("dp", {"dp.test"});
  StandIn::BackupServer server(identity);
  // listen returns the port it bound, so this fails at once if 8443 is already taken.
  ASSERT_EQ(server.listen("127.0.0.1", 8443), 8443);
  server.route("GET", "/image-restore/v1/ping", Reply::json(200, R"({"pong":true})"));
  // The stored key is the identity's own pin, so a successful send shows the bare host was checked
  // against this key.
  Cache::KVService::getInstance()->set(Cache::KVService::KEY_DP_PUB_KEY, identity.pin);

  CurlSender sender(0, {200});
  Request request;
  request.base_url = "dp.test";
  request.path = "/image-restore/v1/ping";
  Response response;
  std::string error;
  ASSERT_EQ(sender.send(request, response, &error), 0) << error;
  EXPECT_TRUE(response.data["pong"].asBool());
  auto exchanges = server.exchanges();
  ASSERT_EQ(exchanges.size(), 1u);
  EXPECT_EQ(exchanges[0].port, 8443);
  // The Host header carries the explicit port, which shows the bare "dp.test" was expanded to port
  // 8443.
  EXPECT_EQ(exchanges[0].host, "dp.test:8443");
}

TEST_F(CloudHttpIntegration, TheConsoleIsVerifiedOnPort443ByHostName) {
  StandIn::TestPki pki(dir_.path());
  StandIn::BackupServer console(pki.issue("console", {"console.test"}));
  ASSERT_EQ(console.listen("127.0.0.1", 443), 443);
  console.route("POST", "/portal/api/v1/portal/login", Reply::json(200, "{}"));

  CurlSender sender(0, {200});
  // The console is checked by certificate chain and host name instead of by pin, so the test CA
  // must be given.
  sender.setCAPath(pki.caPath());
  Request request;
  request.base_url = "https://console.test";
  request.path = "/portal/api/v1/portal/login";
  request.method = Method::POST;
  Addition addition;
  addition.skip_pin = true;
  addition.port = "443";
  addition.allow_untrusted = false;
  Response response;
  std::string error;
  ASSERT_EQ(sender.send(request, response, &error, addition), 0) << error;
  EXPECT_EQ(console.exchanges().at(0).port, 443);

  // The same certificate does not name another host.
  request.base_url = "https://dp.test";
  // The certificate names only console.test, so the same request to dp.test is expected to fail
  // with -2.
  EXPECT_EQ(sender.send(request, response, &error, addition), -2) << error;
}

// The runnable stand-in: a route script in, the ready line and the record out.
TEST_F(CloudHttpIntegration, TheProgramAnswersItsRouteScriptAndRecordsEveryExchange) {
  std::string script = dir_ / "script.json";
  std::string record = dir_ / "record.jsonl";
  // The route answers the first GET /flaky with 503 (fail_times 1) and every later one with 200
  // and an X-Served-By header.
  std::ofstream(script) << R"({"pki_folder": ")" << dir_.path() << R"(", "hosts": ["dp.test"],
    "listen": [{"host": "127.0.0.1", "port": 8443}], "record": ")" << record << R"(",
    "routes": [{"method": "GET", "path": "/flaky", "fail_times": 1,
                "failure": {"status": 503, "json": {"error": "busy"}},
                "reply": {"status": 200, "json": {"n": 2}, "headers": {"X-Served-By": "stand-in"}}}]})";

  int out[2];
  ASSERT_EQ(pipe(out), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // In the child, stdout goes into the pipe for the ready line; _exit(127) ends the child without
  // running the parent's cleanup if exec fails.
  if (child == 0) {
    dup2(out[1], 1);
    close(out[0]);
    execl(BACKUP_SERVER_PROGRAM, BACKUP_SERVER_PROGRAM, script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // Closing the parent's write end lets the read loop see end of file if the child dies before
  // writing a full line.
  close(out[1]);
  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  Json::Value ready = JsonUtils::FromString(line);
  ASSERT_TRUE(ready.isObject()) << line;
  EXPECT_EQ(ready["ports"][0].asInt(), 8443);

  CurlSender sender(2, {200});
  sender.setCAPath(ready["ca"].asString());
  Request request;
  request.base_url = "dp.test";
  request.path = "/flaky";
  request.queries = {{"a", "c d"}};
  Addition addition;
  addition.pinned_key = ready["pin"].asString();
  addition.allow_untrusted = false;
  Response response;
  std::string error;
  // Output written to stdout during sendRetry is captured so it can be shown if the checks below
  // fail.
  testing::internal::CaptureStdout();
  EXPECT_EQ(sender.sendRetry(request, response, &error, addition), 0) << error;
  std::string retries = testing::internal::GetCapturedStdout();
  EXPECT_EQ(response.code, 200) << retries << error;
  // The header was sent as "X-Served-By" but is looked up in lower case.
  EXPECT_EQ(response.headers["x-served-by"], "stand-in");

  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  // Exit status 0 after SIGTERM is expected, and the record file is read only after the child has
  // exited.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  std::ifstream in(record);
  std::vector<Json::Value> lines;
  for (std::string text; std::getline(in, text);) lines.push_back(JsonUtils::FromString(text));
  // Two records are expected: the 503 failure and the retry that got 200.
  ASSERT_EQ(lines.size(), 2u);
  // The space in the query value is expected to reach the server encoded as %20.
  EXPECT_EQ(lines[0]["target"].asString(), "/flaky?a=c%20d");
  EXPECT_EQ(lines[1]["port"].asInt(), 8443);
  EXPECT_EQ(lines[1]["headers"]["Accept"][0].asString(), "application/json");
}

}  // namespace
