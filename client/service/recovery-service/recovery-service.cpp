/*
 * Starts, serves and stops the recovery service. Initialize brings up logging, device info, the
 * kernel extension, both stores, leftover-volume cleanup, certificates, the API service and curl,
 * then registers the command handlers. HandleRequest passes each request to the dispatcher and
 * turns any exception into a general-error answer. Finalize raises the abort flags, joins the
 * worker and the re-send thread, then releases curl and the logger. Transfers stop through
 * progressCallback, which checks the stop request and the shared abort flags on each libcurl
 * progress call.
 */
#include "recovery-service.h"

#include <curl/curl.h>
#include <errno.h>
#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/ssl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <thread>
#include <utility>
#include <vector>

#include "base/client-error.h"
#include "base/service-handlers.h"
#include "cache/file-store.h"
#include "cache/kv-service.h"
#include "connection-test/connection-test.h"
#include "credential/base64-blowfish-cipher.h"
#include "credential/credential-store-service.h"
#include "dedup-agent/restore/stream-action.h"
#include "json/json-utils.h"
#include "kept-reports.h"
#include "log/log.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "mac-utils/kext/iocontroller.h"
#include "mac-utils/kext/kext-records.h"
#include "paths/paths-impl.h"
#include "paths/paths.h"
#include "pipeline/stage-result.h"
#include "prefetch-target/prefetch-target.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "protocol/api-service/server-urls.h"
#include "protocol/http/curl-sender.h"
#include "protocol/notify/notify.h"
#include "protocol/plugins/nimbra-api-plugins.h"
#include "quorvex/config.h"
#include "platform/mac/certificate-loader/certificate-loader.h"
#include "platform/mac/device-info/device-info.h"
#include "recovery-data-manager.h"
#include "service-handlers/cloud-zones.h"
#include "service-handlers/console-sign-in.h"
#include "service-handlers/device-sign-in.h"
#include "service-handlers/get-privilege-status-handler.h"
#include "service-handlers/get-status-handler.h"
#include "service-handlers/get-volume-info-handler.h"
#include "service-handlers/list-backup-server-handler.h"
#include "service-handlers/list-device-handler.h"
#include "service-handlers/list-version-handler.h"
#include "service-handlers/restore-cancel-handler.h"
#include "service-handlers/server-urls.h"
#include "service-handlers/start-migrate-asst-handler.h"
#include "service-handlers/start-recovery-handler.h"
#include "service-handlers/verify-encrypt-password-handler.h"
#include "service-logs.h"
#include "stop-request.h"
#include "threads/recovery-cmd-runner.h"
#include "threads/recovery-worker.h"
#include "utility/file-utils.h"
#include "utility/path-utils.h"
#include "volume-ledger/volume-ledger.h"

namespace {

const char* const COMPONENT = "recovery_service";
const char* const SERVICE_VERSION = "1.0.0-0256";
const char* const KEXT_COPY_NAME = "CorvessaKextV2.kext";
// Number of attempts sendRetry makes for each kept final report before it throws.
const int FINAL_REPORT_TRIES = 10;

// Loads the libcrypto and libssl error strings so logged TLS errors are readable; the call with no
// options runs the default SSL setup.
void InitOpenSSL() {
  OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
  OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
  OPENSSL_init_ssl(0, nullptr);
}

// The re-sending of the final reports an earlier run kept; started by
// Initialize, joined by Finalize (both on the main thread).
std::thread& resendThread() {
  // Default-constructed, so it is not joinable unless Initialize started a re-send; Finalize
  // checks joinable before joining.
  static std::thread thread;
  return thread;
}

bool serviceStopping() {
  // True on a stop signal or once Finalize has raised the service-abort flag; checked between
  // reports, since a report already being sent ends through progressCallback.
  return Recovery::isStopRequested() || RecoveryDataManager::getInstance()->isServiceAbort();
}

// OpenSSL 3 releases itself at exit.
void DeinitOpenSSL() {}

bool exists(const std::string& path) {
  struct stat st;
  // Any stat failure, including a permission error, counts as missing.
  return ::stat(path.c_str(), &st) == 0;
}

// Creates the running marker empty; never follows a link planted at its path.
int touchRunningFile(const std::string& path) {
  // No O_TRUNC and nothing written: only the file's presence matters, because exists checks it at
  // the next start to tell whether the earlier run ended abnormally.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  ::close(fd);
  return 0;
}

}  // namespace

// Installed on the CurlSender in initApiService. A non-zero return makes libcurl abort the
// transfer with an error, which is how a cancel reaches a request already in flight.
int progressCallback(void*, int64_t, int64_t, int64_t, int64_t) {
  // A stop signal reaches transfers at once: the main loop only learns of it
  // after the current request, which may be this very transfer.
  if (Recovery::isStopRequested()) return -1;
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  if (state->isServiceAbort() || state->isCurlAbort()) return -1;
  // Not CURL_PROGRESSFUNC_CONTINUE: that asks libcurl to also run its own
  // progress meter, which writes to standard error.
  return 0;
}

// Points the API service at the console address held in the key/value store; returns false and
// leaves the base URL unchanged when none is stored or it is empty. Allow-untrust is raised when
// the stored value is exactly "1"; any other value leaves the current choice as it is.
bool initConnection() {
  Cache::KVService* kv = Cache::KVService::getInstance();
  std::string address;
  if (kv->get(Cache::KVService::KEY_PMX_CMS_ADDRESS, address) != 0 || address.empty()) return false;
  Nimbra::UrlInfo urls;
  urls.baseUrl = address;
  Nimbra::APIService::getInstance().updateBaseUrl(urls);
  std::string allowUntrust;
  if (kv->get(Cache::KVService::KEY_PMX_RECOVERY_ALLOW_UNTRUST, allowUntrust) == 0 && allowUntrust == "1")
    RecoveryDataManager::getInstance()->setAllowUntrust(true);
  return true;
}

// A kept report is forgotten when the server accepts it, or when it fails and is judged not worth
// keeping. A report that fails but is worth keeping stays kept for a later start.
void sendKeptFinalReports(const std::vector<Json::Value>& reports) {
  size_t delivered = 0;
  size_t dropped = 0;
  size_t gone = 0;
  for (const Json::Value& report : reports) {
    // What is not sent yet stays for the next start.
    if (serviceStopping()) break;
    // Replaced or forgotten meanwhile: no longer this report to send.
    if (!Recovery::isFinalReportKept(report)) {
      ++gone;
      continue;
    }
    try {
      Json::Value answer;
      // Throws once every try has failed. The report is forgotten only after a successful send, so
      // if the process ends between sending and forgetting, the report is sent again at the next
      // start.
      Nimbra::sendRetry<Nimbra::API::FinishImageRestore>(Json::Value(), report, answer, FINAL_REPORT_TRIES);
      Recovery::forgetKeptFinalReport(report);
      ++delivered;
    } catch (const std::exception& e) {
      // Exceptions of the project's own type also carry a name, which is logged alongside what().
      const auto* kind = dynamic_cast<const quorvex::exception::Exception*>(&e);
      if (kind) {
        LOG_ERROR(COMPONENT, "Exception name: %s, what: %s", kind->getExceptionName().c_str(), e.what());
      } else {
        LOG_ERROR(COMPONENT, "Exception what: %s", e.what());
      }
      if (!Recovery::undeliveredReportWorthKeeping(report)) {
        Recovery::forgetKeptFinalReport(report);
        ++dropped;
      }
    }
  }
  // Left count example: with 5 reports, 2 delivered, 1 dropped and 1 gone, 1 remains, either not
  // reached before a stop or kept after failing.
  LOG_INFO(COMPONENT, "Kept final reports re-sent: %zu delivered, %zu dropped, %zu left for a later start", delivered,
           dropped, reports.size() - delivered - dropped - gone);
}

// Runs on the caller's thread; nothing is sent when no console address is stored.
void sendLastRecoveryStatus() {
  if (!initConnection()) return;
  sendKeptFinalReports(Recovery::keptFinalReports());
}

int RecoveryService::Initialize() {
  InitOpenSSL();
  Paths* paths = Paths::getInstance();
  const std::string slash = getSystemPathsSlash();
  const std::string workingSpace = paths->getWorkingSpacePath();
  // Everything below is placed in the working space, so startup fails without it; an existing path
  // is used as it is.
  if (!exists(workingSpace) && mkPath(workingSpace, kServiceFolderMode) != 0) return -1;

  // The last argument 1 overwrites any inherited value, so anything reading the variable through
  // getenv sees this working space.
  setenv("NIMBRA_WORKING_SPACE", workingSpace.c_str(), 1);

  const std::string logFolder = workingSpace + slash + "log";
  if (!exists(logFolder) && mkPath(logFolder, kLogFolderMode) != 0) return -1;
  std::string mainLog;
  std::string debugSwitch;
  if (Recovery::openServiceLogs(&mainLog, &debugSwitch) < 0) return -1;
  LOG_INFO(COMPONENT, "Initialize log at '%s' '%s'", mainLog.c_str(), debugSwitch.c_str());
  LOG_INFO(COMPONENT, "Service version: %s", SERVICE_VERSION);

  if (DeviceInfo::getInstance()->initialize() < 0) {
    LOG_ERROR(COMPONENT, "Initialize DeviceInfo failed");
    return -1;
  }

  const std::string runningFile = paths->getRunningFilePath();
  // A marker left by an earlier run is kept as it is; only a missing marker is created.
  if (exists(runningFile)) {
    LOG_WARN(COMPONENT, "Running file still exist, previous service not end normally!!");
  } else {
    LOG_INFO(COMPONENT, "Running file not exist, touch new running file");
    if (touchRunningFile(runningFile) != 0) {
      LOG_ERROR(COMPONENT, "Open file on '%s' fail, %d", runningFile.c_str(), errno);
      return -1;
    }
  }

  // A failure inside loadKext is only logged and startup goes on; setPrepareComplete is called
  // either way.
  loadKext();
  IOController::getInstance().setPrepareComplete();

  // Both stores must be up before removeRestoreLeftovers, which reads the prefetch volume's uuid
  // from the key/value store.
  if (CredentialStoreService::getInstance()->initialize(new Base64BlowfishCipher(),
                                                        createFileStore(workingSpace + slash + "cre")) < 0) {
    LOG_ERROR(COMPONENT, "Initialize credential store service failed");
    return -1;
  }
  if (Cache::KVService::getInstance()->initialize(createFileStore(workingSpace + slash + "kv")) < 0) {
    LOG_ERROR(COMPONENT, "Initialize KV service failed");
    return -1;
  }

  removeRestoreLeftovers();

  // A pipeline stage that fails says why through this sink, from its own
  // thread: the first failure (or a cancel) stays the restore's outcome.
  setRestoreResultSink(
      [](const Json::Value& result) { RecoveryDataManager::getInstance()->setRestoreFailure(result); });

  // Loaded before initApiService, whose sender takes its CA path from the same certificate path.
  if (CertificateLoader(paths->getCertPath()).syncNow() < 0) {
    LOG_ERROR(COMPONENT, "failed to load certificate\n");
    return -1;
  }

  initApiService();
  // curl_global_init has to run before any thread uses libcurl, so it comes before the re-send
  // thread starts below.
  curl_global_init(CURL_GLOBAL_ALL);
  // On a thread of its own: a server that does not answer must not keep the
  // socket loop from serving the wizard. Only what an earlier run kept is its
  // to send; what a restore of this run keeps is that restore's.
  if (initConnection()) {
    std::vector<Json::Value> reports = Recovery::keptFinalReports();
    // A thread starts only when there is something to send; the reports are moved into the
    // thread's own arguments.
    if (!reports.empty()) resendThread() = std::thread(sendKeptFinalReports, std::move(reports));
  }

  // Registered last: when an earlier step fails, Initialize returns -1 and no handler is
  // registered.
  registerHandlers();
  return 0;
}

int RecoveryService::Finalize() {
  LOG_INFO(COMPONENT, "Recovery service start to clean up");
  // Order matters: stream transfers and the service-abort flag are stopped first, so the worker's
  // loops and progressCallback end before the joins; joining first could wait on a transfer that
  // never stops.
  DedupAgent::Restore::StreamAction::enableTransferAborted();
  RecoveryDataManager::getInstance()->setServiceAbort(true, RecoveryDataManager::ServiceStop);
  RecoveryWorker::getInstance()->join();
  // Its transfers end on the service-abort flag.
  if (resendThread().joinable()) resendThread().join();
  // Released only after both joins, so no thread is still using libcurl or logging.
  curl_global_cleanup();
  Logger::Destroy();
  DeinitOpenSSL();
  return 0;
}

// No exception reaches the caller: a throw discards whatever the handler put in response, and the
// request is answered with the general error code and -1.
int RecoveryService::HandleRequest(const Json::Value& request, Json::Value& response) {
  try {
    return ServiceCommandDispatcher::getInstance()->handleRequest(request, response);
  } catch (const std::exception& e) {
    LOG_ERROR(COMPONENT, "Exception while handling request: %s", e.what());
  } catch (...) {
    LOG_ERROR(COMPONENT, "Unknown exception while handling request");
  }
  response = Json::Value();
  Recovery::setErrorCode(response, Recovery::GeneralError);
  return -1;
}

void RecoveryService::registerHandlers() {
  ServiceCommandDispatcher* dispatcher = ServiceCommandDispatcher::getInstance();
  dispatcher->addHandler("pmx_login", new PmxLoginHandler());
  dispatcher->addHandler("get_user_info", new GetUserInfoHandler());
  dispatcher->addHandler("logout", new LogoutHandler());
  dispatcher->addHandler("device_auth", new DeviceAuthHandler());
  dispatcher->addHandler("device_auth_token", new GetAuthTokenHandler());
  dispatcher->addHandler("verify_encrypt_password", new VerifyEncryptPasswordHandler());
  dispatcher->addHandler("list_device", new ListDeviceHandler());
  dispatcher->addHandler("list_version", new ListVersionHandler());
  dispatcher->addHandler("list_backup_server", new ListBackupServerHandler());
  dispatcher->addHandler("get_site_info", new GetSiteInfoHandler());
  dispatcher->addHandler("restore_info", new RestoreInfoHandler());
  dispatcher->addHandler("start_recovery", new StartRecoveryHandler());
  dispatcher->addHandler("start_migration_assistant", new StartMigrateAsstHandler());
  dispatcher->addHandler("get_volume_info", new GetVolumeInfoHandler());
  dispatcher->addHandler("get_status", new GetStatusHandler());
  dispatcher->addHandler("get_privilege_status", new GetPrivilegeStatusHandler());
  dispatcher->addHandler("restore_cancel", new RestoreCancelHandler());
}

void RecoveryService::loadKext() {
  const std::string workingSpace = Paths::getInstance()->getWorkingSpacePath();
  const std::string copy = workingSpace + getSystemPathsSlash() + KEXT_COPY_NAME;
  // The copy is missing only on ENOENT; any other access error gives up without copying or loading
  // the extension.
  if (::access(copy.c_str(), F_OK) != 0) {
    if (errno != ENOENT) {
      LOG_ERROR(COMPONENT, "Access path '%s' with error code %d", copy.c_str(), errno);
      return;
    }
    // An existing copy is used as it is: the extension loaded from it may be
    // the one the user approved.
    const std::string bundle = Paths::getInstance()->getExtendedPath(PathsImpl::kKextV2Folder);
    // The bundle is copied only when no copy exists; a failed copy skips loading.
    if (copyFile(bundle, copy, false) < 0) return;
  }
  // When preparing fails, the untracked-device cleanup below does not run either.
  if (IOController::getInstance().prepareKext(kext::kBundleIdV2, copy) != 0) {
    LOG_INFO(COMPONENT, "Prepare kernel extension failed, tell user to approve");
    return;
  }
  if (removeUntrackDevice(workingSpace) < 0)
    LOG_ERROR(COMPONENT, "Remove untrack device failed, backup/restore might have error");
}

void RecoveryService::initApiService() {
  auto* sender = new Nimbra::Http::CurlSender(0, {200});
  sender->setCAPath(Paths::getInstance()->getCertPath());
  // Every request sent through this sender now calls progressCallback, which is how the abort
  // flags reach transfers.
  sender->setProcessCallback(progressCallback);
  const Nimbra::Site site = Nimbra::getSiteFromConfig(quorvex::getConfigPath());
  Nimbra::APIService& api = Nimbra::APIService::getInstance();
  Nimbra::Http::RequestService* requests = Nimbra::prepareRequestService(sender, Nimbra::RECOVERY);
  // initConnection, run later in Initialize, replaces this base URL with the stored console
  // address when there is one.
  api.initialize(requests, Nimbra::prepareUrlInfo(site, "us"));
  ConnectionTest::setCreateAuthToken(Notify::CreateAuthToken);
  Recovery::exportServerUrls();
}

Cache::FileStore* RecoveryService::createFileStore(const std::string& path) {
  auto* store = new Cache::FileStore();
  store->setPath(path);
  return store;
}

// A failed read of the key is treated the same as having no prefetch volume.
void RecoveryService::removeRestoreLeftovers(CmdRunner& runner) {
  Cache::KVService* kv = Cache::KVService::getInstance();
  std::string prefetch;
  if (kv->get(Cache::KVService::KEY_PREFETCH_VOLUME_UUID, prefetch) != 0) prefetch.clear();
  // Recorded only in the one slot (by an earlier version of the service):
  // the ledger checks it like a volume of its own.
  bool inLedger = prefetch.empty() || VolumeLedger::records(prefetch);
  if (!inLedger) {
    inLedger = VolumeLedger::adopt(PrefetchTarget::kVolumeName, prefetch) != 0;
    if (!inLedger)
      LOG_ERROR(COMPONENT, "Cannot check prefetch volume '%s', the next start tries again", prefetch.c_str());
  }

  // Both names this service creates volumes under are passed; volumes that cannot be removed keep
  // their ledger entries for the next start's cleanup.
  if (VolumeLedger::removeLeftovers(runner, {RecoveryCmdRunner::kTempVolumeName, PrefetchTarget::kVolumeName}) < 0)
    LOG_ERROR(COMPONENT, "Volumes an earlier restore created are left, the next start tries again");

  // The uuid entry is cleared only when the ledger was checked and no longer lists the volume,
  // meaning removeLeftovers deleted it; otherwise the entry stays so the next start tries again.
  if (inLedger && !prefetch.empty() && !VolumeLedger::records(prefetch))
    kv->set(Cache::KVService::KEY_PREFETCH_VOLUME_UUID, "");
}

void RecoveryService::removeRestoreLeftovers() {
  // A runner of its own, used for the cleanup that Initialize runs at startup.
  CmdRunner runner;
  removeRestoreLeftovers(runner);
}
