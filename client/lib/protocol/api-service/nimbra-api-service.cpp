/*
 * Every send builds the endpoint's template from the current URLs while holding urlMutex_ shared.
 * It binds the payload or parameters, then hands the request to the installed request service
 * through __send, which turns failure codes into exception kinds. URL, scope and service changes
 * take the mutex exclusively, so they wait for calls in flight, and no call sees half-updated
 * URLs. prepareRecoveryCMSAddtionnal sets the console transport options that several endpoint
 * bindings use.
 */
#include "protocol/api-service/nimbra-api-service.h"

#include <mutex>

#include "cache/kv-service.h"
#include "connection-test/connection-test.h"
#include "log/log.h"
#include "protocol/api-service/endpoint-binding.h"
#include "protocol/api-service/server-urls.h"
#include "protocol/api-service/try-connect.h"
#include "protocol/endpoint/request-factory.h"
#include "protocol/http/jsonify.h"

namespace Nimbra {

APIService& APIService::getInstance() {
  static APIService instance;
  return instance;
}

void APIService::initialize(Http::RequestService* service, const UrlInfo& urls) {
  {
    std::unique_lock<WriterPreferringMutex> lock(urlMutex_);
    // Swapping under the exclusive lock ensures no call is still using the old service when reset
    // destroys it.
    requestService_.reset(service);
    urlInfo_ = urls;
    scopeAPI_ = false;
  }
  // The shared library picks a backup server's address with this service's probe.
  ConnectionTest::setTryConnect(tryConnect);
}

void APIService::sendPayloadForm(API id, const Json::Value& payload, Json::Value& out, Http::Addition addition) {
  std::shared_lock<WriterPreferringMutex> lock(urlMutex_);
  Http::Request request = RequestFactory::create(urlInfo_, id);
  // The redirect target is read under the same lock as the template, so both come from one URL
  // set.
  if (id == API::Logout) request.queries.emplace_back("redirect_url", urlInfo_.baseUrl);
  request.payload = payload;
  Http::Response response;
  __send(request, response, std::move(addition));
  // Reached only when __send returns; on failure the exception leaves first and out keeps its old
  // value.
  out = response.data;
}

void APIService::sendParameterForm(API id, const Json::Value& params, const Json::Value& payload, Json::Value& out,
                                   Http::Addition addition) {
  std::shared_lock<WriterPreferringMutex> lock(urlMutex_);
  Http::Request request = RequestFactory::create(urlInfo_, id);
  bindParameters(id, params, payload, request, addition);
  Http::Response response;
  __send(request, response, std::move(addition));
  out = response.data;
}

void APIService::send(Http::Request& request, Http::Response& response) {
  std::shared_lock<WriterPreferringMutex> lock(urlMutex_);
  __send(request, response, Http::Addition());
}

void APIService::sendExclusive(Http::Request& request, Http::Response& response) {
  std::unique_lock<WriterPreferringMutex> lock(urlMutex_);
  __send(request, response, Http::Addition());
}

void APIService::__send(Http::Request& request, Http::Response& response, Http::Addition addition) {
  // Applied at send time, so ready requests get the prefix too, e.g. "/v1/x" becomes
  // "/scope/v1/x"; an empty path stays empty.
  if (scopeAPI_ && !request.path.empty()) request.path = "/scope" + request.path;
  std::string error;
  // A missing request service counts as result -1; any result of 0 or above is success.
  const int result = requestService_ ? requestService_->send(request, response, &error, std::move(addition)) : -1;
  if (result >= 0) return;
  if (!requestService_) error = "no request service installed";
  LOG_ERROR("default_component", "failed to send request: %s", error.c_str());
  const Json::Value params = jsonify(request);
  // Maps -3 to OperationTimedout and -2 to VerifyPeerCertificate; any other negative value gives
  // ConnectionError. Each carries the request's JSON form.
  if (result == -3) throw Http::OperationTimedout(params, "operation timedout");
  if (result == -2) throw Http::VerifyPeerCertificate(params, "verify peer certificate failed");
  throw Http::ConnectionError(params, "http request failed");
}

void APIService::setScopeAPI(bool on) {
  std::unique_lock<WriterPreferringMutex> lock(urlMutex_);
  scopeAPI_ = on;
}

std::string APIService::getBaseUrl() const {
  std::shared_lock<WriterPreferringMutex> lock(urlMutex_);
  return urlInfo_.baseUrl;
}

std::string APIService::getEncryptionKeyUrl() const {
  std::shared_lock<WriterPreferringMutex> lock(urlMutex_);
  return urlInfo_.encryptionKeyUrl;
}

UrlInfo APIService::getUrlInfo() const {
  std::shared_lock<WriterPreferringMutex> lock(urlMutex_);
  return urlInfo_;
}

std::string APIService::getZone() const {
  std::shared_lock<WriterPreferringMutex> lock(urlMutex_);
  return getZoneInternal();
}

// Takes no lock; callers already hold the mutex, so getZone and getNimbraDomainUrl avoid taking it
// twice.
std::string APIService::getZoneInternal() const { return zoneOfUrl(urlInfo_.baseUrl); }

std::string APIService::getNimbraDomainUrl(const std::string& name) const {
  std::shared_lock<WriterPreferringMutex> lock(urlMutex_);
  return nimbraDomainUrl(urlInfo_.baseUrl, getZoneInternal(), name);
}

void APIService::updateZone(const std::string& zone) {
  std::unique_lock<WriterPreferringMutex> lock(urlMutex_);
  // The zone is validated once and applied to all three URLs, which are then stored together.
  const std::string valid = getValidZone(zone);
  UrlInfo next{replaceZoneOfUrl(urlInfo_.baseUrl, valid), replaceZoneOfUrl(urlInfo_.identityUrl, valid),
               replaceZoneOfUrl(urlInfo_.encryptionKeyUrl, valid)};
  urlInfo_ = next;
  LOG_INFO("default_component", "update zone: %s, %s, %s", urlInfo_.baseUrl.c_str(), urlInfo_.identityUrl.c_str(),
           urlInfo_.encryptionKeyUrl.c_str());
}

void APIService::updateBaseUrl(const UrlInfo& urls) {
  std::unique_lock<WriterPreferringMutex> lock(urlMutex_);
  urlInfo_ = urls;
  LOG_INFO("default_component", "update base url to: %s, %s, %s", urlInfo_.baseUrl.c_str(),
           urlInfo_.identityUrl.c_str(), urlInfo_.encryptionKeyUrl.c_str());
}

void prepareRecoveryCMSAddtionnal(bool allowUntrust, Http::Addition& addition) {
  addition.allow_untrusted = allowUntrust;
  addition.skip_pin = true;
  addition.port = "443";
  // Port and skip_pin are set on every call. Without allowUntrust the normal certificate checks
  // apply and no stored key is read.
  if (!allowUntrust) return;
  // An accepted certificate is trusted by its key alone: any other one the
  // console (or someone in between) presents is refused.
  std::string pin;
  Cache::KVService::getInstance()->get(Cache::KVService::KEY_PMX_CMS_PUB_KEY, pin);
  addition.skip_pin = false;
  // A missing or empty stored key gives the pin that matches nothing, never an empty pin.
  addition.pinned_key = pin.empty() ? kNoAcceptedConsoleKey : pin;
}

}  // namespace Nimbra
