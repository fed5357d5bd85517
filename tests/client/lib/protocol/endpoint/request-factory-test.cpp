/*
 * Tests RequestFactory::create, which maps an endpoint id to a request template: a base URL taken
 * from the given UrlInfo or a fixed outside host, a method, and a path whose ":name" placeholders
 * bindParameters fills later. It also counts the two call forms across the kApiCount ids.
 */
#include "protocol/endpoint/request-factory.h"

#include <gtest/gtest.h>

namespace {

using namespace Nimbra;
using Http::Method;

const UrlInfo kUrls{"https://base.example", "https://identity.example", "https://key.example"};

// Casts the raw id, so ids outside the named endpoints can be tried.
Http::Request make(uint32_t id, const UrlInfo& urls = kUrls) { return RequestFactory::create(urls, API(id)); }

TEST(RequestFactory, TakesTheSlotOfEachEndpoint) {
  // Sign-in, tokens and logout use the identity URL, accounts the encryption key URL, id 40 the
  // fixed download host, and the other cases the base URL.
  struct Case {
    uint32_t id;
    std::string base;
    Method method;
    std::string path;
  } cases[] = {
      {23, kUrls.baseUrl, Method::GET,
       "/portal/api/v1/portal/workload/:namespaceId/:workloadId/version?withSnapshotInfo=true"
       ":language_query:version_status_query"},
      {26, kUrls.identityUrl, Method::POST, "/api/v1/logout"},
      {37, kUrls.identityUrl, Method::GET, "/api/v2/auth"},
      {38, kUrls.identityUrl, Method::GET, "/api/v1/tokens"},
      {31, kUrls.encryptionKeyUrl, Method::GET, "/api/v1/accounts"},
      {6, kUrls.baseUrl, Method::DELETE, "/agent-backup/v1/event"},
      {2, kUrls.baseUrl, Method::PATCH, "/agent-backup/v1/device/:deviceId"},
      {40, RequestFactory::kDownloadLinkBaseUrl, Method::GET, "/fwlink/?linkid=2243390"},
      {56, kUrls.baseUrl, Method::GET, "/agent-backup/v1/connection/test"},
  };
  for (const Case& c : cases) {
    Http::Request request = make(c.id);
    EXPECT_EQ(request.base_url, c.base) << c.id;
    EXPECT_EQ(request.method, c.method) << c.id;
    EXPECT_EQ(request.path, c.path) << c.id;
  }
}

TEST(RequestFactory, EndpointsWithoutTemplateGiveTheEmptyRequest) {
  // Ids with no template, including 1000 past the table, give a default request: empty base and
  // path, GET.
  for (uint32_t id : {1u, 8u, 29u, 57u, 1000u}) {
    Http::Request request = make(id);
    EXPECT_EQ(request.base_url, "") << id;
    EXPECT_EQ(request.path, "") << id;
    EXPECT_EQ(request.method, Method::GET) << id;
  }
}

TEST(RequestFactory, EveryTemplateIsBareAndOnlyTheOutsideHostSurvivesEmptyUrls) {
  for (uint32_t id = 0; id < kApiCount; ++id) {
    Http::Request request = make(id, UrlInfo());
    // With an empty UrlInfo only ids 40 and 41 keep a base URL; no template carries payload,
    // proxy, queries, headers, cookies or file paths.
    if (id == 40 || id == 41)
      EXPECT_EQ(request.base_url, RequestFactory::kDownloadLinkBaseUrl);
    else
      EXPECT_EQ(request.base_url, "") << id;
    EXPECT_TRUE(request.payload.isNull()) << id;
    EXPECT_FALSE(request.proxy.use_proxy) << id;
    EXPECT_TRUE(request.queries.empty() && request.headers.empty() && request.cookies.empty()) << id;
    EXPECT_TRUE(request.download_path.empty() && request.upload_path.empty() && request.raw_payload.empty()) << id;
  }
}

TEST(RequestFactory, FormsMatchTheCallTable) {
  uint32_t payloadOnly = 0, withParameters = 0;
  for (uint32_t id = 0; id < kApiCount; ++id) {
    payloadOnly += hasPayloadForm(API(id)) ? 1 : 0;
    withParameters += hasParameterForm(API(id)) ? 1 : 0;
  }
  // 29 ids have each form; VerifyConnectKey counts in both, and id 57 has no parameter form.
  EXPECT_EQ(payloadOnly, 29u);
  EXPECT_EQ(withParameters, 29u);
  EXPECT_TRUE(hasPayloadForm(API::VerifyConnectKey) && hasParameterForm(API::VerifyConnectKey));
  EXPECT_FALSE(hasParameterForm(API(57)));
}

}  // namespace
