/*
 * Runs each wizard request as a JSON query to the local service over the socket path given at
 * construction, and turns the outcome into one code. Results go into the data model when one is
 * set, and are reported back through signals carrying the code and reply. Sign-in goes from
 * device_auth, with the browser opened, to the callback message carrying the token in
 * slotGetToken, then to slotSwitchToken, all gated by waitingForToken_. Widget work is posted to
 * the application object so it runs on the GUI thread. A successful slotGetAuthURL emits nothing
 * and leaves the answer to the token path.
 */
#include "controller/wizard-controller.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "base/client-error.h"
#include "base/socket-message-mask.h"
#include "credential/credential-store-service.h"
#include "data-model/wizard-data-model.h"
#include "disk-layout/mapping-info.h"
#include "disk-layout/recovery-ui-layout.h"
#include "disk-mapping/disk-manager.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "log/log.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "quorkit/quor-locale.h"
#include "service-client/service-communicator.h"

namespace {

constexpr const char* COMPONENT = "wizard_debug";
constexpr const char* kCallbackPrefix = "zodavudezerivudi://daveruzadiveviva";

// A callback message for the log: what follows the first "=" is the token.
std::string maskedMessage(const QString& message) {
  const qsizetype at = message.indexOf('=');
  if (at < 0) return message.toStdString();
  return (message.left(at + 1) + QString(message.size() - at - 1, '*')).toStdString();
}

bool hasError(const Json::Value& reply) { return reply.isObject() && reply.isMember("error"); }

uint64_t errorCode(const Json::Value& reply) {
  const Json::Value& error = reply["error"];
  // A missing or malformed error object, or a code that is not an unsigned 64-bit integer,
  // collapses to GeneralError so callers still see a failure.
  if (!error.isObject()) return Recovery::GeneralError;
  const Json::Value& code = error["code"];
  return code.isUInt64() ? code.asUInt64() : Recovery::GeneralError;
}

// Only web addresses go to the browser: a "redirect_to" naming a file, an
// application or a script is refused, whatever the service says.
bool isWebAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  // The scheme is compared in lower case, and the empty-host check rejects forms such as
  // "http:foo".
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

// A member as text whatever the service sent.
std::string textOf(const Json::Value& value) { return value.isString() ? value.asString() : std::string(); }

}  // namespace

WizardController::WizardController(std::string socketPath) : socketPath_(std::move(socketPath)) {}

WizardController::~WizardController() = default;

std::string WizardController::defaultSocketPath() { return ServiceCommunicator::kServiceSocketPath; }

void WizardController::setView(QWidget* view) { view_ = view; }

void WizardController::setModel(WizardDataModel* model) { model_ = model; }

// Every request reaches the log only with its secrets ("pwd", "token",
// "encrypt_password" and the like) masked.
int WizardController::query(const Json::Value& request, Json::Value& reply) {
  LOG_DEBUG(COMPONENT, "query service: %s", Recovery::maskedStyled(request).c_str());
  return ServiceCommunicator::queryService(request, reply, socketPath_);
}

uint64_t WizardController::codeOf(int rc, const Json::Value& reply) {
  // A reply without an "error" member counts as success whatever else it holds.
  if (rc != 0) return Recovery::GeneralError;
  return hasError(reply) ? errorCode(reply) : static_cast<uint64_t>(Recovery::Success);
}

void WizardController::slotQueryService(const QObject* sender, const Json::Value& req) {
  Json::Value reply;
  if (query(req, reply) != 0) {
    LOG_ERROR(COMPONENT, "Failed to query service '%s'", Recovery::maskedStyled(req).c_str());
    emit sigQueryServiceFailed(sender, req);
    return;
  }
  // Non-object replies are replaced so "action" can be set. It echoes the request's action, or ""
  // when that is not text, so the receiver can pair the reply with its request.
  if (!reply.isObject()) reply = Json::Value(Json::objectValue);
  const Json::Value action = req.isObject() ? req["action"] : Json::Value();
  reply["action"] = action.isString() ? action : Json::Value("");
  emit sigQueryServiceDone(sender, reply);
}

void WizardController::slotLogoutRecovery() {
  Json::Value request(Json::objectValue), reply;
  request["action"] = "logout";
  // Local user info is cleared only when the service confirms the logout; the first page is shown
  // in every case.
  if (query(request, reply) == 0 && !hasError(reply) && model_) {
    Json::Value empty(Json::objectValue);
    empty["user_name"] = "";
    empty["email"] = "";
    empty["main_account_id"] = "0";
    model_->setUserInfo(empty);
  }
  emit sigShowFirstPage();
}

void WizardController::slotCheckLogin() {
  Json::Value request(Json::objectValue), reply;
  request["action"] = "get_user_info";
  const int rc = query(request, reply);
  uint64_t code = codeOf(rc, reply);
  // A transport failure stays GeneralError. A reachable service whose error code is GeneralError,
  // or unreadable, is reported as InternalError instead.
  if (rc == 0 && code == Recovery::GeneralError) code = Recovery::InternalError;
  if (code == Recovery::Success && model_) model_->setUserInfo(reply);
  emit sigCheckLoginDone(code, reply);
}

void WizardController::slotPmxLoginWithPassword(Json::Value params) {
  // The caller's fields are kept and "action" is overwritten. A service error reply is passed on
  // as it came; the other two outcomes get their code set explicitly.
  Json::Value request = params.isObject() ? params : Json::Value(Json::objectValue);
  request["action"] = "pmx_login";
  Json::Value reply;
  if (query(request, reply) != 0) {
    reply = Json::Value(Json::objectValue);
    Recovery::setErrorCode(reply, Recovery::GeneralError);
  } else if (!hasError(reply)) {
    Recovery::setErrorCode(reply, Recovery::Success);
    if (model_) model_->setUserInfo(reply);
  }
  emit sigPmxLoginWithPasswordDone(reply);
}

void WizardController::slotGetAuthURL() {
  // slotGetToken ignores callbacks unless this is true. It stays true only when the address below
  // is accepted, and slotSwitchToken clears it.
  waitingForToken_ = true;
  Json::Value request(Json::objectValue), reply;
  request["action"] = "device_auth";
  const int rc = query(request, reply);
  if (rc != 0) LOG_ERROR(COMPONENT, "queryService failed");
  uint64_t code = codeOf(rc, reply);
  if (code == Recovery::Success) {
    // A missing or non-text "redirect_to" gives an empty URL, which isWebAddress refuses.
    const QUrl url(QString::fromStdString(textOf(reply["redirect_to"])));
    if (isWebAddress(url)) {
      // Device-auth info is stored only for an accepted address. url is captured by value because
      // the lambda runs later, on the GUI thread.
      if (model_) model_->setDeviceAuthInfo(reply);
      // The browser is opened from the GUI thread, like any widget work.
      QMetaObject::invokeMethod(QCoreApplication::instance(), [url] { QDesktopServices::openUrl(url); },
                                Qt::QueuedConnection);
      // No sigAuthDone here: slotSwitchToken reports the outcome after the token arrives.
      return;
    }
    // The scheme alone: the rest of the address may carry a token.
    LOG_ERROR(COMPONENT, "refusing to open the sign-in address of scheme '%s': not an http or https address",
              url.scheme().toStdString().c_str());
    // A successful reply with an unusable address becomes a failure for the page.
    code = Recovery::GeneralError;
  }
  waitingForToken_ = false;
  emit sigAuthDone(code, Json::Value());
}

void WizardController::slotGetToken(const QString& msg) {
  LOG_ERROR(COMPONENT, "Got message from local peer: %s (%p)", maskedMessage(msg).c_str(), static_cast<void*>(this));
  // "open" is what a plain second start hands over, and it carries no token.
  if (msg == QLatin1String("open")) return;
  // Messages without the callback prefix, or arriving while no sign-in is pending, are dropped
  // silently.
  if (!msg.startsWith(QLatin1String(kCallbackPrefix)) || !waitingForToken_) return;
  // Exactly one "=" must appear; the part after it becomes the model's token.
  const QStringList parts = msg.split('=', Qt::KeepEmptyParts, Qt::CaseSensitive);
  if (parts.size() != 2) {
    LOG_ERROR(COMPONENT, "Message content is wrong: %s", maskedMessage(msg).c_str());
    return;
  }
  if (model_) model_->setToken(parts[1].toStdString());
  emit sigGotTokenSuccess();
}

void WizardController::slotSwitchToken() {
  // Cleared first, so slotGetToken ignores any further callback messages from here on.
  waitingForToken_ = false;
  Json::Value request(Json::objectValue), reply;
  request["action"] = "device_auth_token";
  request["token"] = model_ ? model_->getToken() : std::string();
  // device_auth_token, restore_info and get_user_info run in that order, each only after the
  // previous succeeded. The first failing code is reported, and userInfo stays null unless all
  // three succeed.
  uint64_t code = codeOf(query(request, reply), reply);
  if (code == Recovery::Success) {
    request = Json::Value(Json::objectValue);
    request["action"] = "restore_info";
    reply = Json::Value();
    code = codeOf(query(request, reply), reply);
  }
  Json::Value userInfo;
  if (code == Recovery::Success) {
    request = Json::Value(Json::objectValue);
    request["action"] = "get_user_info";
    reply = Json::Value();
    code = codeOf(query(request, reply), reply);
    if (code == Recovery::Success) {
      if (model_) model_->setUserInfo(reply);
      userInfo = reply;
    }
  }
  emit sigAuthDone(code, userInfo);
}

void WizardController::slotGetUserPlanRegion() {
  Json::Value request(Json::objectValue), reply;
  request["action"] = "get_site_info";
  uint64_t code = codeOf(query(request, reply), reply);
  Json::Value regions(Json::arrayValue);
  if (code == Recovery::Success) {
    const Json::Value& found = reply["regions"];
    // When the query succeeds but "regions" is missing, not an array or empty, regions stays an
    // empty array.
    if (found.isArray() && !found.empty())
      regions = found;
    else
      code = 0x1000;  // the account's plan names no region
  }
  emit sigGetUserPlanRegionDone(code, regions);
}

void WizardController::slotGetUserInfo() {
  emit sigGetUserInfoDone(model_ ? model_->getUserInfo().toJson() : Json::Value(Json::objectValue));
}

void WizardController::slotVerifyEncryptPassword(const QString& encrypt_password) {
  Json::Value request(Json::objectValue), reply;
  request["action"] = "verify_encrypt_password";
  request["encrypt_password"] = encrypt_password.toStdString();
  uint64_t code = codeOf(query(request, reply), reply);
  // The password reaches the credential store only after the service accepted it; a store failure
  // turns success into GeneralError.
  if (code == Recovery::Success &&
      CredentialStoreService::getInstance()->set("encrypt_password", encrypt_password.toStdString()) != 0) {
    LOG_ERROR(COMPONENT, "Failed to set encrypt_password in credential store");
    code = Recovery::GeneralError;
  }
  emit sigVerifyEncryptPasswordDone(code);
}

void WizardController::slotListDevice(const QString& region) {
  Json::Value request(Json::objectValue), reply;
  request["action"] = "list_device";
  request["region"] = region.toStdString();
  const uint64_t code = codeOf(query(request, reply), reply);
  emit sigListDeviceDone(code, reply);
}

uint64_t WizardController::listVersions(const Json::Value& filter, Json::Value& reply) {
  // The filter's members are kept, and "status" gets 3 and 5 appended after any array values it
  // already had. A non-array "status" is replaced by an empty array first.
  Json::Value request = filter.isObject() ? filter : Json::Value(Json::objectValue);
  request["action"] = "list_version";
  Json::Value& status = request["status"];
  if (!status.isArray()) status = Json::Value(Json::arrayValue);
  status.append(3);
  status.append(5);
  request["with_snapshot_info"] = true;
  const Recovery::DeviceInfo device = model_ ? model_->getDeviceInfo() : Recovery::DeviceInfo();
  // The request fields come from differently named DeviceInfo members: workload_uid takes id, and
  // device_uuid takes workload_uid.
  request["workload_uid"] = device.id;
  request["workload_namespace"] = device.device_namespace;
  request["device_uuid"] = device.workload_uid;
  request["language"] = QuorLocale::getInstance()->getDefaultLanguage().toStdString();
  return codeOf(query(request, reply), reply);
}

void WizardController::slotListTaskVersion(Json::Value filter) {
  Json::Value versions;
  // Versions, backup servers and the local volume layout are queried in turn, each only after the
  // previous succeeded. The versions reply is emitted even when a later step fails.
  uint64_t code = listVersions(filter, versions);
  if (code == Recovery::Success) {
    Json::Value request(Json::objectValue), servers;
    request["action"] = "list_backup_server";
    code = codeOf(query(request, servers), servers);
    if (code == Recovery::Success && model_) model_->setBackupServers(servers["backup_servers"]);
  }
  if (code == Recovery::Success) {
    Json::Value request(Json::objectValue), layout;
    request["action"] = "get_volume_info";
    // A failing volume query reports DiskListFailed rather than its own code. On success the
    // layout is added to the versions reply under "local_layout".
    if (codeOf(query(request, layout), layout) == Recovery::Success) {
      if (!versions.isObject()) versions = Json::Value(Json::objectValue);
      versions["local_layout"] = layout;
    } else {
      code = Recovery::DiskListFailed;
    }
  }
  emit sigListVersionDone(code, versions);
}

void WizardController::slotPullTaskVersion(Json::Value filter, const QString& token) {
  Json::Value versions;
  // No servers or layout are fetched here, and token is returned unchanged with the reply.
  const uint64_t code = listVersions(filter, versions);
  emit sigPullVersionDone(code, versions, token);
}

void WizardController::slotSetChosenDeviceTask(Json::Value device) {
  if (model_) model_->setDeviceInfo(device);
}

void WizardController::slotSetChosenTaskVersion(Json::Value version) {
  if (model_) model_->setVersionInfo(version);
}

void WizardController::slotSetVersionDestinations(Json::Value destinations) {
  if (model_) model_->setVersionDestinations(destinations);
}

void WizardController::slotSetDestinationChosed(Json::Value destination) {
  if (model_) model_->setDestinationChoosed(destination);
}

void WizardController::slotGetChosenTaskVersion() {
  // Without a model, the summary holds only the empty "destinations" array.
  Json::Value summary(Json::objectValue);
  summary["destinations"] = Json::Value(Json::arrayValue);
  if (model_) {
    summary["device_name"] = model_->getDeviceInfo().device_name;
    summary["version_time"] = static_cast<Json::Int64>(model_->getVersionInfo().time_start);
    for (const auto& d : model_->getVersionDestinations()) summary["destinations"].append(d.toJson());
    summary["backup_servers"] = model_->getBackupServers();
  }
  emit sigGetChosenTaskVersionDone(summary);
}

int WizardController::restoreType(const RecoveryUILayout& remote, const MappingInfo& plan) {
  // Returns 3 when the system is not restored or the counts do not match, 2 when no volume is
  // planned, and 1 when the plan covers one fewer than the backed-up count. Example: one container
  // with one volume group and two role-0 volumes counts 3, so 2 planned gives 1, 3 gives 3 and 0
  // gives 2.
  if (!plan.restore_system) return 3;
  size_t backedUp = 0;
  for (const auto& container : remote.apfs_containers) {
    backedUp += container.apfs_volume_groups.size();
    for (const auto& volume : container.apfs_volumes)
      if (volume.role == 0) ++backedUp;
  }
  const size_t planned = plan.asr_volumes.size() + plan.asr_vgs.size();
  if (planned == 0) return 2;
  // backedUp > 0 keeps the unsigned subtraction from wrapping at 0.
  if (backedUp > 0 && planned == backedUp - 1) return 1;
  return 3;
}

void WizardController::slotStartRecovery() {
  const RecoveryUILayout remote = Recovery::DiskManager::getInstance()->remoteDiskLayout();
  const MappingInfo plan = Recovery::DiskMappingManager::getInstance()->getMappingInfo();
  Json::Value request(Json::objectValue), reply;
  // Sent empty here; slotVerifyEncryptPassword keeps the verified password in the credential store
  // instead.
  request["encrypt_password"] = "";
  request["action"] = "start_recovery";
  request["mapping_info"] = plan.toJson();
  request["restore_type"] = restoreType(remote, plan);
  // Without a model the request carries only the mapping, the restore type and the empty password.
  if (model_) {
    const auto& device = model_->getDeviceInfo();
    const auto& destination = model_->getDestinationChoosed();
    request["main_account_id"] = static_cast<Json::UInt64>(model_->getUserInfo().main_account_id);
    request["device_id"] = static_cast<Json::UInt64>(device.device_id);
    request["workload_uid"] = device.id;
    request["image_prefix"] = model_->getImagePrefix();
    request["device_uuid"] = model_->getRestoreDeviceUuid();
    request["version_uuid"] = destination.versionUuid;
    request["namespace"] = destination.destination_namespace;
    request["connectionId"] = destination.connectionId;
  }
  const uint64_t code = codeOf(query(request, reply), reply);
  emit sigStartRecoveryDone(code);
}

void WizardController::slotStopRecovery() {
  Json::Value request(Json::objectValue), reply;
  request["action"] = "restore_cancel";
  const uint64_t code = codeOf(query(request, reply), reply);
  emit sigStopRecoveryDone(code);
}

void WizardController::slotQueryProgress() {
  Json::Value request(Json::objectValue), reply;
  request["action"] = "get_status";
  // A failed query is reported as a null value rather than a code.
  if (query(request, reply) != 0) reply = Json::Value();
  emit sigReportProgress(reply);
}

void WizardController::slotStartMigrateAsst() {
  Json::Value request(Json::objectValue), reply;
  request["action"] = "start_migration_assistant";
  uint64_t code = Recovery::Success;
  // Checks run in order. First a transport failure. Then a present "restore_status" that is
  // neither empty text nor "complete", giving the reply's error code if any, else GeneralError.
  // Then a "ready" that is not true, giving RetryLater. Only after all that is Migration Assistant
  // opened.
  if (query(request, reply) != 0) {
    code = Recovery::GeneralError;
  } else if (reply.isObject() && reply.isMember("restore_status") &&
             !(reply["restore_status"].isString() &&
               (reply["restore_status"].asString().empty() || reply["restore_status"].asString() == "complete"))) {
    LOG_ERROR(COMPONENT, "final restore_status not complete, %s", Recovery::maskedStyled(reply).c_str());
    code = hasError(reply) ? errorCode(reply) : static_cast<uint64_t>(Recovery::GeneralError);
  } else if (!(reply.isObject() && reply["ready"].isBool() && reply["ready"].asBool())) {
    code = Recovery::RetryLater;
  } else if (CmdRunner().openMigrationAssistant() < 0) {
    // Not a wait for the service: asking again would fail the same way, so the
    // page shows it instead of retrying behind its mask.
    LOG_ERROR(COMPONENT, "open migration assistant failed");
    code = Recovery::GeneralError;
  }
  emit sigStartMigrateAsstDone(code);
}

void WizardController::slotApplicationStateChanged(Qt::ApplicationState state) {
  // Only activation is acted on; other state changes are ignored.
  if (state != Qt::ApplicationActive) return;
  // The window belongs to the GUI thread: restore it there.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [view = view_] {
        // view_ was captured when the lambda was posted, and a controller without a view does
        // nothing.
        if (!view) return;
        // Clears only the minimized bit, so maximized or full-screen states are kept, before
        // showing and activating the window.
        view->setWindowState((view->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        view->show();
        view->activateWindow();
      },
      Qt::QueuedConnection);
}
