/*
 * Holds the process-wide snapshot and sysctl state and fills it from the JSON world file named in
 * the environment. The snapshot and sysctl calls lock the mutex and call ensureWorld before each
 * use. ensureWorld loads once, then reloads when the named path changes or the file's modification
 * time or size changes. load validates every section into new maps before swapping them in, so a
 * malformed file leaves the earlier maps in place.
 */
#include "registry.h"

#include <json/json.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <memory>

namespace macos_system {

Registry& Registry::instance() {
  static Registry registry;
  return registry;
}

// CORVESSA_SIM_WORLD is used when set and nonempty, otherwise CORVESSA_WORLD. After the first call
// an unset name keeps whatever was loaded, and the same file is reloaded only when its time or
// size differs from what load recorded.
void Registry::ensureWorld() {
  // The simulated Mac's world file, which its command-line tools read too and
  // change (a mounted volume brings its snapshots): read again once changed,
  // or once the environment names another one.
  const char* path = getenv("CORVESSA_SIM_WORLD");
  if (!path || !*path) path = getenv("CORVESSA_WORLD");
  const std::string named = path ? path : "";
  if (!worldRead_) {
    worldRead_ = true;
    if (!named.empty()) load(named);
    return;
  }
  if (named.empty()) return;
  const bool same = named == worldPath_;
  if (same) {
    struct stat now {};
    if (::stat(worldPath_.c_str(), &now) != 0) return;
    if (now.st_mtim.tv_sec == worldStamp_.tv_sec && now.st_mtim.tv_nsec == worldStamp_.tv_nsec &&
        now.st_size == worldSize_)
      return;
  }
  // load clears the cursors. They are restored only when the same file reloads successfully, so a
  // new file name or a failed load starts every listing over.
  std::map<int, ListCursor> kept;
  kept.swap(cursors);
  if (load(named) == 0 && same) cursors.swap(kept);
}

namespace {
// Strings become STRING. Integers become INT64 when the name is hw.memsize or the value lies
// outside int32, otherwise INT32: 8 gives INT32 and 3000000000 gives INT64. Other JSON types are
// rejected.
bool readSysctl(const std::string& name, const Json::Value& value, SysctlValue& out) {
  if (value.isString()) {
    out.kind = SysctlValue::STRING;
    out.text = value.asString();
    return true;
  }
  if (!value.isIntegral()) return false;
  if (value.isInt64()) {
    out.number = value.asInt64();
  } else {
    out.number = static_cast<int64_t>(value.asUInt64());
  }
  bool wide = name == "hw.memsize" || out.number > INT32_MAX || out.number < INT32_MIN;
  out.kind = wide ? SysctlValue::INT64 : SysctlValue::INT32;
  return true;
}
}  // namespace

int Registry::load(const std::string& path) {
  struct stat before {};
  // The stamp is taken before reading and kept even if parsing then fails, so ensureWorld re-reads
  // an unparsable file only after it changes.
  if (::stat(path.c_str(), &before) == 0) {
    worldPath_ = path;
    worldStamp_ = before.st_mtim;
    worldSize_ = before.st_size;
  }
  std::ifstream in(path);
  if (!in) return -1;
  Json::CharReaderBuilder builder;
  Json::Value root;
  std::string errors;
  if (!Json::parseFromStream(builder, in, &root, &errors) || !root.isObject()) return -1;

  // Built aside and swapped in only when every section is valid; a missing section yields an empty
  // map.
  std::map<std::string, VolumeSnapshots> newVolumes;
  std::map<std::string, SysctlValue> newSysctl;
  const Json::Value& snaps = root["snapshots"];
  if (!snaps.isNull()) {
    if (!snaps.isObject()) return -1;
    for (const auto& mount : snaps.getMemberNames()) {
      const Json::Value& entry = snaps[mount];
      if (!entry.isObject()) return -1;
      VolumeSnapshots volume;
      const Json::Value& names = entry["names"];
      if (!names.isNull()) {
        if (!names.isArray()) return -1;
        for (const auto& name : names) {
          if (!name.isString()) return -1;
          volume.names.push_back(name.asString());
        }
      }
      const Json::Value& blessed = entry["blessed"];
      if (!blessed.isNull()) {
        if (!blessed.isString()) return -1;
        volume.blessed = blessed.asString();
      }
      // Keys are canonicalised. Injected failures are not read from the file, so a successful load
      // resets them.
      newVolumes[canonical(mount)] = volume;
    }
  }
  const Json::Value& values = root["sysctl"];
  if (!values.isNull()) {
    if (!values.isObject()) return -1;
    for (const auto& name : values.getMemberNames()) {
      SysctlValue value;
      if (!readSysctl(name, values[name], value)) return -1;
      newSysctl[name] = value;
    }
  }
  volumes.swap(newVolumes);
  sysctl.swap(newSysctl);
  cursors.clear();
  worldRead_ = true;
  return 0;
}

void Registry::clear() {
  volumes.clear();
  sysctl.clear();
  cursors.clear();
  // The next ensureWorld reads the environment again and loads afresh.
  worldRead_ = false;
  worldPath_.clear();
}

std::string Registry::canonical(const std::string& path) {
  std::unique_ptr<char, decltype(&free)> resolved(realpath(path.c_str(), nullptr), &free);
  // Falls back to the path as given when realpath fails, for example for a path that does not
  // exist.
  return resolved ? std::string(resolved.get()) : path;
}

std::string Registry::pathOfDescriptor(int fd) {
  char buffer[PATH_MAX];
  std::string link = "/proc/self/fd/" + std::to_string(fd);
  // readlink does not terminate the buffer, so its returned length bounds the string.
  ssize_t n = readlink(link.c_str(), buffer, sizeof(buffer) - 1);
  if (n <= 0) return std::string();
  return std::string(buffer, static_cast<size_t>(n));
}

// With okCallsLeft 2 and failError EIO, two calls return 0, then every later call returns EIO.
int Registry::takeFailure(const std::string& mountPoint) {
  auto it = volumes.find(mountPoint);
  if (it == volumes.end() || it->second.failError == 0) return 0;
  if (it->second.okCallsLeft > 0) {
    --it->second.okCallsLeft;
    return 0;
  }
  return it->second.failError;
}

}  // namespace macos_system
