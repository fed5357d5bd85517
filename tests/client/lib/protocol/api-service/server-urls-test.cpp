/*
 * Tests the free functions for zones and region URLs: normalizing a zone name, reading and
 * rewriting the region label of a URL, reading the server site from a config file, building the
 * URL set from a stored backup server, and deriving domain URLs for a deployment.
 */
#include "protocol/api-service/server-urls.h"

#include <gtest/gtest.h>

#include <fstream>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "tests/support/temp-dir.h"

namespace {

using namespace Nimbra;

TEST(ServerUrls, ValidZone) {
  struct Case {
    std::string zone, expected;
  } cases[] = {{"EU", "eu"}, {"tw", "tw"}, {"Us", "us"}, {"jp", "us"}, {"", "us"}, {"eu ", "us"}};
  for (const Case& c : cases) EXPECT_EQ(getValidZone(c.zone), c.expected) << c.zone;
}

TEST(ServerUrls, ZoneOfUrl) {
  // The label between the first two dots is the zone; a host without one gives an empty string.
  EXPECT_EQ(zoneOfUrl("https://api.eu.quorvane.example"), "eu");
  EXPECT_EQ(zoneOfUrl("https://quorvane.example"), "");
  EXPECT_EQ(zoneOfUrl(""), "");
}

// Only a region label between the first two dots of a host name is rewritten:
// a console at an IP address, an empty URL or another label stay as they are.
TEST(ServerUrls, ReplaceZoneRewritesOnlyARegionLabelOfAHostName) {
  struct Case {
    std::string url, expected;
  } cases[] = {
      {"https://api.eu.quorvane.example", "https://api.tw.quorvane.example"},
      {"https://eu-api.us.quorvane.example/eu", "https://eu-api.tw.quorvane.example/eu"},
      {"https://api.us.quorvane.example:8443/x.y", "https://api.tw.quorvane.example:8443/x.y"},
      {"https://192.168.1.10", "https://192.168.1.10"},
      {"192.168.1.10", "192.168.1.10"},
      {"https://10.0.0.1:443/a.b.c", "https://10.0.0.1:443/a.b.c"},
      {"https://[fe80::1]:8443", "https://[fe80::1]:8443"},
      {"https://console.corp.lan", "https://console.corp.lan"},
      {"https://quorvane.example", "https://quorvane.example"},
      {"", ""},
  };
  // The second case shows only the host label is rewritten: the "eu-api" prefix and the "/eu" path
  // stay, as do ports and paths with dots.
  for (const Case& c : cases) EXPECT_EQ(replaceZoneOfUrl(c.url, "tw"), c.expected) << c.url;
}

TEST(ServerUrls, SiteFromConfig) {
  TempDir dir("site");
  // Rewrites config.json before each read, so each case sees only its own text.
  auto siteOf = [&](const std::string& text) {
    const std::string path = dir / "config.json";
    std::ofstream(path) << text;
    return getSiteFromConfig(path);
  };
  // A missing file, an unknown or wrongly cased value and invalid JSON all give production.
  EXPECT_EQ(getSiteFromConfig(dir / "missing.json"), SITE_PRODUCTION);
  EXPECT_EQ(siteOf(R"({"server_site":"staging"})"), SITE_STAGING);
  EXPECT_EQ(siteOf(R"({"server_site":"dev"})"), SITE_DEV);
  EXPECT_EQ(siteOf(R"({"server_site":"Staging"})"), SITE_PRODUCTION);
  EXPECT_EQ(siteOf("not json"), SITE_PRODUCTION);
}

TEST(ServerUrls, PrepareUrlInfoTakesTheStoredBackupServer) {
  Cache::KVService* kv = Cache::KVService::getInstance();
  kv->initialize(new Cache::MemoryStore());
  // No stored connection gives three empty URLs.
  UrlInfo none = prepareUrlInfo(SITE_DEV, "eu");
  EXPECT_EQ(none.baseUrl + none.identityUrl + none.encryptionKeyUrl, "");
  kv->set(Cache::KVService::KEY_CONNECTION, R"({"dp_ip":"10.1.2.3"})");
  kv->set(Cache::KVService::KEY_PROXY_INFO, "");
  // With a stored dp_ip, all three URLs are that address whatever the site and zone.
  UrlInfo urls = prepareUrlInfo(SITE_STAGING, "tw");
  EXPECT_EQ(urls.baseUrl, "10.1.2.3");
  EXPECT_EQ(urls.identityUrl, "10.1.2.3");
  EXPECT_EQ(urls.encryptionKeyUrl, "10.1.2.3");
}

TEST(ServerUrls, DomainUrlFollowsTheDeployment) {
  // The form is "<name>.backup.<zone>." on a domain picked from the host: "backup-test" and
  // "backup-dev" select the test and dev domains, anything else production.
  EXPECT_EQ(nimbraDomainUrl("https://api.eu.quorvane.example", "eu", "key"), "https://key.backup.eu.quorvane.example");
  EXPECT_EQ(nimbraDomainUrl("https://x.backup-test.y", "tw", "id"), "https://id.backup.tw.quorvane-test.example");
  EXPECT_EQ(nimbraDomainUrl("https://x.backup-dev.y", "us", "id"), "https://id.backup.us.quorvane-dev.example");
}

}  // namespace
