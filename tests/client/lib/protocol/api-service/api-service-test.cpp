/*
 * Exercises the API service singleton against a recording sender. SetUp installs a memory-backed
 * key-value cache and builds a request service whose RecordingSender writes each request into
 * record_ and answers with the reply scripted there. It adds StatusPlugin so failing statuses
 * become exceptions, then hands the service and kUrls to APIService. Tests call sendRetry, send,
 * tryConnect, testConnection and OVX::getAuthInfo, then read back what was sent: counts, base
 * URLs, paths, queries and transport options. TearDown re-initializes the singleton with no
 * service and empty URLs.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <thread>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "connection-test/connection-test.h"
#include "json/json-utils.h"
#include "kit/test-hooks.h"
#include "protocol/api-service/dedup-auth-info.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "protocol/api-service/server-urls.h"
#include "protocol/api-service/try-connect.h"
#include "protocol/error-mapping/error-mapping.h"
#include "protocol/plugins/nimbra-base-plugin.h"
#include "tests/support/recording-sender.h"

namespace {

using namespace Nimbra;
using testing_support::FakeReply;
using testing_support::RecordingSender;

// The part of the chain that turns statuses into kinds.
class StatusPlugin : public NimbraBasePlugin {
 public:
  // Hands every response, success or not, to throwHttpError; the error-mapping tests show it
  // raises nothing for 2xx and 3xx, so only failing statuses surface here as kinds such as
  // ServiceUnavailable.
  void __afterSend(const Http::Request& request, const Http::Response& response) override {
    throwHttpError(response.code, request, response);
  }
};

// Order is base, identity, encryption key; each host carries "eu" between its first two dots, the
// label getZone reads and updateZone rewrites.
const UrlInfo kUrls{"https://api.eu.quorvane.example", "https://id.eu.quorvane.example",
                    "https://key.eu.quorvane.example"};

class ApiService : public ::testing::Test {
 protected:
  // The sender captures the record_ pointer current at this call, so a test that swaps record_
  // must call SetUp again for the new record to receive requests.
  void SetUp() override {
    Cache::KVService::getInstance()->initialize(new Cache::MemoryStore());
    auto* service = new Http::RequestService(new RecordingSender(record_));
    service->addPlugin(new StatusPlugin);
    APIService::getInstance().initialize(service, kUrls);
  }
  void TearDown() override { APIService::getInstance().initialize(nullptr, UrlInfo()); }

  // Scripts every later reply: result is the transport outcome, where the cases below use 0 for a
  // delivered reply and -1, -2 and -3 for connection, certificate and timeout failures; code is
  // the HTTP status. Captures by value so the lambda outlives this call.
  void answer(int result, Http::Code code, const Json::Value& body = Json::Value(Json::objectValue)) {
    record_->answer = [=](const Http::Request&) {
      FakeReply reply;
      reply.result = result;
      reply.response.code = code;
      reply.response.data = body;
      return reply;
    };
  }

  // Shared with the sender, which appends each exchange while the test reads counts and exchanges
  // from it.
  std::shared_ptr<RecordingSender::Record> record_ = std::make_shared<RecordingSender::Record>();
};

// A retryable failure is tried exactly as often as asked, then its kind leaves;
// any other failure leaves after one try.
TEST_F(ApiService, RetryCountsAndClasses) {
  // tries is what sendRetry is given and expectedTries what the sender must record: the time-out,
  // refused, 503, 500 and 408 cases are sent exactly tries times, the others once, and a count of
  // 0 or -5 still sends once.
  struct Case {
    const char* name;
    int result;
    Http::Code code;
    int tries;
    size_t expectedTries;
    std::string kind;
  } cases[] = {
      {"time-out", -3, 0, 10, 10, "Nimbra::Http::OperationTimedout"},
      {"refused", -1, 0, 3, 3, "Nimbra::Http::ConnectionError"},
      {"503", 0, 503, 4, 4, "Nimbra::Http::ServiceUnavailable"},
      {"500", 0, 500, 2, 2, "Nimbra::Http::InternalServerError"},
      {"408", 0, 408, 2, 2, "Nimbra::Http::RequestTimeout"},
      {"unverified peer", -2, 0, 10, 1, "Nimbra::Http::VerifyPeerCertificate"},
      {"401", 0, 401, 10, 1, "Nimbra::Http::Unauthorized"},
      {"404", 0, 404, 10, 1, "Nimbra::Http::NotFound"},
      {"501", 0, 501, 10, 1, "Nimbra::Http::NotImplement"},
      {"407", 0, 407, 10, 1, "Nimbra::Http::ProxyAuthRequired"},
      {"tries 0", -1, 0, 0, 1, "Nimbra::Http::ConnectionError"},
      {"tries -5", -1, 0, -5, 1, "Nimbra::Http::ConnectionError"},
  };
  // A fresh record and a re-initialized service per case, so each count starts at zero.
  for (const Case& c : cases) {
    record_ = std::make_shared<RecordingSender::Record>();
    SetUp();
    answer(c.result, c.code);
    // A sentinel that a failing call must leave untouched.
    Json::Value out = "untouched";
    try {
      sendRetry<API::GetRestoreInfo>(Json::Value(), out, c.tries);
      ADD_FAILURE() << c.name << ": no exception";
    } catch (const quorvex::exception::Exception& e) {
      EXPECT_EQ(e.getExceptionName(), c.kind) << c.name;
      // The exception parameters carry the request form, so the path shows which endpoint failed.
      EXPECT_EQ(e.getParams()["path"], "/image-restore/v1/info") << c.name;
    }
    EXPECT_EQ(record_->count(), c.expectedTries) << c.name;
    EXPECT_EQ(out, "untouched") << c.name;
  }
}

TEST_F(ApiService, RetryStopsAtTheFirstSuccessAndStandardExceptionsAreNotRetried) {
  std::atomic<int> calls{0};
  record_->answer = [&](const Http::Request&) {
    FakeReply reply;
    // The first two replies are 502 and the third is 200, each body carrying the call number; with
    // 10 tries sendRetry must stop at call 3, which also shows 502 is retried.
    reply.response.code = ++calls < 3 ? 502 : 200;
    reply.response.data["n"] = calls.load();
    return reply;
  };
  Json::Value out;
  sendRetry<API::GetRestoreInfo>(Json::Value(), out, 10);
  EXPECT_EQ(out["n"], 3);

  record_ = std::make_shared<RecordingSender::Record>();
  SetUp();
  // A JSON string where UpdateDevice expects its parameters makes binding throw a standard
  // exception; a count of 0 shows nothing was sent and the failure was not retried.
  EXPECT_THROW(sendRetry<API::UpdateDevice>(Json::Value(R"(not an object)"), Json::Value(), out, 10), std::exception);
  EXPECT_EQ(record_->count(), 0u);
}

TEST_F(ApiService, LogoutCarriesTheBaseUrlAndTransportFailuresAreLogged) {
  kit::testing::LogCapture log;
  Json::Value out;
  // Logout goes to the identity URL and carries the base URL as its redirect_url query.
  APIService::getInstance().send<API::Logout>(Json::Value(), out);
  const testing_support::RecordedExchange sent = record_->last();
  EXPECT_EQ(sent.request.base_url, kUrls.identityUrl);
  EXPECT_EQ(sent.request.queries, (Http::QueryList{{"redirect_url", kUrls.baseUrl}}));

  // Transport failure -1 raises ConnectionError and logs one line with the fake's failure text.
  answer(-1, 0);
  EXPECT_THROW(APIService::getInstance().send<API::Logout>(Json::Value(), out), Http::ConnectionError);
  EXPECT_EQ(log.count("failed to send request: fake transport failure -1"), 1u);
}

TEST_F(ApiService, ScopePrefixesNonEmptyPaths) {
  // With the scope flag set, an endpoint that has a path gets the "/scope" prefix; Unassigned1,
  // which has no template, keeps its empty path.
  APIService::getInstance().setScopeAPI(true);
  Json::Value out;
  APIService::getInstance().send<API::GetSiteInfo>(Json::Value(), out);
  EXPECT_EQ(record_->last().request.path, "/scope/billing/v2/user/site-info");
  APIService::getInstance().send<API::Unassigned1>(Json::Value(), out);
  EXPECT_EQ(record_->last().request.path, "");
}

TEST_F(ApiService, CallerOptionsAreNotChangedByABinding) {
  Http::Addition addition;
  Json::Value out;
  // NotifySubscribe sets a 200 timeout on the addition it sends, while the caller's addition keeps
  // 0.
  APIService::getInstance().send<API::NotifySubscribe>(Json::Value(), Json::Value(), out, addition);
  EXPECT_EQ(record_->last().addition.timeout, 200);
  EXPECT_EQ(addition.timeout, 0);
}

TEST_F(ApiService, ZoneSwitchRewritesEveryRegionUrl) {
  APIService& api = APIService::getInstance();
  EXPECT_EQ(api.getZone(), "eu");
  // "TW" is accepted in upper case, since getValidZone lowercases known zones, and each URL of the
  // set has its region label rewritten.
  api.updateZone("TW");
  EXPECT_EQ(api.getBaseUrl(), "https://api.tw.quorvane.example");
  EXPECT_EQ(api.getUrlInfo().identityUrl, "https://id.tw.quorvane.example");
  EXPECT_EQ(api.getEncryptionKeyUrl(), "https://key.tw.quorvane.example");
  // The domain URL is built from the zone as "<name>.backup.<zone>." on the production domain.
  EXPECT_EQ(api.getNimbraDomainUrl("key"), "https://key.backup.tw.quorvane.example");
  Json::Value out;
  api.send<API::GetSiteInfo>(Json::Value(), out);
  EXPECT_EQ(record_->last().request.base_url, "https://api.tw.quorvane.example");

  // A console at an address keeps it, for every thread, whatever the zone.
  api.updateBaseUrl(UrlInfo{"https://192.168.1.10", "", ""});
  // replaceZoneOfUrl leaves an IP address as it is and an empty URL empty, so switching to "us"
  // changes neither.
  api.updateZone("us");
  EXPECT_EQ(api.getBaseUrl(), "https://192.168.1.10");
  EXPECT_EQ(api.getUrlInfo().identityUrl, "");
}

// Calls on other threads see either the whole old URL set or the whole new one.
TEST_F(ApiService, ZoneChangesDuringCallsAreNeverHalfSeen) {
  // Counts logout requests whose identity URL and redirect base differ from their first dot on.
  std::atomic<bool> stop{false};
  std::atomic<int> torn{0};
  record_->answer = [](const Http::Request&) {
    FakeReply reply;
    reply.response.code = 200;
    return reply;
  };
  std::vector<std::thread> callers;
  // Four callers loop on two endpoints until stop; Logout is the one whose base URL and query both
  // come from the URL set.
  for (int i = 0; i < 4; ++i) {
    callers.emplace_back([&] {
      while (!stop) {
        Json::Value out;
        APIService::getInstance().send<API::GetSiteInfo>(Json::Value(), out);
        APIService::getInstance().send<API::Logout>(Json::Value(), out);
      }
    });
  }
  APIService& api = APIService::getInstance();
  // Rounds go on until the callers made calls among them: on a loaded machine
  // the threads may start only after 200 rounds.
  for (int round = 0; round < 200 || record_->count() < 20; ++round) {
    // Every tenth round moves to a new site, so a mix of two URL sets shows in the host suffix,
    // not only in the region label.
    if (round % 10 == 0) {
      const std::string site = "site" + std::to_string(round) + ".example";
      api.updateBaseUrl(UrlInfo{"https://api.eu." + site, "https://id.eu." + site, "https://key.eu." + site});
    }
    // Cycles through REGION_LIST so the zone changes each round.
    api.updateZone(REGION_LIST[round % REGION_LIST.size()]);
  }
  stop = true;
  // Joining first means no sender is still appending while all() is walked.
  for (std::thread& t : callers) t.join();
  for (const testing_support::RecordedExchange& e : record_->all()) {
    if (e.request.path != "/api/v1/logout") continue;
    // The identity URL and the redirect base were read under one lock.
    const std::string identity = e.request.base_url;
    const std::string base = e.request.queries.at(0).second;
    if (identity.substr(identity.find('.')) != base.substr(base.find('.'))) ++torn;
  }
  EXPECT_EQ(torn, 0);
  // Shows the callers ran at all; with no records the torn check above would pass with nothing
  // checked.
  EXPECT_GT(record_->count(), 0u);
}

TEST_F(ApiService, TryConnectProbesOnceAndNeverThrows) {
  kit::testing::LogCapture log;
  // With the sender's default reply the probe succeeds; the address goes to base_url and the pin
  // to pinned_key.
  EXPECT_TRUE(tryConnect("10.0.0.7", "sha256//pin", Json::Value()));
  testing_support::RecordedExchange probe = record_->last();
  EXPECT_EQ(probe.request.base_url, "10.0.0.7");
  EXPECT_EQ(probe.request.path, "/agent-backup/v1/connection/test");
  EXPECT_EQ(probe.addition.pinned_key, "sha256//pin");
  EXPECT_TRUE(probe.addition.no_progress);
  // Probing another address leaves the service's own base URL unchanged.
  EXPECT_EQ(APIService::getInstance().getBaseUrl(), kUrls.baseUrl);

  // Each failure returns false after exactly one send and logs one line naming it; a status
  // failure logs under "tryConnect failed".
  struct Case {
    int result;
    Http::Code code;
    const char* line;
  } cases[] = {{-1, 0, "ConnectionError: http request failed"},
               {-2, 0, "VerifyPeerCertificate: verify peer certificate failed"},
               {-3, 0, "OperationTimedout: operation timedout"},
               {0, 500, "tryConnect failed: Internal server error"}};
  for (const Case& c : cases) {
    answer(c.result, c.code);
    const size_t before = record_->count();
    EXPECT_FALSE(tryConnect("10.0.0.8", "", Json::Value(Json::objectValue))) << c.line;
    EXPECT_EQ(record_->count(), before + 1) << c.line;
    EXPECT_EQ(log.count(c.line), 1u) << c.line;
  }
}

// The shared library's address choice goes through this service once it is set up.
TEST_F(ApiService, ConnectionTestUsesTheInstalledProbe) {
  record_->answer = [](const Http::Request& request) {
    FakeReply reply;
    reply.result = request.base_url == "10.0.0.3" ? 0 : -1;
    reply.response.code = 200;
    return reply;
  };
  std::string chosen;
  testConnection({{"10.0.0.1", "10.0.0.2"}, {"10.0.0.3"}}, "sha256//k", chosen, Json::Value());
  EXPECT_EQ(chosen, "10.0.0.3");
  EXPECT_EQ(record_->count(), 3u);
}

TEST_F(ApiService, ApplianceSignInRecordCarriesTheStreamCertificateAndAddress) {
  Cache::KVService* kv = Cache::KVService::getInstance();
  // No sign-in id in the cache: no record and no request.
  EXPECT_FALSE(OVX::getAuthInfo("restore-1").has_value()) << "no sign-in id stored";
  EXPECT_EQ(record_->count(), 0u) << "nothing is asked without one";

  kv->set(Cache::KVService::KEY_ID, "SIGN-IN-1");
  answer(0, 200, JsonUtils::FromString(R"({"data":{"certificate":"MIIBcert"}})"));
  // Without DEDUP_SERVER_ADDRESS the server address is the service's base URL.
  unsetenv("DEDUP_SERVER_ADDRESS");
  std::optional<quorvex::AuthInfo> info = OVX::getAuthInfo("restore-1");
  ASSERT_TRUE(info.has_value());
  // The account is fixed to "0" and the token is the stored sign-in id.
  EXPECT_EQ(info->getAccount(), "0");
  EXPECT_EQ(info->getToken(), "SIGN-IN-1");
  // The certificate body from the reply is wrapped in PEM begin and end lines.
  EXPECT_EQ(info->getKey(), "-----BEGIN CERTIFICATE-----\nMIIBcert\n-----END CERTIFICATE-----");
  EXPECT_EQ(info->getName(), "restore-1");
  EXPECT_EQ(info->getServerAddress(), kUrls.baseUrl);
  EXPECT_FALSE(info->getProxy().has_value()) << "no proxy: no proxy text at all";

  // When the variable is set its value is used, even when empty.
  for (const char* address : {"dp.lan", ""}) {
    setenv("DEDUP_SERVER_ADDRESS", address, 1);
    info = OVX::getAuthInfo("restore-1");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->getServerAddress(), address);
  }
  unsetenv("DEDUP_SERVER_ADDRESS");

  // A refusal status or a transport failure gives no record instead of an exception.
  answer(0, 403);
  EXPECT_FALSE(OVX::getAuthInfo("restore-1").has_value());
  answer(-1, 0);
  EXPECT_FALSE(OVX::getAuthInfo("restore-1").has_value());
}

}  // namespace
