// csrutil: "status" and "authenticated-root status".
#include <iostream>

#include "tool.h"

// The world is loaded before the arguments are looked at, so a failed load exits 70 even for a
// request that would be refused.
int csrutilMain(const Args& args) {
  World world;
  if (!world.load()) return 70;
  // Absent keys default to enabled, so a world without a "security" object reports both
  // protections as on.
  const Json::Value& security = world.root()["security"];
  if (args.size() == 1 && args[0] == "status") {
    std::cout << "System Integrity Protection status: "
              << (security.get("sip", true).asBool() ? "enabled" : "disabled") << ".\n";
    return 0;
  }
  if (args.size() == 2 && args[0] == "authenticated-root" && args[1] == "status") {
    std::cout << "Authenticated Root status: "
              << (security.get("authenticated_root", true).asBool() ? "enabled" : "disabled") << "\n";
    return 0;
  }
  return refuse("csrutil", "only \"status\" and \"authenticated-root status\" are simulated");
}
