/*
 * Keeps chflags requests in a process-wide map from path to flags, guarded by one mutex. The files
 * themselves are not touched. Tests read the map with fileFlags and empty it with resetFileFlags.
 */
#include <sys/stat.h>

#include <map>
#include <mutex>
#include <string>

#include "macos-system/file-flag-hooks.h"

namespace {

struct FlagTable {
  std::mutex mutex;
  std::map<std::string, uint32_t> flags;
};

FlagTable& table() {
  // A function-local static is built once, on first use, and C++11 makes that build thread-safe.
  static FlagTable instance;
  return instance;
}

}  // namespace

extern "C" int chflags(const char* path, uint32_t flags) {
  struct stat st;
  // lstat only checks that the path exists. The key is the path text as given, so "a" and "./a"
  // are stored as separate entries.
  if (path == nullptr || lstat(path, &st) != 0) return -1;
  FlagTable& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.flags[path] = flags;
  return 0;
}

namespace macos_system {
namespace testing {

uint32_t fileFlags(const std::string& path) {
  FlagTable& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.flags.find(path);
  return it == t.flags.end() ? 0 : it->second;
}

void resetFileFlags() {
  FlagTable& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.flags.clear();
}

}  // namespace testing
}  // namespace macos_system
