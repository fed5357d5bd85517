// The request template of every endpoint: URL slot, path template and method.
#pragma once

#include "protocol/endpoint/nimbra-api.h"
#include "protocol/endpoint/url-info.h"
#include "protocol/http/http-request.h"

namespace Nimbra {
namespace RequestFactory {

// The fixed host of endpoints 40 and 41 (the vendor's link-forwarding service).
inline constexpr const char* kDownloadLinkBaseUrl = "https://go.microsoft.com";

// The template of endpoint `id`: `base_url` copied from its slot of `urls`
// (the fixed host for 40 and 41), the path template with its placeholders
// (":deviceId", ":resultUuid", ":platformType", ":namespaceId", ":workloadId",
// ":language_query", ":version_status_query") still in it, and the method;
// every other field at its default. 1, 8, 29 and ids above 56 give the default
// request. No state, no lock: any thread.
Http::Request create(const UrlInfo& urls, API id);

}  // namespace RequestFactory
}  // namespace Nimbra
