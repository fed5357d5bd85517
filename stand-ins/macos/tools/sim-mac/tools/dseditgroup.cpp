// dseditgroup: "[-q] -o checkmember -m <user> admin"; the exit status says it
// (0 member, 64 no such user, 67 not a member), as the real tool's does.
#include <iostream>

#include "tool.h"

int dseditgroupMain(const Args& args) {
  Args rest = args;
  const bool quiet = !rest.empty() && rest[0] == "-q";
  if (quiet) rest.erase(rest.begin());
  if (rest.size() != 5 || rest[0] != "-o" || rest[1] != "checkmember" || rest[2] != "-m" || rest[4] != "admin")
    return refuse("dseditgroup", "only \"[-q] -o checkmember -m <user> admin\" is simulated", 2);
  World world;
  if (!world.load()) return 70;
  const std::string& user = rest[3];
  const Json::Value& security = world.root()["security"];
  auto listed = [&](const char* list) {
    for (const Json::Value& name : security[list])
      if (name.asString() == user) return true;
    return false;
  };
  if (listed("admins")) {
    if (!quiet) std::cout << "yes " << user << " is a member of admin\n";
    return 0;
  }
  if (!listed("users")) {
    if (!quiet) std::cout << "Unable to find the user record\n";
    return 64;
  }
  if (!quiet) std::cout << "no " << user << " is NOT a member of admin\n";
  return 67;
}
