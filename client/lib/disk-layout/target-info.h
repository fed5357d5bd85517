// Where one backed-up volume group or volume is restored.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

#include "disk-layout/replace-info.h"

// A plain value type; each member bears the name of its JSON key. Copyable
// and movable member-wise. Not synchronised: one thread at a time.
class TargetInfo {
 public:
  std::string container_identifier;  // local APFS container receiving the restore
  uint64_t restored_size = 0;        // bytes the restore brings
  bool replace = false;              // replaces the volume of replace_info
  ReplaceInfo replace_info;          // empty when replace is false

  // Empty identifier, 0, false, and a cleared replace_info.
  void clear();

  // An object with "container_identifier", "restored_size", "replace" and
  // "replace_info" (present even when replace is false).
  Json::Value toJson() const;

  // clear(), then reads each key only when present, "replace_info" with
  // ReplaceInfo::fromJson. Returns 0, or -1 when `value` or "replace_info" is
  // neither an object nor null or a key holds a value of the wrong kind.
  int fromJson(const Json::Value& value);
};
