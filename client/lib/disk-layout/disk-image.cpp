/*
 * Converts a DiskImage to and from a JSON object through the json-fields.h helpers. disk_intervals
 * travels as an array and size as an unsigned 64-bit value.
 */
#include "disk-layout/disk-image.h"

#include "disk-layout/json-fields.h"

using namespace DiskLayoutJson;

Json::Value DiskImage::toJson() const {
  Json::Value json;
  json["is_mbr"] = is_mbr;
  json["block_size"] = block_size;
  json["disk_number"] = disk_number;
  json["bus_protocol"] = bus_protocol;
  json["content"] = content;
  json["disk_intervals"] = toArray(disk_intervals);
  json["size"] = Json::Value(static_cast<Json::UInt64>(size));
  return json;
}

int DiskImage::fromJson(const Json::Value& value) {
  if (!isRecord(value)) return -1;
  // Stops at the first failing key. Intervals appended before a failing "size" stay in the list.
  const bool ok = readAlways(value, "is_mbr", is_mbr) && readAlways(value, "block_size", block_size) &&
                  readAlways(value, "disk_number", disk_number) && readAlways(value, "bus_protocol", bus_protocol) &&
                  readAlways(value, "content", content) && appendMember(value, "disk_intervals", disk_intervals) &&
                  readAlways(value, "size", size);
  return ok ? 0 : -1;
}
