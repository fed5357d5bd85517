/*
 * Decides whether a request belongs to an endpoint and gates each plug-in's hooks on that.
 * isRequestAPIType asks RequestFactory for the endpoint's model request and requires the same
 * method. It then compares paths exactly, or against a precompiled pattern for four endpoints that
 * carry values in their paths. The public hooks consult the ignore list and forward to the
 * overridable ones, which do nothing in the base.
 */
#include "protocol/plugins/nimbra-base-plugin.h"

#include <algorithm>
#include <regex>

#include "protocol/endpoint/request-factory.h"

namespace Nimbra {
namespace {

// Placeholder values are percent-encoded by their senders, so a path segment or
// query value never holds "/" or "&".
const std::regex kRunningTaskResult("/agent-backup/v1/agent/running-task/result/\\d*");
const std::regex kDeviceBackupPlan("/agent-backup/v1/device/\\d+/backup-plan");
// The optional query allows one platform filter with an optional minus sign, such as
// "?filterDevice.platformType=-1".
const std::regex kDeviceWorkload("/portal/api/v1/portal/agent/device_workload(\\?filterDevice\\.platformType=-?\\d+)?");
// Two free segments, the fixed withSnapshotInfo query, at most one stringLang and any number of
// status filters, in that order:
// "/portal/api/v1/portal/workload/a/b/version?withSnapshotInfo=true&status=DONE&status=FAILED"
// matches.
const std::regex kWorkloadVersion(
    "/portal/api/v1/portal/workload/[^/]*/[^/]*/version\\?withSnapshotInfo=true(&stringLang=[^&]*)?(&status=[A-Z_]*)*");

bool pathMatches(const std::regex& pattern, const std::string& path) { return std::regex_match(path, pattern); }

}  // namespace

bool pathCompare(const std::string& pattern, const std::string& path) {
  // Compiles the pattern on every call, unlike the fixed patterns above; an invalid pattern throws
  // std::regex_error.
  return std::regex_match(path, std::regex(pattern, std::regex::ECMAScript));
}

bool isRequestAPIType(const Http::Request& request, API api) {
  // The model is built from an empty UrlInfo, and only its method and path are used.
  const Http::Request model = RequestFactory::create(UrlInfo(), api);
  if (model.method != request.method) return false;
  switch (api) {
    case API::GetRunningTaskResult:
      return pathMatches(kRunningTaskResult, request.path);
    case API::GetDeviceBackupPlan:
      return pathMatches(kDeviceBackupPlan, request.path);
    case API::ListDeviceWorkload:
      return pathMatches(kDeviceWorkload, request.path);
    case API::ListWorkloadVersion:
      return pathMatches(kWorkloadVersion, request.path);
    default:
      // Every other endpoint needs the exact template path, so a path with filled-in values
      // matches only through the four cases above.
      return model.path == request.path;
  }
}

void NimbraBasePlugin::addIgnoredAPI(API api) { ignored_.push_back(api); }

bool NimbraBasePlugin::isIgnored(const Http::Request& request) const {
  // Each ignored entry builds a model request, so the cost grows with the list; an empty list
  // ignores nothing.
  return std::any_of(ignored_.begin(), ignored_.end(), [&](API api) { return isRequestAPIType(request, api); });
}

int NimbraBasePlugin::beforeSend(Http::Request& request) {
  if (!isIgnored(request)) __beforeSend(request);
  return 0;
}

int NimbraBasePlugin::afterSend(const Http::Request& request, const Http::Response& response) {
  if (!isIgnored(request)) __afterSend(request, response);
  return 0;
}

void NimbraBasePlugin::__beforeSend(Http::Request&) {}
void NimbraBasePlugin::__afterSend(const Http::Request&, const Http::Response&) {}

}  // namespace Nimbra
