// The JSON forms of a request and a response with every secret masked: the
// parameters of the exception kinds and the text of the exchange logs.
#pragma once

#include <json/json.h>

#include "protocol/http/http-request.h"
#include "protocol/http/http-response.h"

namespace Nimbra {

template <typename T>
Json::Value jsonify(const T& value);

// "base_url", "path", "method" (number), "payload" (secret members masked),
// "proxy" ("use_proxy", "active_auth", "url", "port", "username"; never the
// password), and, only when not empty, "queries" (name to value; a later pair of
// the same name wins), "headers" and "cookies" (secret values masked). The file
// paths and the raw payload are left out. Any thread.
template <>
Json::Value jsonify<Http::Request>(const Http::Request& request);

// "data" (secret members masked), "code", and, only when not empty, "cookies"
// (array in order) and "headers" (secret values masked). Any thread.
template <>
Json::Value jsonify<Http::Response>(const Http::Response& response);

}  // namespace Nimbra
