// The result code of a failed server call, as the handlers that call the
// servers answer it.
#pragma once

#include "base/client-error.h"

namespace Recovery {

// Call only inside a catch block: maps the exception being handled to its
// code by the common table, first match wins, and logs it at error level:
// AccountSuspended 6, Unauthorized 7, Forbidden 8, RoleInvalid 5, TimeSkew 9,
// any other HTTP kind 0x3000, any other kit kind or standard exception
// 0x6000. Anything that is no standard exception is thrown on unchanged.
ClientError currentServerFailure();

}  // namespace Recovery
