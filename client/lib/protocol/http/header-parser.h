// Reading back what libcurl collected during one transfer.
#pragma once

#include <string>

#include "protocol/http/http-request.h"

namespace Nimbra {
namespace Http {

// The header lines of every response of a transfer (redirects included), each
// ended by "\r\n", as one map: a line counts only when it holds ": "; the name
// before the first ": " is lower-cased, the value is the rest as received. A
// later line of the same name wins, so the final response's value stays; a
// trailing piece without "\r\n" is ignored.
HeaderMap parseHeader(const std::string& text);

}  // namespace Http
}  // namespace Nimbra
