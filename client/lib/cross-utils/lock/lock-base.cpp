/*
 * Polls TryLock() with a 5 ms sleep between tries until one succeeds or the millisecond budget is
 * spent.
 */
#include "cross-utils/lock/lock-base.h"

#include <cassert>

#include "utils/barrier/sleep.h"

namespace zadedodidiz {
namespace lock {

int LockBase::TryLockFor(int time_ms) {
  assert(time_ms > 0);
  for (;;) {
    if (TryLock() == 0) return 0;
    ZadedOdidiz::sleep(5);
    time_ms -= 5;
    if (time_ms <= 0) return -1;
  }
}

}  // namespace lock
}  // namespace zadedodidiz
