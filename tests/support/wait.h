// Waiting in tests.
//
// The suite runs on slow, busy 2-core machines under the sanitizers, several
// whole-program tests side by side. So a test waits on the event it needs and
// never judges by the clock: the one limit, kHangLimit, only stops a test that
// would otherwise hang, and sits far above the slowest wait measured on such a
// machine (a whole restore under ThreadSanitizer takes about a minute there).
#pragma once

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

namespace corvessa {
namespace testing {

// The longest one wait of a test lasts before the test gives up.
inline constexpr std::chrono::minutes kHangLimit{8};

// Polls `done` until it holds (true) or kHangLimit has passed (false). The
// pause between polls grows from 1 ms to `slowest`: a quick event is seen at
// once, and a long wait polls little (a poll may be a request that a
// sanitizer-built service answers).
template <typename Done>
bool eventually(Done&& done, std::chrono::milliseconds slowest = std::chrono::milliseconds(100)) {
  const auto until = std::chrono::steady_clock::now() + kHangLimit;
  std::chrono::milliseconds pause(1);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return done();
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, slowest);
  }
  return true;
}

// Whether `future` became ready within kHangLimit.
template <typename T>
bool readyInTime(const std::future<T>& future) {
  return future.wait_for(kHangLimit) == std::future_status::ready;
}

}  // namespace testing
}  // namespace corvessa
