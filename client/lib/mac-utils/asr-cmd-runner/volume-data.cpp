/*
 * Copies a volume's names into a progress record and converts the record to and from a JSON object
 * with five keys. fromJson checks every key before it assigns any, so an object it rejects leaves
 * the record exactly as it was.
 */
#include "mac-utils/asr-cmd-runner/volume-data.h"

VolumeData::VolumeData(const APFSVolume& volume)
    : alias_name(volume.alias_name),
      identifier(volume.identifier),
      mount_path(volume.mount_path),
      uuid(volume.uuid) {}

Json::Value VolumeData::toJson() const {
  Json::Value value(Json::objectValue);
  value["progress"] = progress;
  value["alias_name"] = alias_name;
  value["identifier"] = identifier;
  value["mount_path"] = mount_path;
  value["uuid"] = uuid;
  return value;
}

int VolumeData::fromJson(const Json::Value& value) {
  if (!value.isObject() || !value["progress"].isNumeric()) return -1;
  for (const char* key : {"alias_name", "identifier", "mount_path", "uuid"}) {
    if (!value[key].isString()) return -1;
  }
  progress = value["progress"].asDouble();
  alias_name = value["alias_name"].asString();
  identifier = value["identifier"].asString();
  mount_path = value["mount_path"].asString();
  uuid = value["uuid"].asString();
  return 0;
}
