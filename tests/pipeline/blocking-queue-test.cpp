#include "pipeline/blocking-queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

long long msSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

int a = 1, b = 2, c = 3;

// Runs pop(seconds) on another thread.
std::future<void*> popLater(BlockingQueue& queue, int seconds) {
  return std::async(std::launch::async, [&queue, seconds] { return queue.pop(seconds); });
}

// Notifies until the pop has returned; a notification sent before the pop
// waits would be lost.
void* notifyUntilDone(BlockingQueue& queue, std::future<void*>& pending) {
  while (pending.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) queue.notify();
  return pending.get();
}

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
  Clock::time_point start = Clock::now();
  for (int seconds : {0, -2, -100}) EXPECT_EQ(queue.pop(seconds), nullptr) << seconds;
  EXPECT_LT(msSince(start), 500);
}

TEST(BlockingQueue, EmptyPopReturnsNullAfterItsTimeLimit) {
  BlockingQueue queue;
  Clock::time_point start = Clock::now();
  EXPECT_EQ(queue.pop(1), nullptr);
  EXPECT_GE(msSince(start), 950);
}

TEST(BlockingQueue, ObjectPushedDuringTheWaitIsReturnedAtOnce) {
  BlockingQueue queue;
  Clock::time_point start = Clock::now();
  std::future<void*> pending = popLater(queue, 5);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  queue.push(&a);
  EXPECT_EQ(pending.get(), &a);
  EXPECT_LT(msSince(start), 4000);
}

TEST(BlockingQueue, NotifyWithoutPushEndsTheWaitWithNull) {
  for (int seconds : {5, -1}) {
    BlockingQueue queue;
    Clock::time_point start = Clock::now();
    std::future<void*> pending = popLater(queue, seconds);
    EXPECT_EQ(notifyUntilDone(queue, pending), nullptr) << seconds;
    EXPECT_LT(msSince(start), 4000) << seconds;
  }
}

TEST(BlockingQueue, AbortedQueueStillHandsOutWhatItHolds) {
  BlockingQueue queue;
  queue.push(&a);
  queue.push(&b);
  queue.abort();
  Clock::time_point start = Clock::now();
  EXPECT_EQ(queue.pop(5), &a);
  EXPECT_EQ(queue.pop(-1), &b);
  EXPECT_LT(msSince(start), 500);
}

TEST(BlockingQueue, AbortedEmptyQueueWaitsAndKeepsAnObjectThatArrivesMeanwhile) {
  BlockingQueue queue;
  queue.abort();
  Clock::time_point start = Clock::now();
  EXPECT_EQ(queue.pop(1), nullptr);
  EXPECT_GE(msSince(start), 950);

  std::future<void*> pending = popLater(queue, 5);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  queue.push(&a);
  // The waiting pop sees the abort and returns null unless it had not started
  // waiting yet; either way the object is handed out exactly once.
  void* first = pending.get();
  if (first == nullptr) {
    EXPECT_EQ(queue.pop(0), &a);
  } else {
    EXPECT_EQ(first, &a);
    EXPECT_EQ(queue.size(), 0u);
  }
}

TEST(BlockingQueue, WaitReturnsAfterANotification) {
  BlockingQueue queue;
  std::future<void> waiting = std::async(std::launch::async, [&queue] { queue.wait(); });
  // A notification sent before the wait begins is lost, so notify until it
  // returns, within a generous limit (a wait that ignored them would hang).
  bool returned = false;
  for (int pass = 0; pass < 1000 && !returned; ++pass) {
    queue.notify();
    returned = waiting.wait_for(std::chrono::milliseconds(10)) == std::future_status::ready;
  }
  ASSERT_TRUE(returned);
  waiting.get();
}

}  // namespace
