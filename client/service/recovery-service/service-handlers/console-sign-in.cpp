/*
 * Handles the console sign-in actions over the key-value store and the credential store. pmx_login
 * checks the request, stores the address, account, trust choice and password, may pin the
 * console's key, then asks the console whether the sign-in is good. get_user_info answers from
 * what is stored, and logout signs out and wipes. Every failed login goes through fail, which
 * resets the reply, records the offered pin on a certificate failure and wipes the stored sign-in.
 * The pin recorded there is the one a later login with ssl_allow_untrust compares against.
 */
#include "service-handlers/console-sign-in.h"

#include "base/client-error.h"
#include "cache/kv-service.h"
#include "connection/proxy-info.h"
#include "credential/credential-store-service.h"
#include "credential/ssl-util/ssl-util.h"
#include "log/log.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "protocol/exception/nimbra-agent-exception.h"
#include "recovery-data-manager.h"
#include "service-handlers/server-failure.h"

namespace {

const char* const COMPONENT = "recovery_service_handler";
const char* const PASSWORD_KEY = "pwd";
const char* const PRIVATE_KEY = "private_key";

using Cache::KVService;

void wipe(const std::string& key) { KVService::getInstance()->set(key, ""); }
void wipeSecret(const std::string& key) { CredentialStoreService::getInstance()->set(key, ""); }

// Gives an empty string for a key that cannot be read, so callers only need to test for empty.
std::string stored(const std::string& key) {
  std::string value;
  if (KVService::getInstance()->get(key, value) != 0) value.clear();
  return value;
}

// The host of what the user typed: "https://host:port/path" or "host".
std::string hostOf(const std::string& address) {
  std::string host = address;
  size_t scheme = host.find("://");
  if (scheme != std::string::npos) host.erase(0, scheme + 3);
  host = host.substr(0, host.find_first_of("/?#"));
  if (!host.empty() && host[0] == '[') return host.substr(1, host.find(']') - 1);
  return host.substr(0, host.find(':'));
}

void setUser(Json::Value& reply, const std::string& user) {
  reply["user_name"] = user;
  reply["email"] = "";
  reply["main_account_id"] = "0";
}

// The code and reply of a failed sign-in; the account and password go.
int fail(Json::Value& reply, Recovery::ClientError code, const Json::Value& certificate = Json::Value()) {
  reply = Json::Value(Json::objectValue);
  Recovery::setErrorCode(reply, code);
  if (code == Recovery::VerifyPeerCertificate) {
    reply["error"]["certificate"] = certificate;
    // What the user is shown is what a retry that accepts it will pin.
    KVService::getInstance()->set(KVService::KEY_PMX_CMS_OFFERED_PUB_KEY,
                                  certificate.isObject() ? publicKeyPin(certificate["public_key"].asString()) : "");
  }
  // Wipes the console address too, so after any failed login get_user_info answers unauthorized.
  Recovery::clearInfo();
  return -1;
}

}  // namespace

namespace Recovery {

Json::Value getCertificateInfo(const std::string& address) {
  try {
    // Fetched with a default proxy setting; only a std::exception is caught, and that failure
    // yields null.
    const CertInfo info = ParseCertificate(GetCertificate(hostOf(address), ProxyInfo()));
    Json::Value summary(Json::objectValue);
    summary["subject"] = info.subject;
    summary["issuer"] = info.issuer;
    summary["expire_date"] = info.expire_date;
    summary["public_key"] = info.public_key;
    summary["certificate"] = info.certificate;
    return summary;
  } catch (const std::exception& e) {
    LOG_ERROR(COMPONENT, "get / parse certificate failed, server: %s", address.c_str());
  }
  return Json::Value();
}

void clearInfo() {
  wipe(KVService::KEY_PMX_CMS_ADDRESS);
  wipe(KVService::KEY_PMX_RECOVERY_ACCOUNT);
  wipeSecret(PASSWORD_KEY);
}

}  // namespace Recovery

int PmxLoginHandler::handle(const Json::Value& request, Json::Value& response) {
  // The restore state and any earlier account and password are cleared before the request is
  // checked, so even an invalid request leaves no sign-in behind.
  RecoveryDataManager::getInstance()->clear();
  wipe(KVService::KEY_PMX_RECOVERY_ACCOUNT);
  wipeSecret(PASSWORD_KEY);

  for (const char* key : {"cms_address", "user", "pwd", "ssl_allow_untrust"}) {
    const bool flag = std::string(key) == "ssl_allow_untrust";
    // ssl_allow_untrust must be a bool and the other three keys strings; the first key that fails
    // is logged and the general error is returned.
    if (!request.isObject() || !request.isMember(key) || (flag ? !request[key].isBool() : !request[key].isString())) {
      LOG_ERROR(COMPONENT, "params invalid, key: %s", key);
      return fail(response, Recovery::GeneralError);
    }
  }
  const std::string address = request["cms_address"].asString();
  const std::string user = request["user"].asString();
  const bool allowUntrust = request["ssl_allow_untrust"].asBool();

  // The trust choice and the base URL are set before the console is asked, so the check below uses
  // them.
  RecoveryDataManager::getInstance()->setAllowUntrust(allowUntrust);
  Nimbra::UrlInfo urls;
  urls.baseUrl = address;
  Nimbra::APIService::getInstance().updateBaseUrl(urls);

  KVService* kv = KVService::getInstance();
  // The stores run in order and stop at the first that fails; only the password goes to the
  // credential store.
  if (kv->set(KVService::KEY_PMX_RECOVERY_ACCOUNT, user) < 0 || kv->set(KVService::KEY_PMX_CMS_ADDRESS, address) < 0 ||
      kv->set(KVService::KEY_PMX_RECOVERY_ALLOW_UNTRUST, allowUntrust ? "1" : "0") < 0 ||
      CredentialStoreService::getInstance()->set(PASSWORD_KEY, request["pwd"].asString()) < 0) {
    LOG_ERROR(COMPONENT, "user / pwd / cms_address store failed");
    return fail(response, Recovery::GeneralError);
  }

  if (allowUntrust) {
    // Trust goes to the certificate the user was shown, not to whatever the
    // console presents from now on.
    const Json::Value presented = Recovery::getCertificateInfo(address);
    const std::string presentedPin = presented.isObject() ? publicKeyPin(presented["public_key"].asString()) : "";
    const std::string offered = stored(KVService::KEY_PMX_CMS_OFFERED_PUB_KEY);
    // A pin offered earlier wins. If the console now shows a different key, the login is refused
    // with this certificate's summary, and fail records that key as the new offer. Example:
    // offered key A, console presents B, so the login is refused and B is stored as offered; a
    // retry that still sees B pins B.
    if (!offered.empty() && presentedPin != offered) {
      LOG_ERROR(COMPONENT, "VerifyPeerCertificate: the console presents another certificate than the one accepted");
      return fail(response, Recovery::VerifyPeerCertificate, presented);
    }
    // With nothing offered yet, the key presented now is pinned.
    kv->set(KVService::KEY_PMX_CMS_PUB_KEY, offered.empty() ? presentedPin : offered);
  }

  Json::Value options(Json::objectValue);
  options["ssl_allow_untrust"] = allowUntrust;
  try {
    // The specific transport and agent failures are caught before the std::exception catch-all,
    // and each is mapped to its own code.
    Nimbra::APIService::getInstance().send<Nimbra::API::IntrospectImageRestore>(options, Json::Value(), response);
  } catch (const Nimbra::Http::ConnectionError& e) {
    LOG_ERROR(COMPONENT, "ConnectionError: %s", e.what());
    return fail(response, Recovery::ConnectionError);
  } catch (const Nimbra::Http::VerifyPeerCertificate& e) {
    LOG_ERROR(COMPONENT, "VerifyPeerCertificate: %s", e.what());
    // The certificate is fetched again here, so the user sees what the console presents now.
    return fail(response, Recovery::VerifyPeerCertificate, Recovery::getCertificateInfo(address));
  } catch (const Nimbra::Http::Unauthorized& e) {
    LOG_ERROR(COMPONENT, "Unauthorized: %s", e.what());
    return fail(response, Recovery::WrongAccountOrPassword);
  } catch (const Nimbra::Agent::NotLeaderController& e) {
    LOG_ERROR(COMPONENT, "%s", e.what());
    return fail(response, Recovery::NotLeaderController);
  } catch (const Nimbra::Agent::ClientVersionTooLow& e) {
    LOG_ERROR(COMPONENT, "client too old: %s", e.what());
    return fail(response, Recovery::ClientVersionTooLow);
  } catch (const Nimbra::Agent::ServerVersionTooLow& e) {
    LOG_ERROR(COMPONENT, "%s", e.what());
    return fail(response, Recovery::ServerVersionTooLow);
  } catch (const std::exception& e) {
    LOG_ERROR(COMPONENT, "send request failed: %s", e.what());
    return fail(response, Recovery::GeneralError);
  }
  if (!response.isObject()) {
    LOG_ERROR(COMPONENT, "send request failed: the console's answer is no object");
    return fail(response, Recovery::GeneralError);
  }
  // The user fields are written over the console's own reply.
  setUser(response, user);
  return 0;
}

int GetUserInfoHandler::handle(const Json::Value& request, Json::Value& response) {
  return handleOVX(request, response);
}

int GetUserInfoHandler::handleOVX(const Json::Value&, Json::Value& response) {
  std::string password;
  const std::string address = stored(KVService::KEY_PMX_CMS_ADDRESS);
  // The account is read only when an address and a non-empty password are both stored; otherwise
  // it stays empty and the reply is unauthorized.
  const bool havePassword = CredentialStoreService::getInstance()->get(PASSWORD_KEY, password) == 0 && !password.empty();
  const std::string account = address.empty() || !havePassword ? "" : stored(KVService::KEY_PMX_RECOVERY_ACCOUNT);
  if (account.empty()) {
    Recovery::setErrorCode(response, Recovery::Unauthorized);
    return -1;
  }
  setUser(response, account);
  return 0;
}

int LogoutHandler::handle(const Json::Value&, Json::Value& response) {
  Recovery::ClientError code = Recovery::Success;
  try {
    Json::Value answer;
    Nimbra::APIService::getInstance().send<Nimbra::API::Logout>(Json::Value(), answer);
  } catch (...) {
    // Maps the exception in flight; the wiping below goes on whatever the server answered.
    code = Recovery::currentServerFailure();
  }
  Recovery::setErrorCode(response, code);

  Json::Value cancelled(Json::objectValue);
  Recovery::setErrorCode(cancelled, Recovery::Canceled);
  cancelled["restore_status"] = "cancel";
  // Any running restore is marked cancelled with this result, even when the sign-out failed.
  RecoveryDataManager::getInstance()->setRestoreResult(cancelled);
  RecoveryDataManager::getInstance()->setRecoveryCancel(true);

  // The stored id and the private key are wiped along with the console sign-in.
  wipe(KVService::KEY_ID);
  wipeSecret(PRIVATE_KEY);
  wipe(KVService::KEY_PMX_RECOVERY_ACCOUNT);
  wipe(KVService::KEY_PMX_CMS_ADDRESS);
  wipeSecret(PASSWORD_KEY);
  // Signed out, nothing stays trusted.
  wipe(KVService::KEY_PMX_CMS_PUB_KEY);
  return 0;
}
