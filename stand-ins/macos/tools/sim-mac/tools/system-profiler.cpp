// system_profiler: the hardware overview, with the serial number line the
// host description reads.
#include <iostream>

#include "tool.h"

int systemProfilerMain(const Args& args) {
  if (args.size() != 1 || args[0] != "SPHardwareDataType")
    return refuse("system_profiler", "only SPHardwareDataType is simulated");
  World world;
  if (!world.load()) return 70;
  const Json::Value& host = world.root()["host"];
  // Model Identifier is the sysctl "hw.model", so it matches what sysctl prints; a missing serial
  // or identifier prints empty, a missing model name "Mac".
  std::cout << "Hardware:\n\n    Hardware Overview:\n\n"
            << "      Model Name: " << host.get("model_name", "Mac").asString() << "\n"
            << "      Model Identifier: " << world.root()["sysctl"].get("hw.model", "").asString() << "\n"
            << "      Serial Number (system): " << host.get("serial", "").asString() << "\n\n";
  return 0;
}
