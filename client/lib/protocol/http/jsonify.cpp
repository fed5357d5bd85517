/*
 * Builds the masked JSON forms of a Request and a Response for logs and exception parameters.
 * Headers and cookies are checked by name against the secret names and replaced by asterisks. JSON
 * bodies go through the shared masking call, and empty containers are left out.
 */
#include "protocol/http/jsonify.h"

#include "base/socket-message-mask.h"
#include "protocol/http/secret-names.h"

namespace Nimbra {

namespace {
// Used by both forms: each header is listed by name, and a secret one is replaced by one '*' per
// byte, so "Authorization: abc" shows "***".
Json::Value headersForm(const Http::HeaderMap& headers) {
  Json::Value out(Json::objectValue);
  for (const auto& header : headers)
    out[header.first] = isSecretHeader(header.first) ? maskText(header.second) : header.second;
  return out;
}
}  // namespace

template <>
Json::Value jsonify<Http::Request>(const Http::Request& request) {
  Json::Value out(Json::objectValue);
  out["base_url"] = request.base_url;
  out["path"] = request.path;
  // The enum's stored number, for example 2 for DELETE, not its name.
  out["method"] = static_cast<int>(request.method);
  out["payload"] = Recovery::maskedValue(request.payload);

  Json::Value& proxy = out["proxy"] = Json::Value(Json::objectValue);
  proxy["use_proxy"] = request.proxy.use_proxy;
  proxy["active_auth"] = request.proxy.active_auth;
  proxy["url"] = request.proxy.url;
  proxy["port"] = request.proxy.port;
  proxy["username"] = request.proxy.username;

  if (!request.queries.empty()) {
    Json::Value& queries = out["queries"] = Json::Value(Json::objectValue);
    // An object keyed by name, so for the pairs a=1 then a=2 only "a":"2" remains.
    for (const auto& query : request.queries) queries[query.first] = query.second;
  }
  if (!request.headers.empty()) out["headers"] = headersForm(request.headers);
  if (!request.cookies.empty()) {
    Json::Value& cookies = out["cookies"] = Json::Value(Json::objectValue);
    for (const auto& cookie : request.cookies)
      cookies[cookie.first] = isSecretCookie(cookie.first) ? maskText(cookie.second) : cookie.second;
  }
  return out;
}

template <>
Json::Value jsonify<Http::Response>(const Http::Response& response) {
  Json::Value out(Json::objectValue);
  out["data"] = Recovery::maskedValue(response.data);
  out["code"] = static_cast<Json::Int64>(response.code);
  if (!response.cookies.empty()) {
    Json::Value& cookies = out["cookies"] = Json::Value(Json::arrayValue);
    for (const auto& cookie : response.cookies) cookies.append(cookie);
  }
  if (!response.headers.empty()) out["headers"] = headersForm(response.headers);
  return out;
}

}  // namespace Nimbra
