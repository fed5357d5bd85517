// Sign-in refusals. Both kinds derive directly from
// Nimbra::Authentication::Exception and are built from a message only.
#pragma once

#include "protocol/exception/nimbra-message-exception.h"

#define NIMBRA_AUTHENTICATION_EXCEPTION_KINDS(X) X(TimeSkew) X(RoleInvalid)

namespace Nimbra {
namespace Authentication {

NIMBRA_DECLARE_MESSAGE_FAMILY_BASE

#define NIMBRA_DECLARE_AUTHENTICATION_KIND(Kind) QUORVEX_EXCEPTION_KIND(Kind, Exception)
NIMBRA_AUTHENTICATION_EXCEPTION_KINDS(NIMBRA_DECLARE_AUTHENTICATION_KIND)
#undef NIMBRA_DECLARE_AUTHENTICATION_KIND

}  // namespace Authentication
}  // namespace Nimbra
