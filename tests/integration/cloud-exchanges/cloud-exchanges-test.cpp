// Every endpoint the service calls, against the backup-server stand-in on the
// fixed ports and host names, with the request chain and the libcurl sender the
// service builds. The expected exchanges are data (exchanges.json); this file
// only plays them. Run inside a private network namespace (tests/run-in-netns.sh).
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <sstream>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "credential/credential-store-service.h"
#include "credential/no-cipher.h"
#include "json/json-utils.h"
#include "logger.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "protocol/http/curl-sender.h"
#include "protocol/plugins/nimbra-api-plugins.h"
#include "stand-ins/servers/backup-server/backup-server.h"
#include "stand-ins/servers/backup-server/request-checks.h"
#include "stand-ins/servers/backup-server/test-pki.h"
#include "tests/support/file-bytes.h"
#include "tests/support/temp-dir.h"

namespace {

using namespace Nimbra;
using StandIn::Credential;
using StandIn::Reply;

const char kHost[] = "dp.test";

// The secrets of the run; none of them may reach the log.
const std::map<std::string, std::string> kSecrets = {
    {"TOKEN", "TOK-7f3a9c"},  {"PASSWORD", "Cons0le-P@ss"},   {"ACCOUNT", "restore-admin"},
    {"BEARER", "JWT-e1b2c3"}, {"ONE_TIME_TOKEN", "OTT-55aa"}, {"DEVICE_TOKEN", "DEVICE-TOKEN-99"},
};

// Replaces every "${NAME}" mark for each name in the map, in map order; marks with no entry stay
// as written. For example, "${HOST}/x" with HOST "dp.test" becomes "dp.test/x".
std::string substitute(std::string text, const std::map<std::string, std::string>& values) {
  for (const auto& [name, value] : values) {
    const std::string mark = "${" + name + "}";
    // The next search starts just past the inserted value, so a value that contains its own mark
    // is not replaced again and the loop still ends.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
      text.replace(at, mark.size(), value);
  }
  return text;
}

// The service's callers: retrying form unless the caller makes one try.
void call(int id, const Json::Value& params, const Json::Value& payload, int tries, Json::Value& out) {
  // Maps the endpoint number from exchanges.json onto API. Three endpoints (NotifySubscribe,
  // IntrospectImageRestore, TestConnection) make one plain send and ignore `tries`. Callers that
  // take no params drop the case's params.
  APIService& api = APIService::getInstance();
  switch (API(id)) {
    case API::ListDeviceWorkload:
      return sendRetry<API::ListDeviceWorkload>(params, payload, out, tries);
    case API::GetRestoreInfo:
      return sendRetry<API::GetRestoreInfo>(payload, out, tries);
    case API::ListWorkloadVersion:
      return sendRetry<API::ListWorkloadVersion>(params, payload, out, tries);
    case API::RegisterImageRestore:
      return sendRetry<API::RegisterImageRestore>(payload, out, tries);
    case API::FinishImageRestore:
      return sendRetry<API::FinishImageRestore>(params, payload, out, tries);
    case API::Logout:
      return sendRetry<API::Logout>(payload, out, tries);
    case API::GetSiteInfo:
      return sendRetry<API::GetSiteInfo>(payload, out, tries);
    case API::DeviceAuth:
      return sendRetry<API::DeviceAuth>(params, payload, out, tries);
    case API::GetAuthTokens:
      return sendRetry<API::GetAuthTokens>(params, payload, out, tries);
    case API::GetStreamCertificate:
      return sendRetry<API::GetStreamCertificate>(payload, out, tries);
    case API::NotifySubscribe:
      return api.send<API::NotifySubscribe>(params, payload, out);
    case API::NotifyDone:
      return sendRetry<API::NotifyDone>(payload, out, tries);
    case API::IntrospectImageRestore:
      return api.send<API::IntrospectImageRestore>(params, payload, out);
    case API::ListBackupServer:
      return sendRetry<API::ListBackupServer>(params, payload, out, tries);
    case API::GetImageRestoreJwt:
      return sendRetry<API::GetImageRestoreJwt>(params, payload, out, tries);
    case API::GetImageRestoreDeviceToken:
      return sendRetry<API::GetImageRestoreDeviceToken>(params, payload, out, tries);
    case API::UpdateImageRestoreProgress:
      return sendRetry<API::UpdateImageRestoreProgress>(payload, out, tries);
    case API::TestConnection:
      return api.send<API::TestConnection>(params, payload, out);
    // FAIL() records a fatal failure and returns from call, so `out` stays as it was and the case
    // goes on to its checks.
    default:
      FAIL() << "no caller for endpoint " << id;
  }
}

class CloudExchanges : public ::testing::Test {
 protected:
  // libcurl's global state is set up once, before any sender in the suite is built, and released
  // only after every test has run.
  static void SetUpTestSuite() { curl_global_init(CURL_GLOBAL_ALL); }
  static void TearDownTestSuite() { curl_global_cleanup(); }

  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    logPath_ = dir_ / "service.log";
    // The computer name the requests carry comes from scutil, as on a Mac.
    const std::string tools = dir_ / "bin";
    // The fake scutil sits in a directory put at the front of PATH, so it is found before any
    // other.
    ASSERT_EQ(mkdir(tools.c_str(), 0755), 0);
    std::ofstream(tools + "/scutil") << "#!/bin/sh\necho 'Restore Mac'\n";
    ASSERT_EQ(chmod((tools + "/scutil").c_str(), 0755), 0);
    setenv("PATH", (tools + ":" + getenv("PATH")).c_str(), 1);
    // Debug level, so that every request the run sends reaches the file that TearDown scans for
    // secrets.
    ASSERT_EQ(Logger::Initialize(Logger::DEFAULT_TAG, logPath_, Logger::LEVEL_DEBUG), 0);

    pki_ = std::make_unique<StandIn::TestPki>(dir_.path());
    identity_ = pki_->issue("dp", {kHost});
    server_ = std::make_unique<StandIn::BackupServer>(identity_);
    // listen returns the port it bound, so each assert checks that the fixed port was taken.
    ASSERT_EQ(server_->listen("127.0.0.1", 443), 443);
    ASSERT_EQ(server_->listen("127.0.0.1", 8443), 8443);

    // What the real servers insist on.
    auto checks = std::make_shared<StandIn::RequestChecks>();
    // The checks hold the secrets the run expects. Each require then names the credential a
    // request must carry, by method and path pattern, where "*" stands for any method.
    checks->setSignInToken(kSecrets.at("TOKEN"));
    checks->setBearer(kSecrets.at("BEARER"));
    checks->setConsoleAccount(kSecrets.at("ACCOUNT"), kSecrets.at("PASSWORD"));
    checks->setOneTimeToken(kSecrets.at("ONE_TIME_TOKEN"));
    checks->require("*", "/portal/.*", Credential::ConsoleAccount);
    checks->require("*",
                    "/(image-restore/v1/(info|restore|restore/finish|progress)|agent-notify/.*|billing/.*|"
                    "agent-backup/.*|api/v1/logout)",
                    Credential::SignInToken);
    checks->require("POST", "/image-restore/v1/token", Credential::Bearer);
    checks->require("GET", "/api/v1/tokens", Credential::OneTimeToken);
    server_->setChecks(checks);

    Cache::KVService* kv = Cache::KVService::getInstance();
    kv->initialize(new Cache::MemoryStore());
    kv->set(Cache::KVService::KEY_ID, kSecrets.at("TOKEN"));
    kv->set(Cache::KVService::KEY_PMX_RECOVERY_ACCOUNT, kSecrets.at("ACCOUNT"));
    kv->set(Cache::KVService::KEY_DP_PUB_KEY, identity_.pin);
    kv->set(Cache::KVService::KEY_PMX_CMS_PUB_KEY, identity_.pin);  // the console certificate accepted
    CredentialStoreService::getInstance()->initialize(new NoCipher(), new Cache::MemoryStore());
    CredentialStoreService::getInstance()->set("pwd", kSecrets.at("PASSWORD"));

    const std::string base = std::string("https://") + kHost;
    APIService::getInstance().initialize(prepareRequestService(new Http::CurlSender(0, {200}), RECOVERY),
                                         UrlInfo{base, base, base});

    // The marks exchanges.json may use: every secret, plus the host, the pin and the URL-encoded
    // base.
    values_ = kSecrets;
    values_["HOST"] = kHost;
    values_["PIN"] = identity_.pin;
    values_["BASE_URL_ENCODED"] = "https%3A%2F%2Fdp.test";
    cases_ = JsonUtils::FromString(
        substitute(readFileBytes(CORVESSA_SOURCE_DIR "/tests/integration/cloud-exchanges/exchanges.json"), values_));
    // A file that does not parse, or is not an object, stops the test before any case runs.
    ASSERT_TRUE(cases_.isObject());
  }

  void TearDown() override {
    APIService::getInstance().initialize(nullptr, UrlInfo());
    server_.reset();
    // Nothing the run used as a secret is in the log, whatever failed.
    Logger::Destroy(Logger::DEFAULT_TAG);
    const std::string log = readFileBytes(logPath_);
    // The log must hold at least one sent request, or the secret checks below would pass on an
    // empty log.
    EXPECT_NE(log.find("send ["), std::string::npos);
    for (const auto& [name, secret] : kSecrets) {
      const size_t at = log.find(secret);
      // When a secret is found, the message shows up to 300 characters from the start of its line.
      // With no newline before it, rfind gives npos, and npos + 1 wraps to 0, the file's start.
      EXPECT_EQ(at, std::string::npos) << name << " logged in: "
                                       << (at == std::string::npos ? "" : log.substr(log.rfind('\n', at) + 1, 300));
    }
  }

  TempDir dir_{"cloud-exchanges"};
  std::string logPath_;
  std::unique_ptr<StandIn::TestPki> pki_;
  StandIn::TlsIdentity identity_;
  std::unique_ptr<StandIn::BackupServer> server_;
  std::map<std::string, std::string> values_;
  Json::Value cases_;
};

// Each named header must be present exactly once; the ASSERT leaves this function at the first one
// missing. A wanted value of "*" only requires the header to be present.
void expectHeaders(const StandIn::Exchange& seen, const Json::Value& headers, const std::string& name) {
  for (const std::string& header : headers.getMemberNames()) {
    ASSERT_EQ(seen.headers.count(header), 1u) << name << ": header " << header;
    const std::string wanted = headers[header].asString();
    if (wanted != "*") {
      EXPECT_EQ(seen.header(header), wanted) << name << ": header " << header;
    }
  }
}

TEST_F(CloudExchanges, EveryEndpointSendsExactlyWhatTheServerExpects) {
  for (const Json::Value& c : cases_["cases"]) {
    const std::string name = c["name"].asString();
    const Json::Value& expect = c["expect"];
    const Json::Value& reply = c["reply"];
    server_->clearRoutes();
    server_->clearExchanges();
    // A reply without "body" is sent empty, and `out` is then not compared.
    Reply answer =
        Reply::json(reply["status"].asInt(), reply.isMember("body") ? JsonUtils::ToString(reply["body"]) : "");
    for (const std::string& header : reply["headers"].getMemberNames())
      answer.headers.emplace_back(header, reply["headers"][header].asString());
    server_->route(expect["method"].asString(), "/.*", answer);

    Json::Value out;
    // An exception fails this case only; the loop goes on to the next case.
    try {
      // A case without "tries" gets 10.
      call(c["endpoint"].asInt(), c["params"], c["payload"], c.get("tries", 10).asInt(), out);
    } catch (const std::exception& e) {
      ADD_FAILURE() << name << ": " << e.what();
      continue;
    }
    if (reply.isMember("body")) {
      EXPECT_EQ(out, reply["body"]) << name;
    }

    const std::vector<StandIn::Exchange> seen = server_->exchanges();
    // Exactly one exchange means the first try was accepted; any other count ends the whole test
    // here.
    ASSERT_EQ(seen.size(), 1u) << name;
    const StandIn::Exchange& got = seen[0];
    EXPECT_EQ(got.method, expect["method"].asString()) << name;
    EXPECT_EQ(got.port, expect["port"].asInt()) << name;
    EXPECT_EQ(got.path, expect["path"].asString()) << name;
    EXPECT_EQ(got.query, expect["query"].asString()) << name;
    expectHeaders(got, cases_["common_headers"], name);
    expectHeaders(got, expect["headers"], name);
    for (const Json::Value& absent : expect["absent"])
      EXPECT_EQ(got.headers.count(absent.asString()), 0u) << name << ": " << absent;
    // GET requests carry no body and no digest. Every other method must send the expected JSON,
    // with a digest header equal to the SHA-256 hex of the raw body.
    if (got.method == "GET") {
      EXPECT_EQ(got.body, "") << name;
      EXPECT_EQ(got.headers.count("x-nimbra-digest"), 0u) << name;
    } else {
      EXPECT_EQ(JsonUtils::FromString(got.body), expect["body"]) << name;
      EXPECT_EQ(got.header("x-nimbra-digest"), StandIn::sha256Hex(got.body)) << name;
    }
  }
  // The identity service's token was kept for later calls.
  std::string token;
  // After all the cases, KEY_ID must still hold the sign-in token.
  Cache::KVService::getInstance()->get(Cache::KVService::KEY_ID, token);
  EXPECT_EQ(token, kSecrets.at("TOKEN"));
}

TEST_F(CloudExchanges, RetryCountsFollowTheKindOfFailure) {
  for (const Json::Value& c : cases_["retries"]) {
    const std::string name = c["name"].asString();
    server_->clearRoutes();
    server_->clearExchanges();
    Reply failure = Reply::json(c["reply_status"].asInt(), R"({"message":"scripted failure"})");
    const int times = c["fail_times"].asInt();
    server_->routeFailing("*", "/.*", times < 0 ? 1000 : times, failure, Reply::json(200, "{}"));
    Json::Value params(Json::objectValue);
    params["ssl_allow_untrust"] = true;
    // Stays empty when the call returns without throwing, so an expect_kind of "" means the call
    // succeeded. Only the service's own exception type is caught here.
    std::string kind;
    try {
      Json::Value out;
      call(c["endpoint"].asInt(), params, Json::Value(), c["tries"].asInt(), out);
    } catch (const quorvex::exception::Exception& e) {
      kind = e.getExceptionName();
      // The exception's parameters may be logged or reported, so none of the run's secrets may
      // appear in them.
      const std::string params = JsonUtils::ToString(e.getParams());
      for (const auto& [secretName, secret] : kSecrets)
        EXPECT_EQ(params.find(secret), std::string::npos) << name << ": " << secretName << " in the parameters";
    }
    EXPECT_EQ(kind, c["expect_kind"].asString()) << name;
    // The request count shows how many tries this kind of failure was given.
    EXPECT_EQ(server_->exchangeCount(), c["expect_tries"].asUInt()) << name;
  }
}

TEST_F(CloudExchanges, AWrongTokenIsRefusedByTheServer) {
  // The route would answer any GET with 200, so Http::Unauthorized can only come from the request
  // checks refusing the stale token. The count of one shows that no retry follows, though 10 tries
  // were allowed.
  Cache::KVService::getInstance()->set(Cache::KVService::KEY_ID, "stale-token");
  server_->route("GET", "/.*", Reply::json(200, "{}"));
  Json::Value out;
  EXPECT_THROW(sendRetry<API::GetRestoreInfo>(Json::Value(), out, 10), Http::Unauthorized);
  EXPECT_EQ(server_->exchangeCount(), 1u);
}

}  // namespace
