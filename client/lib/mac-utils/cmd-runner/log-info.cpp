/*
 * Builds the set log record for an encrypted volume that cannot be mounted; its JSON parameters
 * hold only the volume name.
 */
#include "mac-utils/cmd-runner/log-info.h"

LogInfo LogInfo::encryptedVolumeCannotBeMounted(const std::string& volumeName) {
  LogInfo info;
  info.isSet = true;
  info.logType = LOG_TYPE_ENCRYPTED_VOLUME_CANNOT_BE_MOUNTED;
  info.params = Json::Value(Json::objectValue);
  info.params["volume_name"] = volumeName;
  return info;
}
