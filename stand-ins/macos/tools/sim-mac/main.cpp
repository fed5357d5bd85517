// The simulated Mac's command-line tools in one program, chosen by the name it
// is started under (the build puts one link per tool name beside it).
#include <cstring>
#include <string>

#include "tool.h"

namespace {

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
  for (const Entry& tool : kTools)
    if (name == tool.name) return tool.run(args);
  return refuse("sim-mac", "no simulated tool is called '" + name + "'", 127);
}
