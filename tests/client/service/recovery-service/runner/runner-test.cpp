/*
 * Exercises the base Runner's stop flag and its sleepFor, which a stop cuts short, plus the two
 * timers that take an injected steady clock: RecycleTimer on its Fibonacci table and BasicTimer
 * with a fixed period. FakeClock hands the timers a lambda that reads its own time point, so each
 * test moves time by hand instead of waiting. The Runner tests pass by returning at all: a sleep
 * that ignored the stop would outlast the test's limit.
 */
#include "runner/runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "runner/basic-timer.h"
#include "runner/recycle-timer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Minimal concrete Runner with id 7, used only to reach the base class's stop, id and sleep.
class IdleRunner : public Runner {
 public:
  IdleRunner() : Runner(7) {}
  void run() override {}
};

// Seconds: a sleep that ignores the stop outlasts the test's limit.
constexpr int kLongerThanAnyTest = 6 * 3600;

TEST(Runner, StopIsSeenByEveryLoop) {
  IdleRunner runner;
  EXPECT_TRUE(runner.isRunning());
  EXPECT_EQ(runner.getRunnerId(), 7);
  runner.stop();
  // A second stop is harmless; the runner simply stays stopped.
  runner.stop();
  EXPECT_FALSE(runner.isRunning());
  runner.sleepFor(kLongerThanAnyTest);  // a stopped runner does not sleep
}

TEST(Runner, NonPositiveSleepsReturnAtOnce) {
  IdleRunner runner;
  runner.sleepFor(0);
  runner.sleepFor(-1);
}

TEST(Runner, StopFromAnotherThreadEndsASleepAtOnce) {
  IdleRunner runner;
  std::thread stopper([&runner] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // most likely while it sleeps
    runner.stop();
  });
  runner.sleepFor(kLongerThanAnyTest);
  stopper.join();
}

// A clock the test moves by hand.
struct FakeClock {
  // Starts 1000 hours in, far past any period, so a timer counting from the clock's zero point
  // sees itself expired at once.
  Clock::time_point now{std::chrono::hours(1000)};
  Recovery::SteadyNow fn() {
    return [this] { return now; };
  }
  void advance(double seconds) {
    now += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  }
};

TEST(RecycleTimer, PeriodsFollowTheTableWhenAskedEverySecond) {
  FakeClock clock;
  Recovery::RecycleTimer timer(Recovery::RecycleTimer::Fibonacci, clock.fn());
  std::vector<int> trueAt;
  for (int second = 1; second <= 100; ++second) {
    clock.advance(1);
    if (timer.timeout()) trueAt.push_back(second);
  }
  // The gaps between firings are 1, 1, 2, 3, 5, 8, 13 and 21 s, then stay at 21: after 54 the
  // timer fires at 75 and 96.
  EXPECT_EQ(trueAt, (std::vector<int>{1, 2, 4, 7, 12, 20, 33, 54, 75, 96}));
  timer.reset();
  // After reset the first period is 1 s again, counted in whole seconds: 0.999 s is not enough,
  // 1.000 s is.
  clock.advance(0.999);
  EXPECT_FALSE(timer.timeout()) << "whole seconds only";
  clock.advance(0.001);
  EXPECT_TRUE(timer.timeout());
}

TEST(RecycleTimer, UnknownTypeExpiresOnEveryCall) {
  FakeClock clock;
  // The value 2 is outside the named types, and such a timer fires on every call.
  Recovery::RecycleTimer timer(static_cast<Recovery::RecycleTimer::TimerType>(2), clock.fn());
  EXPECT_TRUE(timer.timeout());
  EXPECT_TRUE(timer.timeout());
}

TEST(BasicTimer, StartsAtTheClocksZeroPoint) {
  FakeClock clock;  // the clock reads far more than 1200 s
  Recovery::BasicTimer timer(1200, clock.fn());
  // The first call fires because the start is the clock's zero point. Firing restarts the period,
  // so the immediate second call does not fire.
  EXPECT_TRUE(timer.timeout());
  EXPECT_FALSE(timer.timeout());
  timer.reset();
  clock.advance(1199.9);
  EXPECT_FALSE(timer.timeout());
  clock.advance(0.1);
  // The timer fires at exactly the period: 1199.9 + 0.1 = 1200 s. A zero or negative period fires
  // at once.
  EXPECT_TRUE(timer.timeout());
  EXPECT_TRUE(Recovery::BasicTimer(0, clock.fn()).timeout());
  EXPECT_TRUE(Recovery::BasicTimer(-5, clock.fn()).timeout());
}

}  // namespace
