/*
 * Checks that Barrier::wait blocks while the count raised by increase and lowered by signal is not
 * zero, and that it releases every waiter once the count reaches zero from either side. It also
 * checks ZadedOdidiz::sleep for zero and negative times, the log lines that registration and
 * signalling write, and the yes-or-no answer of the timed waitFor. Waiter runs wait() on its own
 * thread and records the return in an atomic flag. settle() then gives a wrongly released waiter
 * time to set that flag before the test reads it.
 */
#include "utils/barrier/barrier.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kit/test-hooks.h"
#include "quorvex/process.h"
#include "utils/barrier/sleep.h"

namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of wall-clock time cannot make a measured sleep look shorter
// or longer.
long long msSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A waiter on its own thread that records when wait() has returned.
class Waiter {
 public:
  // The thread starts inside the initializer list. It may touch done_ at once, which is sound only
  // because done_ is declared before thread_ and so is built first.
  explicit Waiter(zadedodidiz::Barrier& barrier)
      : thread_([this, &barrier] {
          barrier.wait();
          done_ = true;
        }) {}
  // Joins a thread the test left running, because destroying a joinable std::thread calls
  // std::terminate; a failed expectation would otherwise abort the whole run.
  ~Waiter() {
    if (thread_.joinable()) thread_.join();
  }
  bool done() const { return done_; }
  // Blocks until wait() has returned, so done() reads true afterwards; call it at most once, since
  // a second join on the same thread throws.
  void join() { thread_.join(); }

 private:
  // Atomic because the waiter thread writes it while the test thread reads it.
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// Long enough for a wrongly released waiter to have run.
void settle() { ZadedOdidiz::sleep(100); }

TEST(Sleep, ZeroAndNegativeReturnAtOnceOthersWaitTheirTime) {
  // Taken as an unsigned count, these would sleep for weeks.
  ZadedOdidiz::sleep(0);
  ZadedOdidiz::sleep(-20);

  const Clock::time_point start = Clock::now();
  ZadedOdidiz::sleep(60);
  // A 60 ms request must take at least 60 ms; only a lower bound is checked, as the scheduler may
  // add delay.
  EXPECT_GE(msSince(start), 60);
}

TEST(Barrier, WaitOnNewBarrierReturnsAtOnce) {
  zadedodidiz::Barrier barrier;
  // A fresh barrier starts at count zero, which already counts as released.
  barrier.wait();  // nothing would ever release a wait that blocked here
}

// One increase from the test thread means a single signal, from any thread, releases the waiter;
// both sides must log exactly once, naming the calling thread.
TEST(Barrier, WaitReturnsOnlyAfterTheMatchingSignalAndLogsBothSides) {
  kit::testing::LogCapture log;
  zadedodidiz::Barrier barrier;
  barrier.increase(std::this_thread::get_id());
  // Read on the same thread that called increase, since the log line names the registering thread.
  std::string self = std::to_string(quorvex::process::getThreadID());

  Waiter waiter(barrier);
  settle();
  EXPECT_FALSE(waiter.done());

  // Written inside the signalling thread and read only after join(), which makes the write visible
  // here.
  unsigned long signaller = 0;
  std::thread([&] {
    signaller = quorvex::process::getThreadID();
    barrier.signal(std::this_thread::get_id());
  }).join();
  waiter.join();
  EXPECT_TRUE(waiter.done());

  EXPECT_EQ(log.count("Thread '" + self + "' registers barrier"), 1u);
  EXPECT_EQ(log.count("Thread '" + std::to_string(signaller) + "' reaches barrier"), 1u);
  for (const kit::testing::LogLine& line : log.lines()) {
    EXPECT_EQ(line.level, 6);
    EXPECT_EQ(line.component, "default_component");
    // rfind with position 0 only matches at the start, so this asserts the text begins with that
    // prefix.
    EXPECT_EQ(line.text.rfind("[INFO][barrier.cpp:", 0), 0u) << line.text;
  }
}

// Three registrations from the same thread id count three times. After two signals the count is 1
// and all three waiters stay blocked; the third signal brings it to 0 and frees them all at once.
TEST(Barrier, ReleasesEveryWaiterOnceAllRegisteredThreadsSignalled) {
  zadedodidiz::Barrier barrier;
  const int registered = 3;
  for (int i = 0; i < registered; ++i) barrier.increase(std::this_thread::get_id());

  std::vector<std::unique_ptr<Waiter>> waiters;
  // The number of waiters is independent of the count: any number of threads may wait for the same
  // zero.
  for (int i = 0; i < 3; ++i) waiters.push_back(std::make_unique<Waiter>(barrier));

  std::vector<std::thread> signallers;
  for (int i = 0; i < registered - 1; ++i)
    signallers.emplace_back([&] { barrier.signal(std::this_thread::get_id()); });
  for (std::thread& t : signallers) t.join();
  settle();
  for (auto& w : waiters) EXPECT_FALSE(w->done());

  // The last signal may come from any thread, here the test thread itself.
  barrier.signal(std::this_thread::get_id());
  for (auto& w : waiters) w->join();
  for (auto& w : waiters) EXPECT_TRUE(w->done());
}

// One increase and two signals leave the count at -1. Below zero still holds waiters; only exactly
// zero releases them, here reached by a later increase.
TEST(Barrier, SurplusSignalsHoldTheWaiterUntilARegistrationBringsZeroBack) {
  zadedodidiz::Barrier barrier;
  barrier.increase(std::this_thread::get_id());
  barrier.signal(std::this_thread::get_id());
  barrier.signal(std::this_thread::get_id());  // count -1

  Waiter waiter(barrier);
  settle();
  EXPECT_FALSE(waiter.done());

  barrier.increase(std::this_thread::get_id());  // back to 0: must release
  waiter.join();
  EXPECT_TRUE(waiter.done());
}

}  // namespace

namespace {

// waitFor(ms) returns true only if the count is zero by the end of its wait. A fresh barrier
// answers true at once; after one increase both a 0 ms and a 20 ms wait answer false.
TEST(Barrier, TimedWaitAnswersWhetherTheCountReachedZero) {
  zadedodidiz::Barrier barrier;
  EXPECT_TRUE(barrier.waitFor(0));
  barrier.increase(std::this_thread::get_id());
  EXPECT_FALSE(barrier.waitFor(0));
  EXPECT_FALSE(barrier.waitFor(20));
  // The signal may land before or during the 60 s wait; both orders must answer true, and in
  // neither case should the full minute be spent.
  std::thread signaller([&barrier] { barrier.signal(std::this_thread::get_id()); });
  EXPECT_TRUE(barrier.waitFor(60000));
  signaller.join();
}

}  // namespace
