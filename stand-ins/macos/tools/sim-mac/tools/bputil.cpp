// bputil: "-d [-v <volume group>]" prints the boot policy of Apple silicon,
// with its line on other developers' kernel extensions.
#include <iostream>

#include "tool.h"

int bputilMain(const Args& args) {
  if (args.empty() || args[0] != "-d" || (args.size() != 1 && (args.size() != 3 || args[1] != "-v")))
    return refuse("bputil", "only \"-d [-v <volume group uuid>]\" is simulated");
  World world;
  if (!world.load()) return 70;
  if (world.root()["host"].get("arch", "arm64").asString() != "arm64")
    return refuse("bputil", "this Mac has no boot policy (not Apple silicon)");
  const bool allowed = world.root()["security"].get("third_party_kexts", false).asBool();
  std::cout << "Current local policy:\n"
            << "OS Type                                       : macOS\n"
            << "Security Mode: " << (allowed ? "Reduced Security" : "Full Security") << "\n"
            << "3rd Party Kexts Status: " << (allowed ? "Enabled" : "Disabled") << "\n";
  return 0;
}
