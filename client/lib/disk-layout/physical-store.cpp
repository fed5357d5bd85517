/*
 * Converts a PhysicalStore to and from JSON. toJson writes all five members as they are.
 */
#include "disk-layout/physical-store.h"

#include "disk-layout/json-fields.h"

using namespace DiskLayoutJson;

Json::Value PhysicalStore::toJson() const {
  Json::Value json;
  json["identifier"] = identifier;
  json["uuid"] = uuid;
  json["size"] = Json::Value(static_cast<Json::UInt64>(size));
  json["internal"] = internal;
  json["media_name"] = media_name;
  return json;
}

int PhysicalStore::fromJson(const Json::Value& value) {
  if (!isRecord(value)) return -1;
  // "internal" and "media_name" come last and fail the store only when present with a value of the
  // wrong kind.
  const bool ok = readAlways(value, "identifier", identifier) && readAlways(value, "uuid", uuid) &&
                  readAlways(value, "size", size) && readIfPresent(value, "internal", internal) &&
                  readIfPresent(value, "media_name", media_name);
  return ok ? 0 : -1;
}
