/*
 * Works out which deployment the client talks to and moves server URLs between cloud zones. The
 * site comes from the configuration file, and the first URLs come from the connection manager's
 * stored record. The zone helpers find or replace the label between a URL's first two dots, and
 * each one checks that label against REGION_LIST. nimbraDomainUrl builds a service URL from a base
 * URL's deployment marker, a zone and a name. Nothing here keeps state between calls.
 */
#include "protocol/api-service/server-urls.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "connection/connection-manager.h"
#include "mac-utils/network/network.h"
#include "quorvex/config.h"

namespace Nimbra {
namespace {

// Deployment domains of the cloud service, recognised by a marker in the base URL.
const char kTestMarker[] = ".backup-test.";
const char kDevMarker[] = ".backup-dev.";
const char kTestDomain[] = ".quorvane-test.example";
const char kDevDomain[] = ".quorvane-dev.example";
const char kProductionDomain[] = ".quorvane.example";

// Exact, case-sensitive match, so "EU" is not a region until lower-cased.
bool isRegion(const std::string& label) {
  return std::find(REGION_LIST.begin(), REGION_LIST.end(), label) != REGION_LIST.end();
}

}  // namespace

Site getSiteFromConfig(const std::string& configPath) {
  // A missing file is not an error: it gives production without reading anything.
  if (access(configPath.c_str(), F_OK) != 0) return SITE_PRODUCTION;
  Config config;
  config.load(configPath);
  const std::string site = config.get("server_site");
  if (site == "staging") return SITE_STAGING;
  if (site == "dev") return SITE_DEV;
  return SITE_PRODUCTION;
}

UrlInfo prepareUrlInfo(Site, const std::string&) {
  ConnectionInfo connection;
  ProxyInfo proxy;
  ConnectionManager::getInstance().getConnectionInfo(connection, proxy);
  // No stored address gives a UrlInfo whose three URLs are all empty.
  if (connection.dp_ip.empty()) return UrlInfo();
  return UrlInfo{connection.dp_ip, connection.dp_ip, connection.dp_ip};
}

std::string getValidZone(const std::string& zone) {
  std::string lower = zone;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // Example: "EU" becomes "eu" and is kept; "jp" or "" fall back to "us".
  return isRegion(lower) ? lower : "us";
}

std::string zoneOfUrl(const std::string& url) {
  size_t first = url.find('.');
  if (first == std::string::npos) return std::string();
  size_t second = url.find('.', first + 1);
  if (second == std::string::npos) return std::string();
  return url.substr(first + 1, second - first - 1);
}

bool hostIsIpLiteral(const std::string& url) {
  size_t start = url.find("://");
  start = start == std::string::npos ? 0 : start + 3;
  std::string authority = url.substr(start, url.find_first_of("/?#", start) - start);
  authority = authority.substr(authority.find('@') == std::string::npos ? 0 : authority.find('@') + 1);
  return network::getIPKind(authority) != 0;
}

std::string replaceZoneOfUrl(const std::string& url, const std::string& zone) {
  if (url.empty() || hostIsIpLiteral(url)) return url;
  const std::string label = zoneOfUrl(url);
  if (!isRegion(label)) return url;
  const size_t at = url.find('.') + 1;
  return url.substr(0, at) + zone + url.substr(at + label.size());
}

std::string nimbraDomainUrl(const std::string& baseUrl, const std::string& zone, const std::string& name) {
  const char* domain = kProductionDomain;
  if (baseUrl.find(kTestMarker) != std::string::npos)
    domain = kTestDomain;
  else if (baseUrl.find(kDevMarker) != std::string::npos)
    domain = kDevDomain;
  return "https://" + name + ".backup." + zone + domain;
}

}  // namespace Nimbra
