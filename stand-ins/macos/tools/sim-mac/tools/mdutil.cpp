// mdutil: "mdutil -i off -d <path>" switches Spotlight off on the volume that
// holds the path, recorded as "spotlight": false on its world record.
#include <iostream>

#include "tool.h"
#include "tools/volume-folders.h"

int mdutilMain(const Args& args) {
  if (args.size() != 4 || args[0] != "-i" || args[1] != "off" || args[2] != "-d")
    return refuse("mdutil", "only \"mdutil -i off -d <path>\" is simulated");
  World world;
  if (!world.load() || !world.lock()) return 70;
  Json::Value* v = volumes::volumeAt(world, args[3]);
  if (!v) return refuse("mdutil", args[3] + ": no volume is mounted there");
  (*v)["spotlight"] = false;
  if (!world.save()) return 70;
  std::cout << args[3] << ":\n\tIndexing disabled.\n";
  return 0;
}
