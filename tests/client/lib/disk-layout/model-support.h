// Helpers shared by the disk layout and restore plan tests: JSON text in and
// out, fixtures, member-wise comparison and fully populated samples.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "disk-layout/apfs-container.h"
#include "disk-layout/apfs-volume-group.h"
#include "disk-layout/apfs-volume.h"
#include "disk-layout/disk-image.h"
#include "disk-layout/disk-interval.h"
#include "disk-layout/disk-layout.h"
#include "disk-layout/mapping-info.h"
#include "disk-layout/physical-store.h"
#include "disk-layout/recovery-ui-layout.h"

namespace modeltest {

// Uses the builder's default settings. A parse error is recorded as a test failure, but whatever
// the reader left in value is still returned, so the caller goes on.
inline Json::Value parse(const std::string& text) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value value;
  std::string errors;
  const bool ok = reader->parse(text.data(), text.data() + text.size(), &value, &errors);
  EXPECT_TRUE(ok) << errors << " in " << text;
  return value;
}

// Compact text with members sorted; a signed and an unsigned integer of the
// same value write the same, so this compares what a peer would read.
inline std::string canon(const Json::Value& value) {
  // An empty indentation yields single-line output, and commentStyle None drops any comments.
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["commentStyle"] = "None";
  return Json::writeString(builder, value);
}

// What a peer receives: the writer's text, parsed again.
inline Json::Value overTheWire(const Json::Value& value) { return parse(value.toStyledString()); }

// The path is built from the compile-time CORVESSA_SOURCE_DIR. If the file cannot be opened, the
// test fails here, and parsing the empty text then fails again.
inline Json::Value fixture(const std::string& name) {
  std::ifstream in(std::string(CORVESSA_SOURCE_DIR) + "/tests/fixtures/disk-layout/" + name);
  EXPECT_TRUE(in.good()) << name;
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str());
}

// jsoncpp returns member names sorted.
inline std::vector<std::string> memberNames(const Json::Value& value) { return value.getMemberNames(); }

// ---- member-wise comparison ----

template <typename T>
bool sameList(const std::vector<T>& a, const std::vector<T>& b);

// Compares every member with ==. Nested lists go through sameList, so element order matters.
inline bool same(const APFSVolume& a, const APFSVolume& b) {
  return a.type == b.type && a.exclude_reason == b.exclude_reason && a.disk_number == b.disk_number &&
         a.partition_number == b.partition_number && a.role == b.role &&
         a.target_partition_number == b.target_partition_number && a.target_volume_uuid == b.target_volume_uuid &&
         a.alias_name == b.alias_name && a.identifier == b.identifier && a.image_name == b.image_name &&
         a.file_system == b.file_system && a.mount_path == b.mount_path && a.snapshot_id == b.snapshot_id &&
         a.snapshot_uuid == b.snapshot_uuid && a.uuid == b.uuid && a.used_size == b.used_size &&
         a.quota == b.quota && a.reserve == b.reserve;
}
inline bool same(const APFSVolumeGroup& a, const APFSVolumeGroup& b) {
  return a.type == b.type && a.exclude_reason == b.exclude_reason &&
         a.is_boot_volume_group == b.is_boot_volume_group && a.image_name == b.image_name &&
         a.snapshot_id == b.snapshot_id && a.uuid == b.uuid && sameList(a.apfs_volumes, b.apfs_volumes);
}
inline bool same(const PhysicalStore& a, const PhysicalStore& b) {
  return a.identifier == b.identifier && a.uuid == b.uuid && a.size == b.size && a.internal == b.internal &&
         a.media_name == b.media_name;
}
inline bool same(const APFSContainer& a, const APFSContainer& b) {
  return a.block_size == b.block_size && a.disk_number == b.disk_number && a.bus_protocol == b.bus_protocol &&
         a.identifier == b.identifier && a.uuid == b.uuid && sameList(a.apfs_volumes, b.apfs_volumes) &&
         sameList(a.apfs_volume_groups, b.apfs_volume_groups) && sameList(a.physical_stores, b.physical_stores) &&
         a.total_size == b.total_size && a.used_size == b.used_size;
}
inline bool same(const DiskInterval& a, const DiskInterval& b) {
  return a.is_primary_partition == b.is_primary_partition && a.block_size == b.block_size &&
         a.alias_name == b.alias_name && a.content == b.content && a.file_system == b.file_system &&
         a.identifier == b.identifier && a.mount_path == b.mount_path && a.volume_uuid == b.volume_uuid &&
         a.disk_end == b.disk_end && a.disk_start == b.disk_start && a.size == b.size;
}
inline bool same(const DiskImage& a, const DiskImage& b) {
  return a.is_mbr == b.is_mbr && a.block_size == b.block_size && a.disk_number == b.disk_number &&
         a.bus_protocol == b.bus_protocol && a.content == b.content &&
         sameList(a.disk_intervals, b.disk_intervals) && a.size == b.size;
}
inline bool same(const DiskLayout& a, const DiskLayout& b) {
  return sameList(a.apfs_containers, b.apfs_containers) && sameList(a.disk_images, b.disk_images);
}
// Compares the DiskLayout base part through the cast, then the four members of its own.
inline bool same(const RecoveryUILayout& a, const RecoveryUILayout& b) {
  return same(static_cast<const DiskLayout&>(a), static_cast<const DiskLayout&>(b)) && a.arch == b.arch &&
         a.macos_version == b.macos_version && a.defined_internal == b.defined_internal &&
         a.apfs_only == b.apfs_only;
}
inline bool same(const ReplaceInfo& a, const ReplaceInfo& b) {
  return a.volume_identifier == b.volume_identifier && a.previous_size == b.previous_size;
}
inline bool same(const TargetInfo& a, const TargetInfo& b) {
  return a.container_identifier == b.container_identifier && a.restored_size == b.restored_size &&
         a.replace == b.replace && same(a.replace_info, b.replace_info);
}

// Equal sizes plus a match for every key of a means the two key sets are equal. The key found by
// b.find is also compared member by member with same, so a match needs full equality, not only
// what the map's lookup uses.
template <typename Key>
bool sameMap(const std::unordered_map<Key, TargetInfo, Hasher>& a,
             const std::unordered_map<Key, TargetInfo, Hasher>& b) {
  if (a.size() != b.size()) return false;
  for (const auto& entry : a) {
    const auto other = b.find(entry.first);
    if (other == b.end() || !same(entry.first, other->first) || !same(entry.second, other->second)) return false;
  }
  return true;
}

// container_size_map is compared with its own ==; the other maps and lists use the member-wise
// helpers.
inline bool same(const MappingInfo& a, const MappingInfo& b) {
  return a.restore_system == b.restore_system && a.apfs_only == b.apfs_only && same(a.system_vg, b.system_vg) &&
         sameMap(a.asr_volumes, b.asr_volumes) && sameMap(a.asr_vgs, b.asr_vgs) &&
         a.container_size_map == b.container_size_map && sameList(a.remove_volumes, b.remove_volumes) &&
         sameList(a.remove_vgs, b.remove_vgs);
}

// Defined after every same overload, and declared at the top, so that same for nested types and
// sameList can call each other.
template <typename T>
bool sameList(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!same(a[i], b[i])) return false;
  return true;
}

// ---- samples: every member away from its initial value ----

// Sizes above 2^32 and 2^63 catch a writer or reader that narrows.
constexpr uint64_t kBig = 0xF000000000000001ULL;

// The uuid and role parameters let callers build distinct volumes for one list; the uuid also
// feeds target_volume_uuid.
inline APFSVolume sampleVolume(const std::string& uuid = "5E1A0C3B-0001", int32_t role = 1) {
  APFSVolume v;
  v.type = 1;
  v.exclude_reason = 7;
  v.disk_number = 3;
  v.partition_number = 5;
  v.role = role;
  v.target_partition_number = 9;
  v.target_volume_uuid = "TV-" + uuid;
  v.alias_name = "Macintosh HD";
  v.identifier = "disk3s5";
  v.image_name = "A1B2C3D4-0000-0000-0000-000000000001_3";
  v.file_system = "APFS";
  v.mount_path = "/Volumes/Macintosh HD";
  v.snapshot_id = "snap-12";
  v.snapshot_uuid = "SNAP-UUID";
  v.uuid = uuid;
  v.used_size = kBig;
  v.quota = 5368709120ULL;
  v.reserve = 42;
  return v;
}

// The data volume differs in role, alias and used_size, so swapping the two volumes makes sameList
// fail.
inline APFSVolumeGroup sampleGroup(const std::string& uuid = "GROUP-0001") {
  APFSVolumeGroup g;
  g.type = 1;
  g.exclude_reason = 2;
  g.is_boot_volume_group = true;
  g.image_name = "A1B2C3D4-0000-0000-0000-000000000001_1";
  g.snapshot_id = "snap-7";
  g.uuid = uuid;
  APFSVolume data = sampleVolume(uuid + "-data", 0x40);
  data.alias_name = "Macintosh HD - Data";
  data.used_size = 1000;
  g.apfs_volumes = {sampleVolume(uuid + "-system", 1), data};
  return g;
}

// The identifier also sets the uuid, so two stores in one container differ in both.
inline PhysicalStore sampleStore(const std::string& identifier = "disk0s2") {
  PhysicalStore s;
  s.identifier = identifier;
  s.uuid = "STORE-" + identifier;
  s.size = kBig;
  s.internal = true;
  s.media_name = "APPLE SSD AP0512Q";
  return s;
}

// Each list holds two distinct elements, so element order and more than one element are both
// exercised.
inline APFSContainer sampleContainer() {
  APFSContainer c;
  c.block_size = 4096;
  c.disk_number = 3;
  c.bus_protocol = "Apple Fabric";
  c.identifier = "disk3";
  c.uuid = "CONTAINER-0001";
  c.apfs_volumes = {sampleVolume("LOOSE-1", 0x10), sampleVolume("LOOSE-2", 0x8)};
  c.apfs_volume_groups = {sampleGroup("G1"), sampleGroup("G2")};
  c.physical_stores = {sampleStore("disk0s2"), sampleStore("disk1s2")};
  c.total_size = kBig;
  c.used_size = 123456789012ULL;
  return c;
}

// disk_start is 20480, size is kBig - 20480 and disk_end is kBig, which keeps end = start + size.
// size and disk_end lie above 2^63.
inline DiskInterval sampleInterval(const std::string& identifier = "disk0s1") {
  DiskInterval i;
  i.is_primary_partition = true;
  i.block_size = 512;
  i.alias_name = "EFI";
  i.content = "EFI";
  i.file_system = "MS-DOS FAT32";
  i.identifier = identifier;
  i.mount_path = "/Volumes/EFI";
  i.volume_uuid = "VOL-" + identifier;
  i.disk_start = 20480;
  i.size = kBig - 20480;
  i.disk_end = kBig;
  return i;
}

// Two intervals with different identifiers, so the order of the list is checked.
inline DiskImage sampleImage() {
  DiskImage d;
  d.is_mbr = true;
  d.block_size = 512;
  d.disk_number = 4;
  d.bus_protocol = "USB";
  d.content = "FDisk_partition_scheme";
  d.disk_intervals = {sampleInterval("disk4s1"), sampleInterval("disk4s2")};
  d.size = kBig;
  return d;
}

inline DiskLayout sampleLayout() {
  DiskLayout l;
  l.apfs_containers = {sampleContainer()};
  l.disk_images = {sampleImage()};
  return l;
}

// Only containers are filled, with arch, version and both flags set away from their defaults.
inline RecoveryUILayout sampleUILayout() {
  RecoveryUILayout l;
  l.apfs_containers = {sampleContainer()};  // disk images never survive its reader
  l.arch = 1;
  l.macos_version = "13.4.1";
  l.defined_internal = true;
  l.apfs_only = true;
  return l;
}

// replace_info is filled only when replace is set; otherwise it stays default, which matches what
// the reader gives for a missing record.
inline TargetInfo sampleTarget(const std::string& container, bool replace) {
  TargetInfo t;
  t.container_identifier = container;
  t.restored_size = kBig;
  t.replace = replace;
  if (replace) {
    t.replace_info.volume_identifier = "disk3s1";
    t.replace_info.previous_size = 77;
  }
  return t;
}

}  // namespace modeltest
