/*
 * Turns an endpoint number into a bare HTTP request. A constant table indexed by endpoint number
 * gives each endpoint a URL slot, a method and a path template. create copies the chosen slot's
 * URL from the caller's UrlInfo into the request. The path keeps its colon placeholders and any
 * query text, because nothing here fills them in. Numbers without a template and numbers past the
 * table give the default-constructed request. The table's rows must stay in the same order as the
 * API numbering, one row per number.
 */
#include "protocol/endpoint/request-factory.h"

namespace Nimbra {
namespace RequestFactory {
namespace {

using Http::Method;

// The URL a template's request starts from; None marks a number with no endpoint, which in the
// table is 1, 8 and 29.
enum class Slot { None, Base, Identity, Key, DownloadLink };

// One read-only table row; the rows and their literals live for the whole program.
struct Template {
  // Selects, in create, either a UrlInfo member or the fixed download host.
  Slot slot;
  // Copied into the request as it stands.
  Method method;
  // A string literal that still holds placeholders such as ":deviceId"; it is empty only in None
  // rows.
  const char* path;
};

// Indexed by endpoint number.
const Template kTemplates[kApiCount] = {
    {Slot::Base, Method::POST, "/agent-backup/v1/device"},                                  // 0
    {Slot::None, Method::GET, ""},                                                          // 1
    {Slot::Base, Method::PATCH, "/agent-backup/v1/device/:deviceId"},                       // 2
    {Slot::Base, Method::GET, "/agent-backup/v1/agent/running-task"},                       // 3
    {Slot::Base, Method::GET, "/agent-backup/v1/agent/running-task/result/:resultUuid"},    // 4
    {Slot::Base, Method::POST, "/agent-backup/v2/event"},                                   // 5
    {Slot::Base, Method::DELETE, "/agent-backup/v1/event"},                                 // 6
    {Slot::Base, Method::GET, "/agent-backup/v1/backup/base-object"},                       // 7
    {Slot::None, Method::GET, ""},                                                          // 8
    {Slot::Base, Method::POST, "/agent-backup/v1/backup/start"},                            // 9
    {Slot::Base, Method::POST, "/agent-backup/v1/backup/dedup-token"},                      // 10
    {Slot::Base, Method::POST, "/agent-backup/v1/backup/finish"},                           // 11
    {Slot::Base, Method::POST, "/agent-backup/v1/backup/pause"},                            // 12
    {Slot::Base, Method::POST, "/agent-backup/v1/device/:deviceId/progress"},               // 13
    {Slot::Base, Method::POST, "/agent-backup/v1/device/:deviceId/script"},                 // 14
    {Slot::Base, Method::PATCH, "/agent-backup/v1/event/web-ui"},                           // 15
    {Slot::Base, Method::POST, "/agent-backup/v2/agent/device-spec"},                       // 16
    {Slot::Base, Method::PATCH, "/agent-backup/v1/agent/snapshot-time"},                    // 17
    {Slot::Base, Method::PATCH, "/agent-backup/v1/agent/target-object"},                    // 18
    {Slot::Base, Method::POST, "/agent-backup/v1/log"},                                     // 19
    {Slot::Base, Method::POST, "/agent-backup/v1/result-detail"},                           // 20
    {Slot::Base, Method::GET, "/portal/api/v1/portal/agent/device_workload:platformType"},  // 21
    {Slot::Base, Method::GET, "/image-restore/v1/info"},                                    // 22
    {Slot::Base, Method::GET,
     "/portal/api/v1/portal/workload/:namespaceId/:workloadId/version?withSnapshotInfo=true"
     ":language_query:version_status_query"},                                           // 23
    {Slot::Base, Method::POST, "/image-restore/v1/restore"},                            // 24
    {Slot::Base, Method::POST, "/image-restore/v1/restore/finish"},                     // 25
    {Slot::Identity, Method::POST, "/api/v1/logout"},                                   // 26
    {Slot::Base, Method::GET, "/agent-api/v1/upgrade-info"},                            // 27
    {Slot::Base, Method::GET, "/agent-api/v1/agent/download-installer"},                // 28
    {Slot::None, Method::GET, ""},                                                      // 29
    {Slot::Base, Method::GET, "/billing/v1/user/info"},                                 // 30
    {Slot::Key, Method::GET, "/api/v1/accounts"},                                       // 31
    {Slot::Base, Method::GET, "/agent-backup/v1/user/nimbra-user/role"},                // 32
    {Slot::Base, Method::GET, "/billing/v2/user/site-info"},                            // 33
    {Slot::Base, Method::GET, "/agent-backup/v1/backup-policy/preview"},                // 34
    {Slot::Base, Method::GET, "/quintare/backup/v1/key/publickey"},                     // 35
    {Slot::Base, Method::GET, "/agent-backup/v1/user/info"},                            // 36
    {Slot::Identity, Method::GET, "/api/v2/auth"},                                      // 37
    {Slot::Identity, Method::GET, "/api/v1/tokens"},                                    // 38
    {Slot::Base, Method::POST, "/agent-backup/v1/device/:deviceId/authfork"},           // 39
    {Slot::DownloadLink, Method::GET, "/fwlink/?linkid=2243390"},                       // 40
    {Slot::DownloadLink, Method::GET, "/fwlink/?linkid=2243391"},                       // 41
    {Slot::Base, Method::POST, "/portal/api/v1/portal/agent/connect_key/verify"},       // 42
    {Slot::Base, Method::GET, "/agent-backup/v1/certificate"},                          // 43
    {Slot::Base, Method::POST, "/agent-notify/v1/sub"},                                 // 44
    {Slot::Base, Method::POST, "/agent-notify/v1/unsub"},                               // 45
    {Slot::Base, Method::POST, "/agent-notify/v1/done"},                                // 46
    {Slot::Base, Method::GET, "/agent-backup/v1/device/:deviceId/backup-plan"},         // 47
    {Slot::Base, Method::POST, "/portal/api/v1/portal/agent/image-restore/introspec"},  // 48
    {Slot::Base, Method::GET, "/portal/api/v1/portal/infra/backup_server"},             // 49
    {Slot::Base, Method::POST, "/portal/api/v1/portal/agent/image-restore/token"},      // 50
    {Slot::Base, Method::POST, "/image-restore/v1/token"},                              // 51
    {Slot::Base, Method::POST, "/image-restore/v1/progress"},                           // 52
    {Slot::Base, Method::POST, "/agent-api/v1/agent/upload-log"},                       // 53
    {Slot::Base, Method::POST, "/agent-api/v1/agent/upload-detail-log"},                // 54
    {Slot::Base, Method::GET, "/agent-api/v1/agent/get-db-credential"},                 // 55
    {Slot::Base, Method::GET, "/agent-backup/v1/connection/test"},                      // 56
};

}  // namespace

Http::Request create(const UrlInfo& urls, API id) {
  Http::Request request;
  // An API value made by a cast can lie past 56, so the number is bounds-checked before it indexes
  // the table.
  const uint32_t index = static_cast<uint32_t>(id);
  // The bound test runs first and short-circuits, so kTemplates is never read past its end.
  // Example: id 29 is in range but its slot is None, so it returns the default request just as id
  // 57 does.
  if (index >= kApiCount || kTemplates[index].slot == Slot::None) return request;
  const Template& entry = kTemplates[index];
  switch (entry.slot) {
    case Slot::Base:
      // Most endpoints use this slot. Example: GetUserInfo (36) gives baseUrl, GET and
      // "/agent-backup/v1/user/info".
      request.base_url = urls.baseUrl;
      break;
    case Slot::Identity:
      // Used by endpoints 26, 37 and 38. Example: Logout (26) gives identityUrl with POST
      // "/api/v1/logout".
      request.base_url = urls.identityUrl;
      break;
    case Slot::Key:
      // Used only by endpoint 31, the accounts list.
      request.base_url = urls.encryptionKeyUrl;
      break;
    case Slot::DownloadLink:
      // Endpoints 40 and 41 ignore urls entirely and always take the fixed host.
      request.base_url = kDownloadLinkBaseUrl;
      break;
    // Cannot be reached after the early return; it keeps every enumerator handled in the switch.
    case Slot::None:
      break;
  }
  // Placeholders are not substituted here: endpoint 2 still reads
  // "/agent-backup/v1/device/:deviceId".
  request.path = entry.path;
  request.method = entry.method;
  // Any field the template does not set keeps its default value.
  return request;
}

}  // namespace RequestFactory
}  // namespace Nimbra
