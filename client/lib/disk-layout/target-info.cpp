/*
 * Converts TargetInfo to and from JSON. It nests ReplaceInfo's own object under "replace_info" and
 * leaves the reading of that object to ReplaceInfo::fromJson.
 */
#include "disk-layout/target-info.h"

#include "disk-layout/json-fields.h"

using namespace DiskLayoutJson;

void TargetInfo::clear() {
  container_identifier.clear();
  restored_size = 0;
  replace = false;
  replace_info.clear();
}

Json::Value TargetInfo::toJson() const {
  Json::Value json;
  json["container_identifier"] = container_identifier;
  json["restored_size"] = Json::Value(static_cast<Json::UInt64>(restored_size));
  json["replace"] = replace;
  json["replace_info"] = replace_info.toJson();
  return json;
}

int TargetInfo::fromJson(const Json::Value& value) {
  clear();
  if (!isRecord(value)) return -1;
  bool ok = readIfPresent(value, "container_identifier", container_identifier) &&
            readIfPresent(value, "restored_size", restored_size) && readIfPresent(value, "replace", replace);
  // The nested read runs only after the three flat keys succeed. A missing "replace_info" keeps
  // the empty one left by clear().
  if (ok && hasMember(value, "replace_info")) ok = replace_info.fromJson(member(value, "replace_info")) == 0;
  return ok ? 0 : -1;
}
