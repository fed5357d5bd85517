/*
 * Converts a DiskInterval to and from a JSON object through the DiskLayoutJson helpers. toJson
 * writes every member under its own key, and fromJson reads each key back with readAlways.
 */
#include "disk-layout/disk-interval.h"

#include "disk-layout/json-fields.h"

using namespace DiskLayoutJson;

Json::Value DiskInterval::toJson() const {
  Json::Value json;
  json["is_primary_partition"] = is_primary_partition;
  json["block_size"] = block_size;
  json["alias_name"] = alias_name;
  json["content"] = content;
  json["file_system"] = file_system;
  json["identifier"] = identifier;
  json["mount_path"] = mount_path;
  json["volume_uuid"] = volume_uuid;
  // The cast to Json::UInt64 picks jsoncpp's unsigned 64-bit constructor explicitly for the three
  // byte counts.
  json["disk_end"] = Json::Value(static_cast<Json::UInt64>(disk_end));
  json["disk_start"] = Json::Value(static_cast<Json::UInt64>(disk_start));
  json["size"] = Json::Value(static_cast<Json::UInt64>(size));
  return json;
}

int DiskInterval::fromJson(const Json::Value& value) {
  if (!isRecord(value)) return -1;
  // The && chain stops at the first failing key, so later keys are not read and keep their
  // previous values. For example, a text "x" under "block_size" fails toInt32, and alias_name
  // through size stay as they were.
  const bool ok = readAlways(value, "is_primary_partition", is_primary_partition) &&
                  readAlways(value, "block_size", block_size) && readAlways(value, "alias_name", alias_name) &&
                  readAlways(value, "content", content) && readAlways(value, "file_system", file_system) &&
                  readAlways(value, "identifier", identifier) && readAlways(value, "mount_path", mount_path) &&
                  readAlways(value, "volume_uuid", volume_uuid) && readAlways(value, "disk_end", disk_end) &&
                  readAlways(value, "disk_start", disk_start) && readAlways(value, "size", size);
  return ok ? 0 : -1;
}
