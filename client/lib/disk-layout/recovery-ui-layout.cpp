/*
 * Adds the host members to DiskLayout's JSON. Each method first calls the base's clear or toJson,
 * then handles the four extra members.
 */
#include "disk-layout/recovery-ui-layout.h"

#include "disk-layout/json-fields.h"

using namespace DiskLayoutJson;

void RecoveryUILayout::clear() {
  DiskLayout::clear();
  arch = 0;
  macos_version.clear();
  defined_internal = false;
  apfs_only = false;
}

void RecoveryUILayout::fromDiskLayout(const DiskLayout& layout) {
  clear();
  // Disk images stay empty from the clear() above. As a result, isContainerNormalAPFS on this
  // layout finds no partition content and returns true for every container.
  apfs_containers = layout.apfs_containers;
}

Json::Value RecoveryUILayout::toJson() const {
  Json::Value json = DiskLayout::toJson();
  json["arch"] = arch;
  json["macos_version"] = macos_version;
  json["defined_internal"] = defined_internal;
  json["apfs_only"] = apfs_only;
  return json;
}

int RecoveryUILayout::fromJson(const Json::Value& value) {
  clear();
  if (!isRecord(value)) return -1;
  const bool ok = appendMember(value, "apfs_containers", apfs_containers) && readIfPresent(value, "arch", arch) &&
                  readIfPresent(value, "macos_version", macos_version) &&
                  readIfPresent(value, "defined_internal", defined_internal) &&
                  readIfPresent(value, "apfs_only", apfs_only);
  return ok ? 0 : -1;
}
