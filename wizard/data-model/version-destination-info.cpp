/*
 * Converts a destination record to and from JSON; fromJson always clears first, so each optional
 * key that is absent keeps its cleared value, and toJson writes every member, the two kinds as
 * numbers.
 */
#include "data-model/version-destination-info.h"

#include "data-model/enum-reading.h"
#include "model-json/model-json.h"

namespace Recovery {

void VersionDestinationInfo::clear() {
  destination_namespace.clear();
  connectionId.clear();
  locationType = LocationType::APPLIANCE;
  versionType = VersionType::BACKUP;
  externalStorageInfo.clear();
  versionUuid.clear();
  canRestore = false;
  blockReason.clear();
}

void VersionDestinationInfo::fromJson(const Json::Value& value) {
  using WizardJson::has;
  clear();
  destination_namespace = WizardJson::textOf(value, "namespace");
  if (has(value, "connectionId")) connectionId = WizardJson::textOf(value, "connectionId");
  if (has(value, "versionUuid")) versionUuid = WizardJson::textOf(value, "versionUuid");
  if (has(value, "canRestore")) canRestore = WizardJson::boolOf(value, "canRestore");
  if (has(value, "blockReason")) blockReason = WizardJson::textOf(value, "blockReason");
  // Without the key the storage stays as clear() left it: empty texts and NONE.
  if (has(value, "externalStorageInfo")) externalStorageInfo.fromJson(value["externalStorageInfo"]);
  // A missing key, a value of another kind such as a boolean, or a name not in the map all read as
  // 0 through enumOf.
  locationType = enumOf(WizardJson::memberOf(value, "locationType"), LocationTypeStrMap);
  versionType = enumOf(WizardJson::memberOf(value, "versionType"), VersionTypeStrMap);
}

Json::Value VersionDestinationInfo::toJson() const {
  Json::Value value(Json::objectValue);
  value["namespace"] = destination_namespace;
  value["connectionId"] = connectionId;
  // As numbers, the kinds come back through enumOf's integer branch in fromJson whatever the name
  // maps hold.
  value["locationType"] = static_cast<int>(locationType);
  value["versionType"] = static_cast<int>(versionType);
  value["externalStorageInfo"] = externalStorageInfo.toJson();
  value["versionUuid"] = versionUuid;
  value["canRestore"] = canRestore;
  value["blockReason"] = blockReason;
  return value;
}

}  // namespace Recovery
