/*
 * Tests of the full plugin chain that prepareRequestService builds for the RECOVERY role, run over
 * a RecordingSender whose shared record supplies the reply and keeps the last request as sent.
 * SetUp puts in-memory stores behind the KV and credential singletons and seeds a token, a
 * recovery account and a password. Each test can then check which headers the chain adds per
 * endpoint, how it masks secrets in log lines, when it stores a new token, and which proxy it
 * sets. The send helper builds an endpoint's template request, strips its path placeholders and
 * expects a result of 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <regex>
#include <set>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "credential/credential-store-service.h"
#include "credential/no-cipher.h"
#include "crypto/crypto.h"
#include "kit/test-hooks.h"
#include "protocol/endpoint/request-factory.h"
#include "protocol/exception/nimbra-http-exception.h"
#include "protocol/plugins/nimbra-api-plugins.h"
#include "tests/support/recording-sender.h"

namespace {

using namespace Nimbra;
using Cache::KVService;
using testing_support::FakeReply;
using testing_support::RecordingSender;

// Distinct values, so headers and log lines can be searched for each of them.
const char kToken[] = "TOKEN-q1w2e3";
const char kPassword[] = "Pa55-w0rd!";
const char kAccount[] = "console-admin";

class RequestChain : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test re-initializes the singletons with new in-memory stores and seeds them before the
    // service is built.
    KVService::getInstance()->initialize(new Cache::MemoryStore());
    CredentialStoreService::getInstance()->initialize(new NoCipher(), new Cache::MemoryStore());
    KVService::getInstance()->set(KVService::KEY_ID, kToken);
    KVService::getInstance()->set(KVService::KEY_PMX_RECOVERY_ACCOUNT, kAccount);
    CredentialStoreService::getInstance()->set("pwd", kPassword);
    service_.reset(prepareRequestService(new RecordingSender(record_), RECOVERY));
  }

  // Sends the template of `api` through the chain; the reply is `answer`'s.
  Http::Request send(API api, const Json::Value& payload = Json::Value(), Http::Code code = 200,
                     const Json::Value& body = Json::Value(Json::objectValue), Http::HeaderMap replyHeaders = {}) {
    // Captures by value so the reply outlives this call; the request itself is ignored.
    record_->answer = [=](const Http::Request&) {
      FakeReply reply;
      reply.response.code = code;
      reply.response.data = body;
      reply.response.headers = replyHeaders;
      return reply;
    };
    Http::Request request = RequestFactory::create(UrlInfo{"https://dp.example", "https://id.example", ""}, api);
    // Placeholders as their senders fill them when given nothing.
    request.path = std::regex_replace(request.path, std::regex(":[A-Za-z_]+"), "");
    request.payload = payload;
    Http::Response response;
    std::string error;
    EXPECT_EQ(service_->send(request, response, &error), 0) << error;
    // Returns the request as the sender received it, after every beforeSend hook ran.
    return record_->last().request;
  }

  std::shared_ptr<RecordingSender::Record> record_ = std::make_shared<RecordingSender::Record>();
  std::unique_ptr<Http::RequestService> service_;
};

TEST_F(RequestChain, FullHeaderSetOfARecoveryCall) {
  const Http::Request sent = send(API::UpdateImageRestoreProgress, Json::Value(Json::objectValue));
  // Each of the thirteen headers must appear exactly once.
  for (const char* name :
       {"XAgentHostName", "XServerMinVersion", "XAgentVersion", "User-Agent", "X-Nimbra-Date", "XProtocolTimestamp",
        "x-nimbra-digest", "XCmsMinVersion", "Cookie", "XAgentToken", "user", "pwd", "address"})
    EXPECT_EQ(sent.headers.count(name), 1u) << name;
  EXPECT_EQ(sent.headers.at("XServerMinVersion"), "0210");
  EXPECT_EQ(sent.headers.at("XAgentVersion"), "1.0.0-0256");
  EXPECT_EQ(sent.headers.at("User-Agent"), "QuorvaneQuintaraRecoveryTool");
  EXPECT_EQ(sent.headers.at("XCmsMinVersion"), "0680");
  // The digest is the SHA-256 of the serialized payload, and an empty object serializes as {}.
  EXPECT_EQ(sent.headers.at("x-nimbra-digest"), ZadedOdidiz::Utility::Crypto::SHA256("{}"));
  EXPECT_EQ(sent.headers.at("Cookie"), std::string("id=") + kToken);
  EXPECT_EQ(sent.headers.at("XAgentToken"), kToken);
  EXPECT_EQ(sent.headers.at("user"), kAccount);
  EXPECT_EQ(sent.headers.at("pwd"), kPassword);
  EXPECT_EQ(sent.headers.at("address"), "localhost");
  // Without native login, the token goes out as Cookie and XAgentToken rather than as the
  // authorization header.
  EXPECT_EQ(sent.headers.count("x-nimbra-authorization"), 0u);
}

TEST_F(RequestChain, DigestOnlyOffGetAndOfNullWithoutPayload) {
  // GetRestoreInfo gets no digest, while NotifyDone with a null payload is hashed as the text
  // null.
  EXPECT_EQ(send(API::GetRestoreInfo).headers.count("x-nimbra-digest"), 0u);
  EXPECT_EQ(send(API::NotifyDone).headers.at("x-nimbra-digest"), ZadedOdidiz::Utility::Crypto::SHA256("null"));
}

TEST_F(RequestChain, NativeLoginSendsTheAuthorizationHeaderInstead) {
  // Only the value "1" turns native login on; "true" leaves the cookie path in place.
  KVService::getInstance()->set(KVService::KEY_NATIVE_LOGIN, "1");
  Http::Request sent = send(API::GetRestoreInfo);
  EXPECT_EQ(sent.headers.at("x-nimbra-authorization"), kToken);
  EXPECT_EQ(sent.headers.count("Cookie"), 0u);
  KVService::getInstance()->set(KVService::KEY_NATIVE_LOGIN, "true");
  EXPECT_EQ(send(API::GetRestoreInfo).headers.count("x-nimbra-authorization"), 0u);
}

TEST_F(RequestChain, NoStoredTokenStillSendsTheCookie) {
  // An empty token still yields the cookie "id=" with nothing after it, but XAgentToken is left
  // out.
  KVService::getInstance()->set(KVService::KEY_ID, "");
  Http::Request sent = send(API::GetRestoreInfo);
  EXPECT_EQ(sent.headers.at("Cookie"), "id=");
  EXPECT_EQ(sent.headers.count("XAgentToken"), 0u);
}

// Which endpoints carry which credentials: the sign-in token travels only where
// the servers expect it, and the fixed outside host gets none.
TEST_F(RequestChain, CredentialsFollowTheIgnoreLists) {
  struct Case {
    API api;
    std::set<std::string> present, absent;
  } cases[] = {
      {API::NotifySubscribe, {"Cookie"}, {"user", "pwd", "address"}},
      {API::ListDeviceWorkload, {"user", "pwd"}, {"Cookie", "x-nimbra-authorization", "XAgentToken"}},
      {API::ListWorkloadVersion, {"user", "pwd"}, {"Cookie", "XAgentToken"}},
      {API::IntrospectImageRestore, {"user"}, {"Cookie", "XAgentToken"}},
      {API::GetImageRestoreJwt, {"pwd"}, {"Cookie", "XAgentToken"}},
      {API::GetImageRestoreDeviceToken, {}, {"Cookie", "XAgentToken", "user", "pwd"}},
      {API::DeviceAuth, {"XAgentToken"}, {"Cookie", "x-nimbra-authorization"}},
      {API::GetAuthTokens, {"XAgentToken"}, {"Cookie"}},
      {API::RegisterImageRestore, {"Cookie"}, {"user", "pwd", "address"}},
      {API::DownloadLink1, {"User-Agent"}, {"Cookie", "XAgentToken", "user", "pwd", "address"}},
      {API::DownloadLink2, {"User-Agent"}, {"Cookie", "XAgentToken", "user", "pwd", "address"}},
  };
  // The endpoints are sent one after another over the same stores, and each name is checked
  // against the headers actually sent.
  for (const Case& c : cases) {
    const Http::Request sent = send(c.api);
    for (const std::string& name : c.present) EXPECT_EQ(sent.headers.count(name), 1u) << sent.path << " " << name;
    for (const std::string& name : c.absent) EXPECT_EQ(sent.headers.count(name), 0u) << sent.path << " " << name;
  }
}

TEST_F(RequestChain, LogsEveryExchangeWithSecretsMasked) {
  kit::testing::LogCapture log;
  Json::Value payload;
  payload["password"] = "p4ss";
  Json::Value body;
  body["jwtToken"] = "jwt-XYZ";
  body["data"]["device_token"] = "dev-TOK";
  send(API::GetImageRestoreJwt, payload, 200, body);
  // Masks keep the value's length: p4ss becomes four stars and jwt-XYZ seven. Keys inside nested
  // objects are masked too.
  EXPECT_EQ(log.count(R"(send [POST](/portal/api/v1/portal/agent/image-restore/token)()"), 1u);
  EXPECT_EQ(log.count(R"(: {"password":"****"})"), 1u);
  EXPECT_EQ(log.count(R"({code: 200}: {"data":{"device_token":"*******"},"jwtToken":"*******"})"), 1u);

  // The secrets of the socket messages, which console answers and request
  // bodies carry as well, at any depth.
  Json::Value secrets;
  // The secrets sit inside an object in an array, to check that masking reaches any depth in both
  // the request and the reply body.
  for (const char* name : {"password", "encrypt_password", "encrypted_password", "token", "pwd"})
    secrets["list"][0][name] = "s3cr3t";
  send(API::ListDeviceWorkload, secrets, 200, secrets);
  EXPECT_EQ(log.count("s3cr3t"), 0u);
  const std::string masked = R"({"list":[{"encrypt_password":"******","encrypted_password":"******",)"
                             R"("password":"******","pwd":"******","token":"******"}]})";
  EXPECT_EQ(log.count("): " + masked), 1u) << "the send line";
  EXPECT_EQ(log.count("{code: 200}: " + masked), 1u) << "the receive line";
  // Every send and recv line is logged under the nimbra_api_plugins component.
  for (const auto& line : log.lines()) {
    const bool exchangeLine =
        line.text.find("send [") != std::string::npos || line.text.find("recv [") != std::string::npos;
    if (exchangeLine) {
      EXPECT_EQ(line.component, "nimbra_api_plugins");
    }
  }
}

TEST_F(RequestChain, NotificationLongPollIsNotLogged) {
  kit::testing::LogCapture log;
  // A notify subscribe leaves no exchange line and no debug dump, even with code 202.
  send(API::NotifySubscribe, Json::Value(), 202);
  EXPECT_EQ(log.count("agent-notify"), 0u);
  EXPECT_EQ(log.count("===>"), 0u);
}

TEST_F(RequestChain, DebugLinesOnlyForUnusualStatusesAndMasked) {
  kit::testing::LogCapture log;
  // Codes 201 and 204 give no debug dump, but 202 does.
  send(API::NotifyDone, Json::Value(), 201);
  send(API::NotifyDone, Json::Value(), 204);
  EXPECT_EQ(log.count("===>"), 0u);
  send(API::NotifyDone, Json::Value(), 202);
  EXPECT_EQ(log.count("===>Url: https://dp.example/agent-notify/v1/done"), 1u);
  // The method is logged as its numeric value.
  EXPECT_EQ(log.count("===>Method: 1"), 1u);
  EXPECT_EQ(log.count("===>Header: "), 1u);
  // The Cookie value id=TOKEN is masked with the same number of stars, 3 plus the token length;
  // XAgentToken gets the token length alone.
  EXPECT_EQ(log.count(std::string("\tCookie: ") + std::string(std::string("id=").size() + strlen(kToken), '*')), 1u);
  EXPECT_EQ(log.count(std::string("\tXAgentToken: ") + std::string(strlen(kToken), '*')), 1u);
  // No line may carry the token, the password or the account in the clear.
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(kPassword), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(kAccount), std::string::npos) << line.text;
  }
}

TEST_F(RequestChain, TokenOfTheIdentityServiceIsKeptOnlyOnSuccess) {
  kit::testing::LogCapture log;
  // A 401 carrying a token header makes the chain throw Unauthorized after logging the reply and a
  // debug dump, and the stored token stays as it was.
  record_->answer = [](const Http::Request&) {
    FakeReply reply;
    reply.response.code = 401;
    reply.response.headers["x-nimbra-authorization"] = "refused-token";
    return reply;
  };
  Http::Request request = RequestFactory::create(UrlInfo{"", "https://id.example", ""}, API::GetAuthTokens);
  Http::Response response;
  std::string error;
  EXPECT_THROW(service_->send(request, response, &error), Http::Unauthorized);
  EXPECT_EQ(log.count("recv [GET](/api/v1/tokens)"), 1u);
  EXPECT_EQ(log.count("===>Url: "), 1u);
  std::string stored;
  KVService::getInstance()->get(KVService::KEY_ID, stored);
  EXPECT_EQ(stored, kToken);

  // A 200 with the header stores its value as the new KEY_ID.
  send(API::GetAuthTokens, Json::Value(), 200, Json::Value(), {{"x-nimbra-authorization", "fresh-token"}});
  KVService::getInstance()->get(KVService::KEY_ID, stored);
  EXPECT_EQ(stored, "fresh-token");
}

TEST_F(RequestChain, StoredProxyReplacesTheRequestsOwn) {
  // With a connection and proxy info stored, the chain sets the request's proxy from
  // KEY_PROXY_INFO.
  KVService::getInstance()->set(KVService::KEY_CONNECTION, R"({"device_id":5})");
  KVService::getInstance()->set(KVService::KEY_PROXY_INFO, R"({"use_proxy":true,"url":"proxy.lan","port":3129})");
  Http::Request sent = send(API::GetRestoreInfo);
  EXPECT_TRUE(sent.proxy.use_proxy);
  EXPECT_EQ(sent.proxy.url, "proxy.lan");
  // The connection probe chooses its own proxy.
  EXPECT_FALSE(send(API::TestConnection).proxy.use_proxy);
}

}  // namespace
