#include "runner/barrier-wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

TEST(BarrierWait, ReturnsOnReleaseOrOnStop) {
  zadedodidiz::Barrier barrier;
  barrier.increase(std::this_thread::get_id());
  std::atomic<bool> cancel{false};
  std::thread canceller([&cancel] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    cancel = true;
  });
  const auto start = Clock::now();
  EXPECT_FALSE(Recovery::waitBarrierOrStop(barrier, [&cancel] { return cancel.load(); }));
  canceller.join();
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(1)) << "a cancel ends the wait within a second";

  std::thread signaller([&barrier] { barrier.signal(std::this_thread::get_id()); });
  EXPECT_TRUE(Recovery::waitBarrierOrStop(barrier, [] { return false; }));
  signaller.join();
  EXPECT_TRUE(Recovery::waitBarrierOrStop(barrier, {}));
}

}  // namespace
