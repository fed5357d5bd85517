// Starts sim-kextd as a child process and waits until it answers; for tests,
// benchmarks and the demo.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace simkext {

// Owns one sim-kextd child. Not thread-safe; not copyable.
class SimKextdLauncher {
 public:
  SimKextdLauncher() = default;
  // Stops a running child.
  ~SimKextdLauncher();
  SimKextdLauncher(const SimKextdLauncher&) = delete;
  SimKextdLauncher& operator=(const SimKextdLauncher&) = delete;

  // Spawns `binary --socket socketPath args...` and waits up to `waitMs` for
  // the socket to accept a connection. 0, or -1 (nothing left running).
  int start(const std::string& binary, const std::string& socketPath, const std::vector<std::string>& args = {},
            int waitMs = 5000);
  // SIGTERM, then waits for the child (SIGKILL after 5 s).
  void stop();
  pid_t pid() const { return m_pid; }

 private:
  pid_t m_pid = -1;
};

}  // namespace simkext
