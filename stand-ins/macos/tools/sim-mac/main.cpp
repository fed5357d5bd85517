// The simulated Mac's command-line tools in one program, chosen by the name it
// is started under (the build puts one link per tool name beside it).
#include <fnmatch.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "tool.h"

namespace {

// Whether the world's "hang" has an entry for this call: each of its shell
// patterns matches the word at its place in the tool's name and arguments.
bool hangAsked(const std::string& name, const Args& args) {
  const char* path = std::getenv("CORVESSA_SIM_WORLD");
  if (path == nullptr || *path == '\0') return false;
  World world;
  if (!world.load()) return false;
  for (const Json::Value& entry : world.root()["hang"]) {
    if (!entry.isArray() || entry.empty() || entry.size() > args.size() + 1) continue;
    bool matches = true;
    for (Json::ArrayIndex i = 0; matches && i < entry.size(); ++i) {
      const std::string& word = i == 0 ? name : args[i - 1];
      matches = entry[i].isString() && fnmatch(entry[i].asCString(), word.c_str(), 0) == 0;
    }
    if (matches) return true;
  }
  return false;
}

struct Entry {
  const char* name;
  int (*run)(const Args&);
};

const Entry kTools[] = {
    {"diskutil", diskutilMain},       {"sysctl", sysctlMain},     {"sw_vers", swVersMain},
    {"system_profiler", systemProfilerMain}, {"scutil", scutilMain}, {"bless", blessMain},
    {"bputil", bputilMain},           {"arch", archMain},         {"zsh", zshMain},
    {"fdesetup", fdesetupMain},       {"csrutil", csrutilMain},   {"dseditgroup", dseditgroupMain},
    {"mdutil", mdutilMain},           {"asr", asrMain},           {"log", logMain},
    {"hdiutil", hdiutilMain}, {"open", openMain},
};

}  // namespace

int main(int argc, char** argv) {
  const char* slash = strrchr(argv[0], '/');
  const std::string name = slash ? slash + 1 : argv[0];
  Args args(argv + 1, argv + argc);
  // A stuck tool: silent until the world no longer asks for it, or killed.
  while (hangAsked(name, args)) usleep(100 * 1000);
  for (const Entry& tool : kTools)
    if (name == tool.name) return tool.run(args);
  return refuse("sim-mac", "no simulated tool is called '" + name + "'", 127);
}
