// The demo Mac of the simulated tools for one test: its world file in a test
// folder, new volumes as folders below it, and the tools first on PATH.
//
//   SimulatedMac mac(dir);          // sets CORVESSA_SIM_WORLD and PATH
//   mac.world()                     // the world as it is now
//   mac.set("asr", knobs)           // changes one member
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

// Restores the environment when it goes. Not copyable.
class SimulatedMac {
 public:
  explicit SimulatedMac(const std::string& dir) : path_(dir + "/world.json") {
    Json::Value world;
    std::ifstream in(CORVESSA_SOURCE_DIR "/stand-ins/macos/tools/sim-mac/worlds/demo-mac.json");
    Json::CharReaderBuilder reader;
    if (!Json::parseFromStream(reader, in, &world, nullptr)) ADD_FAILURE() << "cannot read the demo world";
    world["volumes_root"] = dir + "/volumes";
    std::filesystem::create_directories(dir + "/volumes");
    write(world);
    setenv("CORVESSA_SIM_WORLD", path_.c_str(), 1);
    const char* path = getenv("PATH");
    savedPath_ = path ? path : "/usr/bin:/bin";
    setenv("PATH", (std::string(CORVESSA_BINARY_DIR "/sim-mac/bin:") + savedPath_).c_str(), 1);
  }
  ~SimulatedMac() {
    setenv("PATH", savedPath_.c_str(), 1);
    unsetenv("CORVESSA_SIM_WORLD");
  }
  SimulatedMac(const SimulatedMac&) = delete;
  SimulatedMac& operator=(const SimulatedMac&) = delete;

  Json::Value world() const {
    Json::Value value;
    std::ifstream in(path_);
    Json::CharReaderBuilder reader;
    Json::parseFromStream(reader, in, &value, nullptr);
    return value;
  }
  void write(const Json::Value& world) const { std::ofstream(path_) << world.toStyledString(); }
  void set(const std::string& member, const Json::Value& value) const {
    Json::Value w = world();
    w[member] = value;
    write(w);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string savedPath_;
};
