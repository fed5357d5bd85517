/*
 * Keeps the world's disk records in step with the virtual devices a sim-kextd client reports, and
 * builds records for raw images attached from them. sync compares the devices with each disk's
 * "kext_device". It removes the disks of vanished or dummy devices through removeDisk, and adds a
 * disk for each new device from the label readLabel finds. An APFS label also adds a container
 * through addContainer. attach and detach add and remove the disk of an image inside a mounted
 * partition; the "attached_from" link makes removing the partition's disk remove the image's disk
 * too.
 */
#include "tools/kext-disks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "sim-kext/sim-kext-client.h"
#include "tools/volume-folders.h"

namespace kextdisks {

namespace {

constexpr const char* kLabelMagic = "CORVESSA-SIM-LABEL\n";
// The first read covers one block. readLabel doubles the size up to 4 MiB, so it makes at most
// eleven reads.
constexpr uint64_t kLabelBytes = 4096;
// A label of some 200,000 used ranges.
constexpr uint64_t kMaxLabelBytes = 4 << 20;

int numberOf(const std::string& id) {
  int n = -1;
  std::sscanf(id.c_str(), "disk%d", &n);
  return n;
}

// The next free whole-disk number over disks and containers.
std::string nextDiskId(World& world) {
  // Freed numbers below the highest are not reused: with disk0, disk2 and container disk3 the next
  // id is disk4. An empty world starts at disk0.
  int highest = -1;
  for (const Json::Value& d : world.root()["disks"]) highest = std::max(highest, numberOf(d["id"].asString()));
  for (const Json::Value& c : world.root()["containers"]) highest = std::max(highest, numberOf(c["id"].asString()));
  return "disk" + std::to_string(highest + 1);
}

// A uuid-shaped text made from a disk number, stable for one world.
std::string uuidOf(const std::string& id) {
  char text[40];
  // The disk number fills the last twelve digits, zero-padded, so disk4 ends in 000000000004.
  std::snprintf(text, sizeof text, "C0DE0000-0000-4000-8000-%012d", numberOf(id));
  return text;
}

// Adds the APFS container `label` stored on `store`.
void addContainer(World& world, const std::string& store, const Json::Value& label, uint64_t size) {
  Json::Value c(Json::objectValue);
  const std::string id = nextDiskId(world);
  c["id"] = id;
  c["uuid"] = uuidOf(id);
  c["ceiling"] = Json::UInt64(size);
  c["free"] = 0;
  c["block_size"] = 4096;
  c["stores"].append(store);
  c["volumes"] = Json::Value(Json::arrayValue);
  const Json::Value& volumes = label["volumes"];
  // Label volume i becomes slice i+1, so the first volume of container disk5 is disk5s1. Roles and
  // snapshot names default to empty arrays.
  for (Json::ArrayIndex i = 0; i < volumes.size(); ++i) {
    Json::Value v(Json::objectValue);
    v["id"] = id + "s" + std::to_string(i + 1);
    v["uuid"] = volumes[i]["uuid"];
    v["name"] = volumes[i]["name"];
    v["roles"] = volumes[i].get("roles", Json::Value(Json::arrayValue));
    v["in_use"] = 0;
    v["snapshot_names"] = volumes[i].get("snapshots", Json::Value(Json::arrayValue));
    c["volumes"].append(v);
  }
  c["groups"] = Json::Value(Json::arrayValue);
  // Each label group lists volume indices. Indices out of range are skipped, and the group takes
  // the uuid of its first valid member. A group left with no members is dropped.
  for (const Json::Value& group : label["groups"]) {
    Json::Value g(Json::objectValue);
    for (const Json::Value& index : group) {
      const Json::ArrayIndex i = index.asUInt();
      if (i >= volumes.size()) continue;
      if (!g.isMember("uuid")) g["uuid"] = volumes[i]["uuid"];
      g["members"].append(id + "s" + std::to_string(i + 1));
    }
    if (g.isMember("members")) c["groups"].append(g);
  }
  world.root()["containers"].append(c);
}

// The label of a disk's first block, or null. A label longer than a block
// (one of many used ranges) goes on over the next blocks, up to its NUL: the
// blocks are read again, twice as many each time, until it ends in them.
Json::Value readLabel(simkext::SimKextClient& client, int32_t device) {
  const size_t magic = std::strlen(kLabelMagic);
  for (uint64_t length = kLabelBytes; length <= kMaxLabelBytes; length *= 2) {
    // One extra NUL byte past the read length keeps strlen inside the buffer, even when the label
    // fills every byte that was read.
    std::vector<char> blocks(length + 1, '\0');
    if (client.read(device, 0, length, blocks.data()) != 0) return Json::Value();
    if (std::strncmp(blocks.data(), kLabelMagic, magic) != 0) return Json::Value();
    const char* text = blocks.data() + magic;
    const size_t size = std::strlen(text);
    Json::Value label;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // At 4096 bytes, the text after the 19-byte magic can be 4077 bytes long. If it fills all of
    // that and does not parse, the loop reads again with 8192 bytes.
    if (reader->parse(text, text + size, &label, nullptr) && label.isObject()) return label;
    // A label that ends inside what was read is malformed; one that fills
    // it may go on.
    if (magic + size < length) return Json::Value();
  }
  return Json::Value();
}

// Adds the world's records of a new virtual disk.
void addDisk(World& world, const simkext::SimDevice& device, const Json::Value& label) {
  Json::Value d(Json::objectValue);
  const std::string id = nextDiskId(world);
  d["id"] = id;
  d["size"] = Json::UInt64(device.size);
  d["block_size"] = 512;
  d["bus"] = "Virtual Interface";
  d["internal"] = false;
  d["media_name"] = device.mediaName();
  d["kext_device"] = std::to_string(device.id);
  d["content"] = label.get("content", "").asString();
  d["partitions"] = Json::Value(Json::arrayValue);
  // An APFS label makes the whole disk a container's store, sized by the label, with no
  // partitions. The disk is appended before addContainer so that the container takes the next
  // number.
  if (d["content"] == "Apple_APFS") {
    // asr copies the container's extent, which the label states, or only
    // its used ranges when the label names them.
    d["size"] = label["size"];
    if (label["used"].isArray()) d["used"] = label["used"];
    world.root()["disks"].append(d);
    addContainer(world, id, label["container"], label["size"].asUInt64());
    return;
  }
  int slice = 0;
  // Any other label copies each of its partitions as is, with ids s1, s2 and so on. A disk without
  // a label gets content "" and no partitions.
  for (const Json::Value& p : label["partitions"]) {
    Json::Value record = p;
    record["id"] = id + "s" + std::to_string(++slice);
    d["partitions"].append(record);
  }
  world.root()["disks"].append(d);
}

// "disk1" matches itself and "disk1s2", but the "s" keeps it from matching "disk12".
bool isStoreOn(const std::string& store, const std::string& disk) {
  return store == disk || store.compare(0, disk.size() + 1, disk + "s") == 0;
}

// Removes `disk`, the containers stored on it and the images attached from it.
void removeDisk(World& world, const std::string& disk) {
  unmountAll(world, disk);
  Json::Value& containers = world.root()["containers"];
  // Both arrays are walked from the end, so removeIndex never shifts an index that is still to be
  // visited.
  for (Json::ArrayIndex i = containers.size(); i-- > 0;) {
    bool onDisk = false;
    for (const Json::Value& store : containers[i]["stores"]) onDisk = onDisk || isStoreOn(store.asString(), disk);
    if (onDisk) containers.removeIndex(i, nullptr);
  }
  // Disks attached from this one are only collected here; they are removed afterwards, each
  // recursively along with its own containers.
  std::vector<std::string> attached;
  Json::Value& disks = world.root()["disks"];
  for (Json::ArrayIndex i = disks.size(); i-- > 0;) {
    if (disks[i].get("attached_from", "").asString() == disk) attached.push_back(disks[i]["id"].asString());
    if (disks[i]["id"].asString() == disk) disks.removeIndex(i, nullptr);
  }
  for (const std::string& id : attached) removeDisk(world, id);
}

void unmountRecord(World& world, Json::Value& record) {
  if (record.get("mount", "").asString().empty()) return;
  // Snapshot names are dropped first, while the record still has the mount point that
  // publishSnapshots keys on.
  publishSnapshots(world, record, false);
  volumes::unmount(world, record);
}

}  // namespace

bool sync(World& world) {
  const char* socket = std::getenv("CORVESSA_SIM_KEXTD");
  // Without the socket variable, or when the device list cannot be read, the world is left as it
  // is and the call succeeds.
  if (!socket || !*socket) return true;
  simkext::SimKextClient client(socket);
  std::vector<simkext::SimDevice> devices;
  if (!client.devices(devices)) return true;
  std::set<std::string> live;
  // Dummy devices never count as live, so a disk built on one is removed like a vanished one.
  for (const simkext::SimDevice& device : devices)
    if (!device.dummy) live.insert(std::to_string(device.id));

  auto stale = [&](const Json::Value& d) {
    return d.isMember("kext_device") && live.count(d["kext_device"].asString()) == 0;
  };
  // Attached images share their parent's kext_device, so they are ignored when deciding whether a
  // device already has its disk.
  auto known = [&](const std::string& device) {
    for (const Json::Value& d : world.root()["disks"])
      if (d["kext_device"].asString() == device && !d.isMember("attached_image")) return true;
    return false;
  };
  // The first pass runs without the lock and returns when nothing differs, so the lock is taken
  // only for a real change.
  bool change = false;
  for (const Json::Value& d : world.root()["disks"]) change = change || stale(d);
  for (const std::string& device : live) change = change || !known(device);
  if (!change) return true;

  if (!world.lock()) return false;
  std::vector<std::string> gone;
  // Disks of attached images are left to removeDisk's recursion from their parent. The ids are
  // gathered before any removal changes the array.
  for (const Json::Value& d : world.root()["disks"])
    if (stale(d) && !d.isMember("attached_from")) gone.push_back(d["id"].asString());
  for (const std::string& id : gone) removeDisk(world, id);
  for (const simkext::SimDevice& device : devices) {
    const std::string name = std::to_string(device.id);
    if (live.count(name) == 0 || known(name)) continue;
    addDisk(world, device, readLabel(client, device.id));
  }
  return world.save();
}

bool attach(World& world, const std::string& path, std::string& disk, std::string& error) {
  const std::filesystem::path image(path);
  Json::Value* parent = nullptr;
  Json::Value* partition = nullptr;
  // The image path must be "quor_img" directly inside the mount of a partition that describes an
  // image. When several partitions match, the last one wins.
  for (Json::Value& d : world.root()["disks"]) {
    for (Json::Value& p : d["partitions"]) {
      if (p.isMember("image") && !p.get("mount", "").asString().empty() &&
          p["mount"].asString() == image.parent_path().string() && image.filename() == "quor_img") {
        parent = &d;
        partition = &p;
      }
    }
  }
  if (!partition) {
    error = "hdiutil: attach failed - No such file or directory";
    return false;
  }
  const Json::Value spec = (*partition)["image"];
  Json::Value d(Json::objectValue);
  disk = nextDiskId(world);
  d["id"] = disk;
  d["size"] = spec["size"];
  d["block_size"] = 512;
  d["bus"] = "Virtual Interface";
  d["internal"] = false;
  d["media_name"] = "Disk Image";
  d["content"] = "Apple_APFS";
  d["kext_device"] = (*parent)["kext_device"];
  // The image's start on the device is the partition's offset plus the image's offset inside it:
  // 1048576 + 4096 = 1052672.
  d["offset"] = Json::UInt64((*partition)["offset"].asUInt64() + spec["offset"].asUInt64());
  d["attached_image"] = path;
  d["attached_from"] = (*parent)["id"];
  d["partitions"] = Json::Value(Json::arrayValue);
  // The disk is appended before addContainer so that the container takes the next number.
  world.root()["disks"].append(d);
  addContainer(world, disk, spec["container"], spec["size"].asUInt64());
  return true;
}

bool detach(World& world, const std::string& disk, std::string& error) {
  const Json::Value* d = world.disk(disk);
  if (!d || !d->isMember("attached_image")) {
    error = "hdiutil: detach failed - No such file or directory";
    return false;
  }
  removeDisk(world, disk);
  return true;
}

bool unmountAll(World& world, const std::string& id) {
  bool found = false;
  // `found` reflects only a direct match on a container, a disk (with its partitions) or a
  // partition, not on the containers stored on `id`.
  if (Json::Value* c = world.container(id)) {
    found = true;
    for (Json::Value& v : (*c)["volumes"]) unmountRecord(world, v);
  }
  if (Json::Value* d = world.disk(id)) {
    found = true;
    unmountRecord(world, *d);
    if (d->isMember("partitions"))
      for (Json::Value& p : (*d)["partitions"]) unmountRecord(world, p);
  } else if (Json::Value* p = world.partition(id)) {
    found = true;
    unmountRecord(world, *p);
  }
  for (Json::Value& c : world.root()["containers"]) {
    bool onId = false;
    for (const Json::Value& store : c["stores"]) onId = onId || isStoreOn(store.asString(), id);
    if (!onId) continue;
    for (Json::Value& v : c["volumes"]) unmountRecord(world, v);
  }
  return found;
}

void publishSnapshots(World& world, const Json::Value& volume, bool mounted) {
  const std::string mountPoint = volume.get("mount", "").asString();
  if (mountPoint.empty() || !volume.isMember("snapshot_names")) return;
  Json::Value& snapshots = world.root()["snapshots"];
  if (!mounted) {
    // Unmounting removes the entry keyed by the old mount point; mounting overwrites it with the
    // volume's names.
    if (snapshots.isObject()) snapshots.removeMember(mountPoint);
    return;
  }
  snapshots[mountPoint]["names"] = volume["snapshot_names"];
}

}  // namespace kextdisks
