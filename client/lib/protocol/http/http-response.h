// What came back from one call to a server.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

#include "protocol/http/http-method.h"
#include "protocol/http/http-request.h"

namespace Nimbra {
namespace Http {

// A plain value. A fresh one carries code 0 and time 0 until a transfer completes.
struct Response {
  // The reply body parsed as JSON, or the {"error_desc": ...} body the request
  // service writes for a reply that is not JSON.
  Json::Value data;
  // Reply header names lower-cased, values as received; after redirects the
  // last response's value wins.
  HeaderMap headers;
  // The cookies the server set during this exchange, one tab-separated
  // Netscape cookie-file line each.
  std::vector<std::string> cookies;
  // Status of the last response of the transfer.
  Code code = 0;
  // Whole transfer time in seconds.
  double total_time = 0;
};

}  // namespace Http
}  // namespace Nimbra
