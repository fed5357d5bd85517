// The wizard's signal hub. Pages, permission screens, the main window, the
// client manager and the controller never hold each other: each connects its
// own signals to the hub's signal of the same name and the hub's signals to its
// own slots. Requests travel page → hub → controller slot (queued into the
// controller thread); answers travel controller → hub → page slot (queued back
// into the GUI thread).
#pragma once

#include <json/json.h>

#include <QObject>
#include <QString>

#include <cstdint>
#include <string>

#include "disk-mapping/volume-or-vg.h"
#include "hub/meta-types.h"

class QAction;

// No slots and no data. The instance lives in the GUI thread from its first use
// until the process ends; it never changes, so it needs no lock.
class GlobalConnecter : public QObject {
  Q_OBJECT

 public:
  // The process-wide hub, made on the first call, which must come from the GUI
  // thread before any other thread uses it. Registers the meta types of the
  // queued signals ("uint64_t", "Json::Value", "WizardPage*", "VolumeOrVG").
  static GlobalConnecter* getInstance();

 signals:
  void sigQueryService(const QObject* sender, Json::Value request);
  void sigQueryServiceDone(const QObject* sender, Json::Value response);
  void sigQueryServiceFailed(const QObject* sender, Json::Value request);
  void sigLogoutRecovery();
  void sigShowFirstPage();
  void sigCheckLogin();
  void sigCheckLoginDone(uint64_t code, Json::Value reply);
  void sigGetAuthURL();
  void sigGotTokenSuccess();
  void sigSwitchToken();
  void sigAuthDone(uint64_t code, Json::Value userInfo);
  void sigMessageReceived(QString message);
  void sigVerifyEncryptPassword(QString password);
  void sigVerifyEncryptPasswordDone(uint64_t code);
  void sigGetUserPlanRegion();
  void sigGetUserPlanRegionDone(uint64_t code, Json::Value regions);
  void sigListDevice(QString region);
  void sigListDeviceDone(uint64_t code, Json::Value reply);
  void sigListVersion(Json::Value filter);
  void sigListVersionDone(uint64_t code, Json::Value reply);
  void sigPullVersion(Json::Value filter, QString token);
  void sigPullVersionDone(uint64_t code, Json::Value reply, QString token);
  void sigSetChosenDevice(Json::Value device);
  void sigSetChosenVersion(Json::Value version);
  void sigGetChosenTaskVersion();
  void sigGetChosenTaskVersionDone(Json::Value summary);
  void sigSetVersionDestinations(Json::Value destinations);
  void sigVolumeSourceChecked(VolumeOrVG item, std::string container, bool checked);
  void sigMoveToContainer(QAction* action);
  void sigRemoveVolume(QAction* action);
  void sigRestoreDeletedVolume(QAction* action);
  void sigUpdateDiskMapping();
  void sigQueryProgress();
  void sigReportProgress(Json::Value status);
  void sigApplyDiskMapping();
  void sigDiscardDiskMapping();
  void sigSetDestinationChoosed(Json::Value destination);
  void sigHideOtherVolumeFrameTooltip(QObject* sender);
  void sigStartRecovery();
  void sigStartRecoveryDone(uint64_t code);
  void sigCancelRestore();
  void sigStopRecoveryDone(uint64_t code);
  void sigStartMigrateAsst();
  void sigStartMigrateAsstDone(uint64_t code);
  void sigPmxLoginWithPassword(Json::Value params);
  void sigPmxLoginWithPasswordDone(Json::Value reply);
  void sigApplicationStateChanged(Qt::ApplicationState state);
  void sigRefreshUserIcon();
  void sigGetUserInfoDone(Json::Value userInfo);

 private:
  GlobalConnecter();
};
