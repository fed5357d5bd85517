/*
 * Owns the wizard's controller, its thread, the main window, the data model and the permission
 * screens. startApplication moves the controller onto a new thread and wires it to the
 * GlobalConnecter hub: pages emit on the hub, controller slots run on its thread, and answers
 * return as hub signals. Service queries alone pass through this object, so failures can be
 * retried. When the permission screens report completion, the window and model are created and
 * handed to the utility and controller. Construct, call startApplication once, and the destructor
 * stops the thread before deleting.
 */
#include "app/client-manager.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include "controller/controller-thread.h"
#include "controller/wizard-controller.h"
#include "data-model/wizard-data-model.h"
#include "hub/global-connecter.h"
#include "log/log.h"
#include "privilege/privilege-wizard.h"
#include "quorkit/quor-message-sheet.h"
#include "strings/str-table.h"
#include "utility/wizard-utility.h"
#include "window/wizard.h"

namespace {

constexpr const char* COMPONENT = "client_manager_debug";

}  // namespace

// Only stores the settings; nothing starts until startApplication.
ClientManager::ClientManager(std::string socketPath, int retryIntervalMs)
    : QObject(nullptr), socketPath_(std::move(socketPath)), retryIntervalMs_(retryIntervalMs) {}

ClientManager::~ClientManager() {
  // Runs first so the controller no longer works on its thread when it is deleted below; every
  // pointer may still be null if startApplication was never called.
  Recovery::finishQueuedCallsAndStop(thread_, controller_);
  delete controller_;
  delete thread_;
  delete wizard_;
  delete model_;
  // privilege_ is a QPointer, so once the permission screens have been deleted later this deletes
  // null.
  delete privilege_.data();
}

void ClientManager::startApplication() {
  // Created without a parent because Qt refuses to move an object that has one to another thread.
  controller_ = new WizardController(socketPath_);
  thread_ = new QThread;
  controller_->moveToThread(thread_);
  thread_->start(QThread::InheritPriority);

  GlobalConnecter* hub = GlobalConnecter::getInstance();
  WizardController* c = controller_;
  // Service queries go out through the hub but answers and failures come back to this object, so
  // failures can be resent and successes reset the count.
  connect(this, &ClientManager::sigQueryService, hub, &GlobalConnecter::sigQueryService);
  connect(this, &ClientManager::sigQueryServiceDone, hub, &GlobalConnecter::sigQueryServiceDone);
  connect(hub, &GlobalConnecter::sigQueryService, c, &WizardController::slotQueryService);
  connect(c, &WizardController::sigQueryServiceDone, this, &ClientManager::slotQueryServiceDone);
  connect(c, &WizardController::sigQueryServiceFailed, this, &ClientManager::slotQueryServiceFailed);
  connect(this, &ClientManager::sigShowFirstPage, hub, &GlobalConnecter::sigShowFirstPage);

  // These cross-thread connections are queued: a hub signal emitted on the GUI thread runs its
  // controller slot on the controller thread.
  connect(hub, &GlobalConnecter::sigCheckLogin, c, &WizardController::slotCheckLogin);
  connect(hub, &GlobalConnecter::sigGetAuthURL, c, &WizardController::slotGetAuthURL);
  connect(hub, &GlobalConnecter::sigSwitchToken, c, &WizardController::slotSwitchToken);
  connect(hub, &GlobalConnecter::sigMessageReceived, c, &WizardController::slotGetToken);
  connect(hub, &GlobalConnecter::sigVerifyEncryptPassword, c, &WizardController::slotVerifyEncryptPassword);
  connect(hub, &GlobalConnecter::sigGetUserPlanRegion, c, &WizardController::slotGetUserPlanRegion);
  connect(hub, &GlobalConnecter::sigPmxLoginWithPassword, c, &WizardController::slotPmxLoginWithPassword);
  connect(hub, &GlobalConnecter::sigListDevice, c, &WizardController::slotListDevice);
  connect(hub, &GlobalConnecter::sigListVersion, c, &WizardController::slotListTaskVersion);
  connect(hub, &GlobalConnecter::sigPullVersion, c, &WizardController::slotPullTaskVersion);
  connect(hub, &GlobalConnecter::sigLogoutRecovery, c, &WizardController::slotLogoutRecovery);
  connect(hub, &GlobalConnecter::sigSetChosenDevice, c, &WizardController::slotSetChosenDeviceTask);
  connect(hub, &GlobalConnecter::sigSetChosenVersion, c, &WizardController::slotSetChosenTaskVersion);
  connect(hub, &GlobalConnecter::sigRefreshUserIcon, c, &WizardController::slotGetUserInfo);
  connect(hub, &GlobalConnecter::sigSetVersionDestinations, c, &WizardController::slotSetVersionDestinations);
  connect(hub, &GlobalConnecter::sigSetDestinationChoosed, c, &WizardController::slotSetDestinationChosed);
  connect(hub, &GlobalConnecter::sigStartRecovery, c, &WizardController::slotStartRecovery);
  connect(hub, &GlobalConnecter::sigCancelRestore, c, &WizardController::slotStopRecovery);
  connect(hub, &GlobalConnecter::sigStartMigrateAsst, c, &WizardController::slotStartMigrateAsst);
  connect(hub, &GlobalConnecter::sigQueryProgress, c, &WizardController::slotQueryProgress);
  connect(hub, &GlobalConnecter::sigGetChosenTaskVersion, c, &WizardController::slotGetChosenTaskVersion);
  connect(hub, &GlobalConnecter::sigApplicationStateChanged, c, &WizardController::slotApplicationStateChanged);

  // The controller's answers are re-emitted as hub signals, queued back to the hub's thread where
  // the pages listen.
  connect(c, &WizardController::sigGotTokenSuccess, hub, &GlobalConnecter::sigGotTokenSuccess);
  connect(c, &WizardController::sigCheckLoginDone, hub, &GlobalConnecter::sigCheckLoginDone);
  connect(c, &WizardController::sigAuthDone, hub, &GlobalConnecter::sigAuthDone);
  connect(c, &WizardController::sigVerifyEncryptPasswordDone, hub, &GlobalConnecter::sigVerifyEncryptPasswordDone);
  connect(c, &WizardController::sigGetUserPlanRegionDone, hub, &GlobalConnecter::sigGetUserPlanRegionDone);
  connect(c, &WizardController::sigPmxLoginWithPasswordDone, hub, &GlobalConnecter::sigPmxLoginWithPasswordDone);
  connect(c, &WizardController::sigListDeviceDone, hub, &GlobalConnecter::sigListDeviceDone);
  connect(c, &WizardController::sigListVersionDone, hub, &GlobalConnecter::sigListVersionDone);
  connect(c, &WizardController::sigPullVersionDone, hub, &GlobalConnecter::sigPullVersionDone);
  connect(c, &WizardController::sigShowFirstPage, hub, &GlobalConnecter::sigShowFirstPage);
  connect(c, &WizardController::sigGetUserInfoDone, hub, &GlobalConnecter::sigGetUserInfoDone);
  connect(c, &WizardController::sigStartRecoveryDone, hub, &GlobalConnecter::sigStartRecoveryDone);
  connect(c, &WizardController::sigStopRecoveryDone, hub, &GlobalConnecter::sigStopRecoveryDone);
  connect(c, &WizardController::sigStartMigrateAsstDone, hub, &GlobalConnecter::sigStartMigrateAsstDone);
  connect(c, &WizardController::sigReportProgress, hub, &GlobalConnecter::sigReportProgress);
  connect(c, &WizardController::sigGetChosenTaskVersionDone, hub, &GlobalConnecter::sigGetChosenTaskVersionDone);

  // Connected before init so a completion reported during init is not missed.
  privilege_ = new PrivilegeWizard;
  connect(privilege_, &PrivilegeWizard::sigIsComplete, this, &ClientManager::slotPrivilegeWizardIsPass);
  privilege_->init();
}

void ClientManager::slotPrivilegeWizardIsPass() {
  passed_ = true;
  // deleteLater, not delete, because this slot is called from the privilege wizard's own signal
  // and must not free its sender mid-emission.
  if (privilege_) {
    privilege_->hide();
    privilege_->deleteLater();
  }
  wizard_ = new Wizard(nullptr);
  model_ = new WizardDataModel;
  // The utility gets the window before initialize, and the controller gets view and model before
  // sigShowFirstPage asks for the first page.
  WizardUtility::getInstance()->setWizard(wizard_);
  WizardUtility::getInstance()->initialize();
  controller_->setView(wizard_);
  controller_->setModel(model_);
  wizard_->show();
  wizard_->activateWindow();
  emit sigShowFirstPage();
}

void ClientManager::slotQueryServiceDone(const QObject* sender, const Json::Value& response) {
  // Any answer resets the count, so the retry limit counts failures in a row, not in total.
  failures_ = 0;
  emit sigQueryServiceDone(sender, response);
}

void ClientManager::slotQueryServiceFailed(const QObject* sender, const Json::Value& request) {
  // The count before this failure decides: with kMaxRetries 119, failures taken 0 to 118 are
  // resent, and the 120th in a row, taken 119, ends the app.
  const int taken = failures_++;
  if (taken < kMaxRetries) {
    // A timer, not a sleep: the window stays responsive while the service
    // comes up.
    QTimer::singleShot(retryIntervalMs_, this, [this, sender, request] { emit sigQueryService(sender, request); });
    return;
  }
  LOG_ERROR(COMPONENT, "failed to query service after retry, close app");
  // Disconnected first so failures of queries still queued do not bring more warnings while the
  // app closes.
  disconnect(controller_, &WizardController::sigQueryServiceFailed, this, &ClientManager::slotQueryServiceFailed);
  showWarningMsg(StrTable::LoadStr(155), StrTable::LoadStr(402), nullptr, true);
  // quit only asks the event loop to stop; exec in main returns once control gets back to it.
  QCoreApplication::quit();
}
