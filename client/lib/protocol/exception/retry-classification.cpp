/*
 * Two exact-kind tests over the Nimbra::Http family. The family base, ProxyAuthRequired,
 * VerifyPeerCertificate and ResponseError are in neither list, so both tests return false for
 * them.
 */
#include "protocol/exception/retry-classification.h"

#include "protocol/exception/exception-kind.h"

namespace Nimbra {

// A kind derived from a listed kind gives false, because the test compares names and not the type
// hierarchy.
bool httpExceptionShouldRetry(const Http::Exception& e) {
  return isAnyExceptionKind<Http::RequestTimeout, Http::UpgradeRequired, Http::InternalServerError,
                            Http::BadGateway, Http::ServiceUnavailable, Http::GatewayTimeout, Http::ConnectionError,
                            Http::OperationTimedout>(e);
}

// This list and the retry list share no kind, so at most one of the two tests is true for any
// exception.
bool httpExceptionShouldNotRetry(const Http::Exception& e) {
  return isAnyExceptionKind<Http::BadRequest, Http::Unauthorized, Http::Forbidden, Http::NotFound,
                            Http::MethodNotAllow, Http::Conflict, Http::NotImplement>(e);
}

}  // namespace Nimbra
