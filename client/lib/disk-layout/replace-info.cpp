/*
 * Converts ReplaceInfo to and from JSON. fromJson clears first, so a missing key ends as the empty
 * identifier or 0 rather than an earlier value.
 */
#include "disk-layout/replace-info.h"

#include "disk-layout/json-fields.h"

using namespace DiskLayoutJson;

void ReplaceInfo::clear() {
  volume_identifier.clear();
  previous_size = 0;
}

Json::Value ReplaceInfo::toJson() const {
  Json::Value json;
  json["volume_identifier"] = volume_identifier;
  json["previous_size"] = Json::Value(static_cast<Json::UInt64>(previous_size));
  return json;
}

int ReplaceInfo::fromJson(const Json::Value& value) {
  clear();
  if (!isRecord(value)) return -1;
  const bool ok = readIfPresent(value, "volume_identifier", volume_identifier) &&
                  readIfPresent(value, "previous_size", previous_size);
  return ok ? 0 : -1;
}
