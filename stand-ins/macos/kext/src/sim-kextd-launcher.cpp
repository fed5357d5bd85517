/*
 * Starts a daemon child with posix_spawn, giving it "--socket PATH" plus extra arguments, then
 * polls that socket until the daemon answers, the child exits or the wait runs out. stop ends the
 * child with SIGTERM, then with SIGKILL if needed. m_pid is the shared state: it holds the child's
 * id, or -1 when there is none. The destructor calls stop, so a running child never outlives its
 * launcher.
 */
#include "sim-kext/sim-kextd-launcher.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "sim-kext/sim-kext-client.h"

extern char** environ;

namespace simkext {

SimKextdLauncher::~SimKextdLauncher() { stop(); }

int SimKextdLauncher::start(const std::string& binary, const std::string& socketPath,
                            const std::vector<std::string>& args, int waitMs) {
  std::vector<std::string> words = {binary, "--socket", socketPath};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // Each argv pointer points into `words`, which must stay alive and unchanged until posix_spawn
  // returns.
  for (std::string& word : words) argv.push_back(&word[0]);
  argv.push_back(nullptr);
  if (posix_spawn(&m_pid, binary.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    m_pid = -1;
    return -1;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (std::chrono::steady_clock::now() < deadline) {
    SimKextClient probe(socketPath);
    std::vector<std::string> bundles;
    // The first successful loadedBundles request counts as readiness. A new probe client is made
    // on each pass because the socket may not exist yet.
    if (probe.loadedBundles(bundles)) return 0;
    int status = 0;
    // A child that has already exited is reaped here, so no zombie is left, and start fails at
    // once instead of waiting out the deadline.
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
      m_pid = -1;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  stop();
  return -1;
}

void SimKextdLauncher::stop() {
  if (m_pid <= 0) return;
  kill(m_pid, SIGTERM);
  // 500 polls of 10 ms give the child about five seconds to exit after SIGTERM.
  for (int i = 0; i < 500; ++i) {
    if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
      m_pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(m_pid, SIGKILL);
  waitpid(m_pid, nullptr, 0);
  m_pid = -1;
}

}  // namespace simkext
