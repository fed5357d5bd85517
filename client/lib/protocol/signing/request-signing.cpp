/*
 * Signs a request by rebuilding it as a crypto message from the method, the host without the https
 * scheme, the path with its queries, and the headers minus Cookie and User-Agent. The
 * signed-header list and the signature come back as two request headers. signHeader wraps the
 * throwing form and turns a failure into optional error text.
 */
#include "protocol/signing/request-signing.h"

#include <exception>

#include "nimbra-crypto-utils.h"

namespace Nimbra {
namespace Http {

void signHeaderThrowWhenFailed(const std::string& privateKey, Request& request, std::string* signedLine) {
  NimbraQuorvane::Crypto::Message message;
  message.method = getHttpMethodString(request.method);
  std::string query;
  for (const auto& [name, value] : request.queries) {
    if (!query.empty()) query += "&";
    // Queries are joined in the container's iteration order without encoding: {a:1, b:2} gives
    // "a=1&b=2".
    query += name + "=" + value;
  }
  message.headers = request.headers;
  message.path = query.empty() ? request.path : request.path + "?" + query;
  static const std::string kScheme = "https://";
  message.host =
      request.base_url.find(kScheme) != std::string::npos ? request.base_url.substr(kScheme.size()) : request.base_url;
  // These two are left out of the signed set, though the request still sends them.
  message.headers.erase("Cookie");
  message.headers.erase("User-Agent");
  // Written before signing, so the caller receives the line even when signing then fails.
  if (signedLine) *signedLine = message.method + " " + message.host + " " + message.path;

  const auto [signedHeaders, signature] = NimbraQuorvane::Crypto::SignMessage(privateKey, message);
  request.headers["x-nimbra-sign-headers"] = signedHeaders;
  request.headers["x-nimbra-signature"] = signature;
}

void signHeader(const std::string& privateKey, Request& request, std::string* signedLine, std::string* error) {
  try {
    signHeaderThrowWhenFailed(privateKey, request, signedLine);
  } catch (const std::exception& e) {
    // With no error pointer the failure is dropped, and the request leaves without the two
    // signature headers.
    if (error) *error = std::string("sign failed: ") + e.what();
  }
}

}  // namespace Http
}  // namespace Nimbra
