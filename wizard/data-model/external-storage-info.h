// The outside storage that holds a copy of a backup version.
#pragma once

#include <json/json.h>

#include <string>

#include "utils/jwt/agent-records.h"

namespace Recovery {

// Plain value type, copyable; not synchronised.
struct ExternalStorageInfo {
  std::string displayName;
  std::string vaultName;
  StorageType storageType = StorageType::NONE;

  // Empty texts, NONE.
  void clear();
  // clear(), then "displayName", "vaultName" and "storageType" (a number as
  // is, a name through StorageTypeStrMap; an unknown name or another kind
  // gives NONE). Never fails.
  void fromJson(const Json::Value& value);
  // {"displayName", "storageType" (number), "vaultName"}.
  Json::Value toJson() const;
};

}  // namespace Recovery
