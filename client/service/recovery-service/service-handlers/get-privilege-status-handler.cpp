/*
 * Answers "get_privilege_status" by dispatching on the text "sub_action" to one of four probes:
 * full disk access, kernel extension state, CPU architecture with the third-party extension
 * policy, and OS version. The reply echoes "action" and "sub_action" before the chosen probe adds
 * its members.
 */
#include "service-handlers/get-privilege-status-handler.h"

#include <string>

#include "base/socket-message-mask.h"
#include "log/log.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "mac-utils/command-utils/full-disk-access.h"
#include "mac-utils/kext/iocontroller.h"
#include "platform/mac/device-info/device-info.h"

namespace {

const char* const COMPONENT = "default_component";

}  // namespace

int GetPrivilegeStatusHandler::handle(const Json::Value& request, Json::Value& response) {
  // An invalid request returns -1 with the reply untouched and no error code set.
  if (!request.isObject() || !request.isMember("sub_action") || !request["sub_action"].isString()) {
    LOG_ERROR(COMPONENT, "invalid args: %s", Recovery::maskedStyled(request).c_str());
    return -1;
  }
  const std::string subAction = request["sub_action"].asString();
  response["action"] = request["action"].asString();
  response["sub_action"] = subAction;
  if (subAction == "get_full_disk_access_status") return handleFullDiskAccess(request, response);
  if (subAction == "get_kext_status") return handleKextStatus(request, response);
  if (subAction == "get_secure_level_status") return handleSecureLevel(request, response);
  if (subAction == "get_os_version") return handleGetOsVersion(request, response);
  // An unknown sub-action also returns -1, with only the echoed "action" and "sub_action" in the
  // reply.
  return -1;
}

int GetPrivilegeStatusHandler::handleFullDiskAccess(const Json::Value&, Json::Value& response) {
  // Inverted: true means full disk access needs no granting.
  response["fda_status"] = !needAllowFullDiskAccess();
  return 0;
}

int GetPrivilegeStatusHandler::handleKextStatus(const Json::Value&, Json::Value& response) {
  response["prepare_complete"] = IOController::getInstance().isPrepareComplete();
  // True when the controller names any loaded extension, whatever its identifier.
  response["bundle_loaded"] = !IOController::getInstance().getLoadedKext().empty();
  return 0;
}

int GetPrivilegeStatusHandler::handleSecureLevel(const Json::Value&, Json::Value& response) {
  response["arch"] = DeviceInfo::getInstance()->isArm() ? "arm" : "intel";
  // Only Apple silicon has a boot policy for other developers' extensions.
  if (response["arch"].asString() != "intel") response["3rd_party_kext_status"] = CmdRunner().check3rdPartyKextStatus();
  return 0;
}

int GetPrivilegeStatusHandler::handleGetOsVersion(const Json::Value&, Json::Value& response) {
  response["os_version"] = DeviceInfo::getInstance()->getOsVersion();
  return 0;
}
