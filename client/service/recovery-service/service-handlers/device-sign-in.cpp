/*
 * Runs the two steps of the browser device sign-in. DeviceAuthHandler wipes the previous sign-in
 * state and makes an RSA key pair. It keeps the private key in the credential store and sends the
 * public key with the device name to the identity service, keeping the reply as the device sign-in
 * info. GetAuthTokenHandler then trades the browser's token for an access token, reads that token
 * back from the key-value cache and marks native login. Both handlers turn a thrown server failure
 * into its code through currentServerFailure and any other failure into GeneralError.
 */
#include "service-handlers/device-sign-in.h"

#include <string>
#include <utility>

#include "base/client-error.h"
#include "base/socket-message-mask.h"
#include "cache/kv-service.h"
#include "credential/credential-store-service.h"
#include "log/log.h"
#include "nimbra-crypto-utils.h"
#include "platform/mac/device-info/computer-name.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "recovery-data-manager.h"
#include "service-handlers/server-failure.h"

namespace {

const char* const COMPONENT = "recovery_service_handler";
const char* const PRIVATE_KEY = "private_key";
const char* const REDIRECT_URL = "zodavudezerivudi://daveruzadiveviva";
const int TRIES = 10;

using Cache::KVService;

// Replaces whatever the reply held with a fresh object, so a half-filled server answer never goes
// out beside the error code.
int generalFailure(Json::Value& response) {
  response = Json::Value(Json::objectValue);
  Recovery::setErrorCode(response, Recovery::GeneralError);
  return -1;
}

}  // namespace

int DeviceAuthHandler::handle(const Json::Value&, Json::Value& response) {
  // The old state is cleared before the new key is made, so a failure at any later step leaves no
  // private key, access token or user record from an earlier sign-in behind.
  RecoveryDataManager::getInstance()->clear();
  CredentialStoreService* credentials = CredentialStoreService::getInstance();
  KVService* kv = KVService::getInstance();
  credentials->set(PRIVATE_KEY, "");
  kv->set(KVService::KEY_ID, "");
  kv->set(KVService::KEY_RECOVERY_USER_INFO, "");

  std::pair<std::string, std::string> keys;
  try {
    keys = NimbraQuorvane::Crypto::GenerateRSAKey();
  } catch (const std::exception& e) {
    LOG_ERROR(COMPONENT, "Exception what: %s", e.what());
    return generalFailure(response);
  }
  // keys.first is stored as the private key and keys.second is sent as the public key; the private
  // half is stored before the server call.
  credentials->set(PRIVATE_KEY, keys.first);

  const std::string deviceName = getComputerName();
  Json::Value params(Json::objectValue);
  params["public_key"] = keys.second;
  params["device_name"] = deviceName;
  params["redirect_url"] = REDIRECT_URL;
  params["access_token_method"] = "redirect-query";
  params["show_success_page"] = "true";
  params["prompt"] = "login";
  try {
    Nimbra::sendRetry<Nimbra::API::DeviceAuth>(params, Json::Value(), response, TRIES);
  } catch (...) {
    // The reply is reset to null first, so setErrorCode writes into an empty value rather than
    // into a partial answer.
    response = Json::Value();
    Recovery::setErrorCode(response, Recovery::currentServerFailure());
    return -1;
  }
  if (!response.isObject() || !response.isMember("redirect_to")) {
    LOG_ERROR(COMPONENT, "Response not valid: %s", Recovery::maskedStyled(response).c_str());
    return generalFailure(response);
  }
  response["device_name"] = deviceName;
  RecoveryDataManager::getInstance()->setDeviceAuthInfo(response);
  return 0;
}

int GetAuthTokenHandler::handle(const Json::Value& request, Json::Value& response) {
  // A request that is no object reads as a null token, which becomes the empty text below; numbers
  // and booleans pass as their text.
  const Json::Value token = request.isObject() ? request["token"] : Json::Value();
  if (token.isArray() || token.isObject()) {
    LOG_ERROR(COMPONENT, "params invalid, key: token");
    return generalFailure(response);
  }
  Json::Value params(Json::objectValue);
  params["token"] = token.isNull() ? std::string() : token.asString();
  try {
    Nimbra::sendRetry<Nimbra::API::GetAuthTokens>(params, Json::Value(), response, TRIES);
  } catch (...) {
    response = Json::Value();
    Recovery::setErrorCode(response, Recovery::currentServerFailure());
    return -1;
  }
  KVService* kv = KVService::getInstance();
  std::string accessToken;
  // The access token is not taken from the reply: it is read from KEY_ID in the key-value cache,
  // which DeviceAuthHandler emptied, so an empty value means the exchange stored none.
  if (kv->get(KVService::KEY_ID, accessToken) < 0 || accessToken.empty()) {
    LOG_ERROR(COMPONENT, "Access token does not set correctly");
    return generalFailure(response);
  }
  if (kv->set(KVService::KEY_NATIVE_LOGIN, "1") < 0) {
    LOG_ERROR(COMPONENT, "Failed ot set native login config");
    return generalFailure(response);
  }
  // Keeps the service's answer when it is an object; any other answer is replaced so that "id" can
  // be set.
  if (!response.isObject()) response = Json::Value(Json::objectValue);
  response["id"] = accessToken;
  return 0;
}
