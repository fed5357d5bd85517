/*
 * Maps each Method to its request-line name; a value outside the enumerators falls out of the
 * switch to the empty text.
 */
#include "protocol/http/http-method.h"

namespace Nimbra {
namespace Http {

std::string getHttpMethodString(Method method) {
  switch (method) {
    case Method::GET:
      return "GET";
    case Method::POST:
      return "POST";
    case Method::DELETE:
      return "DELETE";
    case Method::PATCH:
      return "PATCH";
    case Method::PUT:
      return "PUT";
  }
  return std::string();
}

}  // namespace Http
}  // namespace Nimbra
