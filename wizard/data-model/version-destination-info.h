// One place that holds a backup version: the appliance or an outside storage.
#pragma once

#include <json/json.h>

#include <string>

#include "data-model/external-storage-info.h"
#include "utils/jwt/agent-records.h"

namespace Recovery {

// Plain value type, copyable; not synchronised.
struct VersionDestinationInfo {
  std::string destination_namespace;  // "namespace"
  std::string connectionId;
  LocationType locationType = LocationType::APPLIANCE;
  VersionType versionType = VersionType::BACKUP;
  ExternalStorageInfo externalStorageInfo;
  std::string versionUuid;
  bool canRestore = false;
  std::string blockReason;

  // Empty texts, both kinds 0, canRestore false, storage cleared.
  void clear();
  // clear(), then "namespace"; "connectionId", "versionUuid", "canRestore",
  // "blockReason" and "externalStorageInfo" only when present;
  // "locationType" and "versionType" as a number or a name (an unknown name
  // or another kind gives 0). Other keys are ignored. Never fails.
  void fromJson(const Json::Value& value);
  // {"namespace", "connectionId", "locationType" (number), "versionType"
  // (number), "externalStorageInfo", "versionUuid", "canRestore",
  // "blockReason"}; fromJson of it gives this record back.
  Json::Value toJson() const;
};

}  // namespace Recovery
