#include "credential/ssl-util/sigpipe-guard.h"

#include <pthread.h>

namespace {

sigset_t sigpipeOnly() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  return set;
}

bool sigpipePending() {
  sigset_t pending;
  sigemptyset(&pending);
  return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
}

}  // namespace

SigpipeGuard::SigpipeGuard() {
  sigset_t set = sigpipeOnly();
  wasPending_ = sigpipePending();
  blocked_ = pthread_sigmask(SIG_BLOCK, &set, &oldMask_) == 0;
  wasBlocked_ = blocked_ && sigismember(&oldMask_, SIGPIPE) == 1;
}

SigpipeGuard::~SigpipeGuard() {
  if (!blocked_) return;
  // Only a signal raised inside the guard is taken back; one the caller had
  // already blocked or pending stays theirs.
  if (!wasBlocked_ && !wasPending_ && sigpipePending()) {
    sigset_t set = sigpipeOnly();
    int signal = 0;
    sigwait(&set, &signal);
  }
  pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
}
