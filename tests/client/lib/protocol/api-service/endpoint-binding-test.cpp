/*
 * Tests bindParameters, which completes a request template from RequestFactory::create for one
 * endpoint. It fills path placeholders, adds queries, headers and body, and sets transport options
 * on an Http::Addition. bind parses the parameter and payload text and returns both results. Each
 * test starts from an empty memory store, because some bindings read stored keys: the accepted
 * console key, the data key, the stored connection and the proxy.
 */
#include "protocol/api-service/endpoint-binding.h"

#include <gtest/gtest.h>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "crypto/crypto.h"
#include "json/json-utils.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "protocol/endpoint/request-factory.h"

namespace {

using namespace Nimbra;

// The request and its transport options after binding.
struct Bound {
  Http::Request request;
  Http::Addition addition;
};

// The payload defaults to the text "null", a null JSON value; the URL set is fixed, with an empty
// encryption key URL.
Bound bind(API api, const std::string& params, const std::string& payload = "null") {
  Bound bound{RequestFactory::create(UrlInfo{"https://dp.example", "https://id.example", ""}, api), {}};
  bindParameters(api, JsonUtils::FromString(params), JsonUtils::FromString(payload), bound.request, bound.addition);
  return bound;
}

class EndpointBinding : public ::testing::Test {
 protected:
  // An empty cache per test, so keys stored by one test do not reach another.
  void SetUp() override { Cache::KVService::getInstance()->initialize(new Cache::MemoryStore()); }
};

// Where each endpoint puts its parameters in the path and the query list.
TEST_F(EndpointBinding, PathsAndQueries) {
  // A missing device_id binds as 0. GetRunningTaskResult adds device_id and version_uuid queries
  // for 9 and "v" but none for 0 and an empty string. ListDeviceWorkload and ListWorkloadVersion
  // write their options into the path, not the query list: a version_status array adds one status
  // per entry (3, 5 and 9 appear as COMPLETED, PARTIAL and NONE) and a lone number adds none.
  // Missing ids leave empty segments, and '/', '&', '=' and '?' in caller text are
  // percent-encoded.
  struct Case {
    API api;
    std::string params;
    std::string path;
    Http::QueryList queries;
  } cases[] = {
      {API::UpdateDevice, R"({"device_id":42})", "/agent-backup/v1/device/42", {}},
      {API::UpdateDevice, "null", "/agent-backup/v1/device/0", {}},
      {API::GetRunningTask, "{}", "/agent-backup/v1/agent/running-task", {{"device_id", "0"}}},
      {API::GetRunningTaskResult,
       R"({"result_uuid":"r1","device_id":0,"version_uuid":""})",
       "/agent-backup/v1/agent/running-task/result/r1",
       {}},
      {API::GetRunningTaskResult,
       R"({"result_uuid":"r1","device_id":9,"version_uuid":"v"})",
       "/agent-backup/v1/agent/running-task/result/r1",
       {{"device_id", "9"}, {"version_uuid", "v"}}},
      {API::ListDeviceWorkload, "{}", "/portal/api/v1/portal/agent/device_workload", {}},
      {API::ListDeviceWorkload,
       R"({"platform_type":3})",
       "/portal/api/v1/portal/agent/device_workload?filterDevice.platformType=3",
       {}},
      {API::ListWorkloadVersion,
       R"({"workload_uid":"w1","workload_namespace":"ns","language":"en","version_status":[3,5]})",
       "/portal/api/v1/portal/workload/ns/w1/version?withSnapshotInfo=true&stringLang=en&status=COMPLETED"
       "&status=PARTIAL",
       {}},
      {API::ListWorkloadVersion,
       R"({"version_status":3,"language":""})",
       "/portal/api/v1/portal/workload///version?withSnapshotInfo=true&stringLang=",
       {}},
      {API::ListWorkloadVersion,
       R"({"version_status":[9]})",
       "/portal/api/v1/portal/workload///version?withSnapshotInfo=true&status=NONE",
       {}},
      // Text from the wizard stays one path segment or one query value.
      {API::ListWorkloadVersion,
       R"({"workload_uid":"../../admin","workload_namespace":"a&x=y","language":"en&y=1"})",
       "/portal/api/v1/portal/workload/a%26x%3Dy/..%2F..%2Fadmin/version?withSnapshotInfo=true&stringLang=en%26y%3D1",
       {}},
      {API::GetRunningTaskResult,
       R"({"result_uuid":"1/../../x?y"})",
       "/agent-backup/v1/agent/running-task/result/1%2F..%2F..%2Fx%3Fy",
       {}},
      {API::GetUpgradeInfo,
       R"({"platform_type":2,"os_version":"14.1"})",
       "/agent-api/v1/upgrade-info",
       {{"platform_type", "2"}, {"os_version", "14.1"}}},
      {API::PreviewBackupPolicy,
       "{}",
       "/agent-backup/v1/backup-policy/preview",
       {{"device_uuid", ""}, {"os_version", ""}, {"platform_type", "0"}}},
      {API::DeviceAuth,
       R"({"redirect_url":"r","access_token_method":"m","show_success_page":true,"prompt":"p"})",
       "/api/v2/auth",
       {{"redirect_url", "r"}, {"access_token_method", "m"}, {"show_success_page", "true"}, {"prompt", "p"}}},
  };
  // Each case binds with the default null payload.
  for (const Case& c : cases) {
    Bound bound = bind(c.api, c.params);
    EXPECT_EQ(bound.request.path, c.path) << c.params;
    EXPECT_EQ(bound.request.queries, c.queries) << c.params;
  }
}

// "." and ".." as a whole segment are refused with invalid_argument; "..." is not a dot segment
// and passes.
TEST_F(EndpointBinding, DotSegmentsAreRefused) {
  for (const char* params : {R"({"workload_uid":".."})", R"({"workload_namespace":"."})"})
    EXPECT_THROW(bind(API::ListWorkloadVersion, params), std::invalid_argument) << params;
  EXPECT_THROW(bind(API::GetRunningTaskResult, R"({"result_uuid":".."})"), std::invalid_argument);
  EXPECT_NO_THROW(bind(API::ListWorkloadVersion, R"({"workload_uid":"..."})"));
}

TEST_F(EndpointBinding, HeadersAndBodies) {
  // DeviceAuth and GetAuthTokens move parameters into headers and drop the payload; device_name
  // fills both the host and device name headers.
  Bound auth = bind(API::DeviceAuth, R"({"public_key":"PK","device_name":"mac"})", R"({"ignored":1})");
  EXPECT_EQ(auth.request.headers.at("X-Nimbra-Public-Key"), "PK");
  EXPECT_EQ(auth.request.headers.at("X-Nimbra-Host-Name"), "mac");
  EXPECT_EQ(auth.request.headers.at("X-Nimbra-Device-Name"), "mac");
  EXPECT_TRUE(auth.request.payload.isNull());

  Bound tokens = bind(API::GetAuthTokens, R"({"token":"one-time"})", R"({"ignored":1})");
  EXPECT_EQ(tokens.request.headers.at("X-Nimbra-Token"), "one-time");
  EXPECT_TRUE(tokens.request.payload.isNull());

  Bound event = bind(API::CreateEvent, R"({"mac_address":"AA"})", R"({"e":1})");
  EXPECT_EQ(event.request.headers.at("XAgentMacAddress"), "AA");
  // A missing bios uuid still sends the header, empty.
  EXPECT_EQ(event.request.headers.at("XAgentBiosUuid"), "");
  EXPECT_EQ(event.request.payload, JsonUtils::FromString(R"({"e":1})"));

  Bound deviceToken = bind(API::GetImageRestoreDeviceToken, "{}");
  // Without bearer_auth the header is "Bearer " with nothing after it.
  EXPECT_EQ(deviceToken.request.headers.at("Authorization"), "Bearer ");

  Bound upload =
      bind(API::UploadObject, R"({"base_url":"https://s","path":"/o","upload_file":"/f","swift_token":"t"})");
  EXPECT_EQ(upload.request.method, Http::Method::PUT);
  EXPECT_EQ(upload.request.base_url + upload.request.path, "https://s/o");
  EXPECT_EQ(upload.request.upload_path, "/f");
  EXPECT_EQ(upload.request.headers.at("X-Auth-Token"), "t");

  Bound installer = bind(API::DownloadInstaller, R"({"download_location":"/tmp/i.pkg"})");
  EXPECT_EQ(installer.request.download_path, "/tmp/i.pkg");
}

TEST_F(EndpointBinding, TransportOptions) {
  // With untrusted certificates refused, pinning is skipped and port 443 is set.
  Bound verified = bind(API::ListBackupServer, R"({"ssl_allow_untrust":false})");
  EXPECT_FALSE(verified.addition.allow_untrusted);
  EXPECT_TRUE(verified.addition.skip_pin);
  EXPECT_EQ(verified.addition.port, "443");
  // An accepted console certificate is pinned; none accepted refuses every key.
  Bound console = bind(API::ListBackupServer, R"({"ssl_allow_untrust":true})");
  EXPECT_TRUE(console.addition.allow_untrusted);
  EXPECT_FALSE(console.addition.skip_pin);
  // With no console key stored yet, the placeholder key is pinned, so no presented key matches.
  EXPECT_EQ(console.addition.pinned_key, kNoAcceptedConsoleKey);
  // Once a console key is stored, ListDeviceWorkload pins it too.
  Cache::KVService::getInstance()->set(Cache::KVService::KEY_PMX_CMS_PUB_KEY, "sha256//accepted");
  EXPECT_EQ(bind(API::ListDeviceWorkload, R"({"ssl_allow_untrust":true})").addition.pinned_key, "sha256//accepted");
  // Without the flag the certificate is verified.
  EXPECT_FALSE(bind(API::GetImageRestoreJwt, "{}").addition.allow_untrusted);

  // NotifySubscribe ignores its parameters, keeps the payload and sets a 200 timeout.
  Bound poll = bind(API::NotifySubscribe, R"({"ignored":true})", R"({"subject":"s"})");
  EXPECT_EQ(poll.addition.timeout, 200);
  EXPECT_EQ(poll.request.payload["subject"], "s");

  // no_progress is set even when the parameters are null.
  EXPECT_TRUE(bind(API::FinishImageRestore, "null").addition.no_progress);

  Bound link = bind(API::DownloadLink1, R"({"download_location":"/tmp/x"})");
  // DownloadLink1 goes to the outside host: no port, no pin, certificate verified.
  EXPECT_FALSE(link.addition.use_port);
  EXPECT_TRUE(link.addition.skip_pin);
  EXPECT_FALSE(link.addition.allow_untrusted);
  EXPECT_EQ(link.request.download_path, "/tmp/x");

  // GetImageRestoreDeviceToken pins the stored data key and puts bearer_auth after "Bearer ".
  Cache::KVService::getInstance()->set(Cache::KVService::KEY_DP_PUB_KEY, "sha256//stored");
  Bound deviceToken = bind(API::GetImageRestoreDeviceToken, R"({"bearer_auth":"jwt"})");
  EXPECT_EQ(deviceToken.addition.pinned_key, "sha256//stored");
  EXPECT_EQ(deviceToken.request.headers.at("Authorization"), "Bearer jwt");
}

TEST_F(EndpointBinding, ConnectKeyVerificationBuildsItsOwnBody) {
  // VerifyConnectKey reads everything from the payload: address becomes the base URL, the body is
  // rebuilt with only the key so "x" and the other members are not sent, and ssl_allow_untrust
  // sets allow_untrusted.
  Bound bound = bind(API::VerifyConnectKey, "null",
                     R"({"address":"https://console.lan","connect_key":"K","ssl_allow_untrust":true,"x":1})");
  EXPECT_EQ(bound.request.base_url, "https://console.lan");
  EXPECT_EQ(bound.request.payload, JsonUtils::FromString(R"({"key":"K"})"));
  EXPECT_EQ(bound.addition.port, "443");
  EXPECT_TRUE(bound.addition.allow_untrusted);
  EXPECT_TRUE(bound.addition.no_progress);
}

TEST_F(EndpointBinding, ConnectionProbeTakesTheGivenProxyInClearElseTheStoredOne) {
  // A proxy in the parameters is used as given, password in clear.
  Bound given = bind(API::TestConnection,
                     R"({"ip":"10.0.0.2","tmp_dp_pub_key":"sha256//k","proxy_info":{"use_proxy":true,"url":"p.lan",)"
                     R"("port":3128,"username":"u","password":"pl@in:pw"}})");
  EXPECT_EQ(given.request.base_url, "10.0.0.2");
  EXPECT_EQ(given.addition.pinned_key, "sha256//k");
  EXPECT_TRUE(given.addition.no_progress);
  EXPECT_TRUE(given.request.proxy.use_proxy);
  EXPECT_EQ(given.request.proxy.password, "pl@in:pw");

  Cache::KVService* kv = Cache::KVService::getInstance();
  // With a stored connection and no proxy in the parameters, the stored proxy is used and its
  // password, stored Base64TwoFishEncode-encoded, comes back decoded.
  kv->set(Cache::KVService::KEY_CONNECTION, R"({"dp_ip":"x"})");
  kv->set(Cache::KVService::KEY_PROXY_INFO, R"({"use_proxy":true,"url":"stored.lan","password":")" +
                                                ZadedOdidiz::Utility::Crypto::Base64TwoFishEncode("enc") + "\"}");
  Bound stored = bind(API::TestConnection, R"({"ip":"10.0.0.2"})");
  EXPECT_EQ(stored.request.proxy.url, "stored.lan");
  EXPECT_EQ(stored.request.proxy.password, "enc");
}

TEST_F(EndpointBinding, UnconvertibleParameterThrows) {
  // -1 fails conversion for device_id and an object fails conversion for ip, so the JSON library
  // throws LogicError.
  EXPECT_THROW(bind(API::UpdateDevice, R"({"device_id":-1})"), Json::LogicError);
  EXPECT_THROW(bind(API::TestConnection, R"({"ip":{"a":1}})"), Json::LogicError);
}

}  // namespace
