// corvessa-recovery-service-stand-in --socket PATH --script FILE [--log FILE]
//
// Serves the wizard's socket protocol from a script (see
// scripted-recovery-service.h) until SIGTERM or SIGINT. The script file is read
// again whenever it changes, so a test can move the stand-in on between steps.
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "json/json-utils.h"
#include "stand-ins/servers/recovery-service/scripted-recovery-service.h"

namespace {

// Written only by the signal handler and read by the poll loop; volatile sig_atomic_t makes that
// access valid across a signal.
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

// Fails when the file can't be read, the text isn't JSON, or the JSON isn't an object.
bool readScript(const std::string& path, Json::Value* script) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return in && JsonUtils::FromString(text.str(), script, nullptr) && script->isObject();
}

// Uses the modification time in nanoseconds, so two writes within the same second still count as a
// change. Returns -1 when the file can't be stat'ed.
long long modifiedAt(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return -1;
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  std::string socketPath, scriptPath, logPath;
  // Flags are read in pairs, so an unknown flag is skipped together with its value, and a final
  // flag that has no value is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--socket") socketPath = argv[i + 1];
    else if (flag == "--script") scriptPath = argv[i + 1];
    else if (flag == "--log") logPath = argv[i + 1];
  }
  if (socketPath.empty() || scriptPath.empty()) {
    std::fprintf(stderr, "usage: %s --socket PATH --script FILE [--log FILE]\n", argv[0]);
    return 2;
  }
  Json::Value script;
  if (!readScript(scriptPath, &script)) {
    std::fprintf(stderr, "cannot read the script %s\n", scriptPath.c_str());
    return 2;
  }
  std::signal(SIGTERM, onSignal);
  std::signal(SIGINT, onSignal);
  // Ignoring SIGPIPE keeps a write to a client that has hung up from ending the process.
  std::signal(SIGPIPE, SIG_IGN);

  standins::ScriptedRecoveryService service;
  service.setScript(script);
  service.setLogFile(logPath);
  if (service.start(socketPath) != 0) {
    std::fprintf(stderr, "cannot listen on %s\n", socketPath.c_str());
    return 1;
  }
  long long seen = modifiedAt(scriptPath);
  while (!g_stop) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const long long now = modifiedAt(scriptPath);
    // `seen` advances only after a successful read, so a half-written or invalid script is retried
    // on the next 50 ms tick rather than skipped. setScript also restarts every action's answer
    // sequence.
    if (now != seen && readScript(scriptPath, &script)) {
      seen = now;
      service.setScript(script);
    }
  }
  service.stop();
  return 0;
}
