/*
 * Answers a request to verify an encryption password. check reads the request's password, the
 * stored private key, the cached access token and the cached recovery user info, then asks the key
 * service to verify the password and turns each exception kind it catches into a client error.
 * handle puts the password back into the reply on success, or sets the error code otherwise, and
 * returns 0 either way. Log lines show the request only through maskedCompact and the password
 * only as asterisks of its length.
 */
#include "service-handlers/verify-encrypt-password-handler.h"

#include <string>

#include "base/client-error.h"
#include "base/socket-message-mask.h"
#include "cache/kv-service.h"
#include "credential/credential-store-service.h"
#include "dedup-agent/backup/nimbra-key-service.h"
#include "json/json-utils.h"
#include "log/log.h"
#include "quorvex/auth-info.h"
#include "quorvex/exception.h"

namespace {

const char* const COMPONENT = "recovery_service_handler";

// Returns Success only when verifyPassword returns without throwing. Each earlier failure (not an
// object, no string password, a credential or cache read below 0) returns GeneralError before the
// key service is contacted, and leaves `password` unset.
Recovery::ClientError check(const Json::Value& request, std::string& password) {
  if (!request.isObject() || !request["encrypt_password"].isString()) {
    LOG_ERROR(COMPONENT, "Parameter is missing, %s", Recovery::maskedCompact(request).c_str());
    return Recovery::GeneralError;
  }
  std::string privateKey, accessToken, userInfo;
  if (CredentialStoreService::getInstance()->get("private_key", privateKey) < 0) {
    LOG_ERROR(COMPONENT, "Get private key failed");
    return Recovery::GeneralError;
  }
  Cache::KVService* kv = Cache::KVService::getInstance();
  if (kv->get(Cache::KVService::KEY_ID, accessToken) < 0) {
    LOG_ERROR(COMPONENT, "Get access token failed");
    return Recovery::GeneralError;
  }
  if (kv->get(Cache::KVService::KEY_RECOVERY_USER_INFO, userInfo) < 0) {
    LOG_ERROR(COMPONENT, "Get user info failed");
    return Recovery::GeneralError;
  }
  const Json::Value user = JsonUtils::FromString(userInfo);
  // A user info that is not an object, or an account id that is null, an array or an object, gives
  // an empty id. A number is converted with asString, so 12345 becomes "12345".
  const Json::Value& account = user.isObject() ? user["main_account_id"] : Json::Value::nullSingleton();
  const std::string accountId = account.isNull() || account.isArray() || account.isObject() ? "" : account.asString();
  password = request["encrypt_password"].asString();
  // Has the same length as the password, so a log line shows its length and nothing of its
  // content.
  const std::string masked(password.size(), '*');
  try {
    DedupAgent::Backup::NimbraKeyService::verifyPassword(
        quorvex::AuthInfo::createNimbraAgentAuthInfo(accountId, privateKey, accessToken, "", ""), password);
    return Recovery::Success;
  } catch (const quorvex::exception::InvalidDecryptPassword&) {
    LOG_ERROR(COMPONENT, "Encrypt password invalid, '%s'", masked.c_str());
    return Recovery::InvalidDecryptPassword;
  } catch (const quorvex::exception::InvalidRequest&) {
    LOG_ERROR(COMPONENT, "Bad request, '%s'", Recovery::maskedCompact(request).c_str());
    return Recovery::InvalidRequest;
  } catch (const quorvex::exception::Cancel&) {
    // A cancel is logged at info level, not as an error.
    LOG_INFO(COMPONENT, "Abort by service, '%s'", Recovery::maskedCompact(request).c_str());
    return Recovery::Canceled;
  } catch (const quorvex::exception::Unauthorized& e) {
    LOG_ERROR(COMPONENT, "http Unauthorized, '%s'", e.what());
    return Recovery::Unauthorized;
  } catch (const quorvex::exception::NoPerm& e) {
    LOG_ERROR(COMPONENT, "http NoPerm, '%s'", e.what());
    return Recovery::Forbidden;
  } catch (const std::exception& e) {
    LOG_ERROR(COMPONENT, "Unknown failed, '%s'", e.what());
    return Recovery::ConnectionError;
  }
}

}  // namespace

// The outcome is carried only in `response`: either "encrypted_password" or the error set by
// setErrorCode.
int VerifyEncryptPasswordHandler::handle(const Json::Value& request, Json::Value& response) {
  std::string password;
  const Recovery::ClientError code = check(request, password);
  if (code == Recovery::Success) {
    response["encrypted_password"] = password;
  } else {
    Recovery::setErrorCode(response, code);
  }
  return 0;
}
