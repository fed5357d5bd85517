// The request methods and the status-code type of one HTTP exchange.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Nimbra {
namespace Http {

// The numbers are stored by the endpoint table; DELETE comes before PATCH.
enum class Method : int32_t { GET = 0, POST = 1, DELETE = 2, PATCH = 3, PUT = 4 };

// An HTTP status exactly as the server sent it; compared by equality only.
using Code = int64_t;
using CodeList = std::vector<Code>;

// "GET", "POST", "DELETE", "PATCH" or "PUT"; the empty text for any other value.
std::string getHttpMethodString(Method method);

}  // namespace Http
}  // namespace Nimbra
