/*
 * Converts an APFSContainer to and from a JSON object using the json-fields.h helpers. toJson
 * writes the scalars directly, turns the three lists into arrays with toArray and stores both
 * sizes as unsigned 64-bit values. fromJson requires an object or null and then reads each key in
 * turn.
 */
#include "disk-layout/apfs-container.h"

#include "disk-layout/json-fields.h"

using namespace DiskLayoutJson;

Json::Value APFSContainer::toJson() const {
  Json::Value json;
  json["block_size"] = block_size;
  json["disk_number"] = disk_number;
  json["bus_protocol"] = bus_protocol;
  json["identifier"] = identifier;
  json["uuid"] = uuid;
  json["apfs_volumes"] = toArray(apfs_volumes);
  json["apfs_volume_groups"] = toArray(apfs_volume_groups);
  json["physical_stores"] = toArray(physical_stores);
  // The UInt64 cast keeps the whole unsigned range of the size in the JSON value.
  json["total_size"] = Json::Value(static_cast<Json::UInt64>(total_size));
  json["used_size"] = Json::Value(static_cast<Json::UInt64>(used_size));
  return json;
}

int APFSContainer::fromJson(const Json::Value& value) {
  if (!isRecord(value)) return -1;
  // The && chain stops at the first failing key, so members later in the chain keep their previous
  // values. Volumes already appended stay in place when a later list or size fails.
  const bool ok = readAlways(value, "block_size", block_size) && readAlways(value, "disk_number", disk_number) &&
                  readAlways(value, "bus_protocol", bus_protocol) && readAlways(value, "identifier", identifier) &&
                  readAlways(value, "uuid", uuid) && appendMember(value, "apfs_volumes", apfs_volumes) &&
                  appendMember(value, "apfs_volume_groups", apfs_volume_groups) &&
                  appendMember(value, "physical_stores", physical_stores) &&
                  readAlways(value, "total_size", total_size) && readAlways(value, "used_size", used_size);
  return ok ? 0 : -1;
}
