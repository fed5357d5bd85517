// The deployment site, the first server URLs and the cloud zones in them.
#pragma once

#include <array>
#include <string>

#include "protocol/endpoint/url-info.h"

namespace Nimbra {

enum Site { SITE_PRODUCTION = 0, SITE_STAGING = 1, SITE_DEV = 2 };

// The accepted zones, in the order the per-region loops walk them.
inline const std::array<std::string, 3> REGION_LIST = {"tw", "eu", "us"};

// The deployment site named by "server_site" in the kit's configuration file at
// `configPath`: "production" 0, "staging" 1, "dev" 2 (exact texts); production
// when the file is missing or the value is anything else.
Site getSiteFromConfig(const std::string& configPath);

// The first URLs at start-up: all three are the stored connection record's
// "dp_ip", or empty when there is none. `site` and `zone` do not change them.
UrlInfo prepareUrlInfo(Site site, const std::string& zone);

// `zone` lower-cased when it is one of REGION_LIST, else "us".
std::string getValidZone(const std::string& zone);

// The text between the first and the second "." of `url`; empty when it has
// fewer than two dots.
std::string zoneOfUrl(const std::string& url);

// `url` with its zone label (the text between its first two dots) replaced by
// `zone`, when that label is one of REGION_LIST and the URL's host is a name.
// An empty URL, an IP-literal host and a URL whose label is no known region come
// back unchanged, so switching zones can never rewrite an address.
std::string replaceZoneOfUrl(const std::string& url, const std::string& zone);

// True when the host of `url` (scheme, port and path stripped) is an IPv4 or
// IPv6 literal.
bool hostIsIpLiteral(const std::string& url);

// "https://" + name + ".backup." + zone + the domain of the deployment that
// `baseUrl` belongs to (test and development deployments by marker, production
// otherwise).
std::string nimbraDomainUrl(const std::string& baseUrl, const std::string& zone, const std::string& name);

}  // namespace Nimbra
