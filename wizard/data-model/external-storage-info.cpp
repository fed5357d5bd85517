/*
 * Reads and writes the storage record as JSON; fromJson clears first, so keys absent from the
 * input leave empty texts and NONE rather than old values.
 */
#include "data-model/external-storage-info.h"

#include "data-model/enum-reading.h"
#include "model-json/model-json.h"

namespace Recovery {

void ExternalStorageInfo::clear() {
  displayName.clear();
  vaultName.clear();
  storageType = StorageType::NONE;
}

void ExternalStorageInfo::fromJson(const Json::Value& value) {
  clear();
  displayName = WizardJson::textOf(value, "displayName");
  vaultName = WizardJson::textOf(value, "vaultName");
  storageType = enumOf(WizardJson::memberOf(value, "storageType"), StorageTypeStrMap);
}

Json::Value ExternalStorageInfo::toJson() const {
  Json::Value value(Json::objectValue);
  value["displayName"] = displayName;
  // Written as a number, so fromJson reads it back through enumOf's integer branch, not the name
  // map.
  value["storageType"] = static_cast<int>(storageType);
  value["vaultName"] = vaultName;
  return value;
}

}  // namespace Recovery
