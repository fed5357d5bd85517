// Serves one SimKext over a Unix stream socket: the body of sim-kextd, also
// usable inside a test process.
#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim-kext/sim-kext.h"

namespace simkext {

// One thread accepts; one thread per client connection answers its frames in
// order. A frame that breaks the bounds of wire.h closes that connection only.
// start/stop from one thread; the sessions run concurrently. Not copyable.
class SimKextServer {
 public:
  SimKextServer(SimKext& simulator, std::string socketPath);
  // Stops when still running.
  ~SimKextServer();
  SimKextServer(const SimKextServer&) = delete;
  SimKextServer& operator=(const SimKextServer&) = delete;

  // Binds (replacing a stale socket file), listens with mode 0600 and starts
  // accepting. 0, or -errno.
  int start();
  // Closes the listening socket and every session, waits for their threads
  // and removes the socket file.
  void stop();

 private:
  struct Session {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  void acceptLoop();
  void serve(int fd);
  // Joins the sessions that have ended (under m_mutex).
  void reapSessions();

  SimKext& m_simulator;
  std::string m_path;
  int m_listen = -1;
  std::atomic<bool> m_stopping{false};
  std::thread m_acceptor;
  std::mutex m_mutex;
  std::vector<int> m_sessions;
  std::list<Session> m_threads;
};

}  // namespace simkext
