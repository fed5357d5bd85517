// The base of every request plug-in: an ignore list of endpoints and two hooks.
#pragma once

#include <string>
#include <vector>

#include "protocol/endpoint/nimbra-api.h"
#include "protocol/http/request-service.h"

namespace Nimbra {

// A plug-in runs its hook for every request that belongs to none of its ignored
// endpoints. The ignore list is filled while the chain is assembled and only
// read afterwards, so one plug-in serves any number of threads at once; the
// hooks keep all per-exchange data in the request, the response and locals.
// Owned by the request service it is added to; not copyable.
class NimbraBasePlugin : public Http::RequestServicePlugin {
 public:
  NimbraBasePlugin() = default;
  ~NimbraBasePlugin() override = default;
  NimbraBasePlugin(const NimbraBasePlugin&) = delete;
  NimbraBasePlugin& operator=(const NimbraBasePlugin&) = delete;

  // Appends `api` to the ignore list (duplicates allowed). Chain assembly only.
  void addIgnoredAPI(API api);

  // True when `request` belongs to an endpoint of the ignore list.
  bool isIgnored(const Http::Request& request) const;

  // Runs __beforeSend unless the request is ignored; always 0. A plug-in ends an
  // exchange only by throwing.
  int beforeSend(Http::Request& request) override;
  // Runs __afterSend unless the request is ignored; always 0.
  int afterSend(const Http::Request& request, const Http::Response& response) override;

  // The hooks a concrete plug-in overrides; the base's do nothing.
  virtual void __beforeSend(Http::Request& request);
  virtual void __afterSend(const Http::Request& request, const Http::Response& response);

 private:
  std::vector<API> ignored_;
};

// True when the whole of `path` matches `pattern` as an ECMAScript regular
// expression.
bool pathCompare(const std::string& pattern, const std::string& path);

// True when `request` is a call of endpoint `api`: same method, and a path that
// agrees with the endpoint's template (exactly, or for 4, 21, 23 and 47 with
// the values their senders put into the placeholders). Any thread.
bool isRequestAPIType(const Http::Request& request, API api);

}  // namespace Nimbra
