// The existing local volume that a restored volume replaces.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

// A plain value type; each member bears the name of its JSON key. Copyable
// and movable member-wise. Not synchronised: one thread at a time.
class ReplaceInfo {
 public:
  std::string volume_identifier;  // BSD device identifier of the local volume
  uint64_t previous_size = 0;     // its used size before the restore

  // Empty identifier, size 0.
  void clear();

  // An object with "volume_identifier" and "previous_size".
  Json::Value toJson() const;

  // clear(), then reads each key only when present. Returns 0, or -1 when
  // `value` is neither an object nor null or a key holds a value of the wrong
  // kind (a negative or non-numeric size, a list or object as identifier).
  int fromJson(const Json::Value& value);
};
