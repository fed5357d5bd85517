/*
 * Turns the exception of a failed read into a ReadFailure. It re-throws the exception and lets the
 * catch clauses, tried in order, pick the handler. Kinds handled before the qe::Exception clause
 * get their own code and cancel flag. Any other kit exception goes through classifyKitException,
 * which checks kinds one by one and stops at the first match. Each path logs the message.
 */
#include "pipeline/read-failure.h"

#include "log/log.h"
#include "pipeline/stage-result.h"
#include "protocol/exception/exception-kind.h"
#include "protocol/exception/nimbra-recovery-exception.h"
#include "quorvex/exception.h"
#include "quorvex/server-exception.h"

namespace {

constexpr const char* kComponent = "recovery_worker";

namespace qe = ::quorvex::exception;

// Every result here has cancel false; a kind that none of the checks match ends as
// kImageReadFailed.
ReadFailure classifyKitException(const qe::Exception& e) {
  const char* text = e.what();
  if (Nimbra::isAnyExceptionKind<qe::RequestTimeout, qe::ResourceBusy, qe::NetworkError, qe::server::ConnectionLost>(
          e)) {
    LOG_ERROR(kComponent, "Exception: %s, return connection error\n", text);
    return {stage_code::kConnectionError, false};
  }
  if (Nimbra::isExceptionKind<qe::InvalidDecryptPassword>(e)) {
    LOG_ERROR(kComponent, "InvalidDecryptPassword: %s\n", text);
    return {stage_code::kDataDecryptFailed, false};
  }
  if (Nimbra::isExceptionKind<qe::AccountSuspended>(e)) {
    LOG_ERROR(kComponent, "AccountSuspended: %s\n", text);
    return {stage_code::kAccountSuspended, false};
  }
  if (Nimbra::isExceptionKind<qe::SslVerifyFailed>(e)) {
    LOG_ERROR(kComponent, "SSL verify failed, certificate may expired: %s\n", text);
    return {stage_code::kSslVerifyFailed, false};
  }
  if (Nimbra::isExceptionKind<qe::server::GrpcDataLoss>(e)) {
    LOG_ERROR(kComponent, "grpc data loss, dedup connect failed: %s\n", text);
    return {stage_code::kGrpcDataLoss, false};
  }
  LOG_ERROR(kComponent, "Other exception occurred: %s\n", text);
  return {stage_code::kImageReadFailed, false};
}

}  // namespace

ReadFailure classifyReadFailure(std::exception_ptr failure) {
  // Calling std::rethrow_exception on a null pointer is undefined, so null is answered before the
  // try.
  if (!failure) return {stage_code::kImageReadFailed, false};
  try {
    std::rethrow_exception(failure);
  } catch (const qe::server::JobNotExist& e) {
    LOG_ERROR(kComponent, "Dedup job not exist: %s\n", e.what());
    // A missing dedup job ends the restore as stopped, the same as a met stop condition.
    return {stage_code::kStopped, true};
  } catch (const Nimbra::Recovery::StopConditionMet& e) {
    LOG_INFO(kComponent, "StopConditionMet, stop restore procedure: %s\n", e.what());
    return {stage_code::kStopped, true};
  } catch (const Nimbra::Recovery::Exception& e) {
    LOG_ERROR(kComponent, "Read file by restorer threw exception: %s\n", e.what());
    return {stage_code::kImageReadFailed, false};
  } catch (const qe::Cancel& e) {
    LOG_ERROR(kComponent, "Read file by restorer threw exception: %s\n", e.what());
    return {stage_code::kStopped, true};
  } catch (const qe::Exception& e) {
    LOG_ERROR(kComponent, "Read file by restorer threw exception: %s\n", e.what());
    return classifyKitException(e);
  } catch (const std::exception& e) {
    LOG_ERROR(kComponent, "Read file by restorer threw exception: %s\n", e.what());
    return {stage_code::kImageReadFailed, false};
  } catch (...) {
    LOG_ERROR(kComponent, "Read file by restorer threw an unknown exception\n");
    return {stage_code::kImageReadFailed, false};
  }
}
