// Whole runs: stages on their threads, supervised by the manager.
#include <gtest/gtest.h>

#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "kit/test-hooks.h"
#include "pipeline-test-support.h"

namespace {

using namespace pipelinetest;

// Three stages in pipeline order, pushed into their manager. The stages are
// declared before the manager so that they outlive it.
struct ThreeStages {
  ThreeStages(Ledger& ledger, int total, int limit, bool stopOnCancel = false,
              std::function<void(Item*)> lastWork = nullptr)
      : source(ledger, total, &order, stopOnCancel), middle(&order), last(&order, std::move(lastWork)) {
    manager.pushWorker(&source);
    manager.pushWorker(&middle);
    manager.pushWorker(&last);
    manager.setProcessingObjectMax(limit);
  }
  EndOrder order;
  SourceStage source;
  PassStage middle;
  PassStage last;
  TestManager manager;
};

void expectInOrder(const std::vector<int>& ids, int count) {
  ASSERT_EQ(static_cast<int>(ids.size()), count);
  for (int i = 0; i < count; ++i) ASSERT_EQ(ids[i], i);
}

void expectEndedFrontToBack(ThreeStages& run) {
  EXPECT_EQ(run.source.endedAt(), 0);
  EXPECT_EQ(run.middle.endedAt(), 1);
  EXPECT_EQ(run.last.endedAt(), 2);
}

TEST(PipelineRun, ManyObjectsThroughThreeStagesEachFreedOnceWithinTheLimit) {
  const int total = 20000;
  Ledger ledger;
  {
    ThreeStages run(ledger, total, 5);
    run.manager.process();
    ASSERT_TRUE(waitFinished(run.manager));
    EXPECT_EQ(ledger.freed(), total);  // all returned by the last stage
    EXPECT_EQ(run.manager.inFlight(), 0);
    EXPECT_EQ(run.manager.registered(), 0u);
    expectInOrder(run.last.seen(), total);
    expectEndedFrontToBack(run);
  }
  EXPECT_EQ(ledger.made(), total);
  EXPECT_TRUE(ledger.allFreedOnce());
  EXPECT_LE(ledger.maxLive(), 5);
  EXPECT_GE(ledger.maxLive(), 1);
}

TEST(PipelineRun, FirstStageEndingByItselfDrainsTheOthersFrontToBack) {
  struct Case {
    const char* name;
    bool throws;
  } cases[] = {{"returns", false}, {"throws", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ledger ledger;
    EndOrder order;
    // The first stage hands on 50 objects, then returns or throws.
    class Source : public SourceStage {
     public:
      Source(Ledger& ledger, EndOrder* order, bool throws) : SourceStage(ledger, 50, order), throws_(throws) {}
      void run() override {
        SourceStage::run();
        if (throws_) throw std::runtime_error("stage failed");
      }

     private:
      bool throws_;
    } source(ledger, &order, c.throws);
    PassStage middle(&order);
    PassStage last(&order);
    last.hold(true);
    {
      TestManager manager;
      manager.pushWorker(&source);
      manager.pushWorker(&middle);
      manager.pushWorker(&last);
      manager.process();

      ASSERT_TRUE(waitUntil([&] { return middle.ended(); }));
      EXPECT_TRUE(source.ended());
      EXPECT_EQ(last.queued(), 50u);
      sleepMs(300);  // several supervision passes
      EXPECT_FALSE(manager.isFinished());
      EXPECT_FALSE(last.ended());

      last.hold(false);
      ASSERT_TRUE(waitFinished(manager));
      EXPECT_TRUE(last.ended());
      EXPECT_EQ(source.endedAt(), 0);
      EXPECT_EQ(middle.endedAt(), 1);
      EXPECT_EQ(last.endedAt(), 2);
      expectInOrder(last.seen(), 50);
      EXPECT_EQ(ledger.freed(), 50);
    }
    EXPECT_TRUE(ledger.allFreedOnce());
  }
}

// A stage whose body throws has failed: it is told why on its own thread, the
// run is flagged, and the stage before it stops asking for budget the dead
// stage would never give back, so the run still ends.
TEST(PipelineRun, AStageThatThrowsFailsAndTheRunStillEnds) {
  kit::testing::LogCapture log;
  Ledger ledger;
  class Breaking : public PassStage {
   public:
    void run() override {
      runThread = std::this_thread::get_id();
      while (!m_manager->isAbort() && m_input_queue.pop(5) == nullptr) {
      }
      throw std::runtime_error("middle broke");  // the popped object stays registered
    }
    // Both written before the stage counts as ended.
    std::thread::id runThread;
    bool toldOnItsThread = false;
    std::string told;

   protected:
    void runFailed(std::exception_ptr failure) override {
      try {
        std::rethrow_exception(failure);
      } catch (const std::exception& e) {
        told = e.what();
      }
      toldOnItsThread = std::this_thread::get_id() == runThread;
    }
  };
  {
    EndOrder order;
    SourceStage source(ledger, -1, &order);
    Breaking middle;
    PassStage last(&order);
    TestManager manager;
    manager.pushWorker(&source);
    manager.pushWorker(&middle);
    manager.pushWorker(&last);
    manager.setProcessingObjectMax(5);
    manager.process();
    ASSERT_TRUE(waitFinished(manager));
    EXPECT_FALSE(manager.isAbort());
    EXPECT_TRUE(manager.isError());
    EXPECT_TRUE(middle.hasFailed());
    EXPECT_FALSE(source.hasFailed());
    EXPECT_EQ(middle.told, "middle broke");
    EXPECT_TRUE(middle.toldOnItsThread);
    EXPECT_EQ(log.count("ended by an exception: middle broke"), 1u);
    EXPECT_GE(source.refusedId(), 0) << "the first stage's wait for budget ended";
  }
  EXPECT_TRUE(ledger.allFreedOnce());
}

TEST(PipelineRun, OneStageHasNoLinksAndItsHandoverFreesAtOnce) {
  Ledger ledger;
  class Single : public TestStage {
   public:
    explicit Single(Ledger& ledger) : ledger_(ledger) {}
    void run() override {
      Item* item = ledger_.make();
      if (!m_manager->requestNewObject(item, &Ledger::free)) return;
      handoverObject(item);
      freedAtOnce = ledger_.freed() == 1;
      linked = hasLinks();
      markEnded();
    }
    std::atomic<bool> freedAtOnce{false};
    std::atomic<bool> linked{true};

   private:
    Ledger& ledger_;
  } stage(ledger);
  TestManager manager;
  manager.pushWorker(&stage);
  manager.process();
  ASSERT_TRUE(waitFinished(manager));
  EXPECT_TRUE(stage.freedAtOnce);
  EXPECT_FALSE(stage.linked);
  EXPECT_EQ(manager.inFlight(), 0);
}

TEST(PipelineRun, NullHandoverIsLoggedAndPassedOnWithoutTouchingTheCount) {
  kit::testing::LogCapture log;
  Ledger ledger;
  class NullSource : public TestStage {
   public:
    explicit NullSource(Ledger& ledger) : ledger_(ledger) {}
    void run() override {
      Item* item = ledger_.make();
      if (!m_manager->requestNewObject(item, &Ledger::free)) return;
      handoverObject(nullptr);
      handoverObject(item);
      markEnded();
    }

   private:
    Ledger& ledger_;
  } source(ledger);
  PassStage last;
  TestManager manager;
  manager.pushWorker(&source);
  manager.pushWorker(&last);
  manager.process();
  ASSERT_TRUE(waitFinished(manager));
  EXPECT_EQ(last.seen(), std::vector<int>{0});  // the null popped as "nothing"
  EXPECT_EQ(ledger.freesOf(0), 1);
  EXPECT_EQ(manager.inFlight(), 0);
  EXPECT_EQ(log.count("handover a null object\n"), 1u);

  // From a last stage the null goes back to the manager, which frees nothing.
  class NullLast : public TestStage {
   public:
    void run() override { handoverObject(nullptr); }
  } alone;
  TestManager other;
  other.pushWorker(&alone);
  other.setProcessingObjectMax(5);
  ASSERT_TRUE(other.requestNewObject(ledger.make(), &Ledger::free));
  other.process();
  ASSERT_TRUE(waitFinished(other));
  EXPECT_EQ(log.count("handover a null object\n"), 2u);
  EXPECT_EQ(other.inFlight(), 1);
}

TEST(PipelineRun, ObjectRefusedOnAbortIsFreedAndNeverHandedOn) {
  Ledger ledger;
  {
    ThreeStages run(ledger, -1, 5);
    run.middle.hold(true);  // the budget fills up and the first stage blocks
    run.manager.process();
    ASSERT_TRUE(waitUntil([&] { return run.source.handed() == 5 && ledger.made() == 6; }));
    sleepMs(50);
    run.manager.setAbort();
    ASSERT_TRUE(waitFinished(run.manager));

    int refused = run.source.refusedId();
    ASSERT_EQ(refused, 5);
    EXPECT_EQ(ledger.freesOf(refused), 1);  // freed while the manager lives
    EXPECT_EQ(ledger.freed(), 1);
    EXPECT_EQ(run.middle.queued(), 5u);     // the five registered, not the refused one
    EXPECT_TRUE(run.middle.seen().empty());
    EXPECT_EQ(run.manager.registered(), 5u);
  }
  EXPECT_EQ(ledger.made(), 6);
  EXPECT_TRUE(ledger.allFreedOnce());
}

TEST(PipelineRun, AbortStopsEveryStageWithoutDrainingAndTheManagerFreesTheRest) {
  Ledger ledger;
  {
    ThreeStages run(ledger, -1, 5, false, [](Item*) { sleepMs(1); });
    run.manager.process();
    ASSERT_TRUE(waitUntil([&] { return ledger.freed() >= 200; }));
    run.manager.setAbort();
    ASSERT_TRUE(waitFinished(run.manager));
    EXPECT_TRUE(run.source.ended() && run.middle.ended() && run.last.ended());
    int made = ledger.made();
    int registered = static_cast<int>(run.manager.registered());
    // Whatever was not freed (a refused object is, at once) is still registered.
    EXPECT_EQ(ledger.freed() + registered, made);
  }
  EXPECT_TRUE(ledger.allFreedOnce());
}

TEST(PipelineRun, ErrorAndCancelDrainEverythingFrontToBack) {
  enum class Stop { Error, Cancel };
  for (Stop stop : {Stop::Error, Stop::Cancel}) {
    SCOPED_TRACE(stop == Stop::Error ? "error" : "cancel");
    Ledger ledger;
    {
      ThreeStages run(ledger, -1, 5, /*stopOnCancel=*/true, [](Item*) { sleepMs(1); });
      run.manager.process();
      ASSERT_TRUE(waitUntil([&] { return ledger.freed() >= 100; }));
      if (stop == Stop::Error)
        run.manager.setError();
      else
        run.manager.setCancel();
      ASSERT_TRUE(waitFinished(run.manager));
      expectEndedFrontToBack(run);
      // Every accepted object went all the way through and came back.
      int handed = run.source.handed();
      expectInOrder(run.last.seen(), handed);
      EXPECT_EQ(ledger.freed(), ledger.made());
      EXPECT_EQ(run.manager.registered(), 0u);
      EXPECT_EQ(run.manager.inFlight(), 0);
      EXPECT_FALSE(run.manager.isAbort());
    }
    EXPECT_TRUE(ledger.allFreedOnce());
  }
}

TEST(PipelineRun, DestroyingAManagerStillRunningStopsItBeforeFreeing) {
  Ledger ledger;
  IdleStage stage;
  {
    TestManager manager;
    manager.pushWorker(&stage);
    manager.process();
    ASSERT_TRUE(manager.requestNewObject(ledger.make(), &Ledger::free));
  }
  EXPECT_TRUE(stage.ended());
  EXPECT_TRUE(ledger.allFreedOnce());
}

}  // namespace
