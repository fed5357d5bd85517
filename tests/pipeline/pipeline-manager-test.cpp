/*
 * Tests PipelineManager's budget of objects in flight. requestNewObject registers an object with
 * the function that frees it and blocks while the count is at the limit set by
 * setProcessingObjectMax; a freeObject, an abort or an error ends that block. The other tests run
 * stages through pushWorker, process, setAbort and waitFinished, and check that the destructor
 * frees leftover objects in registration order. They also cover waitForAbort, duplicate and
 * unknown objects, and the status block that printStatus logs. Ledger records every free so a test
 * can check which objects were freed and how often.
 */
#include "pipeline/pipeline-manager.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <sstream>
#include <string>

#include "kit/test-hooks.h"
#include "pipeline-test-support.h"

namespace {

using namespace pipelinetest;

// requestNewObject() on another thread.
std::future<bool> requestLater(PipelineManager& manager, Item* item) {
  // The future comes from std::async, so its destructor waits for the call; every test resolves it
  // before the manager goes out of scope.
  return std::async(std::launch::async, [&manager, item] { return manager.requestNewObject(item, &Ledger::free); });
}

// True when no result arrived within the window; that shows the request is still blocked, not that
// it would block for ever.
bool stillWaiting(std::future<bool>& pending, int ms = 200) {
  return pending.wait_for(std::chrono::milliseconds(ms)) == std::future_status::timeout;
}

// With no limit set, 1000 registrations all succeed at once. Nothing is freed until the manager is
// destroyed, which then frees objects 0 to 999 in registration order, each exactly once.
TEST(PipelineManager, WithoutALimitRegistrationNeverWaitsAndDestructionFreesInOrder) {
  Ledger ledger;
  {
    TestManager manager;
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(manager.requestNewObject(ledger.make(), &Ledger::free));
    EXPECT_EQ(manager.inFlight(), 1000);
    EXPECT_EQ(ledger.freed(), 0);
  }
  EXPECT_TRUE(ledger.allFreedOnce());
  std::vector<int> order = ledger.freeOrder();
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(order[i], i);
}

// With a limit of 5 the sixth request blocks. freeObject on one registered object calls its free
// function once and lets the sixth in, leaving 5 in flight.
TEST(PipelineManager, SixthObjectWaitsUntilOneIsReturned) {
  Ledger ledger;
  TestManager manager;
  manager.setProcessingObjectMax(5);
  std::vector<Item*> items;
  for (int i = 0; i < 5; ++i) {
    items.push_back(ledger.make());
    ASSERT_TRUE(manager.requestNewObject(items.back(), &Ledger::free));
  }
  std::future<bool> sixth = requestLater(manager, ledger.make());
  EXPECT_TRUE(stillWaiting(sixth));

  manager.freeObject(items[0]);
  EXPECT_TRUE(sixth.get());
  EXPECT_EQ(ledger.freesOf(0), 1);
  EXPECT_EQ(manager.inFlight(), 5);
}

// With five objects in flight and nothing freeing them, only the stop can end the sixth request's
// wait. It then returns false and the manager itself frees the refused object.
TEST(PipelineManager, AbortOrErrorRefusesAWaitingObjectAndFreesIt) {
  enum class Stop { Abort, Error };
  for (Stop stop : {Stop::Abort, Stop::Error}) {
    SCOPED_TRACE(stop == Stop::Abort ? "abort" : "error");
    Ledger ledger;
    IdleStage stage;
    TestManager manager;
    manager.pushWorker(&stage);
    manager.setProcessingObjectMax(5);
    manager.process();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(manager.requestNewObject(ledger.make(), &Ledger::free));

    Item* sixthItem = ledger.make();
    std::future<bool> sixth = requestLater(manager, sixthItem);
    EXPECT_TRUE(stillWaiting(sixth, 150));
    if (stop == Stop::Abort)
      manager.setAbort();
    else
      manager.setError();
    EXPECT_FALSE(sixth.get());  // nothing frees an object: only the stop wakes it
    EXPECT_EQ(ledger.freesOf(5), 1);   // freed at once, not left to the caller
    // The refused object was never counted, so five stay in flight.
    EXPECT_EQ(manager.inFlight(), 5);

    // Once stopped, a new request that finds the budget used up is refused
    // without waiting for a wake-up.
    EXPECT_FALSE(manager.requestNewObject(ledger.make(), &Ledger::free));
    EXPECT_EQ(ledger.freesOf(6), 1);

    // In the Error case this is the first abort; the run must end before the check, and the two
    // refused objects are the only ones freed so far, the five in flight being left for the
    // destructor.
    manager.setAbort();
    ASSERT_TRUE(waitFinished(manager));
    EXPECT_EQ(ledger.freed(), 2);
  }
}

// setCancel sets only the cancel flag: the blocked request keeps waiting until the first object is
// freed.
TEST(PipelineManager, CancelIsOnlyRecordedAndDoesNotEndAWait) {
  Ledger ledger;
  IdleStage stage;
  TestManager manager;
  manager.pushWorker(&stage);
  manager.setProcessingObjectMax(1);
  manager.process();
  Item* first = ledger.make();
  ASSERT_TRUE(manager.requestNewObject(first, &Ledger::free));
  std::future<bool> second = requestLater(manager, ledger.make());
  manager.setCancel();
  EXPECT_TRUE(manager.isCancel());
  EXPECT_FALSE(manager.isAbort());
  EXPECT_FALSE(manager.isError());
  EXPECT_TRUE(stillWaiting(second, 300));
  manager.freeObject(first);
  EXPECT_TRUE(second.get());
  manager.setAbort();
  ASSERT_TRUE(waitFinished(manager));
}

// A stage pausing for as long as an idle disk allows is woken by the abort
// itself, not by the end of its pause (nor by the supervision's next pass:
// this manager runs none).
TEST(PipelineManager, AnAbortEndsAWaitForItAtOnce) {
  // With no abort, a 20 µs wait times out and returns false.
  TestManager manager;
  EXPECT_FALSE(manager.waitForAbort(std::chrono::microseconds(20)));
  std::future<bool> waiting =
      std::async(std::launch::async, [&manager] { return manager.waitForAbort(std::chrono::hours(1)); });
  EXPECT_TRUE(stillWaiting(waiting, 100));
  manager.setAbort();
  // A one-hour wait must end soon after setAbort, returning true.
  ASSERT_TRUE(corvessa::testing::readyInTime(waiting));
  EXPECT_TRUE(waiting.get());
  EXPECT_TRUE(manager.waitForAbort(std::chrono::hours(1))) << "raised before the wait: it does not wait";
}

// Registering the same pointer twice makes two entries counted in flight. Each freeObject removes
// one entry, and the free function runs only when the last entry goes.
TEST(PipelineManager, AnObjectRegisteredTwiceIsFreedOnceWhenItsLastEntryGoes) {
  Ledger ledger;
  {
    TestManager manager;
    Item* item = ledger.make();
    ASSERT_TRUE(manager.requestNewObject(item, &Ledger::free));
    ASSERT_TRUE(manager.requestNewObject(item, &Ledger::free));
    EXPECT_EQ(manager.inFlight(), 2);
    manager.freeObject(item);  // only the first entry goes
    EXPECT_EQ(manager.inFlight(), 1);
    EXPECT_EQ(manager.registered(), 1u);
    EXPECT_EQ(ledger.freed(), 0);
    manager.freeObject(item);
    EXPECT_EQ(ledger.freesOf(0), 1);
    EXPECT_EQ(manager.inFlight(), 0);
  }
  {
    TestManager manager;
    Item* item = ledger.make();
    ASSERT_TRUE(manager.requestNewObject(item, &Ledger::free));
    ASSERT_TRUE(manager.requestNewObject(item, &Ledger::free));
  }
  // A manager destroyed with two entries for one pointer frees it once.
  EXPECT_EQ(ledger.freesOf(1), 1);  // the destructor frees it once, not per entry
}

// Returning an unknown object or null logs a line each time and changes neither the count nor the
// budget.
TEST(PipelineManager, ReturningAnUnregisteredObjectChangesNothing) {
  kit::testing::LogCapture log;
  Ledger ledger;
  TestManager manager;
  manager.setProcessingObjectMax(2);
  Item* first = ledger.make();
  ASSERT_TRUE(manager.requestNewObject(first, &Ledger::free));
  ASSERT_TRUE(manager.requestNewObject(ledger.make(), &Ledger::free));
  Item* stranger = ledger.make();
  manager.freeObject(stranger);
  manager.freeObject(nullptr);
  EXPECT_EQ(manager.inFlight(), 2);
  EXPECT_EQ(log.count("free an unregistered object"), 2u);

  // The budget still holds: a third object must wait.
  std::future<bool> third = requestLater(manager, ledger.make());
  EXPECT_TRUE(stillWaiting(third));
  manager.freeObject(first);
  EXPECT_TRUE(third.get());
  // The manager never frees an object it did not register, so the test frees it itself.
  EXPECT_EQ(ledger.freesOf(stranger->id), 0);
  Ledger::free(stranger);
}

TEST(PipelineManager, NullObjectIsRefused) {
  TestManager manager;
  // A null object is refused without being counted.
  EXPECT_FALSE(manager.requestNewObject(nullptr, &Ledger::free));
  EXPECT_EQ(manager.inFlight(), 0);
}

// Without stages, the run started by process ends after one supervision pass, taking at least 100
// ms. Objects registered after it finished are still accepted and freed by the destructor in
// order.
TEST(PipelineManager, WithoutStagesTheRunEndsAfterOneSupervisionPass) {
  Ledger ledger;
  {
    TestManager manager;
    EXPECT_FALSE(manager.isFinished());  // not started yet
    Clock::time_point start = Clock::now();
    manager.process();
    ASSERT_TRUE(waitFinished(manager));
    EXPECT_GE(msSince(start), 100);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(manager.requestNewObject(ledger.make(), &Ledger::free));
  }
  EXPECT_EQ(ledger.freeOrder(), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(ledger.allFreedOnce());
}

// printStatus writes exactly one debug line for the "pipeline" component. The line lists the
// limit, the count and each worker with its queue size, which is 0 here because process was never
// called.
TEST(PipelineManager, StatusBlockListsLimitCountAndQueues) {
  Ledger ledger;
  PassStage first;
  PassStage second;
  TestManager manager;
  manager.pushWorker(&first);
  manager.pushWorker(&second);
  manager.setProcessingObjectMax(5);
  ASSERT_TRUE(manager.requestNewObject(ledger.make(), &Ledger::free));
  ASSERT_TRUE(manager.requestNewObject(ledger.make(), &Ledger::free));

  kit::testing::LogCapture log;
  manager.printStatus();
  std::ostringstream block;
  // Each worker is printed as its PipelineWorker base pointer, the address the manager stores,
  // which need not equal the address of the derived stage.
  block << "m_processing_object_max:   5\nm_processing_object_count: 2\nm_workers: \n"
        << "\t" << static_cast<const void*>(static_cast<PipelineWorker*>(&first)) << ": 0\n"
        << "\t" << static_cast<const void*>(static_cast<PipelineWorker*>(&second)) << ": 0\n";
  std::vector<kit::testing::LogLine> lines = log.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, 7);
  EXPECT_EQ(lines[0].component, "pipeline");
  EXPECT_EQ(lines[0].text.rfind("[DEBUG][pipeline-manager.cpp:", 0), 0u) << lines[0].text;
  // The text must end with " \n", the block, and one more newline.
  std::string expectedEnd = " \n" + block.str() + "\n";
  ASSERT_GE(lines[0].text.size(), expectedEnd.size());
  EXPECT_EQ(lines[0].text.substr(lines[0].text.size() - expectedEnd.size()), expectedEnd);
}

}  // namespace
