// Scoped holder of a LockBase.
#pragma once

#include "cross-utils/lock/lock-base.h"

namespace zadedodidiz {
namespace lock {

// Takes the lock on construction and releases it on scope exit; there is no
// early release. Never throws: ask isLocked() and go on only when it is true.
// Does not own the lock, which must outlive the guard. Not copyable.
class LockGuard {
 public:
  // time_ms -1: Lock(), waiting without limit; any other value (> 0):
  // TryLockFor(time_ms).
  LockGuard(LockBase& lock, int time_ms);
  // Unlocks when the guard holds the lock; an Unlock() failure is only logged
  // by the lock.
  ~LockGuard();

  LockGuard(const LockGuard&) = delete;
  LockGuard& operator=(const LockGuard&) = delete;

  // True when the constructor obtained the lock.
  bool isLocked() const { return locked_; }

 private:
  LockBase& lock_;
  bool locked_;
};

}  // namespace lock
}  // namespace zadedodidiz
