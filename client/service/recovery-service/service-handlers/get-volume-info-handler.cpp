/*
 * Builds the local disk layout through VolumeInfoManager, converts it to the wizard's UI layout
 * and adds the host's architecture and macOS version.
 */
#include "service-handlers/get-volume-info-handler.h"

#include "base/client-error.h"
#include "disk-layout/disk-layout.h"
#include "disk-layout/recovery-ui-layout.h"
#include "log/log.h"
#include "platform/mac/device-info/device-info.h"
#include "platform/mac/volume-info/volume-info-manager.h"

namespace {

const char* const COMPONENT = "recovery_service_handler";

}  // namespace

int GetVolumeInfoHandler::handle(const Json::Value&, Json::Value& response) {
  VolumeInfoManager manager;
  DiskLayout layout;
  // On failure the error code is added to the reply as it stands, and no layout is sent.
  if (manager.initialize(layout) < 0) {
    LOG_ERROR(COMPONENT, "Initialize VolumeInfoManager failed");
    Recovery::setErrorCode(response, Recovery::GeneralError);
    return -1;
  }
  RecoveryUILayout uiLayout;
  uiLayout.fromDiskLayout(layout);
  DeviceInfo* host = DeviceInfo::getInstance();
  // Arm hosts are reported as 1, all others as 2.
  uiLayout.arch = host->isArm() ? 1 : 2;
  uiLayout.macos_version = host->getMacOsVersion();
  // The stores' "internal" flags of a local layout are read from the disks.
  uiLayout.defined_internal = true;
  response = uiLayout.toJson();
  return 0;
}
