/*
 * Takes a LockBase on construction, blocking or by timed try, and releases it in the destructor
 * only when it was taken.
 */
#include "cross-utils/lock/lock-guard.h"

namespace zadedodidiz {
namespace lock {

LockGuard::LockGuard(LockBase& lock, int time_ms) : lock_(lock), locked_(false) {
  if (time_ms == -1)
    locked_ = (lock_.Lock() == 0);
  else
    locked_ = (lock_.TryLockFor(time_ms) == 0);
}

LockGuard::~LockGuard() {
  if (locked_) {
    lock_.Unlock();
    locked_ = false;
  }
}

}  // namespace lock
}  // namespace zadedodidiz
