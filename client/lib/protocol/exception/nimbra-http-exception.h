// Transport failures and HTTP error statuses of the server calls.
//
// Every kind derives directly from Nimbra::Http::Exception and has its three
// constructor forms: (message), (code, parameters, message) and (parameters,
// message). Kinds raised for a status carry the status (or the server's detail
// code) as their code and the request's JSON form as their parameters.
#pragma once

#include "quorvex/exception.h"

// Every kind of the family but the family base, in declaration order.
#define NIMBRA_HTTP_EXCEPTION_KINDS(X)                                                                 \
  X(BadRequest) X(Unauthorized) X(Forbidden) X(NotFound) X(MethodNotAllow) X(ProxyAuthRequired)        \
  X(RequestTimeout) X(Conflict) X(UpgradeRequired) X(InternalServerError) X(NotImplement) X(BadGateway) \
  X(ServiceUnavailable) X(GatewayTimeout) X(VerifyPeerCertificate) X(OperationTimedout)               \
  X(ConnectionError) X(ResponseError)

namespace Nimbra {
namespace Http {

// The family base; never raised itself.
class Exception : public ::quorvex::exception::Exception {
 public:
  template <typename... Values>
  explicit Exception(const std::string& text, const Values&... values)
      : ::quorvex::exception::Exception(text, values...) {}
  template <typename... Values>
  Exception(int code, const Json::Value& params, const std::string& text, const Values&... values)
      : ::quorvex::exception::Exception(code, params, text, values...) {}
  template <typename... Values>
  Exception(const Json::Value& params, const std::string& text, const Values&... values)
      : ::quorvex::exception::Exception(params, text, values...) {}

  static const std::string _ExceptionName;
};

#define NIMBRA_DECLARE_HTTP_KIND(Kind) QUORVEX_EXCEPTION_KIND(Kind, Exception)
NIMBRA_HTTP_EXCEPTION_KINDS(NIMBRA_DECLARE_HTTP_KIND)
#undef NIMBRA_DECLARE_HTTP_KIND

}  // namespace Http
}  // namespace Nimbra
