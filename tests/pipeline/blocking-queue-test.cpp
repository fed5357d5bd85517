#include "pipeline/blocking-queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "tests/support/wait.h"

namespace {

using corvessa::testing::eventually;

using Clock = std::chrono::steady_clock;

long long msSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

int a = 1, b = 2, c = 3;

// Runs pop(seconds) on another thread.
std::future<void*> popLater(BlockingQueue& queue, int seconds) {
  return std::async(std::launch::async, [&queue, seconds] { return queue.pop(seconds); });
}

// A wait far longer than any test: a wake-up that does not reach the waiter
// leaves the test hanging until its limit.
constexpr int kHours = 6 * 3600;

// Returns once a thread waits in the queue: a wake-up sent before would not
// reach it.
void untilWaiting(BlockingQueue& queue) { ASSERT_TRUE(eventually([&] { return queue.waiters() == 1; })); }

TEST(BlockingQueue, HandsOutObjectsInArrivalOrder) {
  BlockingQueue queue;
  EXPECT_EQ(queue.size(), 0u);
  queue.push(&a);
  queue.push(&b);
  queue.push(&c);
  EXPECT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue.pop(0), &a);
  EXPECT_EQ(queue.pop(-1), &b);
  EXPECT_EQ(queue.pop(5), &c);
  EXPECT_EQ(queue.size(), 0u);
}

TEST(BlockingQueue, NoWaitForZeroOrNegativeSecondsOtherThanMinusOne) {
  BlockingQueue queue;
  // A pop that waited would wait for good, as nothing wakes it.
  for (int seconds : {0, -2, -100}) EXPECT_EQ(queue.pop(seconds), nullptr) << seconds;
}

TEST(BlockingQueue, EmptyPopReturnsNullAfterItsTimeLimit) {
  BlockingQueue queue;
  Clock::time_point start = Clock::now();
  EXPECT_EQ(queue.pop(1), nullptr);
  EXPECT_GE(msSince(start), 950);
}

TEST(BlockingQueue, ObjectPushedDuringTheWaitIsReturnedAtOnce) {
  for (int seconds : {kHours, -1}) {
    BlockingQueue queue;
    std::future<void*> pending = popLater(queue, seconds);
    untilWaiting(queue);
    queue.push(&a);
    EXPECT_EQ(pending.get(), &a) << seconds;
  }
}

TEST(BlockingQueue, NotifyWithoutPushEndsTheWaitWithNull) {
  for (int seconds : {kHours, -1}) {
    BlockingQueue queue;
    std::future<void*> pending = popLater(queue, seconds);
    untilWaiting(queue);
    queue.notify();
    EXPECT_EQ(pending.get(), nullptr) << seconds;
  }
}

TEST(BlockingQueue, AbortedQueueStillHandsOutWhatItHolds) {
  BlockingQueue queue;
  queue.push(&a);
  queue.push(&b);
  queue.abort();
  EXPECT_EQ(queue.pop(kHours), &a);
  EXPECT_EQ(queue.pop(-1), &b);
}

TEST(BlockingQueue, AbortedEmptyQueueWaitsAndKeepsAnObjectThatArrivesMeanwhile) {
  BlockingQueue queue;
  queue.abort();
  Clock::time_point start = Clock::now();
  EXPECT_EQ(queue.pop(1), nullptr);
  EXPECT_GE(msSince(start), 950);

  // The waiting pop sees the abort and returns null; the object stays for
  // the next call.
  std::future<void*> pending = popLater(queue, kHours);
  untilWaiting(queue);
  queue.push(&a);
  EXPECT_EQ(pending.get(), nullptr);
  EXPECT_EQ(queue.pop(0), &a);
  EXPECT_EQ(queue.size(), 0u);
}

TEST(BlockingQueue, WaitReturnsAfterANotification) {
  BlockingQueue queue;
  std::future<void> waiting = std::async(std::launch::async, [&queue] { queue.wait(); });
  untilWaiting(queue);
  queue.notify();
  waiting.get();  // a wait that ignored it would hang
  EXPECT_EQ(queue.waiters(), 0u);
}

}  // namespace
