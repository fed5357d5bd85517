// bless: "--getBoot" names the device of the volume mounted at "/".
#include <iostream>

#include "tool.h"

// Loads the world (exiting 70 on failure), scans each container's volumes in order and prints the
// first one mounted at "/" as /dev/<id>; with none, it refuses with 3.
int blessMain(const Args& args) {
  if (args.size() != 1 || args[0] != "--getBoot") return refuse("bless", "only \"--getBoot\" is simulated");
  World world;
  if (!world.load()) return 70;
  for (const Json::Value& c : world.root()["containers"])
    for (const Json::Value& v : c["volumes"])
      if (v.get("mount", "").asString() == "/") {
        std::cout << "/dev/" << v["id"].asString() << "\n";
        return 0;
      }
  return refuse("bless", "no boot volume", 3);
}
