// fdesetup: "list" (the FileVault users, "name,uuid" a line) and "status".
#include <iostream>

#include "tool.h"

// Exactly one verb is accepted, and this is checked before the world loads. "status" reports On
// when filevault_users has any entry; "list" prints nothing when that list is empty.
int fdesetupMain(const Args& args) {
  if (args.size() != 1) return refuse("fdesetup", "only \"list\" and \"status\" are simulated");
  World world;
  if (!world.load()) return 70;
  const Json::Value& users = world.root()["security"]["filevault_users"];
  if (args[0] == "status") {
    std::cout << (users.empty() ? "FileVault is Off.\n" : "FileVault is On.\n");
    return 0;
  }
  if (args[0] != "list") return refuse("fdesetup", "verb " + args[0] + " is not simulated");
  for (const Json::Value& user : users) std::cout << user["name"].asString() << "," << user["uuid"].asString() << "\n";
  return 0;
}
