// sw_vers: the product name, version and build of the simulated macOS.
#include <iostream>

#include "tool.h"

int swVersMain(const Args& args) {
  World world;
  if (!world.load()) return 70;
  const Json::Value& host = world.root()["host"];
  const std::string name = host.get("product_name", "macOS").asString();
  // The version is read from the sysctl values rather than "host", so it always agrees with
  // kern.osproductversion; any missing value prints as empty text.
  const std::string version = world.root()["sysctl"].get("kern.osproductversion", "").asString();
  const std::string build = host.get("build_version", "").asString();
  if (args.empty()) {
    std::cout << "ProductName:\t\t" << name << "\nProductVersion:\t\t" << version << "\nBuildVersion:\t\t" << build
              << "\n";
    return 0;
  }
  // Options are taken one at a time: "-productName -buildVersion" is refused and nothing is
  // printed here.
  if (args.size() != 1) return refuse("sw_vers", "one option at a time");
  if (args[0] == "-productName") std::cout << name << "\n";
  else if (args[0] == "-productVersion") std::cout << version << "\n";
  else if (args[0] == "-buildVersion") std::cout << build << "\n";
  else return refuse("sw_vers", "option " + args[0] + " is not simulated");
  return 0;
}
