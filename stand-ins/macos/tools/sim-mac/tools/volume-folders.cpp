#include "tools/volume-folders.h"

#include <filesystem>
#include <system_error>

namespace volumes {

namespace {

namespace fs = std::filesystem;

std::string rootOf(World& world) { return world.root().get("volumes_root", "").asString(); }

// Only folders below the root are ours to make and remove: a record that
// names "/" or "/System/Volumes/Data" must never touch the host.
bool below(const std::string& root, const std::string& path) {
  if (root.empty() || path.size() <= root.size() + 1) return false;
  return path.compare(0, root.size() + 1, root + "/") == 0;
}

}  // namespace

bool mount(World& world, Json::Value& volume, std::string& error) {
  const std::string name = volume["name"].asString();
  for (const Json::Value& refused : world.root()["refuse_mount"]) {
    if (refused.asString() == name) {
      error = "Volume on " + volume["id"].asString() + " failed to mount";
      return false;
    }
  }
  if (!volume.get("mount", "").asString().empty()) return true;
  const std::string root = rootOf(world);
  if (root.empty()) {
    volume["mount"] = "/Volumes/" + name;
    return true;
  }
  // The folder is named by the identifier: volume names may hold a slash.
  const std::string folder = root + "/" + volume["id"].asString();
  std::error_code ec;
  for (const char* inner : {"", "/.Spotlight-V100", "/.DocumentRevisions-V100"}) {
    fs::create_directories(folder + inner, ec);
    if (ec) {
      error = "cannot make " + folder + inner + ": " + ec.message();
      return false;
    }
  }
  volume["mount"] = folder;
  return true;
}

void unmount(World& world, Json::Value& volume) {
  const std::string mountPoint = volume.get("mount", "").asString();
  if (below(rootOf(world), mountPoint)) {
    std::error_code ec;
    // A locked revision folder must not keep its volume on the disk.
    fs::permissions(mountPoint + "/.DocumentRevisions-V100", fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(mountPoint, ec);
  }
  volume.removeMember("mount");
}

Json::Value* volumeAt(World& world, const std::string& path) {
  Json::Value* best = nullptr;
  size_t bestLength = 0;
  for (Json::Value& c : world.root()["containers"]) {
    for (Json::Value& v : c["volumes"]) {
      const std::string m = v.get("mount", "").asString();
      if (m.empty()) continue;
      const bool inside = path == m || (path.size() > m.size() && path.compare(0, m.size(), m) == 0 &&
                                        (m == "/" || path[m.size()] == '/'));
      if (inside && m.size() >= bestLength) {
        best = &v;
        bestLength = m.size();
      }
    }
  }
  return best;
}

}  // namespace volumes
