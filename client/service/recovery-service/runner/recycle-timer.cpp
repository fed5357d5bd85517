/*
 * Implements the back-off timer. It reads the injected clock, or the steady clock when none was
 * given, and each expiry moves the period one table entry along.
 */
#include "runner/recycle-timer.h"

namespace Recovery {

using std::chrono::steady_clock;

constexpr int32_t RecycleTimer::FIBONACCI[8];

RecycleTimer::RecycleTimer(TimerType type, SteadyNow now) : now_(std::move(now)) {
  if (type == Fibonacci) period_ = FIBONACCI[0];
  start_ = read();
}

steady_clock::time_point RecycleTimer::read() const { return now_ ? now_() : steady_clock::now(); }

bool RecycleTimer::timeout() {
  if (period_ <= 0) return true;
  const steady_clock::time_point now = read();
  if (wholeSeconds(start_, now) < period_) return false;
  constexpr int32_t last = sizeof(FIBONACCI) / sizeof(FIBONACCI[0]) - 1;
  // Periods run 1, 1, 2, 3, 5, 8, 13, 21 seconds, then 21 on every later expiry.
  if (index_ < last) ++index_;
  period_ = FIBONACCI[index_];
  start_ = now;
  return true;
}

void RecycleTimer::reset() {
  index_ = 0;
  period_ = FIBONACCI[0];
  start_ = read();
}

}  // namespace Recovery
