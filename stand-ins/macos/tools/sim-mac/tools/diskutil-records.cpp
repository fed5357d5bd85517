/*
 * Builds the property-list records that "diskutil info" prints from the world's JSON: whole disks,
 * partitions, an APFS container's synthesized disk, APFS volumes and snapshots. info turns a
 * device name, a /dev path or a mount point into an identifier. It then tries the world's lookups
 * in a fixed order and hands the first match to the builder for that kind. identifierLess gives
 * the numeric order that listings sort by.
 */
#include "tools/diskutil-records.h"

#include <cstdio>
#include <tuple>

namespace diskutil {

namespace {

// sscanf stops at the first mismatch, so parts it does not reach stay -1. "disk3" gives (3,-1,-1),
// "disk3s2" gives (3,2,-1) and "disk3s2s1" gives (3,2,1). A name not starting with "disk" gives
// (-1,-1,-1).
std::tuple<int, int, int> numbers(const std::string& id) {
  int disk = -1, slice = -1, snapshot = -1;
  sscanf(id.c_str(), "disk%ds%ds%d", &disk, &slice, &snapshot);
  return {disk, slice, snapshot};
}

// Block size defaults to 512. MountPoint is set only for a disk that carries a file system, and it
// is "" while that disk is unmounted.
Json::Value wholeDisk(const Json::Value& d) {
  Json::Value r(Json::objectValue);
  const std::string id = d["id"].asString();
  r["DeviceIdentifier"] = id;
  r["DeviceNode"] = "/dev/" + id;
  r["WholeDisk"] = true;
  r["Size"] = d["size"].asUInt64();
  r["DeviceBlockSize"] = d.get("block_size", 512).asInt();
  r["BusProtocol"] = d["bus"].asString();
  r["Internal"] = d["internal"].asBool();
  r["MediaName"] = d["media_name"].asString();
  r["IORegistryEntryName"] = d["media_name"].asString() + " Media";
  r["Content"] = d["content"].asString();
  // A disk without partitions carries its one volume itself.
  copyIf(d, "file_system", r, "FilesystemName");
  copyIf(d, "name", r, "VolumeName");
  copyIf(d, "volume_uuid", r, "VolumeUUID");
  if (d.isMember("file_system")) r["MountPoint"] = d.get("mount", "").asString();
  return r;
}

// Bus and block size come from the parent disk `d`, since the partition records carry neither.
Json::Value partition(const Json::Value& p, const Json::Value& d) {
  Json::Value r(Json::objectValue);
  const std::string id = p["id"].asString();
  r["DeviceIdentifier"] = id;
  r["DeviceNode"] = "/dev/" + id;
  r["WholeDisk"] = false;
  r["ParentWholeDisk"] = d["id"].asString();
  r["Size"] = p["size"].asUInt64();
  r["PartitionMapPartitionOffset"] = p["offset"].asUInt64();
  r["DeviceBlockSize"] = d.get("block_size", 512).asInt();
  r["BusProtocol"] = d["bus"].asString();
  r["Content"] = p["content"].asString();
  copyIf(p, "disk_uuid", r, "DiskUUID");
  copyIf(p, "file_system", r, "FilesystemName");
  copyIf(p, "name", r, "VolumeName");
  copyIf(p, "volume_uuid", r, "VolumeUUID");
  if (p.isMember("file_system")) r["MountPoint"] = p.get("mount", "").asString();
  return r;
}

// Size is the container's ceiling, and block size defaults to 4096. With no stores, or when the
// world has no disk for the first store, the bus is "" and Internal is false.
Json::Value container(World& world, const Json::Value& c) {
  Json::Value r(Json::objectValue);
  const std::string id = c["id"].asString();
  r["DeviceIdentifier"] = id;
  r["DeviceNode"] = "/dev/" + id;
  r["WholeDisk"] = true;
  r["Size"] = c["ceiling"].asUInt64();
  r["DeviceBlockSize"] = c.get("block_size", 4096).asInt();
  r["Content"] = kApfsContainerContent;
  r["IORegistryEntryName"] = "AppleAPFSMedia";
  r["MediaName"] = "AppleAPFSMedia";
  Json::Value stores(Json::arrayValue);
  for (const Json::Value& store : c["stores"]) {
    Json::Value entry;
    entry["APFSPhysicalStore"] = store.asString();
    stores.append(entry);
  }
  r["APFSPhysicalStores"] = stores;
  // The synthesized disk sits where its first store is.
  const Json::Value* disk = c["stores"].empty() ? nullptr : world.diskOfPartition(c["stores"][0].asString());
  r["BusProtocol"] = disk ? (*disk)["bus"].asString() : "";
  r["Internal"] = disk ? (*disk)["internal"].asBool() : false;
  return r;
}

// Returns "" when no group lists `volumeId`; volume then leaves out APFSVolumeGroupID.
std::string groupOf(const Json::Value& c, const std::string& volumeId) {
  for (const Json::Value& group : c["groups"])
    for (const Json::Value& member : group["members"])
      if (member.asString() == volumeId) return group["uuid"].asString();
  return "";
}

// The bus is taken from the container's synthesized record, so it comes from the disk under the
// container's first store.
Json::Value volume(World& world, const Json::Value& v, const Json::Value& c) {
  Json::Value r(Json::objectValue);
  const std::string id = v["id"].asString();
  r["DeviceIdentifier"] = id;
  r["DeviceNode"] = "/dev/" + id;
  r["WholeDisk"] = false;
  r["APFSContainerReference"] = c["id"].asString();
  r["DeviceBlockSize"] = c.get("block_size", 4096).asInt();
  r["FilesystemName"] = "APFS";
  r["FilesystemType"] = "apfs";
  r["MountPoint"] = v.get("mount", "").asString();
  r["VolumeName"] = v["name"].asString();
  r["VolumeUUID"] = v["uuid"].asString();
  const std::string group = groupOf(c, id);
  if (!group.empty()) r["APFSVolumeGroupID"] = group;
  copyIf(v, "sealed", r, "Sealed");
  r["BusProtocol"] = container(world, c)["BusProtocol"];
  return r;
}

Json::Value snapshot(const Json::Value& v) {
  Json::Value r(Json::objectValue);
  const std::string id = v["snapshot"].asString();
  r["APFSSnapshot"] = true;
  r["DeviceIdentifier"] = id;
  r["DeviceNode"] = "/dev/" + id;
  r["FilesystemName"] = "APFS";
  r["MountPoint"] = v.get("mount", "").asString();
  r["VolumeName"] = v["name"].asString();
  r["WholeDisk"] = false;
  return r;
}

// The identifier of what is mounted at `path`; a volume mounted from its
// snapshot (the sealed system at "/") answers with the snapshot.
std::string mountedAt(World& world, const std::string& path) {
  // Containers' volumes are searched before disks and partitions, so a volume wins a mount point
  // it shares with a disk record. The result is "" when nothing is mounted at `path`.
  for (const Json::Value& c : world.root()["containers"])
    for (const Json::Value& v : c["volumes"])
      if (v.get("mount", "").asString() == path)
        return v.isMember("snapshot") ? v["snapshot"].asString() : v["id"].asString();
  for (const Json::Value& d : world.root()["disks"]) {
    if (d.get("mount", "").asString() == path) return d["id"].asString();
    for (const Json::Value& p : d["partitions"])
      if (p.get("mount", "").asString() == path) return p["id"].asString();
  }
  return "";
}

}  // namespace

void copyIf(const Json::Value& source, const char* from, Json::Value& target, const char* to) {
  if (source.isMember(from)) target[to] = source[from];
}

// Compares the parsed triples lexicographically, so "disk2" sorts before "disk10", unlike plain
// string order. A whole disk also sorts before its slices, since -1 is lower than any slice
// number.
bool identifierLess(const std::string& a, const std::string& b) { return numbers(a) < numbers(b); }

bool info(World& world, const std::string& device, Json::Value& record) {
  std::string id = device;
  // A /dev/ path is cut down to its identifier. Any other text starting with '/' is treated as a
  // mount point and resolved first.
  if (id.compare(0, 5, "/dev/") == 0) {
    id = id.substr(5);
  } else if (!id.empty() && id[0] == '/') {
    id = mountedAt(world, id);
    if (id.empty()) return false;
  }
  // Lookups run disk, partition, container, volume, then snapshot, and the first match decides the
  // record. `parent` first receives a partition's disk; it is reused for a volume's container.
  if (const Json::Value* d = world.disk(id)) {
    record = wholeDisk(*d);
    return true;
  }
  Json::Value* parent = nullptr;
  if (const Json::Value* p = world.partition(id, &parent)) {
    record = partition(*p, *parent);
    return true;
  }
  if (const Json::Value* c = world.container(id)) {
    record = container(world, *c);
    return true;
  }
  if (const Json::Value* v = world.volume(id, &parent)) {
    record = volume(world, *v, *parent);
    return true;
  }
  // A snapshot is found only through the volume whose "snapshot" member names it.
  for (const Json::Value& c : world.root()["containers"])
    for (const Json::Value& v : c["volumes"])
      if (v.get("snapshot", "").asString() == id) {
        record = snapshot(v);
        return true;
      }
  return false;
}

}  // namespace diskutil
