// The restore job's calls to the backup server before and after the images:
// the log switch, the sign-in, the restore stream, the task registration and
// the final report.
#include <exception>
#include <string>
#include <tuple>

#include "base/client-error.h"
#include "base/socket-message-mask.h"
#include "cache/kv-service.h"
#include "connection-test/connection-test.h"
#include "credential/ssl-util/ssl-util.h"
#include "disk-layout/mapping-info.h"
#include "global-stream.h"
#include "kept-reports.h"
#include "log/log.h"
#include "logger.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "protocol/exception/nimbra-http-exception.h"
#include "protocol/exception/nimbra-recovery-exception.h"
#include "protocol/exception/retry-classification.h"
#include "quorvex/exception.h"
#include "quorvex/server-exception.h"
#include "recovery-data-manager.h"
#include "service-handlers/server-failure.h"
#include "service-logs.h"
#include "threads/recovery-worker.h"
#include "threads/restore-progress.h"
#include "utils/jwt/jwt.h"

namespace {

const char* const kComponent = "default_component";
// The number of tries given to every sendRetry call here: the restore token, the device token, the
// registration and the final report. The stream certificate request uses send and is not retried.
constexpr int kTries = 10;

// value starts empty, so a get that writes nothing returns an empty string.
std::string kvEntry(const std::string& key) {
  std::string value;
  Cache::KVService::getInstance()->get(key, value);
  return value;
}

// The sign-in calls' failure code: a failure the endpoint layer would retry
// is a connection error, any other a general one.
Recovery::ClientError httpFailure(const Nimbra::Http::Exception& e) {
  LOG_ERROR(kComponent, "send request failed, %s\n", e.what());
  return Nimbra::httpExceptionShouldRetry(e) ? Recovery::ConnectionError : Recovery::GeneralError;
}

// Call only inside a catch block: the registration's and final report's table
// (the version lock first, then the handlers' common table).
Recovery::ClientError taskCallFailure() {
  // Rethrowing the exception being handled lets its type be matched here. Outside a handler,
  // `throw;` with no current exception calls std::terminate.
  try {
    throw;
  } catch (const Nimbra::Recovery::VersionWriteLock&) {
    LOG_ERROR(kComponent, "version lock by retention/tiering\n");
    return Recovery::VersionLocked;
  } catch (...) {
    // This still runs inside a handler, so the common table is applied while the rethrown
    // exception is current.
    return Recovery::currentServerFailure();
  }
}

}  // namespace

// A negative result from openServiceLogs becomes InternalError; error is reset first, so a return
// of 0 always comes with Success.
int RecoveryWorker::logSwitch(Recovery::ClientError& error) {
  error = Recovery::Success;
  if (Recovery::openServiceLogs() < 0) {
    error = Recovery::InternalError;
    return -1;
  }
  return 0;
}

// The order is fixed: restore token, then server address, then device token. The device-token
// request carries the restore token as bearer and is sent only after the API service's base URL
// has been switched to the reachable address.
int RecoveryWorker::authBackupServer(Recovery::ClientError& error) {
  error = Recovery::Success;
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  Cache::KVService* kv = Cache::KVService::getInstance();
  Json::Value reply;
  try {
    Json::Value params(Json::objectValue);
    params["ssl_allow_untrust"] = state->getAllowUntrust();
    Json::Value body(Json::objectValue);
    body["workload_uid"] = state->getDeviceResourceUuid();
    body["namespace"] = state->getNameSpaceId();
    Nimbra::sendRetry<Nimbra::API::GetImageRestoreJwt>(params, body, reply, kTries);
  } catch (const Nimbra::Http::Exception& e) {
    error = httpFailure(e);
    return -1;
  } catch (const std::exception& e) {
    LOG_ERROR(kComponent, "send request failed: %s\n", e.what());
    error = Recovery::GeneralError;
    return -1;
  }
  // Logged through maskedStyled rather than raw; a reply without a string "jwtToken" is a
  // GeneralError.
  if (!reply.isObject() || !reply["jwtToken"].isString()) {
    LOG_ERROR(kComponent, "resp format invalid: '%s'\n", Recovery::maskedStyled(reply).c_str());
    error = Recovery::GeneralError;
    return -1;
  }
  const std::string jwt = reply["jwtToken"].asString();
  // The token is cached before it is parsed, so a payload that fails to parse below still leaves
  // it cached.
  kv->set(Cache::KVService::KEY_JWT_TOKEN, jwt);
  Json::Value payload;
  try {
    Utils::JWT::parseRecoveryDataFromJWT(jwt, payload);
  } catch (const std::exception& e) {
    LOG_ERROR(kComponent, "resp format invalid: '%s'\n", e.what());
    error = Recovery::GeneralError;
    return -1;
  }
  // A payload that is not an object, or has no string key, does not fail here. It yields an empty
  // PEM or a null list, and only an empty address below ends the sign-in.
  const Json::Value publicKey = payload.isObject() ? payload[Utils::JWT::KeyDPPubKey] : Json::Value();
  // The pin is "sha256//" followed by pemToBase64SHA256 of the key. It is passed to the connection
  // test and cached further down.
  const std::string pinned = "sha256//" + pemToBase64SHA256(publicKey.isString() ? publicKey.asString() : "");
  std::string address;
  testConnectionByPriority(payload.isObject() ? payload[Utils::JWT::KeyDPIPList] : Json::Value(), pinned, address,
                           Json::Value());
  // testConnectionByPriority reports its choice only through address; empty means no listed
  // address was accepted.
  if (address.empty()) {
    LOG_ERROR(kComponent, "Cannot connect to DP\n");
    error = Recovery::BackupServerUnreachable;
    return -1;
  }
  LOG_INFO(kComponent, "Backup Server IP : %s\n", address.c_str());
  Nimbra::UrlInfo urls;
  // All three URLs point at the one chosen address.
  urls.baseUrl = urls.identityUrl = urls.encryptionKeyUrl = address;
  Nimbra::APIService::getInstance().updateBaseUrl(urls);
  // The pinned key is cached only once a reachable address is known.
  kv->set(Cache::KVService::KEY_DP_PUB_KEY, pinned);

  Json::Value device;
  try {
    Json::Value params(Json::objectValue);
    params["bearer_auth"] = jwt;
    Json::Value body(Json::objectValue);
    body["device_uuid"] = state->getDeviceUuid();
    body["connection_id"] = state->getConnectionId();
    Nimbra::sendRetry<Nimbra::API::GetImageRestoreDeviceToken>(params, body, device, kTries);
  } catch (const Nimbra::Http::NotFound&) {
    LOG_ERROR(kComponent, "device not found\n");
    error = Recovery::DeviceNotFound;
    return -1;
  } catch (const Nimbra::Http::Exception& e) {
    error = httpFailure(e);
    return -1;
  } catch (const std::exception& e) {
    LOG_ERROR(kComponent, "send request failed: %s\n", e.what());
    error = Recovery::GeneralError;
    return -1;
  }
  // The device token is stored under KEY_ID, which globalStreamSetup later reads as the stream
  // token. Any other reply shape is a GeneralError and stores nothing.
  if (device.isObject() && device["data"].isObject() && device["data"]["device_token"].isString()) {
    kv->set(Cache::KVService::KEY_ID, device["data"]["device_token"].asString());
    return 0;
  }
  LOG_ERROR(kComponent, "response format invalid: %s\n", Recovery::maskedStyled(device).c_str());
  error = Recovery::GeneralError;
  return -1;
}

// Needs authBackupServer first, because it reads the device token from KEY_ID. The stream is named
// by the first element of the restore task ids, in decimal.
int RecoveryWorker::globalStreamSetup(Recovery::ClientError& error) {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  const RecoveryDataManager::RestoreTaskIds ids = state->getRestoreTaskIds();
  const std::string password = state->getEncryptionPassword();
  const std::string token = kvEntry(Cache::KVService::KEY_ID);
  // error is reset only after the state is read; each handler below sets a code, and the last line
  // turns anything but Success into -1.
  error = Recovery::Success;
  try {
    LOG_INFO(kComponent, "GlobalStream setup");
    std::shared_ptr<Helper::Stream> stream =
        GlobalStream::getInstance()->setup(std::to_string(std::get<0>(ids)), "private_key", token, password);
    Json::Value reply;
    Nimbra::APIService::getInstance().send<Nimbra::API::GetStreamCertificate>(Json::Value(), reply);
    // With a "data" object, "data.certificate" is used; otherwise the whole reply is. A non-string
    // gives an empty body between the PEM markers, for example "ABC" becomes "-----BEGIN
    // CERTIFICATE-----\nABC\n-----END CERTIFICATE-----".
    const Json::Value& body = reply.isObject() && reply["data"].isObject() ? reply["data"]["certificate"] : reply;
    const std::string certificate = "-----BEGIN CERTIFICATE-----\n" + (body.isString() ? body.asString() : "") +
                                    "\n-----END CERTIFICATE-----";
    LOG_INFO(kComponent, "Create & Wait stream");
    stream->create(certificate, state->getConnectionId());
    // The wait has no limit of tries: a cancel or the service's stop ends it.
    stream->setInterruptCondition([state] { return state->isRecoveryCancel() || state->isServiceAbort(); });
    stream->waitStream(1000, -1);
  } catch (const Nimbra::Recovery::StopConditionMet& e) {
    LOG_INFO(kComponent, "StopConditionMet, stop restore procedure: %s", e.what());
    error = Recovery::Canceled;
  } catch (const quorvex::exception::SslVerifyFailed& e) {
    LOG_ERROR(kComponent, "SSL verify failed, certificate may expired: %s", e.what());
    Logger::LogException(kComponent, e);
    error = Recovery::SslVerifyFailed;
  } catch (const quorvex::exception::server::GrpcDataLoss& e) {
    LOG_ERROR(kComponent, "grpc data loss, dedup connect failed\n");
    Logger::LogException(kComponent, e);
    error = Recovery::GrpcDataLoss;
  } catch (const quorvex::exception::server::JobNotExist& e) {
    LOG_ERROR(kComponent, "Dedup job not exist: %s", e.what());
    Logger::LogException(kComponent, e);
    // A job the server no longer has is reported as Canceled, the same as a stop condition.
    error = Recovery::Canceled;
  } catch (const quorvex::exception::server::InvalidLinkKey& e) {
    LOG_ERROR(kComponent, "storage been relink\n");
    Logger::LogException(kComponent, e);
    error = Recovery::StorageRelinked;
  } catch (const quorvex::exception::Exception& e) {
    LOG_ERROR(kComponent, "Setup/Create/Wait stream threw exception: %s", e.what());
    Logger::LogException(kComponent, e);
    error = Recovery::GeneralError;
  } catch (const std::exception& e) {
    LOG_ERROR(kComponent, "Setup/Create/Wait stream threw exception: %s", e.what());
    error = Recovery::GeneralError;
  }
  return error == Recovery::Success ? 0 : -1;
}

// Needs the stream from globalStreamSetup, since its auth token goes into the registration body.
int RecoveryWorker::registerImageRestore(Recovery::ClientError& error) {
  error = Recovery::Success;
  std::string streamToken;
  try {
    std::shared_ptr<Helper::Stream> stream = GlobalStream::getInstance()->get();
    // A missing stream is thrown as runtime_error so that it reaches the std::exception handler
    // and becomes GeneralError.
    if (!stream) throw std::runtime_error("no restore stream");
    streamToken = stream->getAuthInfo().getToken();
  } catch (const quorvex::exception::SslVerifyFailed& e) {
    LOG_ERROR(kComponent, "SSL verify failed, certificate may expired: %s", e.what());
    Logger::LogException(kComponent, e);
    error = Recovery::SslVerifyFailed;
    return -1;
  } catch (const quorvex::exception::server::GrpcDataLoss& e) {
    LOG_ERROR(kComponent, "grpc data loss, dedup connect failed: %s\n", e.what());
    Logger::LogException(kComponent, e);
    error = Recovery::GrpcDataLoss;
    return -1;
  } catch (const quorvex::exception::Exception& e) {
    LOG_ERROR(kComponent, "Get auth info failed, %s", e.what());
    Logger::LogException(kComponent, e);
    error = Recovery::GeneralError;
    return -1;
  } catch (const std::exception& e) {
    LOG_ERROR(kComponent, "Get auth info failed, %s", e.what());
    error = Recovery::GeneralError;
    return -1;
  }

  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  const RecoveryDataManager::RestoreTaskIds ids = state->getRestoreTaskIds();
  MappingInfo plan;
  plan.fromJson(state->getVolumeMappingInfo());
  Json::Value body(Json::objectValue);
  // The task id tuple gives the device id (element 1) and the version uuid (element 2); element 0
  // named the stream in globalStreamSetup.
  body["device_id"] = Json::UInt64(std::get<1>(ids));
  body["version_uuid"] = std::get<2>(ids);
  body["restore_type"] = state->getRestoreType();
  body["dedup_stream_token"] = streamToken;
  body["user_name"] = kvEntry(Cache::KVService::KEY_PMX_RECOVERY_ACCOUNT);
  body["device_uuid"] = state->getDeviceUuid();
  body["connection_id"] = state->getConnectionId();
  body["restore_partitions"] = fillRestoreScopeName(plan);
  // Only a system restore adds the Migration Assistant flag and the system volume's alias name.
  if (plan.restore_system) {
    body["migration_assistant"] = true;
    body["mac_system_volume_name"] = plan.system_vg.getSystemAliasName();
  }
  Json::Value reply;
  try {
    Nimbra::sendRetry<Nimbra::API::RegisterImageRestore>(body, reply, kTries);
  } catch (const std::exception&) {
    // Called inside the catch, as taskCallFailure requires: a version lock gives VersionLocked,
    // anything else the common table's code.
    error = taskCallFailure();
    return -1;
  }
  const Json::Value data = reply.isObject() ? reply["data"] : Json::Value();
  std::string resultUuid;
  // A string "result_uuid" is preferred. Otherwise a numeric "result_id" is stored as decimal
  // text, so 42 becomes "42". With neither, nothing is stored.
  if (data.isObject() && data["result_uuid"].isString()) {
    resultUuid = data["result_uuid"].asString();
  } else if (data.isObject() && data["result_id"].isUInt64()) {
    resultUuid = std::to_string(data["result_id"].asUInt64());
  } else {
    LOG_ERROR(kComponent, "server response invalid: %s\n", Recovery::maskedCompact(data).c_str());
    error = Recovery::GeneralError;
    return -1;
  }
  // A missing or non-numeric "running_task_id" is stored as 0.
  const uint64_t runningTask = data["running_task_id"].isUInt64() ? data["running_task_id"].asUInt64() : 0;
  // These ids must be stored before finalReport below, which reads them into the kept report.
  state->setNimbraResourceIds(RecoveryDataManager::NimbraResourceIds(runningTask, resultUuid));
  // Until the task's own final report replaces it, a failed one is kept: a
  // service that never gets to send that report (killed, crashed) tells the
  // server at its next start that the task ended.
  Json::Value interrupted = finalReport("error");
  // The code is overwritten because finalReport would otherwise take any code already in the
  // restore result.
  interrupted["log"]["code"] = static_cast<int>(Recovery::toLogType(Recovery::GeneralError));
  // A failure to keep the report is only logged; the registration still returns 0.
  if (Recovery::keepFinalReport(interrupted) != 0)
    LOG_ERROR(kComponent, "Cannot keep a failed final report for task %llu",
              static_cast<unsigned long long>(runningTask));
  return 0;
}

// Builds the body from the restore state alone; it sends nothing and keeps nothing.
Json::Value RecoveryWorker::finalReport(const std::string& status) {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  const RecoveryDataManager::NimbraResourceIds ids = state->getNimbraResourceIds();
  const Json::Value progress = state->getRestoreProgress();
  const Json::Value result = state->getRestoreResult();
  // A code counts only when the result is an object with an "error" object; otherwise it is null.
  const Json::Value code = result.isObject() && result["error"].isObject() ? result["error"]["code"] : Json::Value();
  // Without a code the status says what the restore came to: a restore that
  // nothing stopped finished, and its event must say so.
  Recovery::ClientError logged = Recovery::Success;
  // A numeric code wins over the status. A result code of 7 with status "cancel" logs ClientError
  // 7, not Canceled. Any status other than "cancel" or "error", with no code, logs Success.
  if (code.isUInt64()) {
    logged = static_cast<Recovery::ClientError>(code.asUInt64());
  } else if (status == "cancel") {
    logged = Recovery::Canceled;
  } else if (status == "error") {
    logged = Recovery::GeneralError;
  }
  Json::Value body(Json::objectValue);
  body["running_task_id"] = Json::UInt64(ids.first);
  body["result_uuid"] = ids.second;
  body["transfered"] = Json::UInt64(Recovery::transferredBytes(progress));
  body["total"] = Json::UInt64(Recovery::totalNeedTransfer(progress));
  // The body carries the log type that toLogType maps the ClientError to, not the ClientError
  // value itself.
  body["log"]["code"] = static_cast<int>(Recovery::toLogType(logged));
  body["client_status"] = status;
  return body;
}

int RecoveryWorker::deregisterImageRestore(const std::string& status) {
  const Json::Value body = finalReport(status);
  // Kept before it is sent, in the place of the failed report kept since the
  // registration: a service that ends between the server taking the report
  // and its forgetting must not report a finished task as failed at its next
  // start.
  Recovery::keepFinalReport(body);
  try {
    Json::Value reply;
    Nimbra::sendRetry<Nimbra::API::FinishImageRestore>(Json::Value(), body, reply, kTries);
    // The report is forgotten only after FinishImageRestore returned without throwing.
    Recovery::forgetFinalReport(body);
    return 0;
  } catch (const std::exception&) {
    // Its return value is unused; it is called inside the handler so that it sees the current
    // exception.
    Recovery::currentServerFailure();  // logs it
    // An undelivered report stays kept only when undeliveredReportWorthKeeping accepts it;
    // otherwise it is dropped now.
    if (!Recovery::undeliveredReportWorthKeeping(body)) Recovery::forgetFinalReport(body);
  }
  return -1;
}
