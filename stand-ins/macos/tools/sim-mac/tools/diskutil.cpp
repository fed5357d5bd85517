// diskutil: "list", "info", "mount", "unmount", "unmountDisk" and the "apfs" verbs
// the system runs, as property lists over the world's disks and containers
// (sim-kextd's virtual disks among them).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tool.h"
#include "tools/diskutil-apfs.h"
#include "tools/diskutil-records.h"
#include "tools/kext-disks.h"
#include "tools/volume-folders.h"

namespace {

const char* const kTool = "diskutil";

// The short form "list" uses for a partition: it has no device node, offset or file system, and
// MountPoint appears only when the record has a mount.
Json::Value partitionEntry(const Json::Value& p) {
  Json::Value e(Json::objectValue);
  e["DeviceIdentifier"] = p["id"].asString();
  e["Content"] = p["content"].asString();
  e["Size"] = p["size"].asUInt64();
  diskutil::copyIf(p, "disk_uuid", e, "DiskUUID");
  diskutil::copyIf(p, "name", e, "VolumeName");
  diskutil::copyIf(p, "volume_uuid", e, "VolumeUUID");
  diskutil::copyIf(p, "mount", e, "MountPoint");
  return e;
}

// A disk with a non-empty partitions array lists its partitions. Otherwise the disk itself carries
// the volume's name, uuid and mount.
Json::Value diskEntry(const Json::Value& d) {
  Json::Value e(Json::objectValue);
  e["DeviceIdentifier"] = d["id"].asString();
  e["Content"] = d["content"].asString();
  e["Size"] = d["size"].asUInt64();
  e["OSInternal"] = false;
  if (d["partitions"].isArray() && !d["partitions"].empty()) {
    Json::Value partitions(Json::arrayValue);
    for (const Json::Value& p : d["partitions"]) partitions.append(partitionEntry(p));
    e["Partitions"] = partitions;
  } else {
    diskutil::copyIf(d, "name", e, "VolumeName");
    diskutil::copyIf(d, "volume_uuid", e, "VolumeUUID");
    diskutil::copyIf(d, "mount", e, "MountPoint");
  }
  return e;
}

// A container is listed with empty Content and its ceiling as size. Each volume reports the
// container's ceiling as its size too, and the volume's uuid fills both DiskUUID and VolumeUUID.
Json::Value containerEntry(const Json::Value& c) {
  Json::Value e(Json::objectValue);
  e["DeviceIdentifier"] = c["id"].asString();
  e["Content"] = "";
  e["Size"] = c["ceiling"].asUInt64();
  e["OSInternal"] = false;
  Json::Value stores(Json::arrayValue);
  for (const Json::Value& store : c["stores"]) {
    Json::Value s;
    s["DeviceIdentifier"] = store.asString();
    stores.append(s);
  }
  e["APFSPhysicalStores"] = stores;
  Json::Value volumes(Json::arrayValue);
  for (const Json::Value& v : c["volumes"]) {
    Json::Value entry(Json::objectValue);
    entry["DeviceIdentifier"] = v["id"].asString();
    entry["DiskUUID"] = v["uuid"].asString();
    entry["VolumeUUID"] = v["uuid"].asString();
    entry["VolumeName"] = v["name"].asString();
    entry["Size"] = c["ceiling"].asUInt64();
    entry["OSInternal"] = false;
    diskutil::copyIf(v, "mount", entry, "MountPoint");
    volumes.append(entry);
  }
  e["APFSVolumes"] = volumes;
  return e;
}

// "diskutil list -plist [physical | <disk> | <mount point>]".
int list(World& world, const Args& args) {
  // "-plist" must come first; an optional second argument filters the listing.
  if (args.empty() || args[0] != "-plist") return refuse(kTool, "only \"list -plist\" is simulated");
  if (args.size() > 2) return refuse(kTool, "too many arguments to list");
  std::string filter = args.size() == 2 ? args[1] : "";
  if (filter.compare(0, 5, "/dev/") == 0) filter = filter.substr(5);
  if (!filter.empty() && filter[0] == '/') {
    // A mount point lists the whole disk that holds it ("/": the system's
    // container), as diskutil does.
    Json::Value record;
    if (!diskutil::info(world, filter, record)) return refuse(kTool, "Could not find disk: " + filter);
    const std::string id = record["DeviceIdentifier"].asString();
    // Searching from index 4 skips the 's' of "disk", so "disk3s1s1" becomes "disk3". An
    // identifier without a slice stays whole.
    const size_t slice = id.find('s', 4);
    filter = id.substr(0, slice);
  }
  // `all` also gathers every partition, volume and snapshot identifier for AllDisks.
  std::vector<std::pair<std::string, Json::Value>> wholes;  // identifier → entry
  std::vector<std::string> all;
  for (const Json::Value& d : world.root()["disks"]) {
    wholes.emplace_back(d["id"].asString(), diskEntry(d));
    all.push_back(d["id"].asString());
    for (const Json::Value& p : d["partitions"]) all.push_back(p["id"].asString());
  }
  // "physical" keeps only the world's disks, leaving containers and their volumes out of both
  // lists.
  if (filter != "physical") {
    for (const Json::Value& c : world.root()["containers"]) {
      wholes.emplace_back(c["id"].asString(), containerEntry(c));
      all.push_back(c["id"].asString());
      for (const Json::Value& v : c["volumes"]) {
        all.push_back(v["id"].asString());
        if (v.isMember("snapshot")) all.push_back(v["snapshot"].asString());
      }
    }
  }
  std::sort(wholes.begin(), wholes.end(),
            [](const auto& a, const auto& b) { return diskutil::identifierLess(a.first, b.first); });
  std::sort(all.begin(), all.end(), diskutil::identifierLess);
  // A named filter keeps its one whole entry, plus the identifiers equal to it or starting with it
  // followed by "s": "disk1" keeps "disk1s2" but not "disk10". A slice name such as "disk1s2"
  // matches no whole entry and is refused.
  if (!filter.empty() && filter != "physical") {
    auto it = std::find_if(wholes.begin(), wholes.end(), [&](const auto& w) { return w.first == filter; });
    if (it == wholes.end()) return refuse(kTool, "Could not find disk: " + filter);
    auto one = *it;
    wholes = {one};
    std::vector<std::string> kept;
    for (const std::string& id : all)
      if (id == filter || id.compare(0, filter.size() + 1, filter + "s") == 0) kept.push_back(id);
    all = kept;
  }
  Json::Value out(Json::objectValue);
  Json::Value entries(Json::arrayValue), wholeIds(Json::arrayValue), allIds(Json::arrayValue);
  for (const auto& w : wholes) {
    entries.append(w.second);
    wholeIds.append(w.first);
  }
  for (const std::string& id : all) allIds.append(id);
  out["AllDisks"] = allIds;
  out["AllDisksAndPartitions"] = entries;
  out["WholeDisks"] = wholeIds;
  return printPlist(out);
}

// "diskutil info -plist <device | mount point>".
int info(World& world, const Args& args) {
  // Accepts exactly "-plist" and one device. Resolving /dev paths and mount points is left to
  // diskutil::info.
  if (args.size() != 2 || args[0] != "-plist") return refuse(kTool, "only \"info -plist <device>\" is simulated");
  Json::Value record;
  if (!diskutil::info(world, args[1], record)) return refuse(kTool, "Could not find disk: " + args[1]);
  return printPlist(record);
}

// "diskutil mount [readonly] <volume>".
int mount(World& world, const Args& args) {
  // A leading "readonly" makes two arguments required; otherwise exactly one is.
  const bool readOnly = !args.empty() && args[0] == "readonly";
  if (args.size() != (readOnly ? 2u : 1u)) return refuse(kTool, "usage: diskutil mount [readonly] <volume>");
  const std::string id = args.back();
  if (!world.lock()) return 70;
  Json::Value* v = world.volume(id);
  // A partition with a file system (the HFS+ slice of a virtual disk) mounts too.
  Json::Value* p = v ? nullptr : world.partition(id);
  // A partition without a file system is dropped here, so it gets the same error as an unknown
  // identifier.
  if (p && !p->isMember("file_system")) p = nullptr;
  if (!v && !p) return refuse(kTool, "Unable to find disk for " + id);
  // From here on, `v` is whichever record was found, the volume or the partition.
  if (p) v = p;
  std::string error;
  if (!volumes::mount(world, *v, error)) return refuse(kTool, error);
  // read_only is set only after volumes::mount has succeeded, so a failed mount leaves the flag
  // unset.
  if (readOnly) (*v)["read_only"] = true;
  // Runs after the mount so that publishSnapshots finds the mount point it keys the snapshot names
  // on.
  kextdisks::publishSnapshots(world, *v, true);
  // The raw image a labelled partition holds is a file there, as on the Mac.
  if (p && p->isMember("image") && std::filesystem::is_directory((*v)["mount"].asString()))
    std::ofstream((*v)["mount"].asString() + "/quor_img").flush();
  // The world is saved only once every step has passed; each earlier refusal returns before
  // saving.
  if (!world.save()) return 70;
  std::cout << "Volume " << (*v)["name"].asString() << " on " << id << " mounted\n";
  return 0;
}

// "diskutil unmountDisk [force] <disk>" and "diskutil unmount [force] <volume>".
int unmount(World& world, const Args& args, bool wholeDisk) {
  // A leading "force" only changes how many arguments are expected.
  const bool force = !args.empty() && args[0] == "force";
  if (args.size() != (force ? 2u : 1u)) return refuse(kTool, "usage: diskutil unmount[Disk] [force] <device>");
  const std::string id = args.back().compare(0, 5, "/dev/") == 0 ? args.back().substr(5) : args.back();
  if (!world.lock()) return 70;
  // unmountDisk skips the volume lookup and goes straight to unmountAll, which takes a disk, a
  // partition or a container, along with the containers stored on it.
  if (Json::Value* v = wholeDisk ? nullptr : world.volume(id)) {
    // Snapshots are dropped before the unmount, while the record still holds its mount point.
    kextdisks::publishSnapshots(world, *v, false);
    volumes::unmount(world, *v);
  } else if (!kextdisks::unmountAll(world, id)) {
    return refuse(kTool, "Unable to find disk for " + id);
  }
  if (!world.save()) return 70;
  if (wholeDisk)
    std::cout << "Unmount of all volumes on " << id << " was successful\n";
  else
    std::cout << "Volume on " << id << " unmounted\n";
  return 0;
}

}  // namespace

// The world is loaded and brought in line with the virtual disks before any verb runs. This way
// list, info and mount see disks added or removed since the last call.
int diskutilMain(const Args& args) {
  if (args.empty()) return refuse(kTool, "no verb given");
  World world;
  if (!world.load()) return 70;
  if (!kextdisks::sync(world)) return 70;
  // `rest` drops the verb, so each handler reads its own arguments from index 0.
  const Args rest(args.begin() + 1, args.end());
  if (args[0] == "list") return list(world, rest);
  if (args[0] == "info") return info(world, rest);
  if (args[0] == "apfs") return diskutil::apfsMain(world, rest);
  if (args[0] == "mount") return mount(world, rest);
  if (args[0] == "unmount") return unmount(world, rest, false);
  if (args[0] == "unmountDisk") return unmount(world, rest, true);
  return refuse(kTool, "the verb \"" + args[0] + "\" is not simulated");
}
