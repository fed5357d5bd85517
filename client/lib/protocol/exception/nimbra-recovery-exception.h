// States of a running restore. Every kind derives directly from
// Nimbra::Recovery::Exception and is built from a message only.
#pragma once

#include "protocol/exception/nimbra-message-exception.h"

#define NIMBRA_RECOVERY_EXCEPTION_KINDS(X) \
  X(VersionWriteLock) X(StopConditionMet) X(RestoreError) X(RestoreCancel) X(InternalError)

namespace Nimbra {
namespace Recovery {

NIMBRA_DECLARE_MESSAGE_FAMILY_BASE

#define NIMBRA_DECLARE_RECOVERY_KIND(Kind) QUORVEX_EXCEPTION_KIND(Kind, Exception)
NIMBRA_RECOVERY_EXCEPTION_KINDS(NIMBRA_DECLARE_RECOVERY_KIND)
#undef NIMBRA_DECLARE_RECOVERY_KIND

}  // namespace Recovery
}  // namespace Nimbra
