// The io-call and analyse stages on the pipeline framework, fed by a scripted
// batch source: back-off, failures and the release of every batch.
#include <gtest/gtest.h>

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

  void start() { startStages(manager_, iocall_, analyze_, collect_); }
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
  RecoveryIOCallWorker iocall_{context_, [this](char** b, size_t* s) { return source_.pop(b, s); }};
  RecoveryAnalyzeWorker analyze_{context_, knownDevices};
  CollectStage collect_;
  PipelineManager manager_;
  std::mutex mutex_;
  std::vector<Json::Value> results_;
};

// A request queued while the stage backs off waits at most the longest wait:
// a few milliseconds, never the seconds a longer back-off would leave a disk
// read hanging after an idle spell.
TEST(IOCallBackOff, DoublesUpToEightMilliseconds) {
  std::vector<long> waits;
  milliseconds wait(1);
  for (int i = 0; i < 6; ++i) {
    waits.push_back(static_cast<long>(wait.count()));
    wait = RecoveryIOCallWorker::nextBackOff(wait);
  }
  EXPECT_EQ(waits, (std::vector<long>{1, 2, 4, 8, 8, 8}));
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
  EXPECT_TRUE(iocall_.isThreadDone());
}

}  // namespace
