// The simulated Mac, one JSON "world" file named by CORVESSA_SIM_WORLD, which
// every tool of the simulated Mac reads (and a few change).
//
// Shape (every member optional unless a tool needs it; sizes in bytes):
//   "host":     {"product_name", "build_version", "serial", "computer_name",
//                "model_name", "arch": "arm64" | "x86_64"}
//   "sysctl":   {"kern.osproductversion": "14.2.1", "kern.version": ...,
//                "hw.model": ..., "hw.memsize": N, "hw.logicalcpu": N}
//   "security": {"third_party_kexts": bool, "sip": bool,
//                "authenticated_root": bool, "filevault_users": [{"name", "uuid"}],
//                "admins": ["name"], "users": ["name"]}
//   "disks":    [{"id": "disk0", "size", "block_size", "bus", "internal",
//                 "media_name", "content" (the partition scheme, or the
//                 content of a disk without partitions), "partitions": [
//                   {"id": "disk0s1", "offset", "size", "content", "disk_uuid",
//                    "file_system", "name", "volume_uuid", "mount"}],
//                 and for a disk without partitions "file_system", "name",
//                 "volume_uuid", "mount"}]
//   "containers": [{"id": "disk1", "uuid", "ceiling", "free", "block_size",
//                   "stores": ["disk0s2"],
//                   "volumes": [{"id": "disk1s5", "uuid", "name", "roles": [...],
//                                "in_use", "quota", "reserve", "mount",
//                                "snapshot": "disk1s5s1" (mounted at "/"),
//                                "sealed": "Yes" | "Broken"}],
//                   "groups": [{"uuid", "members": ["disk1s5", "disk1s1"]}]}]
//   "hang":     [["diskutil", "unmountDisk", "*"], ...]: a tool whose name and
//               first arguments each match the shell pattern at their place in
//               one entry prints nothing and waits, as a stuck tool does, until
//               the world no longer has that entry (or it is killed)
// The simulated Mac's own file, sysctl values included, is shared with the
// macOS system-call stand-in.
#pragma once

#include <json/json.h>

#include <string>

class World {
 public:
  // Reads the world file; false (with a message on standard error) when the
  // variable is unset or the file is not a JSON object.
  bool load();
  // Writes the world back whole (a new file renamed over the old one); false
  // with a message on failure. Tools that change the world hold lock() first.
  bool save();
  // Takes an exclusive lock beside the world file for the rest of the
  // process, so that concurrent tools never lose each other's changes.
  bool lock();

  Json::Value& root() { return root_; }

  // Each find gives the record with that "id", or null when there is none.
  Json::Value* disk(const std::string& id);
  Json::Value* partition(const std::string& id, Json::Value** parentDisk = nullptr);
  Json::Value* container(const std::string& id);
  Json::Value* volume(const std::string& id, Json::Value** parentContainer = nullptr);
  // The container one of whose stores is `storeId`, or null.
  Json::Value* containerOfStore(const std::string& storeId);
  // The whole disk that holds the partition `partitionId`, or null.
  Json::Value* diskOfPartition(const std::string& partitionId);

 private:
  std::string path_;
  Json::Value root_;
  int lockFd_ = -1;
};
