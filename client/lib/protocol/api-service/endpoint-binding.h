// Where the parameters of each parameter-form endpoint go.
#pragma once

#include <json/json.h>

#include <string>

#include "protocol/endpoint/nimbra-api.h"
#include "protocol/http/http-addition.h"
#include "protocol/http/http-request.h"

namespace Nimbra {

// The number of a backup-version state, as the version listing filters it.
using VersionStatus = int;

// "BACKING_UP", "DELETING", "PAUSED", "COMPLETED", "FAILED", "PARTIAL",
// "CANCELED", "DELETE_FAILED" for 0 to 7; "NONE" for any other value.
std::string translateVersionStatusToString(VersionStatus status);

// Fills the template `request` of endpoint `id` from `params` and `payload`
// and changes `addition` as the endpoint's binding says: path placeholders,
// query pairs, headers, base URL, files, proxy and transport options; the
// request's payload becomes `payload` (or what the endpoint builds instead).
// Texts from the caller that land in the path, its placeholder query parts
// included, are percent-encoded; a path value of "." or ".." throws
// std::invalid_argument. A parameter of a type jsoncpp cannot convert throws
// Json::LogicError. Reads the key/value service for endpoints 0, 42 and 56
// without "proxy_info" and for 51. Any thread.
void bindParameters(API id, const Json::Value& params, const Json::Value& payload, Http::Request& request,
                    Http::Addition& addition);

}  // namespace Nimbra
