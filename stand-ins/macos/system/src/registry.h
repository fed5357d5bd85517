// The in-memory state behind the snapshot and sysctl stand-ins.
#pragma once

#include <sys/types.h>
#include <time.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace macos_system {

struct VolumeSnapshots {
  std::vector<std::string> names;
  std::string blessed;
  int failError = 0;    // errno of injected failures, 0 for none
  int okCallsLeft = 0;  // calls that still succeed before failError applies
};

struct SysctlValue {
  enum Kind { INT32, INT64, STRING, REMOVED } kind = INT32;
  int64_t number = 0;
  std::string text;
};

// Where a listing on a descriptor stands, so that later calls go on from there.
struct ListCursor {
  uint64_t device = 0;
  uint64_t inode = 0;
  size_t next = 0;
};

// One process-wide registry; every member is used under `mutex`.
class Registry {
 public:
  static Registry& instance();

  // Reads the world file before the first use, and again whenever it has
  // changed since. REQUIRES: mutex held.
  void ensureWorld();
  // Replaces everything with the world file's content. Returns 0 or -1.
  // REQUIRES: mutex held.
  int load(const std::string& path);
  // Forgets everything. REQUIRES: mutex held.
  void clear();

  // Canonical form of a mount point path.
  static std::string canonical(const std::string& path);
  // Canonical path of an open directory descriptor; empty when unknown.
  static std::string pathOfDescriptor(int fd);

  // Consumes one call against the mount point; returns the errno it must fail
  // with, or 0. REQUIRES: mutex held.
  int takeFailure(const std::string& mountPoint);

  std::mutex mutex;
  std::map<std::string, VolumeSnapshots> volumes;
  std::map<std::string, SysctlValue> sysctl;
  std::map<int, ListCursor> cursors;

 private:
  bool worldRead_ = false;
  // The world file last read and its modification time and size then.
  std::string worldPath_;
  struct timespec worldStamp_ {};
  off_t worldSize_ = 0;
};

}  // namespace macos_system
