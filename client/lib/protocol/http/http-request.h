// What one call to a server sends.
#pragma once

#include <json/json.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "connection/proxy-info.h"
#include "protocol/http/http-method.h"

namespace Nimbra {
namespace Http {

// Query pairs in wire order; a name may occur more than once.
using QueryList = std::vector<std::pair<std::string, std::string>>;
// One value per name; names compared byte for byte, kept in name order.
using HeaderMap = std::map<std::string, std::string>;
using CookieMap = std::map<std::string, std::string>;

// A plain value: copying copies everything deeply. Filled by the endpoint table,
// changed by the request plug-ins, sent by a Sender.
struct Request {
  // Scheme and host without port or trailing slash ("https://" + host); the
  // sender inserts the port between it and `path`.
  std::string base_url;
  // Begins with "/"; no query.
  std::string path;
  Method method = Method::GET;
  // When set, the reply body is written into this file instead of being parsed.
  std::string download_path;
  // When set, the request body is streamed from this file.
  std::string upload_path;
  // When set, the request body is this text instead of `payload`.
  std::string raw_payload;
  Json::Value payload;
  ProxyInfo proxy;
  QueryList queries;
  HeaderMap headers;
  CookieMap cookies;
};

// A diagnostic form: "url" (base_url + path), "Method" (its name), and, only when
// not empty, "Queries", "Header" and "Cookies" as arrays of "name:value" texts
// (queries in list order, headers and cookies in name order). Secrets are not
// masked: use Nimbra::jsonify for anything that reaches a log.
Json::Value requestToJson(const Request& request);

}  // namespace Http
}  // namespace Nimbra
