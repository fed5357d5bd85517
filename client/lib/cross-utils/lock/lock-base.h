// Abstract exclusive lock with a timed try built on the non-blocking one.
#pragma once

namespace zadedodidiz {
namespace lock {

// Interface of an exclusive lock. Implementations say how far one object may
// be shared between threads.
class LockBase {
 public:
  virtual ~LockBase() = default;

  // Takes the lock, waiting as long as another holder has it. 0 or -1.
  virtual int Lock() = 0;
  // Takes the lock only if it is free; never waits. 0 or -1.
  virtual int TryLock() = 0;
  // Releases the lock. 0 or -1.
  virtual int Unlock() = 0;

  // Tries TryLock() at once and then every 5 ms until it succeeds (0) or
  // `time_ms` milliseconds are used up (-1): ceil(time_ms / 5) tries. Any
  // TryLock() failure leads to the next try. REQUIRES: time_ms > 0 (asserted).
  int TryLockFor(int time_ms);
};

}  // namespace lock
}  // namespace zadedodidiz
