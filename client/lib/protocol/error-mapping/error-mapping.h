// Turns an error status, and the error body that comes with it, into an
// exception kind. Each function either raises exactly one kind or returns; none
// changes its arguments or keeps state, so any thread may call them.
#pragma once

#include "protocol/http/http-method.h"
#include "protocol/http/http-request.h"
#include "protocol/http/http-response.h"

namespace Nimbra {

// By status: 400, 401, 403, 404, 405, 407, 408, 409, 426, 500, 501, 502, 503 and
// 504 raise their Nimbra::Http kind (code = status, parameters = the request's
// JSON form, fixed message); for 400, 403, 404 and 500 a recognised error body
// raises its own kind first. Any other status of 400 or above raises the family
// base Nimbra::Http::Exception (code = status, message "HTTP status <code>"), so
// an unnamed error status never passes as success. Below 400: returns.
void throwHttpError(Http::Code code, const Http::Request& request, const Http::Response& response);

// Calls throwOVXResponseError.
void throwResponseError(const Http::Request& request, const Http::Response& response);

// The backup service's {"service", "error_code", "error_desc"} body and its
// gateway's {"error": {"details": [{"errorCode", "message"}], "message"}} body.
void throwOVXResponseError(const Http::Request& request, const Http::Response& response);

// A top-level "message" holding "invalid date string" raises
// Nimbra::Authentication::TimeSkew, else one holding "public key is in
// blacklist" raises quorvex::exception::AccountSuspended; `code` is not used.
void throwAuthenticationError(Http::Code code, const Http::Response& response);

// The cloud backup services' {"service", "error_code", "error_desc"} body (and
// the storage component's {"error_code": kind name, "error_msg"}).
void throwNimbraResponseError(const Http::Response& response);

}  // namespace Nimbra
