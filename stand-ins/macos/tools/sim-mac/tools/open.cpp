// open: "open <Migration Assistant.app>" starts the simulated Migration
// Assistant: a process shown under the app's program path for a while, which
// then hands over to its migration daemon, shown under the daemon's path, and
// ends. Both are detached from the caller, as an opened app is.
//
// World member it reads:
//   "migration_assistant": {"seconds": 1, "daemon_seconds": 1,
//                           "until_file": "<path>", "daemon_until_file": "<path>"}
// With "until_file" the assistant runs until that file exists instead of for
// "seconds", and with "daemon_until_file" the daemon likewise: a test then
// ends each when it has seen what it waits for, whatever the machine's pace.
// The gate's path then shows on the process's command line.
#include <fcntl.h>
#include <stdlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tool.h"

namespace {

const char* const kTool = "open";
const char* const kAssistantApp = "/System/Applications/Utilities/Migration Assistant.app";
const char* const kAssistantProgram =
    "/System/Applications/Utilities/Migration Assistant.app/Contents/MacOS/Migration Assistant";
const char* const kDaemonProgram =
    "/System/Library/PrivateFrameworks/SystemMigration.framework/Resources/systemmigrationd";

// Starts `script` under bash named `name`, in a session of its own with no
// tie to the caller's descriptors (a caller reading our output must not wait
// for it). The intermediate child exits at once, so nobody has to reap it.
bool startDetached(const std::string& name, const std::string& script, const std::string& next,
                   const std::string& assistantUntil, const std::string& daemonUntil) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    setsid();
    if (fork() != 0) _exit(0);
    const int null = open("/dev/null", O_RDWR);
    for (int fd = 0; fd < 3; ++fd) dup2(null, fd);
    // The next program's name travels in the environment, so that this
    // process's command line names only itself.
    setenv("NEXT_PROGRAM", next.c_str(), 1);
    setenv("ASSISTANT_UNTIL", assistantUntil.c_str(), 1);
    setenv("DAEMON_UNTIL", daemonUntil.c_str(), 1);
    // A gate file also stands on the command line, so that a listing tells
    // which assistant it shows.
    if (assistantUntil.empty())
      execl("/bin/bash", name.c_str(), "-c", script.c_str(), static_cast<char*>(nullptr));
    else
      execl("/bin/bash", name.c_str(), "-c", script.c_str(), assistantUntil.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int openMain(const Args& args) {
  if (args.size() != 1 || args[0] != kAssistantApp) return refuse(kTool, "only Migration Assistant is simulated");
  World world;
  if (!world.load()) return 70;
  const Json::Value& knobs = world.root()["migration_assistant"];
  const std::string seconds = std::to_string(knobs.get("seconds", 1).asDouble());
  const std::string daemonSeconds = std::to_string(knobs.get("daemon_seconds", 1).asDouble());
  const std::string assistantUntil = knobs.get("until_file", "").asString();
  const std::string daemonUntil = knobs.get("daemon_until_file", "").asString();
  // The paths travel in the environment, so that the command lines name only
  // the programs and their gates.
  const std::string untilGiven = "while [ ! -e \"$ASSISTANT_UNTIL\" ]; do sleep 0.05; done";
  const std::string daemonUntilGiven =
      "exec -a \"$NEXT_PROGRAM\" /bin/bash -c 'while [ ! -e \"$DAEMON_UNTIL\" ]; do sleep 0.05; done' "
      "\"$DAEMON_UNTIL\"";
  const std::string script = (assistantUntil.empty() ? "sleep " + seconds : untilGiven) + "; " +
                             (daemonUntil.empty() ? "exec -a \"$NEXT_PROGRAM\" sleep " + daemonSeconds : daemonUntilGiven);
  if (!startDetached(kAssistantProgram, script, kDaemonProgram, assistantUntil, daemonUntil))
    return refuse(kTool, "cannot start Migration Assistant");
  return 0;
}
