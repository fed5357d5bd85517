/*
 * Loads, locks and saves the JSON world file named by CORVESSA_SIM_WORLD, and finds disk,
 * partition, container and volume records in it by their "id". A tool that changes the world calls
 * load(), then lock(), then edits root() and calls save(). lock() takes an exclusive flock on
 * "<path>.lock" and rereads the file, so pointers from the finders should be taken after it.
 * save() writes "<path>.new" and renames it over the world file.
 */
#include "world.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

bool World::load() {
  const char* path = getenv("CORVESSA_SIM_WORLD");
  if (path == nullptr || *path == '\0') {
    std::cerr << "simulated Mac: CORVESSA_SIM_WORLD names no world file\n";
    return false;
  }
  // The path is kept before parsing, so lock() and save() work on the same file that load() named.
  path_ = path;
  std::ifstream in(path_);
  Json::CharReaderBuilder builder;
  std::string errors;
  // A file that parses but is not an object, such as "[]", is refused, because the tools index
  // root() by member name.
  if (!in || !Json::parseFromStream(builder, in, &root_, &errors) || !root_.isObject()) {
    std::cerr << "simulated Mac: cannot read the world file " << path_ << " " << errors << "\n";
    return false;
  }
  return true;
}

bool World::lock() {
  // A second call returns at once without rereading, so root() keeps the edits made since the
  // first call.
  if (lockFd_ >= 0) return true;
  // The descriptor is kept open, so the lock lasts for the rest of the process; O_CLOEXEC keeps it
  // from programs the tool execs.
  lockFd_ = ::open((path_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0 || flock(lockFd_, LOCK_EX) != 0) {
    std::cerr << "simulated Mac: cannot lock the world file\n";
    return false;
  }
  // Read again under the lock: another tool may have changed it meanwhile.
  return load();
}

bool World::save() {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "  ";
  // Writing a separate file and renaming it means a reader sees either the old world or the whole
  // new one, never a half-written file.
  const std::string temporary = path_ + ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << Json::writeString(writer, root_) << "\n";
    // A failed write is reported here and leaves the old world file in place.
    if (!out.flush()) {
      std::cerr << "simulated Mac: cannot write the world file\n";
      return false;
    }
  }
  if (rename(temporary.c_str(), path_.c_str()) != 0) {
    std::cerr << "simulated Mac: cannot replace the world file\n";
    return false;
  }
  return true;
}

namespace {

// Skips non-array lists and items without a string "id"; when ids repeat, the first match is
// returned.
Json::Value* byId(Json::Value& list, const std::string& id) {
  if (!list.isArray()) return nullptr;
  for (Json::Value& item : list)
    if (item.isObject() && item["id"].isString() && item["id"].asString() == id) return &item;
  return nullptr;
}

}  // namespace

Json::Value* World::disk(const std::string& id) { return byId(root_["disks"], id); }

// Searches each disk's "partitions" in list order; parentDisk is written only when a match is
// found.
Json::Value* World::partition(const std::string& id, Json::Value** parentDisk) {
  if (!root_["disks"].isArray()) return nullptr;
  for (Json::Value& d : root_["disks"]) {
    Json::Value* found = byId(d["partitions"], id);
    if (found) {
      if (parentDisk) *parentDisk = &d;
      return found;
    }
  }
  return nullptr;
}

Json::Value* World::container(const std::string& id) { return byId(root_["containers"], id); }

Json::Value* World::volume(const std::string& id, Json::Value** parentContainer) {
  if (!root_["containers"].isArray()) return nullptr;
  for (Json::Value& c : root_["containers"]) {
    Json::Value* found = byId(c["volumes"], id);
    if (found) {
      if (parentContainer) *parentContainer = &c;
      return found;
    }
  }
  return nullptr;
}

// Stores are compared as text, and the first container that lists storeId is returned.
Json::Value* World::containerOfStore(const std::string& storeId) {
  if (!root_["containers"].isArray()) return nullptr;
  for (Json::Value& c : root_["containers"])
    for (const Json::Value& store : c["stores"])
      if (store.asString() == storeId) return &c;
  return nullptr;
}

// Reuses partition()'s parent out-parameter, so the result is null exactly when no disk holds the
// partition.
Json::Value* World::diskOfPartition(const std::string& partitionId) {
  Json::Value* parent = nullptr;
  return partition(partitionId, &parent) ? parent : nullptr;
}
