// sysctl: "-n <name>..." and "<name>..." over the world's "sysctl" values.
#include <iostream>

#include "tool.h"

int sysctlMain(const Args& args) {
  World world;
  if (!world.load()) return 70;
  bool valueOnly = false;
  Args names;
  // Every argument is checked before any output, so an unknown option anywhere refuses the whole
  // call; "-n" may stand anywhere.
  for (const std::string& arg : args) {
    if (arg == "-n")
      valueOnly = true;
    else if (!arg.empty() && arg[0] == '-')
      return refuse("sysctl", "option " + arg + " is not simulated");
    else
      names.push_back(arg);
  }
  if (names.empty()) return refuse("sysctl", "no name given");
  const Json::Value& values = world.root()["sysctl"];
  for (const std::string& name : names) {
    // Names print in order, and an unknown one stops there: "hw.model bad" prints hw.model's line,
    // then refuses.
    if (!values.isObject() || !values.isMember(name)) return refuse("sysctl", "unknown oid '" + name + "'");
    if (!valueOnly) std::cout << name << ": ";
    std::cout << values[name].asString() << "\n";
  }
  return 0;
}
