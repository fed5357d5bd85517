/*
 * Defines the static name string of each Nimbra exception family base and of every kind listed in
 * the family's kind macro. isExceptionKind compares against these names, so a kind added to a list
 * gets its name here without further edits.
 */
#include "protocol/exception/nimbra-agent-exception.h"
#include "protocol/exception/nimbra-authentication-exception.h"
#include "protocol/exception/nimbra-http-exception.h"
#include "protocol/exception/nimbra-recovery-exception.h"

#define NIMBRA_NAME_KIND(Kind) QUORVEX_EXCEPTION_KIND_NAME(Kind)

namespace Nimbra {
namespace Http {
// The kind lists leave out the family base, so each base is named on its own line.
QUORVEX_EXCEPTION_KIND_NAME(Exception)
NIMBRA_HTTP_EXCEPTION_KINDS(NIMBRA_NAME_KIND)
}  // namespace Http

namespace Agent {
QUORVEX_EXCEPTION_KIND_NAME(Exception)
NIMBRA_AGENT_EXCEPTION_KINDS(NIMBRA_NAME_KIND)
}  // namespace Agent

namespace Authentication {
QUORVEX_EXCEPTION_KIND_NAME(Exception)
NIMBRA_AUTHENTICATION_EXCEPTION_KINDS(NIMBRA_NAME_KIND)
}  // namespace Authentication

namespace Recovery {
QUORVEX_EXCEPTION_KIND_NAME(Exception)
NIMBRA_RECOVERY_EXCEPTION_KINDS(NIMBRA_NAME_KIND)
}  // namespace Recovery
}  // namespace Nimbra
