/*
 * Checks Recovery::waitBarrierOrStop on one raised barrier: false when the stop predicate turns
 * true before any release, true once another thread signals it, and true again with an empty
 * predicate after that signal.
 */
#include "runner/barrier-wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {


TEST(BarrierWait, ReturnsOnReleaseOrOnStop) {
  zadedodidiz::Barrier barrier;
  barrier.increase(std::this_thread::get_id());
  std::atomic<bool> cancel{false};
  std::thread canceller([&cancel] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    cancel = true;
  });
  // Nothing releases the barrier before the cancel: only the cancel ends this wait.
  EXPECT_FALSE(Recovery::waitBarrierOrStop(barrier, [&cancel] { return cancel.load(); }));
  canceller.join();

  std::thread signaller([&barrier] { barrier.signal(std::this_thread::get_id()); });
  EXPECT_TRUE(Recovery::waitBarrierOrStop(barrier, [] { return false; }));
  signaller.join();
  EXPECT_TRUE(Recovery::waitBarrierOrStop(barrier, {}));
}

}  // namespace
