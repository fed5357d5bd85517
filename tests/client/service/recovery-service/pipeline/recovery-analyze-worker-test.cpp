// The batch walk and merge of the analyse stage.
#include "pipeline/recovery-analyze-worker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/recovery-context.h"
#include "tests/client/service/recovery-service/pipeline/batch-builder.h"

namespace {

using pipelinetest::BatchBuilder;

// Tracks devices 1 and 2 only.
int knownDevices(int deviceId, uint64_t& size) {
  if (deviceId != 1 && deviceId != 2) return -1;
  size = 1ull << 30;
  return 0;
}

struct Batch {
  explicit Batch(const BatchBuilder& builder, size_t room = 4096) {
    record = new RWRequest();
    record->buffer = builder.release(room, record->size);
  }
  ~Batch() { freeRWRequest(record); }
  RWRequest* record;
};

class AnalyzeTest : public ::testing::Test {
 protected:
  std::shared_ptr<RecoveryContext> context_ = std::make_shared<RecoveryContext>();
  RecoveryAnalyzeWorker worker_{context_, knownDevices};

  // As the stage does: -1 when the walk or the merge refuses the batch.
  int analyse(RWRequest* batch) {
    std::vector<Request> requests;
    if (RecoveryAnalyzeWorker::analyzeRequests(batch, requests) != 0) return -1;
    return worker_.mergeRequests(batch, requests);
  }
};

TEST_F(AnalyzeTest, AllZeroFirstHeaderYieldsNothing) {
  Batch batch(BatchBuilder{});
  std::vector<Request> requests;
  EXPECT_EQ(RecoveryAnalyzeWorker::analyzeRequests(batch.record, requests), 0);
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(worker_.mergeRequests(batch.record, requests), 0);
  EXPECT_TRUE(batch.record->mergedRequests.empty());
}

TEST_F(AnalyzeTest, WritePayloadsFollowTheirHeaders) {
  Batch batch(BatchBuilder{}.read(1, 0, 4096).write(1, 8192, "abc").read(2, 512, 512));
  std::vector<Request> requests;
  RecoveryAnalyzeWorker::analyzeRequests(batch.record, requests);
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].data, nullptr);
  EXPECT_EQ(requests[1].field, 7);
  ASSERT_NE(requests[1].data, nullptr);
  EXPECT_EQ(std::string(requests[1].data, 3), "abc");
  EXPECT_EQ(requests[2].deviceId, 2);
  EXPECT_EQ(requests[2].offset, 512u);
}

// Which requests become one merged request.
TEST_F(AnalyzeTest, MergesOnlyBackToBackWritesOfOneDevice) {
  struct Case {
    const char* name;
    BatchBuilder batch;
    std::vector<uint64_t> lengths;  // of the merged requests
  };
  const std::vector<Case> cases = {
      {"adjacent writes", BatchBuilder{}.write(1, 100, "ab").write(1, 102, "cde"), {5}},
      {"writes with a gap", BatchBuilder{}.write(1, 100, "ab").write(1, 103, "cde"), {2, 3}},
      {"writes of two devices", BatchBuilder{}.write(1, 100, "ab").write(2, 102, "cde"), {2, 3}},
      {"adjacent reads", BatchBuilder{}.read(1, 0, 4096).read(1, 4096, 4096), {4096, 4096}},
      {"write after an adjacent read", BatchBuilder{}.read(1, 0, 100).write(1, 100, "x"), {100, 1}},
      {"three writes, then a read", BatchBuilder{}.write(1, 0, "a").write(1, 1, "b").write(1, 2, "c").read(1, 3, 9),
       {3, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Batch batch(c.batch);
    ASSERT_EQ(analyse(batch.record), 0);
    std::vector<uint64_t> lengths;
    for (const MergedRequest& merged : batch.record->mergedRequests) {
      lengths.push_back(merged.length);
      EXPECT_FALSE(merged.flag);
      EXPECT_EQ(merged.data == nullptr, merged.type == 0);
    }
    EXPECT_EQ(lengths, c.lengths);
  }
}

TEST_F(AnalyzeTest, MergedWriteHoldsThePayloadsInOrder) {
  Batch batch(BatchBuilder{}.write(2, 100, "ab").write(2, 102, "cde"));
  ASSERT_EQ(analyse(batch.record), 0);
  ASSERT_EQ(batch.record->mergedRequests.size(), 1u);
  const MergedRequest& merged = batch.record->mergedRequests[0];
  EXPECT_EQ(merged.deviceId, 2);
  EXPECT_EQ(merged.offset, 100u);
  EXPECT_EQ(std::string(merged.data, merged.length), "abcde");
}

TEST_F(AnalyzeTest, ReadOfAnUntrackedDeviceFailsAndKeepsEarlierRuns) {
  Batch batch(BatchBuilder{}.write(1, 0, "ab").read(9, 0, 512));
  EXPECT_EQ(analyse(batch.record), -1);
  // The write run built first stays for the batch's free (no leak under ASan).
  ASSERT_EQ(batch.record->mergedRequests.size(), 1u);
  EXPECT_NE(batch.record->mergedRequests[0].data, nullptr);
}

// A batch filled to its last byte: the walk stops where the next header would
// not fit, and never reads past the buffer.
TEST_F(AnalyzeTest, FullBatchStopsAtItsEnd) {
  BatchBuilder builder;
  const size_t room = kext::kRequestBatchBytes;
  const size_t records = room / sizeof(kext::KextRequestHeader);
  for (size_t i = 0; i < records; ++i) builder.read(1, i * 512, 512);
  Batch batch(builder, room);
  std::vector<Request> requests;
  RecoveryAnalyzeWorker::analyzeRequests(batch.record, requests);
  EXPECT_EQ(requests.size(), records);
}

TEST_F(AnalyzeTest, WriteRunningPastTheBufferIsDropped) {
  BatchBuilder builder;
  builder.read(1, 0, 512).add(1, 1, 4096, 1 << 20, "short");
  Batch batch(builder, builder.written());
  std::vector<Request> requests;
  RecoveryAnalyzeWorker::analyzeRequests(batch.record, requests);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].type, 0);
}

// Batches the extension could send broken, and the fuzzers did: each is
// refused whole (the image then fails), never served in part, and nothing is
// allocated or copied for a request that carries no data.
TEST_F(AnalyzeTest, BrokenBatchesAreRefused) {
  struct Case {
    const char* name;
    BatchBuilder batch;
    size_t cut;  // bytes taken off the batch's end
  };
  const uint64_t device = 1ull << 30;  // knownDevices' size
  const std::vector<Case> cases = {
      {"unknown type", BatchBuilder{}.add(1, 2, 0, 4096, ""), 0},
      {"unknown type, huge length", BatchBuilder{}.add(1, 7, 0, UINT64_MAX, ""), 0},
      {"negative type after a read", BatchBuilder{}.read(1, 0, 512).add(1, -1, 512, 1ull << 62, ""), 0},
      {"read of a huge length", BatchBuilder{}.read(1, 0, 1ull << 63), 0},
      {"read longer than a reply may be", BatchBuilder{}.read(1, 0, RecoveryAnalyzeWorker::kMaxReadBytes + 1), 0},
      {"read past the device's end", BatchBuilder{}.read(1, device - 512, 1024), 0},
      {"read whose end wraps", BatchBuilder{}.read(1, UINT64_MAX - 100, 4096), 0},
      {"write whose data runs past the batch", BatchBuilder{}.read(1, 0, 512).add(1, 1, 4096, 1 << 20, "short"), 0},
      {"header cut by the batch's end", BatchBuilder{}.read(1, 0, 512).read(1, 512, 512), 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Batch batch(c.batch, c.batch.written());
    batch.record->size -= c.cut;
    EXPECT_EQ(analyse(batch.record), -1);
  }

  // Zero bytes after the last record, too few for a header, are no record.
  Batch padded(BatchBuilder{}.read(1, 0, 512), sizeof(kext::KextRequestHeader) + 10);
  EXPECT_EQ(analyse(padded.record), 0);
  EXPECT_EQ(padded.record->mergedRequests.size(), 1u);
  Batch last(BatchBuilder{}.read(1, device - 512, 512));
  EXPECT_EQ(analyse(last.record), 0) << "a read that ends at the device's end";

  // Runs a caller builds by hand: nothing is copied from a write without data.
  char bytes[16] = {};
  struct RunCase {
    const char* name;
    std::vector<Request> run;
  };
  const std::vector<RunCase> runs = {
      {"write without data", {Request{1, 7, 1, 0, 16, nullptr}}},
      {"writes whose lengths wrap", {Request{1, 7, 1, 0, 1ull << 63, bytes}, Request{1, 7, 1, 0, 1ull << 63, bytes}}},
      {"write longer than any batch", {Request{1, 7, 1, 0, kext::kMaxRequestBatchBytes + 1, bytes}}},
      {"two reads as one", {Request{1, 7, 0, 0, 512, nullptr}, Request{1, 7, 0, 512, 512, nullptr}}},
      {"empty run", {}},
  };
  for (const RunCase& c : runs) {
    SCOPED_TRACE(c.name);
    std::vector<Request> run = c.run;
    MergedRequest merged;
    EXPECT_EQ(worker_.contiRequestToMergedRequest(run, merged), -1);
    EXPECT_EQ(merged.data, nullptr);
  }
}

}  // namespace
