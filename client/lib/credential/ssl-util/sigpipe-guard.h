// Keeps a peer that hangs up from ending the process while this thread writes
// to a socket.
#pragma once

#include <signal.h>

// Blocks SIGPIPE on the calling thread while it lives, so that a write to a
// closed connection fails with EPIPE instead of raising the signal; on
// destruction it takes back a SIGPIPE raised meanwhile and restores the
// thread's signal mask. The process's signal handlers are not touched. Not
// copyable; create and destroy it on the same thread.
class SigpipeGuard {
 public:
  SigpipeGuard();
  ~SigpipeGuard();

  SigpipeGuard(const SigpipeGuard&) = delete;
  SigpipeGuard& operator=(const SigpipeGuard&) = delete;

 private:
  sigset_t oldMask_;
  bool blocked_ = false;
  bool wasPending_ = false;
  bool wasBlocked_ = false;
};
