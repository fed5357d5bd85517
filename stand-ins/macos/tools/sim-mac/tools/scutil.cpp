// scutil: "--get ComputerName".
#include <iostream>

#include "tool.h"

int scutilMain(const Args& args) {
  if (args.size() != 2 || args[0] != "--get" || args[1] != "ComputerName")
    return refuse("scutil", "only \"--get ComputerName\" is simulated");
  World world;
  if (!world.load()) return 70;
  // A world without "host" or "computer_name" prints "Mac"; the exit status is 70 when the world
  // cannot be loaded.
  std::cout << world.root()["host"].get("computer_name", "Mac").asString() << "\n";
  return 0;
}
