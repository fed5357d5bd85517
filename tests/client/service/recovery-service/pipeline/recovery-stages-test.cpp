// The io-call and analyse stages on the pipeline framework, fed by a scripted
// batch source: back-off, failures and the release of every batch.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "context/recovery-context.h"
#include "pipeline/pipeline.h"
#include "pipeline/recovery-analyze-worker.h"
#include "pipeline/recovery-iocall-worker.h"
#include "pipeline/stage-result.h"
#include "tests/client/service/recovery-service/pipeline/batch-builder.h"
#include "tests/support/wait.h"

namespace {

using pipelinetest::BatchBuilder;
using std::chrono::milliseconds;

int knownDevices(int deviceId, uint64_t& size) {
  size = 1 << 20;
  return deviceId == 1 ? 0 : -1;
}

// Hands out scripted pop results: a batch, "nothing" (0) or a failure (-1);
// once the script is used up, "nothing" or, with `endless`, a fresh batch.
class ScriptedSource {
 public:
  void batch(const BatchBuilder& builder) { script_.push_back({1, builder}); }
  void nothing() { script_.push_back({0, {}}); }
  void failure() { script_.push_back({-1, {}}); }
  void endless(const BatchBuilder& builder) { endless_ = builder, hasEndless_ = true; }

  int pop(char** buffer, size_t* size) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++pops_;
    if (script_.empty()) {
      if (!hasEndless_) return 0;
      *buffer = endless_.release(4096, *size);
      return 1;
    }
    auto [result, builder] = script_.front();
    script_.pop_front();
    if (result == 1) *buffer = builder.release(4096, *size);
    return result;
  }
  int pops() {
    std::lock_guard<std::mutex> lock(mutex_);
    return pops_;
  }

 private:
  std::mutex mutex_;
  std::deque<std::pair<int, BatchBuilder>> script_;
  BatchBuilder endless_;
  bool hasEndless_ = false;
  int pops_ = 0;
};

// Last stage: records the merged requests it sees; can be held back.
class CollectStage : public PipelineWorker {
 public:
  void run() override {
    while (!m_manager->isAbort() && !noMoreIncomingObject()) {
      if (held_) {
        std::this_thread::sleep_for(milliseconds(1));
        continue;
      }
      auto* batch = static_cast<RWRequest*>(m_input_queue.pop(5));
      if (batch == nullptr) continue;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const MergedRequest& merged : batch->mergedRequests) seen_.push_back(merged);
        ++batches_;
      }
      handoverObject(batch);
    }
  }
  std::vector<MergedRequest> seen() {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
  }
  int batches() {
    std::lock_guard<std::mutex> lock(mutex_);
    return batches_;
  }
  std::atomic<bool> held_{false};

 private:
  std::mutex mutex_;
  std::vector<MergedRequest> seen_;
  int batches_ = 0;
};

template <typename Predicate>
bool waitFor(Predicate done) {
  return corvessa::testing::eventually(done);
}

// The three stages under `manager` with at most 5 batches in flight, as the
// restore job runs them.
void startStages(PipelineManager& manager, PipelineWorker& iocall, PipelineWorker& analyze, PipelineWorker& last) {
  manager.pushWorker(&iocall);
  manager.pushWorker(&analyze);
  manager.pushWorker(&last);
  manager.setProcessingObjectMax(5);
  manager.process();
}

class StagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setRestoreResultSink([this](const Json::Value& result) {
      std::lock_guard<std::mutex> lock(mutex_);
      results_.push_back(result);
    });
  }
  void TearDown() override { setRestoreResultSink(nullptr); }

  // Starts the stages, the io-call stage paced by `pacing` (by default its
  // own clock and sleep).
  void start(RecoveryIOCallWorker::Pacing pacing = {}) {
    iocall_ = std::make_unique<RecoveryIOCallWorker>(
        context_, [this](char** b, size_t* s) { return source_.pop(b, s); }, std::move(pacing));
    startStages(manager_, *iocall_, analyze_, collect_);
  }
  void stop() {
    manager_.setAbort();
    ASSERT_TRUE(waitFor([&] { return manager_.isFinished(); }));
  }
  std::vector<Json::Value> results() {
    std::lock_guard<std::mutex> lock(mutex_);
    return results_;
  }
  // The analyse stage refused the first batch: the image failed with 0x6000
  // and the batch went no further. Stops the pipeline.
  void expectBatchRefused() {
    ASSERT_TRUE(waitFor([&] { return !results().empty(); }));
    EXPECT_EQ(context_->getStatus(), "error");
    ASSERT_EQ(results().size(), 1u);
    EXPECT_EQ(results()[0]["error"]["code"].asUInt64(), 24576u);
    EXPECT_EQ(collect_.batches(), 0);
    stop();
  }

  std::shared_ptr<RecoveryContext> context_ = std::make_shared<RecoveryContext>();
  ScriptedSource source_;
  // The manager is declared after the stages so that it ends (and frees
  // what it holds) while they still exist.
  std::unique_ptr<RecoveryIOCallWorker> iocall_;
  RecoveryAnalyzeWorker analyze_{context_, knownDevices};
  CollectStage collect_;
  PipelineManager manager_;
  std::mutex mutex_;
  std::vector<Json::Value> results_;
};

// While the disk is busy a request waits at most a few milliseconds to be
// taken; once it has been quiet for more than a second the waits grow to 2 s
// (one pop every 2 s for as long as it stays idle); they snap back to the
// short ones when it is busy again.
TEST(IOCallBackOff, StaysShortWhileBusyAndGrowsToTwoSecondsWhenIdle) {
  using std::chrono::seconds;
  struct Case {
    long wait;
    milliseconds quiet;
    long next;
  };
  const std::vector<Case> cases = {
      {1, milliseconds(1), 2},     {4, milliseconds(500), 8},   {8, milliseconds(1000), 8},
      {8, milliseconds(1001), 16}, {1024, seconds(3), 2000},    {2000, seconds(3600), 2000},
      {2000, milliseconds(0), 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wait) + " ms after " + std::to_string(c.quiet.count()) + " ms quiet");
    EXPECT_EQ(RecoveryIOCallWorker::nextBackOff(milliseconds(c.wait), c.quiet).count(), c.next);
  }
}

TEST_F(StagesTest, BatchesAfterIdlePollsReachTheLastStageMerged) {
  source_.nothing();
  source_.nothing();
  source_.batch(BatchBuilder{}.read(1, 0, 4096).write(1, 0, "ab").write(1, 2, "cd"));
  source_.batch(BatchBuilder{});
  source_.batch(BatchBuilder{}.read(1, 8192, 512));
  start();
  ASSERT_TRUE(waitFor([&] { return collect_.batches() == 3; }));
  stop();
  const std::vector<MergedRequest> seen = collect_.seen();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].length, 4096u);
  EXPECT_EQ(seen[1].length, 4u);
  EXPECT_EQ(seen[2].offset, 8192u);
  EXPECT_EQ(context_->getStatus(), "");
  EXPECT_TRUE(results().empty());
}

TEST_F(StagesTest, FailedPopEndsWithGeneralError) {
  source_.batch(BatchBuilder{}.read(1, 0, 512));
  source_.failure();
  start();
  ASSERT_TRUE(waitFor([&] { return !results().empty(); }));
  EXPECT_EQ(context_->getStatus(), "error");
  ASSERT_EQ(results().size(), 1u);
  EXPECT_EQ(results()[0]["error"]["code"].asUInt64(), 24576u);
  EXPECT_EQ(results()[0]["restore_status"].asString(), "error");
  // The first stage's end drains the rest without an abort.
  ASSERT_TRUE(waitFor([&] { return manager_.isFinished(); }));
  EXPECT_EQ(collect_.batches(), 1);
}

TEST_F(StagesTest, FailedMergeEndsTheAnalyseStageAndTheBatchIsFreed) {
  source_.batch(BatchBuilder{}.write(1, 0, "payload").read(5, 0, 512));
  start();
  // The manager frees the batch and its write run (ASan checks the leak).
  expectBatchRefused();
}

// A request of a kind the extension never sends for a read-only disk, with a
// length no batch could carry: the image fails, nothing is allocated or
// copied for it, and the read before it in the batch is not served alone.
TEST_F(StagesTest, AnUnknownRequestTypeFailsTheImage) {
  source_.batch(BatchBuilder{}.read(1, 0, 512).add(1, 2, 4096, UINT64_MAX, ""));
  start();
  expectBatchRefused();
}

TEST_F(StagesTest, BatchesRefusedOnAbortAreFreed) {
  collect_.held_ = true;
  source_.endless(BatchBuilder{}.write(1, 0, "in flight"));
  start();
  // The budget of 5 is used up and the io-call stage waits in the manager.
  ASSERT_TRUE(waitFor([&] { return source_.pops() >= 6; }));
  stop();
  EXPECT_TRUE(iocall_->isThreadDone());
}

// The io-call stage on a clock of the test's: each pause it asks for is
// recorded and moves the clock on by its length. The disk is idle for a
// minute, then a read comes that the last stage holds for 10 s, then it is
// idle again.
TEST_F(StagesTest, AnIdleDiskIsPolledEveryTwoSecondsAndABusyOneAtOnce) {
  using std::chrono::microseconds;
  using std::chrono::seconds;
  using Clock = RecoveryIOCallWorker::Clock;
  struct Pause {
    Clock::duration at;
    microseconds wait;
  };
  // Touched by the io-call stage only, until it has ended.
  std::vector<Pause> pauses;
  Clock::duration elapsed{0};
  bool queued = false, released = false;
  collect_.held_ = true;
  RecoveryIOCallWorker::Pacing pacing;
  pacing.now = [&] { return Clock::time_point(elapsed); };
  pacing.pause = [&](microseconds wait) {
    pauses.push_back({elapsed, wait});
    elapsed += wait;
    if (!queued && elapsed >= seconds(60)) {
      queued = true;
      source_.batch(BatchBuilder{}.read(1, 0, 4096));
    }
    if (queued && !released && elapsed >= seconds(70)) {
      released = true;
      collect_.held_ = false;
      EXPECT_TRUE(waitFor([&] { return manager_.getProcessingObjectCount() == 0; }));
    }
    if (elapsed >= seconds(80)) manager_.setAbort();
  };
  start(pacing);
  ASSERT_TRUE(waitFor([&] { return manager_.isFinished(); }));
  ASSERT_TRUE(released);
  EXPECT_EQ(collect_.batches(), 1);
  EXPECT_TRUE(results().empty());

  // The waits (in microseconds) that began within [from, to) of the clock:
  // one a pop.
  auto waits = [&](Clock::duration from, Clock::duration to) {
    std::vector<long> found;
    for (const Pause& pause : pauses)
      if (pause.at >= from && pause.at < to) found.push_back(static_cast<long>(pause.wait.count()));
    return found;
  };
  auto longest = [](const std::vector<long>& found) {
    return found.empty() ? 0L : *std::max_element(found.begin(), found.end());
  };
  auto allOf = [](const std::vector<long>& found, long wait) {
    return !found.empty() && std::all_of(found.begin(), found.end(), [&](long w) { return w == wait; });
  };
  const long shortest = 20, busyLongest = 8000, idleLongest = 2000000;
  EXPECT_EQ(pauses.front().wait.count(), shortest);
  EXPECT_LE(longest(waits(seconds(0), seconds(1))), busyLongest);
  EXPECT_TRUE(allOf(waits(seconds(4), seconds(58)), idleLongest));
  EXPECT_LE(waits(seconds(10), seconds(60)).size(), 26u);
  EXPECT_LE(longest(waits(seconds(0), seconds(100))), idleLongest);

  // The read queued at 60 s was taken at the end of the wait it came in,
  // then the held batch kept the waits short until it was served at 70 s.
  auto taken = std::find_if(pauses.begin(), pauses.end(), [](const Pause& p) { return p.at + p.wait >= seconds(60); });
  ASSERT_NE(taken, pauses.end());
  ASSERT_NE(taken + 1, pauses.end());
  EXPECT_LE(taken->at + taken->wait, seconds(62));
  EXPECT_EQ((taken + 1)->wait.count(), shortest);
  EXPECT_LE(longest(waits((taken + 1)->at, seconds(70))), busyLongest);
  EXPECT_TRUE(allOf(waits(seconds(74), seconds(78)), idleLongest));
}

}  // namespace
