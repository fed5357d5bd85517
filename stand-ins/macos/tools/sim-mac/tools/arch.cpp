// arch: "-arm64 <program> <args>" runs the program natively on Apple silicon;
// zsh: a shell, for the scripts arch starts.
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "tool.h"

namespace {

int execute(const std::string& program, const Args& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // A macOS path that Linux lacks (/bin/zsh) is the tool of that name on PATH.
  if (access(program.c_str(), X_OK) != 0) {
    const std::string::size_type slash = program.rfind('/');
    const std::string name = slash == std::string::npos ? program : program.substr(slash + 1);
    execvp(name.c_str(), argv.data());
  } else {
    execv(program.c_str(), argv.data());
  }
  return refuse("arch", program + ": " + strerror(errno), 126);
}

}  // namespace

int archMain(const Args& args) {
  if (args.size() < 2 || args[0] != "-arm64") return refuse("arch", "only \"-arm64 <program> ...\" is simulated");
  World world;
  if (!world.load()) return 70;
  if (world.root()["host"].get("arch", "arm64").asString() != "arm64")
    return refuse("arch", "Bad CPU type in executable", 1);
  return execute(args[1], Args(args.begin() + 2, args.end()));
}

int zshMain(const Args& args) { return execute("/bin/sh", args); }
