/*
 * Writes every APFSVolume member to a JSON object under its own key and reads them back with the
 * json-fields.h helpers. The three sizes are stored as unsigned 64-bit JSON values, while the
 * int32 members and strings are assigned directly. fromJson first requires an object or null, then
 * reads the keys in the order toJson writes them.
 */
#include "disk-layout/apfs-volume.h"

#include "disk-layout/json-fields.h"

using namespace DiskLayoutJson;

Json::Value APFSVolume::toJson() const {
  Json::Value json;
  json["type"] = type;
  json["exclude_reason"] = exclude_reason;
  json["disk_number"] = disk_number;
  json["partition_number"] = partition_number;
  json["role"] = role;
  json["target_partition_number"] = target_partition_number;
  json["target_volume_uuid"] = target_volume_uuid;
  json["alias_name"] = alias_name;
  json["identifier"] = identifier;
  json["image_name"] = image_name;
  json["file_system"] = file_system;
  json["mount_path"] = mount_path;
  json["snapshot_id"] = snapshot_id;
  json["snapshot_uuid"] = snapshot_uuid;
  json["uuid"] = uuid;
  // The UInt64 cast keeps the whole unsigned range of each size in the JSON value.
  json["used_size"] = Json::Value(static_cast<Json::UInt64>(used_size));
  json["quota"] = Json::Value(static_cast<Json::UInt64>(quota));
  json["reserve"] = Json::Value(static_cast<Json::UInt64>(reserve));
  return json;
}

int APFSVolume::fromJson(const Json::Value& value) {
  if (!isRecord(value)) return -1;
  // Short-circuit evaluation stops at the first key of the wrong kind. Members earlier in the
  // chain already hold their new values; later ones keep whatever they held before the call.
  const bool ok = readAlways(value, "type", type) && readAlways(value, "exclude_reason", exclude_reason) &&
                  readAlways(value, "disk_number", disk_number) &&
                  readAlways(value, "partition_number", partition_number) && readAlways(value, "role", role) &&
                  readAlways(value, "target_partition_number", target_partition_number) &&
                  readAlways(value, "target_volume_uuid", target_volume_uuid) &&
                  readAlways(value, "alias_name", alias_name) && readAlways(value, "identifier", identifier) &&
                  readAlways(value, "image_name", image_name) && readAlways(value, "file_system", file_system) &&
                  readAlways(value, "mount_path", mount_path) && readAlways(value, "snapshot_id", snapshot_id) &&
                  readAlways(value, "snapshot_uuid", snapshot_uuid) && readAlways(value, "uuid", uuid) &&
                  readAlways(value, "used_size", used_size) && readAlways(value, "quota", quota) &&
                  readAlways(value, "reserve", reserve);
  // Every fault gives the same -1, so the result does not tell which key failed.
  return ok ? 0 : -1;
}
