// sim-kextd: hosts one simulated kernel extension for other processes, so that
// its virtual disks outlive a service that was killed.
//
//   sim-kextd [--socket PATH] [--request-timeout-ms N] [--max-request-bytes N]
//
// PATH defaults to $CORVESSA_SIM_KEXTD. Runs until SIGINT or SIGTERM.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sim-kext/sim-kext-server.h"
#include "sim-kext/sim-kext.h"

int main(int argc, char** argv) {
  const char* fromEnvironment = std::getenv("CORVESSA_SIM_KEXTD");
  std::string socketPath = fromEnvironment ? fromEnvironment : "";
  simkext::SimKext& simulator = simkext::SimKext::instance();
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) {
      std::fprintf(stderr, "sim-kextd: option %s needs a value\n", option.c_str());
      return 64;
    }
    const std::string value = argv[++i];
    if (option == "--socket") {
      socketPath = value;
    } else if (option == "--request-timeout-ms" || option == "--max-request-bytes") {
      if (simulator.applyKnob(option.substr(2) + " " + value) != 0) {
        std::fprintf(stderr, "sim-kextd: bad value for %s: %s\n", option.c_str(), value.c_str());
        return 64;
      }
    } else {
      std::fprintf(stderr, "sim-kextd: unknown option %s\n", option.c_str());
      return 64;
    }
  }
  if (socketPath.empty()) {
    std::fprintf(stderr, "sim-kextd: no socket path (--socket or CORVESSA_SIM_KEXTD)\n");
    return 64;
  }
  // The signals are taken by sigwait below, never by a handler.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  simkext::SimKextServer server(simulator, socketPath);
  if (int error = server.start(); error != 0) {
    std::fprintf(stderr, "sim-kextd: cannot listen on %s: %s\n", socketPath.c_str(), std::strerror(-error));
    return 71;
  }
  std::fprintf(stderr, "sim-kextd: listening on %s\n", socketPath.c_str());
  int received = 0;
  sigwait(&stopSignals, &received);
  server.stop();
  return 0;
}
