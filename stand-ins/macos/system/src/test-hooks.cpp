/*
 * Test controls over the shared registry. Each setter takes the registry lock, lets ensureWorld
 * load a due world file first, and then edits the maps. The edit therefore lies over the file's
 * content until a changed file is reloaded. reset forgets everything, and loadWorld reads a named
 * file directly.
 */
#include "macos-system/test-hooks.h"

#include "registry.h"

namespace macos_system {
namespace testing {

namespace {
// Moves the lock into the caller's unique_lock, so it stays held while the caller edits. Loading
// first keeps a first-use load from wiping that edit.
Registry& ready(std::unique_lock<std::mutex>& lock) {
  Registry& registry = Registry::instance();
  lock = std::unique_lock<std::mutex>(registry.mutex);
  registry.ensureWorld();
  return registry;
}

void setSysctl(const std::string& name, SysctlValue value) {
  std::unique_lock<std::mutex> lock;
  ready(lock).sysctl[name] = value;
}
}  // namespace

// Since worldRead_ becomes false, the next use reads the environment and loads again.
void reset() {
  Registry& registry = Registry::instance();
  std::lock_guard<std::mutex> lock(registry.mutex);
  registry.clear();
}

// Skips ensureWorld. If the environment later names a different file, that file replaces this one
// on the next use.
int loadWorld(const std::string& path) {
  Registry& registry = Registry::instance();
  std::lock_guard<std::mutex> lock(registry.mutex);
  return registry.load(path);
}

void setSnapshots(const std::string& mountPoint, const std::vector<std::string>& names) {
  std::unique_lock<std::mutex> lock;
  ready(lock).volumes[Registry::canonical(mountPoint)].names = names;
}

std::vector<std::string> snapshots(const std::string& mountPoint) {
  std::unique_lock<std::mutex> lock;
  Registry& registry = ready(lock);
  auto it = registry.volumes.find(Registry::canonical(mountPoint));
  return it == registry.volumes.end() ? std::vector<std::string>() : it->second.names;
}

void setBlessedSnapshot(const std::string& mountPoint, const std::string& name) {
  std::unique_lock<std::mutex> lock;
  ready(lock).volumes[Registry::canonical(mountPoint)].blessed = name;
}

// With error 0, injection is off and okCalls is ignored. EIO with okCalls 1 lets one call through
// and fails every later one.
void failSnapshotCalls(const std::string& mountPoint, int error, int okCalls) {
  std::unique_lock<std::mutex> lock;
  VolumeSnapshots& volume = ready(lock).volumes[Registry::canonical(mountPoint)];
  volume.failError = error;
  volume.okCallsLeft = error ? okCalls : 0;
}

void setSysctlInt32(const std::string& name, int32_t value) {
  SysctlValue v;
  v.kind = SysctlValue::INT32;
  v.number = value;
  setSysctl(name, v);
}

void setSysctlInt64(const std::string& name, int64_t value) {
  SysctlValue v;
  v.kind = SysctlValue::INT64;
  v.number = value;
  setSysctl(name, v);
}

void setSysctlString(const std::string& name, const std::string& value) {
  SysctlValue v;
  v.kind = SysctlValue::STRING;
  v.text = value;
  setSysctl(name, v);
}

// A REMOVED entry also hides the Linux fallback, so sysctlbyname gives ENOENT.
void removeSysctl(const std::string& name) {
  SysctlValue v;
  v.kind = SysctlValue::REMOVED;
  setSysctl(name, v);
}

}  // namespace testing
}  // namespace macos_system
