// One disk partition that backs an APFS container.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

// A plain value type; each member bears the name of its JSON key. Copyable
// and movable member-wise. Not synchronised: one thread at a time.
class PhysicalStore {
 public:
  std::string identifier;  // BSD device identifier of the partition
  std::string uuid;        // partition uuid
  uint64_t size = 0;
  bool internal = false;   // lies on an internal disk
  std::string media_name;  // media name of the store's disk

  // An object holding every member.
  Json::Value toJson() const;

  // Reads "identifier", "uuid" and "size" (a missing one reads as the empty
  // text or 0), then "internal" and "media_name" only when present, so a
  // store of an older layout without them keeps its values. Returns 0, or -1
  // when `value` is neither an object nor null or a key holds a value of the
  // wrong kind; members read before the fault keep their new values.
  int fromJson(const Json::Value& value);
};
