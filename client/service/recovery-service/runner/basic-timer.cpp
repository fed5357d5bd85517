/*
 * A polled timer with one fixed period. timeout() compares the whole seconds since the start with
 * the period and, when the period is due, restarts it at that same reading. An injected clock,
 * when given, replaces steady_clock.
 */
#include "runner/basic-timer.h"

namespace Recovery {

using std::chrono::steady_clock;

BasicTimer::BasicTimer(int seconds, SteadyNow now) : now_(std::move(now)), period_(seconds) {}

steady_clock::time_point BasicTimer::read() const { return now_ ? now_() : steady_clock::now(); }

bool BasicTimer::timeout() {
  if (period_ <= 0) return true;
  const steady_clock::time_point now = read();
  if (wholeSeconds(start_, now) < period_) return false;
  start_ = now;
  return true;
}

void BasicTimer::reset() { start_ = read(); }

}  // namespace Recovery
