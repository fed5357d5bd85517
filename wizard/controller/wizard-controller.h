// The only part of the wizard that talks to the recovery service.
//
// It lives in a thread of its own; page requests reach its slots through the
// signal hub as queued calls. Each slot builds the JSON request, sends it with
// the service client (blocking this thread only), updates the data model and
// answers with a signal whose name ends in "Done" (or sigReportProgress,
// sigGotTokenSuccess, sigShowFirstPage), which the hub carries back to the GUI
// thread.
//
// Result codes are Recovery::ClientError values: 0x6000 when the service could
// not be reached, else the reply's "error"."code", else 1 — unless a slot says
// otherwise.
#pragma once

#include <json/json.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <string>

class MappingInfo;
class RecoveryUILayout;
class WizardDataModel;

class WizardController : public QObject {
  Q_OBJECT

 public:
  // Talks to the service listening on `socketPath` (the service's fixed path
  // unless the wizard's roots were moved).
  explicit WizardController(std::string socketPath = defaultSocketPath());
  ~WizardController() override;

  static std::string defaultSocketPath();

  // The restore type "start_recovery" names for `plan` of the backed-up
  // layout `remote`: 3 without the system restore; else 2 when nothing else
  // is planned, 1 when every backed-up group and role-less volume but one is
  // planned, 3 otherwise.
  // Thread-safe.
  static int restoreType(const RecoveryUILayout& remote, const MappingInfo& plan);

  // The main window, given once from the GUI thread before the first page
  // shows; only slotApplicationStateChanged uses it, and only in the GUI thread.
  void setView(QWidget* view);
  // The data model, given once before the controller's thread starts serving;
  // from then on only the controller thread touches it. Not owned.
  void setModel(WizardDataModel* model);

 signals:
  void sigQueryServiceFailed(const QObject* sender, Json::Value request);
  void sigQueryServiceDone(const QObject* sender, Json::Value response);
  void sigCheckLoginDone(uint64_t code, Json::Value reply);
  void sigGotTokenSuccess();
  void sigAuthDone(uint64_t code, Json::Value userInfo);
  void sigVerifyEncryptPasswordDone(uint64_t code);
  void sigGetUserPlanRegionDone(uint64_t code, Json::Value regions);
  void sigListDeviceDone(uint64_t code, Json::Value reply);
  void sigListVersionDone(uint64_t code, Json::Value reply);
  void sigPullVersionDone(uint64_t code, Json::Value reply, QString token);
  void sigGetChosenTaskVersionDone(Json::Value summary);
  void sigStartRecoveryDone(uint64_t code);
  void sigStopRecoveryDone(uint64_t code);
  void sigStartMigrateAsstDone(uint64_t code);
  void sigShowFirstPage();
  void sigReportProgress(Json::Value status);
  void sigPmxLoginWithPasswordDone(Json::Value reply);
  void sigGetUserInfoDone(Json::Value userInfo);

 public slots:
  // A permission screen's request, sent unchanged: the reply, with the
  // request's "action", goes back through sigQueryServiceDone; a transport
  // failure sends the request back through sigQueryServiceFailed for a retry.
  void slotQueryService(const QObject* sender, const Json::Value& req);
  // "logout"; a successful sign-out resets the user info. Always answers
  // sigShowFirstPage.
  void slotLogoutRecovery();
  // "get_user_info"; a reply code 0x6000 is reported as 2.
  void slotCheckLogin();
  // "device_auth": opens the returned http(s) sign-in address in the browser
  // and waits for the callback; answers sigAuthDone only on failure.
  void slotGetAuthURL();
  void slotGetUserInfo();
  void slotGetUserPlanRegion();
  // A file-open or second-start message; a sign-in callback with exactly one
  // "=" stores its token and answers sigGotTokenSuccess.
  void slotGetToken(const QString& msg);
  // "device_auth_token", "restore_info", "get_user_info" in turn.
  void slotSwitchToken();
  void slotVerifyEncryptPassword(const QString& encrypt_password);
  void slotListDevice(const QString& region);
  // "list_version", "list_backup_server", "get_volume_info" in turn.
  void slotListTaskVersion(Json::Value filter);
  void slotPullTaskVersion(Json::Value filter, const QString& token);
  void slotSetChosenDeviceTask(Json::Value device);
  void slotSetChosenTaskVersion(Json::Value version);
  void slotSetVersionDestinations(Json::Value destinations);
  void slotStartRecovery();
  void slotStopRecovery();
  void slotStartMigrateAsst();
  // "get_status"; the reply (null when the service could not be reached) goes
  // out as it came.
  void slotQueryProgress();
  void slotGetChosenTaskVersion();
  void slotPmxLoginWithPassword(Json::Value params);
  void slotApplicationStateChanged(Qt::ApplicationState state);
  void slotSetDestinationChosed(Json::Value destination);

 private:
  // One exchange; the request goes to the log with its secrets masked.
  // 0 with the reply, or -1.
  int query(const Json::Value& request, Json::Value& reply);
  // The code of an exchange by the rule above.
  static uint64_t codeOf(int rc, const Json::Value& reply);
  // Step 1 of listing versions, shared by the list and pull slots.
  uint64_t listVersions(const Json::Value& filter, Json::Value& reply);

  const std::string socketPath_;
  QPointer<QWidget> view_;
  WizardDataModel* model_ = nullptr;
  std::atomic<bool> waitingForToken_{false};
};
