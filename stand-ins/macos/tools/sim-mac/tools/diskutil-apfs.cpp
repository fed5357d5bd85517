/*
 * Implements diskutil's apfs verbs over the world's "containers" records. The two plist listings
 * share one helper that is handed a per-container entry builder, while addVolume and deleteVolume
 * lock the world, edit a container's volumes and save it. apfsMain dispatches on the verb and
 * passes the remaining arguments on, with the world already loaded by its caller. The editing
 * verbs print their success text only after the save succeeds. New volumes are mounted, and
 * deleted ones unmounted, through the volumes helpers.
 */
#include "tools/diskutil-apfs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>

#include "tools/diskutil-records.h"
#include "tools/volume-folders.h"

namespace diskutil {

namespace {

const char* const kTool = "diskutil";

// Missing capacities read as 0, and a roles value that is not an array becomes an empty array.
Json::Value volumeEntry(const Json::Value& v) {
  Json::Value e(Json::objectValue);
  e["APFSVolumeUUID"] = v["uuid"].asString();
  e["DeviceIdentifier"] = v["id"].asString();
  e["Name"] = v["name"].asString();
  e["CapacityInUse"] = v.get("in_use", 0).asUInt64();
  e["CapacityQuota"] = v.get("quota", 0).asUInt64();
  e["CapacityReserve"] = v.get("reserve", 0).asUInt64();
  e["Roles"] = v["roles"].isArray() ? v["roles"] : Json::Value(Json::arrayValue);
  return e;
}

Json::Value containerEntry(World& world, const Json::Value& c) {
  Json::Value e(Json::objectValue);
  e["APFSContainerUUID"] = c["uuid"].asString();
  e["ContainerReference"] = c["id"].asString();
  e["CapacityCeiling"] = c["ceiling"].asUInt64();
  e["CapacityFree"] = c["free"].asUInt64();
  Json::Value stores(Json::arrayValue);
  for (const Json::Value& store : c["stores"]) {
    Json::Value s(Json::objectValue);
    s["DeviceIdentifier"] = store.asString();
    // A store without a partition record still lists its identifier, just without DiskUUID or
    // Size.
    if (const Json::Value* p = world.partition(store.asString())) {
      s["DiskUUID"] = (*p)["disk_uuid"].asString();
      s["Size"] = (*p)["size"].asUInt64();
    }
    stores.append(s);
  }
  e["PhysicalStores"] = stores;
  // The first store is reported as the designated one; an empty stores list leaves the key out.
  if (!c["stores"].empty()) e["DesignatedPhysicalStore"] = c["stores"][0].asString();
  Json::Value volumes(Json::arrayValue);
  for (const Json::Value& v : c["volumes"]) volumes.append(volumeEntry(v));
  e["Volumes"] = volumes;
  return e;
}

Json::Value groupsEntry(World& world, const Json::Value& c) {
  Json::Value e(Json::objectValue);
  e["APFSContainerUUID"] = c["uuid"].asString();
  e["ContainerReference"] = c["id"].asString();
  Json::Value groups(Json::arrayValue);
  for (const Json::Value& group : c["groups"]) {
    Json::Value g(Json::objectValue);
    g["APFSVolumeGroupUUID"] = group["uuid"].asString();
    Json::Value members(Json::arrayValue);
    for (const Json::Value& member : group["members"]) {
      const Json::Value* v = world.volume(member.asString());
      // Members whose volume record no longer exists are skipped rather than listed blank.
      if (!v) continue;
      Json::Value m(Json::objectValue);
      m["APFSVolumeUUID"] = (*v)["uuid"].asString();
      m["DeviceIdentifier"] = (*v)["id"].asString();
      // Only the first role is reported; a volume with no roles gets an empty string.
      m["Role"] = (*v)["roles"].empty() ? "" : (*v)["roles"][0].asString();
      members.append(m);
    }
    g["Volumes"] = members;
    groups.append(g);
  }
  e["VolumeGroups"] = groups;
  return e;
}

// Both listings: every container, or the one named.
int listing(World& world, const Args& args, Json::Value (*entry)(World&, const Json::Value&)) {
  // Accepts "-plist" alone or "-plist <container id>"; for example "list -plist disk3" keeps only
  // the container whose id is disk3, and refuses if none matches.
  if (args.empty() || args[0] != "-plist" || args.size() > 2)
    return refuse(kTool, "only the -plist form of the APFS listings is simulated");
  Json::Value containers(Json::arrayValue);
  for (const Json::Value& c : world.root()["containers"]) {
    if (args.size() == 2 && c["id"].asString() != args[1]) continue;
    containers.append(entry(world, c));
  }
  if (args.size() == 2 && containers.empty()) return refuse(kTool, "Could not find disk: " + args[1]);
  Json::Value out(Json::objectValue);
  out["Containers"] = containers;
  return printPlist(out);
}

std::string newUuid() {
  std::random_device random;
  const char* const hex = "0123456789ABCDEF";
  std::string uuid;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) uuid += '-';
    // Each of the 32 hex digits comes from a fresh random_device draw; dashes go in before digits
    // 8, 12, 16 and 20, giving the 8-4-4-4-12 layout.
    uuid += hex[random() % 16];
  }
  return uuid;
}

// "apfs addVolume <container> APFS <name>": a new, empty volume on the next
// free slice, mounted the way macOS mounts a new volume.
int addVolume(World& world, const Args& args) {
  if (args.size() != 3 || args[1] != "APFS")
    return refuse(kTool, "usage: diskutil apfs addVolume <container> APFS <name>");
  // A failed lock exits 70 before the container is looked up or anything is changed.
  if (!world.lock()) return 70;
  Json::Value* c = world.container(args[0]);
  if (!c) return refuse(kTool, "Could not find disk: " + args[0]);
  // A name listed in the world's "refuse_add" fails with diskutil's error text, checked only after
  // the container is found.
  for (const Json::Value& refused : world.root()["refuse_add"])
    if (refused.asString() == args[2]) return refuse(kTool, "Error: -69625: Unable to add a new APFS Volume");
  // The new slice is one above the highest among ids with this prefix: with disk3s1 and disk3s4
  // the prefix disk3s yields 4, so the new id is disk3s5, and gaps are not reused.
  const std::string prefix = args[0] + "s";
  int slice = 0;
  for (const Json::Value& v : (*c)["volumes"]) {
    const std::string id = v["id"].asString();
    if (id.compare(0, prefix.size(), prefix) == 0) slice = std::max(slice, std::atoi(id.c_str() + prefix.size()));
  }
  Json::Value volume(Json::objectValue);
  volume["id"] = prefix + std::to_string(slice + 1);
  volume["uuid"] = newUuid();
  volume["name"] = args[2];
  volume["roles"] = Json::Value(Json::arrayValue);
  volume["in_use"] = 20480;
  // A new volume is backed by a file beside its folder, which asr writes.
  const std::string root = world.root().get("volumes_root", "").asString();
  if (!root.empty()) volume["file"] = root + "/" + volume["id"].asString() + ".img";
  std::string mountError;
  // The mount is tried before the volume is appended and saved; a failed mount still keeps the
  // volume and exits 0, with the reason on standard error.
  const bool mounted = volumes::mount(world, volume, mountError);
  (*c)["volumes"].append(volume);
  if (!world.save()) return 70;
  const std::string id = volume["id"].asString();
  std::cout << "Started APFS operation on " << args[0] << "\nCreating APFS Volume\nCreated new APFS Volume " << id
            << "\n";
  if (mounted)
    std::cout << "Mounting APFS Volume\n";
  else
    std::cerr << "diskutil: " << mountError << "\n";
  std::cout << "Disk from APFS operation: " << id << "\nFinished APFS operation on " << args[0] << "\n";
  return 0;
}

int deleteVolume(World& world, const Args& args) {
  if (args.size() != 1) return refuse(kTool, "usage: diskutil apfs deleteVolume <volume>");
  if (!world.lock()) return 70;
  for (Json::Value& c : world.root()["containers"]) {
    Json::Value& volumes = c["volumes"];
    for (Json::ArrayIndex i = 0; i < volumes.size(); ++i) {
      const std::string id = volumes[i]["id"].asString();
      // A volume matches by id or by uuid; the first match in any container is the one deleted.
      if (id != args[0] && volumes[i]["uuid"].asString() != args[0]) continue;
      // Unmounts first, then removes any backing file, then the record, and finally drops the id
      // from every member list of that container's groups.
      volumes::unmount(world, volumes[i]);
      if (volumes[i].isMember("file")) std::remove(volumes[i]["file"].asCString());
      Json::Value removed;
      volumes.removeIndex(i, &removed);
      for (Json::Value& group : c["groups"]) {
        Json::Value kept(Json::arrayValue);
        for (const Json::Value& member : group["members"])
          if (member.asString() != id) kept.append(member);
        group["members"] = kept;
      }
      if (!world.save()) return 70;
      std::cout << "Started APFS operation\nDeleting APFS Volume " << id << "\nFinished APFS operation\n";
      return 0;
    }
  }
  return refuse(kTool, "Could not find disk: " + args[0]);
}

}  // namespace

int apfsMain(World& world, const Args& args) {
  if (args.empty()) return refuse(kTool, "no APFS verb given");
  const Args rest(args.begin() + 1, args.end());
  if (args[0] == "list") {
    // The world's "refuse_list" flag makes only "list" fail; listvolumegroups still answers.
    if (world.root().get("refuse_list", false).asBool()) return refuse(kTool, "Error: -69808: Unable to list APFS");
    return listing(world, rest, containerEntry);
  }
  if (args[0] == "listvolumegroups") return listing(world, rest, groupsEntry);
  if (args[0] == "addVolume") return addVolume(world, rest);
  if (args[0] == "deleteVolume") return deleteVolume(world, rest);
  return refuse(kTool, "the APFS verb \"" + args[0] + "\" is not simulated");
}

}  // namespace diskutil
