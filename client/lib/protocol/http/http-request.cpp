/*
 * Builds the unmasked diagnostic JSON of a Request: the joined URL, the method name and flattened
 * query, header and cookie lists.
 */
#include "protocol/http/http-request.h"

namespace Nimbra {
namespace Http {

namespace {
template <typename Pairs>
void appendPairs(const Pairs& pairs, const char* member, Json::Value& out) {
  // An empty container adds no member at all, rather than an empty array.
  if (pairs.empty()) return;
  Json::Value& list = out[member] = Json::Value(Json::arrayValue);
  for (const auto& pair : pairs) list.append(pair.first + ":" + pair.second);
}
}  // namespace

Json::Value requestToJson(const Request& request) {
  Json::Value out(Json::objectValue);
  out["url"] = request.base_url + request.path;
  out["Method"] = getHttpMethodString(request.method);
  appendPairs(request.queries, "Queries", out);
  appendPairs(request.headers, "Header", out);
  appendPairs(request.cookies, "Cookies", out);
  return out;
}

}  // namespace Http
}  // namespace Nimbra
