// The user-facing log entry that a command runner's last mount attempt left.
#pragma once

#include <cstdint>
#include <string>

#include <json/json.h>

// A plain value, copied and moved field by field. A new or cleared record has
// isSet false, logType 0 and null params.
struct LogInfo {
  // The log-vocabulary entry "pc_mac_encrypted_volume_cannot_be_mounted".
  static constexpr int32_t LOG_TYPE_ENCRYPTED_VOLUME_CANNOT_BE_MOUNTED = 7099;

  // An entry is present.
  bool isSet = false;
  // The log-vocabulary event number of the entry.
  int32_t logType = 0;
  // The entry's parameters, a JSON object when set.
  Json::Value params;

  // The entry left when diskutil refuses to mount a locked, encrypted volume:
  // {true, 7099, {"volume_name": volumeName}}.
  static LogInfo encryptedVolumeCannotBeMounted(const std::string& volumeName);
};
