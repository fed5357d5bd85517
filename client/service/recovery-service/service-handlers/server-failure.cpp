/*
 * Maps the exception currently being handled to a client result code by rethrowing it and matching
 * catch clauses, logging each one at error level.
 */
#include "service-handlers/server-failure.h"

#include <exception>

#include "log/log.h"
#include "protocol/exception/nimbra-authentication-exception.h"
#include "protocol/exception/nimbra-http-exception.h"
#include "quorvex/exception.h"

namespace Recovery {

namespace {
const char* const COMPONENT = "recovery_service_handler";
}  // namespace

ClientError currentServerFailure() {
  try {
    // Rethrows the active exception; with none active this calls std::terminate, hence the
    // catch-block precondition.
    throw;
  } catch (const quorvex::exception::AccountSuspended& e) {
    LOG_ERROR(COMPONENT, "AccountSuspended: %s", e.what());
    return AccountSuspended;
  } catch (const Nimbra::Http::Unauthorized& e) {
    LOG_ERROR(COMPONENT, "Unauthorized: %s", e.what());
    return Unauthorized;
  } catch (const Nimbra::Http::Forbidden& e) {
    LOG_ERROR(COMPONENT, "Forbidden: %s", e.what());
    return Forbidden;
  } catch (const Nimbra::Authentication::RoleInvalid& e) {
    LOG_ERROR(COMPONENT, "Role invalid: %s", e.what());
    return RoleInvalid;
  } catch (const Nimbra::Authentication::TimeSkew& e) {
    LOG_ERROR(COMPONENT, "Time skew error: %s", e.what());
    return TimeSkew;
  } catch (const Nimbra::Http::Exception& e) {
    LOG_ERROR(COMPONENT, "Http exception: %s", e.what());
    return ConnectionError;
  } catch (const quorvex::exception::Exception& e) {
    LOG_ERROR(COMPONENT, "Exception name: %s, what: %s", e.getExceptionName().c_str(), e.what());
    return GeneralError;
  } catch (const std::exception& e) {
    LOG_ERROR(COMPONENT, "Exception what: %s", e.what());
    return GeneralError;
  }
}

}  // namespace Recovery
