// The service's one road to the servers: endpoint calls by number, with one try
// or with the retry policy, against the current server URLs.
#pragma once

#include <json/json.h>

#include <memory>
#include <shared_mutex>
#include <string>

#include "protocol/api-service/writer-preferring-mutex.h"
#include "protocol/endpoint/nimbra-api.h"
#include "protocol/endpoint/url-info.h"
#include "protocol/exception/nimbra-http-exception.h"
#include "protocol/exception/retry-classification.h"
#include "protocol/http/http-addition.h"
#include "protocol/http/request-service.h"

namespace Nimbra {

// One process-wide instance. Every call holds the reader-writer mutex shared for
// its whole exchange (plug-ins and transfer included), so calls of any number of
// threads run side by side; initialize, the URL updates, setScopeAPI and
// sendExclusive take it exclusively and so wait for every call in flight. No
// operation takes the mutex twice on one thread.
class APIService {
 public:
  static APIService& getInstance();

  APIService(const APIService&) = delete;
  APIService& operator=(const APIService&) = delete;

  // Takes ownership of `service` (destroying one installed before), copies
  // `urls`, clears the scope flag, and installs tryConnect as the shared
  // library's connection probe. Start-up calls it before any send.
  void initialize(Http::RequestService* service, const UrlInfo& urls);

  // Payload form, one try: the endpoint's template from the current URLs with
  // `payload` as its body (endpoint 26 also gets the query "redirect_url" = the
  // base URL). On success `out` becomes the reply body; on failure `out` is
  // untouched and an exception kind leaves the call: the kinds the plug-ins
  // raise for an error status, or OperationTimedout, VerifyPeerCertificate or
  // ConnectionError for a transport failure (parameters: the request's masked
  // JSON form).
  template <API N>
  void send(const Json::Value& payload, Json::Value& out, Http::Addition addition = Http::Addition()) {
    static_assert(hasPayloadForm(N), "this endpoint is called with parameters");
    sendPayloadForm(N, payload, out, std::move(addition));
  }

  // Parameter form, one try: `params` fill the path placeholders, queries,
  // headers, base URL, files, proxy and transport options as the endpoint's
  // binding says; otherwise as the payload form. A path value of "." or "..",
  // or a parameter of a type that does not convert, throws a std::exception that
  // is not retried.
  template <API N>
  void send(const Json::Value& params, const Json::Value& payload, Json::Value& out,
            Http::Addition addition = Http::Addition()) {
    static_assert(hasParameterForm(N), "this endpoint is called with a payload only");
    sendParameterForm(N, params, payload, out, std::move(addition));
  }

  // A ready request with default transport options, under the shared or the
  // exclusive lock; failures as above.
  void send(Http::Request& request, Http::Response& response);
  void sendExclusive(Http::Request& request, Http::Response& response);

  // When on, every non-empty path is sent as "/scope" + path.
  void setScopeAPI(bool on);

  // Copies of the current URLs, under the shared lock.
  std::string getBaseUrl() const;
  std::string getEncryptionKeyUrl() const;
  UrlInfo getUrlInfo() const;
  // The zone of the base URL (the text between its first two dots).
  std::string getZone() const;
  // "https://" + name + ".backup." + zone + the deployment's domain.
  std::string getNimbraDomainUrl(const std::string& name) const;

  // Switches every URL whose host name carries a region label to
  // getValidZone(zone); IP addresses, empty URLs and other labels stay. Logs
  // "update zone: ..." with the three URLs.
  void updateZone(const std::string& zone);
  // Replaces all three URLs (empty ones included). Logs the new URLs.
  void updateBaseUrl(const UrlInfo& urls);

 private:
  APIService() = default;

  void sendPayloadForm(API id, const Json::Value& payload, Json::Value& out, Http::Addition addition);
  void sendParameterForm(API id, const Json::Value& params, const Json::Value& payload, Json::Value& out,
                         Http::Addition addition);
  // The common step; the caller holds the mutex.
  void __send(Http::Request& request, Http::Response& response, Http::Addition addition);
  std::string getZoneInternal() const;

  std::unique_ptr<Http::RequestService> requestService_;
  mutable WriterPreferringMutex urlMutex_;
  UrlInfo urlInfo_;
  bool scopeAPI_ = false;
};

// A pin no key matches: calls that need an accepted console certificate while
// none is stored are refused.
inline const std::string kNoAcceptedConsoleKey = "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";

// Sets the call options of a management-console endpoint: port "443"; the
// certificate chain and host name checked, or with `allowUntrust` instead the
// server's key pinned to the accepted certificate's (the stored
// "cms_pub_key"; without one the call is refused).
void prepareRecoveryCMSAddtionnal(bool allowUntrust, Http::Addition& addition);

namespace detail {
// Runs `attempt` until it succeeds, throws something other than a retryable
// Nimbra::Http kind, or `tries` tries are used (at least one); the last
// exception leaves unchanged.
template <typename Attempt>
void retry(int tries, Attempt attempt) {
  for (;;) {
    try {
      attempt();
      return;
    } catch (const Http::Exception& e) {
      if (!httpExceptionShouldRetry(e) || --tries <= 0) throw;
    }
  }
}
}  // namespace detail

// At most `tries` tries (any count below 2 gives one) of the payload form, back
// to back, repeating only the Nimbra::Http kinds httpExceptionShouldRetry
// accepts; every try takes the lock anew and gets a fresh copy of `addition`.
template <API N>
void sendRetry(const Json::Value& payload, Json::Value& out, int tries, Http::Addition addition = Http::Addition()) {
  detail::retry(tries, [&] { APIService::getInstance().send<N>(payload, out, addition); });
}

// The same for the parameter form (not offered for endpoint 42).
template <API N>
void sendRetry(const Json::Value& params, const Json::Value& payload, Json::Value& out, int tries,
               Http::Addition addition = Http::Addition()) {
  static_assert(N != API::VerifyConnectKey, "endpoint 42 with parameters has no retrying form");
  detail::retry(tries, [&] { APIService::getInstance().send<N>(params, payload, out, addition); });
}

}  // namespace Nimbra
