// A timer with one fixed period, asked once a pass by a polling loop.
#pragma once

#include <chrono>
#include <cstdint>

#include "runner/recycle-timer.h"

namespace Recovery {

// Starts at the clock's zero point, not at construction: on a machine that has
// been up longer than the period the first timeout() is already true. Not
// thread-safe: one thread uses a timer.
class BasicTimer {
 public:
  explicit BasicTimer(int seconds, SteadyNow now = {});

  // A period of 0 or less: true. Otherwise false while fewer whole seconds
  // than the period have passed since the start; else the next period starts
  // at this call's time and the answer is true.
  bool timeout();
  // The period starts now.
  void reset();

 private:
  std::chrono::steady_clock::time_point read() const;

  SteadyNow now_;
  int32_t period_;
  std::chrono::steady_clock::time_point start_{};
};

}  // namespace Recovery
