/*
 * Tests of endpoint matching in the base plugin. isRequestAPIType decides from a request's method
 * and path whether it belongs to an API, and pathCompare matches a pattern against a whole path.
 * NimbraBasePlugin's beforeSend and afterSend call the __ hooks except for requests of ignored
 * APIs, and return 0 in both cases.
 */
#include <gtest/gtest.h>

#include "protocol/plugins/nimbra-base-plugin.h"

namespace {

using namespace Nimbra;
using Http::Method;

Http::Request requestOf(Method method, const std::string& path) {
  Http::Request request;
  // The base URL is arbitrary; only method and path decide.
  request.base_url = "https://any.example";
  request.method = method;
  request.path = path;
  return request;
}

TEST(EndpointMatching, MethodAndPathDecide) {
  // Each row pairs a request with an API and whether it should match. The running-task result id
  // takes digits only (12a fails, empty passes), while an empty device id fails. Workload listings
  // accept queries but tokens do not, and the DownloadLink2 URL does not match DownloadLink1.
  struct Case {
    Method method;
    std::string path;
    API api;
    bool belongs;
  } cases[] = {
      {Method::POST, "/portal/api/v1/portal/agent/connect_key/verify", API::VerifyConnectKey, true},
      {Method::GET, "/portal/api/v1/portal/agent/connect_key/verify", API::VerifyConnectKey, false},
      {Method::GET, "/agent-backup/v1/agent/running-task/result/", API::GetRunningTaskResult, true},
      {Method::GET, "/agent-backup/v1/agent/running-task/result/123", API::GetRunningTaskResult, true},
      {Method::GET, "/agent-backup/v1/agent/running-task/result/12a", API::GetRunningTaskResult, false},
      {Method::GET, "/agent-backup/v1/device/7/backup-plan", API::GetDeviceBackupPlan, true},
      {Method::GET, "/agent-backup/v1/device//backup-plan", API::GetDeviceBackupPlan, false},
      {Method::GET, "/portal/api/v1/portal/agent/device_workload", API::ListDeviceWorkload, true},
      {Method::GET, "/portal/api/v1/portal/agent/device_workload?filterDevice.platformType=3", API::ListDeviceWorkload,
       true},
      {Method::GET, "/portal/api/v1/portal/workload///version?withSnapshotInfo=true", API::ListWorkloadVersion, true},
      {Method::GET,
       "/portal/api/v1/portal/workload/ns/w%2F1/version?withSnapshotInfo=true&stringLang=en&status=COMPLETED"
       "&status=PARTIAL",
       API::ListWorkloadVersion, true},
      {Method::GET, "/api/v1/tokens", API::GetAuthTokens, true},
      {Method::GET, "/api/v1/tokens?x=1", API::GetAuthTokens, false},
      {Method::GET, "/fwlink/?linkid=2243391", API::DownloadLink2, true},
      {Method::GET, "/fwlink/?linkid=2243391", API::DownloadLink1, false},
  };
  // The path is printed on failure to show which row failed.
  for (const Case& c : cases) EXPECT_EQ(isRequestAPIType(requestOf(c.method, c.path), c.api), c.belongs) << c.path;
}

class CountingPlugin : public NimbraBasePlugin {
 public:
  // The counters record only whether the inner hooks ran.
  void __beforeSend(Http::Request&) override { ++before; }
  void __afterSend(const Http::Request&, const Http::Response&) override { ++after; }
  int before = 0;
  int after = 0;
};

TEST(EndpointMatching, IgnoredEndpointsSkipTheHooksAndBothAnswerZero) {
  CountingPlugin plugin;
  Http::Request tokens = requestOf(Method::GET, "/api/v1/tokens");
  Http::Request other = requestOf(Method::GET, "/api/v2/auth");
  EXPECT_FALSE(plugin.isIgnored(tokens));
  plugin.addIgnoredAPI(API::GetAuthTokens);
  Http::Response response;
  // Once GetAuthTokens is ignored, its request skips both inner hooks yet still returns 0. The
  // other request runs them, so each counter ends at 1.
  EXPECT_EQ(plugin.beforeSend(tokens), 0);
  EXPECT_EQ(plugin.afterSend(tokens, response), 0);
  EXPECT_EQ(plugin.beforeSend(other), 0);
  EXPECT_EQ(plugin.afterSend(other, response), 0);
  EXPECT_EQ(plugin.before, 1);
  EXPECT_EQ(plugin.after, 1);
}

TEST(EndpointMatching, PathCompareMatchesWhole) {
  // \d* is a regex digit class, and the match must cover the whole path, so an extra segment or a
  // leading prefix fails.
  EXPECT_TRUE(pathCompare("/a/\\d*", "/a/12"));
  EXPECT_FALSE(pathCompare("/a/\\d*", "/a/12/b"));
  EXPECT_FALSE(pathCompare("/a", "x/a"));
}

}  // namespace
