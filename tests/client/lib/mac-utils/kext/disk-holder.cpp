// A service stand-in that adds disks through sim-kextd and then waits to be
// killed, leaving its disks behind as a crashed service would.
//
//   kext-disk-holder WORKING-DIR BUNDLE-PATH COUNT
//
// Prints "ready" once the disks are added.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "mac-utils/kext/iocontroller.h"

int main(int argc, char** argv) {
  if (argc != 4) return 64;
  IOController& controller = IOController::getInstance();
  if (controller.prepareKext(kext::kBundleIdV2, argv[2]) != 0) return 2;
  if (controller.init(argv[1], false) != 0) return 3;
  const int count = std::atoi(argv[3]);
  for (int i = 0; i < count; ++i)
    if (!controller.addDevice("held-" + std::to_string(i), 16 << 20, true)) return 4;
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) pause();
}
