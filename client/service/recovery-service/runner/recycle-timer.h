// Timers for loops that poll once a second: they are asked, not waited on.
// Both count whole seconds (truncated) of a steady clock. Not thread-safe:
// each timer is used by one thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Recovery {

// The clock the timers read; tests hand in one they move by hand.
using SteadyNow = std::function<std::chrono::steady_clock::time_point()>;

// Whole seconds from `from` to `to`, truncated.
inline int64_t wholeSeconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
  return std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
}

// A period that grows along FIBONACCI seconds after each expiry and stays at
// the last entry; reset() starts again from the shortest.
class RecycleTimer {
 public:
  static constexpr int32_t FIBONACCI[8] = {1, 1, 2, 3, 5, 8, 13, 21};
  // 1 selects FIBONACCI, the only sequence there is; other values leave the
  // period at 0, so such a timer expires on every call.
  enum TimerType : int32_t { Fibonacci = 1 };

  explicit RecycleTimer(TimerType type, SteadyNow now = {});

  // False while fewer whole seconds than the period have passed since the
  // start; else moves one step along the table (staying at the last entry),
  // restarts from this call's time and answers true. A period of 0 or less
  // answers true without any change.
  bool timeout();
  // Back to the first entry, starting now.
  void reset();

 private:
  std::chrono::steady_clock::time_point read() const;

  SteadyNow now_;
  int32_t index_ = 0;
  int32_t period_ = 0;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace Recovery
