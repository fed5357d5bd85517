// Which Nimbra::Http kinds are worth another try. Both predicates test the exact
// kind by name, keep no state and never throw; any thread.
#pragma once

#include "protocol/exception/nimbra-http-exception.h"

namespace Nimbra {

// True for RequestTimeout, UpgradeRequired, InternalServerError, BadGateway,
// ServiceUnavailable, GatewayTimeout, ConnectionError and OperationTimedout.
bool httpExceptionShouldRetry(const Http::Exception& e);

// True for BadRequest, Unauthorized, Forbidden, NotFound, MethodNotAllow,
// Conflict and NotImplement.
bool httpExceptionShouldNotRetry(const Http::Exception& e);

}  // namespace Nimbra
