#include "runner/prefetch-runner.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <mutex>
#include <thread>
#include <vector>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "dedup-agent/restore/test-hooks.h"
#include "kit/test-hooks.h"
#include "recovery-data-manager.h"
#include "runner/barrier-wait.h"
#include "tests/support/sparse-image.h"
#include "tests/support/temp-dir.h"
#include "tests/support/wait.h"

namespace {

namespace hooks = DedupAgent::Restore::testing;
using Clock = std::chrono::steady_clock;
using Recovery::ClientError;

constexpr uint64_t MiB = 1 << 20;
constexpr uint64_t GiB = 1ULL << 30;
// The image's first data run and each run past the first segment.
constexpr uint64_t kFirstRun = 8 * MiB;
constexpr uint64_t kLaterRun = 4 * MiB;

using corvessa::testing::eventually;

class PrefetchRunnerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Cache::KVService::getInstance()->initialize(new Cache::MemoryStore()); }

  void SetUp() override {
    hooks::reset();
    RecoveryDataManager* state = RecoveryDataManager::getInstance();
    state->setRecoveryCancel(false);
    state->setServiceAbort(false, RecoveryDataManager::NoReason);
    state->setRestoreTaskIds({42, 7, "version"});
    state->setEncryptionPassword("");
    state->setConnectionId("connection-1");
    Cache::KVService::getInstance()->set(Cache::KVService::KEY_ID, "device-token");
    setenv("DEDUP_SERVER_ADDRESS", ("file://" + dir_.path()).c_str(), 1);
  }

  void TearDown() override {
    if (thread_.joinable()) {
      runner_->stop();
      thread_.join();
    }
    hooks::reset();
    unsetenv("DEDUP_SERVER_ADDRESS");
  }

  // An image of `size` bytes with data in the first segment, across its end
  // and in the remainder: a few tens of MiB of data in tens of GiB (every byte
  // of it is fetched, written and compared under the sanitizers, so only the
  // boundaries are large).
  void makeImage(uint64_t size) {
    image_ = std::make_unique<SparseImage>(dir_ / "dev/version/disk.img", size);
    image_->addData(0, kFirstRun);
    image_->addData(3 * GiB + 12345, 5 * MiB);
    image_->addData(10 * GiB - 3 * MiB, 6 * MiB);  // straddles the first segment's end
    for (uint64_t at = 11 * GiB; at + kLaterRun + MiB < size; at += 3 * GiB) image_->addData(at + 4096 * 7, kLaterRun);
  }

  void start(uint64_t size) {
    runner_ = std::make_unique<PrefetchRunner>(0);
    runner_->init(0, size, "dev/version/disk.img", dir_ / "quor-sparse.img", "disk3");
    runner_->setCertificateSource([] { return std::string("TUlJQ2VydA=="); });
    runner_->setFreeSpaceCheck([this](const std::string& container, const FreeSpaceMarks& marks) {
      {
        std::lock_guard<std::mutex> lock(checkedMutex_);  // the watch runs on the runner's thread
        checkedContainer_ = container;
      }
      ++checks_;
      const auto [low, minimum] = marks(1000);
      EXPECT_EQ(low, 100u);
      EXPECT_EQ(minimum, 20u);
      return verdict_.load();
    });
    // The watch wakes every 20 ms, and its back-off seconds pass fifty times faster.
    runner_->setSpaceWatchPacing(20, [origin = std::chrono::steady_clock::now()] {
      return origin + (std::chrono::steady_clock::now() - origin) * 50;
    });
    runner_->setBarrier(&barrier_);
    runner_->setUsedBlockMap(usedBlocks_);
    thread_ = std::thread([this] { runner_->run(); });
  }

  // Asks the runner for [offset, offset + length): 1 with the bytes checked
  // against the image, 0 or -1 as the runner answered.
  int readChecked(uint64_t offset, uint64_t length) {
    Interval interval(offset, offset + length);
    const int got = runner_->prefetchData(interval);
    if (got == 1) {
      const std::vector<char> expected = image_->read(offset, length);
      const bool same = std::equal(expected.begin(), expected.end(), interval.data()->begin());
      EXPECT_TRUE(same) << "bytes differ in [" << offset << ", " << offset + length << ")";
      if (!same) return -2;
    }
    return got;
  }

  // Polled cheaply: the last byte of each run, the last run (written last)
  // first; then every run's bytes compared once.
  bool everythingReady() {
    const auto& runs = image_->runs();
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
      if (readChecked(run->first + run->second - 1, 1) != 1) return false;
    for (const auto& [offset, length] : runs)
      if (readChecked(offset, length) != 1) return false;
    return true;
  }

  // Returns once the space watch has looked `steps` more times.
  void watchSteps(int steps) {
    const int until = checks_ + steps;
    ASSERT_TRUE(eventually([&] { return checks_ >= until; }));
  }

  uint64_t allocatedBytes() {
    struct stat st {};
    if (stat((dir_ / "quor-sparse.img").c_str(), &st) != 0) return 0;
    return static_cast<uint64_t>(st.st_blocks) * 512;
  }

  TempDir dir_{"prefetch-runner"};
  std::unique_ptr<SparseImage> image_;
  std::unique_ptr<PrefetchRunner> runner_;
  std::shared_ptr<const UsedBlockMap> usedBlocks_;  // the map the job gives, if any
  zadedodidiz::Barrier barrier_;
  std::thread thread_;
  std::atomic<int> verdict_{FREE_SPACE_ENOUGH};
  std::atomic<int> checks_{0};  // free-space checks the watch made
  std::mutex checkedMutex_;
  std::string checkedContainer_;
  std::string checkedContainer() {
    std::lock_guard<std::mutex> lock(checkedMutex_);
    return checkedContainer_;
  }
};

TEST_F(PrefetchRunnerTest, BarrierReleasesAfterTheFirstSegmentAndReadsMatchTheImage) {
  makeImage(24 * GiB);
  start(24 * GiB);
  ASSERT_TRUE(Recovery::waitBarrierOrStop(barrier_, {}));
  // Released once the first 10 GiB are in: all of its data is ready.
  EXPECT_EQ(readChecked(0, kFirstRun), 1);
  EXPECT_EQ(readChecked(3 * GiB + 12345, 5 * MiB), 1);
  EXPECT_EQ(readChecked(6 * GiB, 4 * MiB), 1) << "a hole is ready from the start";

  ASSERT_TRUE(eventually([this] { return everythingReady(); }));
  std::mt19937_64 random(5);
  for (int i = 0; i < 100; ++i) {
    const auto& run = image_->runs()[random() % image_->runs().size()];
    const uint64_t offset = run.first + random() % run.second - std::min<uint64_t>(run.first, 4096);
    ASSERT_EQ(readChecked(offset, 1 + random() % (256 * 1024)), 1) << offset;
  }
  EXPECT_EQ(readChecked(24 * GiB - 4096, 8192), 0) << "past the image: never ready";
  EXPECT_EQ(runner_->getLastError(), ClientError::Success);
  EXPECT_LT(allocatedBytes(), 64 * MiB) << "holes take no space";

  runner_->stop();
  thread_.join();
  EXPECT_NE(access((dir_ / "quor-sparse.img").c_str(), F_OK), 0) << "the file goes with the runner";
  Interval after(0, 4096);
  EXPECT_EQ(runner_->prefetchData(after), -1);
}

// The image's map is walked once: not at all when the job hands it over, once
// when the runner reads it; its data size comes from that map, not from the
// library walking it again. Each run logs its phase lines.
TEST_F(PrefetchRunnerTest, TheUsedBlockMapIsWalkedOnceAndGivesTheDataSize) {
  const std::string path = "dev/version/disk.img";
  for (bool given : {true, false}) {
    SCOPED_TRACE(given ? "the job's map" : "read by the runner");
    hooks::reset();
    makeImage(12 * GiB);
    usedBlocks_ = nullptr;
    if (given) {
      auto map = std::make_shared<UsedBlockMap>(12 * GiB);
      for (const auto& [offset, length] : image_->runs()) map->addData(offset, length);
      map->finish();
      usedBlocks_ = map;
    }
    kit::testing::LogCapture log;
    start(12 * GiB);
    ASSERT_TRUE(Recovery::waitBarrierOrStop(barrier_, {}));
    ASSERT_TRUE(eventually([this] { return everythingReady(); }));
    runner_->stop();
    thread_.join();

    EXPECT_EQ(hooks::blockMapPasses(path), given ? 0 : 1);
    EXPECT_EQ(hooks::dataSizeQueries(path), 0);
    uint64_t runs = 0;
    for (const auto& run : image_->runs()) runs += run.second;
    if (given) {
      EXPECT_TRUE(log.contains("Delta size: " + std::to_string(runs)));
    }
    EXPECT_TRUE(log.contains("Delta size: ")) << "logged either way";
    EXPECT_EQ(log.count("Phase timing: scope=image image=disk.img phase=used-block-map ms="), 1u);
    EXPECT_EQ(log.count("Phase timing: scope=image image=disk.img phase=prefetch ms="), 1u);
    EXPECT_EQ(log.count(" bytes=0"), 0u) << "the prefetch wrote the image's data";
  }
}

TEST_F(PrefetchRunnerTest, ShortSpacePausesAndRecyclesAndPrefetchResumesWhenSpaceReturns) {
  makeImage(24 * GiB);
  hooks::setPieceSize(256 * 1024);
  hooks::setStalled(true);  // the server holds the pieces until the pause is in place
  start(24 * GiB);
  verdict_ = FREE_SPACE_BELOW_LOW;
  ASSERT_TRUE(eventually([this] { return runner_->isPaused(); }));
  EXPECT_EQ(checkedContainer(), "disk3");
  hooks::setStalled(false);
  ASSERT_TRUE(Recovery::waitBarrierOrStop(barrier_, {})) << "a waiting write releases the image loop";
  const uint64_t delivered = hooks::piecesDelivered();
  watchSteps(15);
  EXPECT_LE(hooks::piecesDelivered(), delivered + 1) << "writes wait while space is short";

  verdict_ = FREE_SPACE_ENOUGH;
  ASSERT_TRUE(eventually([this] { return everythingReady(); }));
  EXPECT_FALSE(runner_->isPaused());

  // The restore consumes ranges past the reserved first segment; short space
  // gives their blocks back.
  for (const auto& [offset, length] : image_->runs()) {
    if (offset > 11 * GiB) {
      ASSERT_EQ(readChecked(offset, length), 1);
    }
  }
  const uint64_t before = allocatedBytes();
  verdict_ = FREE_SPACE_BELOW_LOW;
  // At least two of the four runs past the segment are given back.
  ASSERT_TRUE(eventually([&] { return allocatedBytes() + 2 * kLaterRun < before; }));
  EXPECT_EQ(readChecked(0, kFirstRun), 1) << "the first segment is never recycled";
  EXPECT_EQ(readChecked(11 * GiB + 4096 * 7, MiB), 0) << "recycled blocks are fetched from the server again";
}

// Space that cannot be read is not "enough": writes wait without giving back
// what is held, until a check reads the space again.
TEST_F(PrefetchRunnerTest, UnreadableSpacePausesWritesUntilTheSpaceIsKnown) {
  makeImage(24 * GiB);
  hooks::setPieceSize(256 * 1024);
  hooks::setStalled(true);
  start(24 * GiB);
  verdict_ = FREE_SPACE_UNKNOWN;
  ASSERT_TRUE(eventually([this] { return runner_->isPaused(); }));
  hooks::setStalled(false);
  ASSERT_TRUE(Recovery::waitBarrierOrStop(barrier_, {})) << "a waiting write releases the image loop";
  const uint64_t delivered = hooks::piecesDelivered();
  watchSteps(15);
  EXPECT_LE(hooks::piecesDelivered(), delivered + 1) << "writes wait while the space is unknown";
  EXPECT_TRUE(runner_->isRunning());
  verdict_ = FREE_SPACE_ENOUGH;
  ASSERT_TRUE(eventually([this] { return everythingReady(); }));
  EXPECT_FALSE(runner_->isPaused());
}

TEST_F(PrefetchRunnerTest, HardSpaceLimitStopsPrefetching) {
  makeImage(12 * GiB);
  hooks::setStalled(true);
  start(12 * GiB);
  verdict_ = FREE_SPACE_BELOW_MIN;
  ASSERT_TRUE(eventually([this] { return !runner_->isRunning(); }));
  ASSERT_TRUE(Recovery::waitBarrierOrStop(barrier_, {}));
  thread_.join();
  EXPECT_NE(access((dir_ / "quor-sparse.img").c_str(), F_OK), 0);
}

// Pieces with boundaries off the blocks, while reads go on: a block that is
// half written must never be answered (it would read as zeros).
TEST_F(PrefetchRunnerTest, UnalignedPiecesAndConcurrentReadsNeverGiveZerosForData) {
  makeImage(12 * GiB);
  hooks::setPieceSize(5000);
  hooks::setFirstPieceSize(777);
  start(12 * GiB);
  std::atomic<bool> done{false};
  std::atomic<int> hits{0};
  std::thread reader([&] {
    std::mt19937_64 random(9);
    while (!done) {
      const uint64_t offset = random() % kFirstRun;
      const int got = readChecked(offset, 1 + random() % 20000);
      ASSERT_NE(got, -2);
      if (got == 1) ++hits;
    }
  });
  ASSERT_TRUE(eventually([this] { return readChecked(0, kFirstRun) == 1; }));
  done = true;
  reader.join();
  EXPECT_GT(hits.load(), 0);
}

// Past the first segment, with pieces off the blocks: the restore asks for a
// range across the block the copying has half written, space runs short (the
// range is recycled) and returns, and the copying goes on. No block may then
// answer bytes other than the image's.
TEST_F(PrefetchRunnerTest, RecyclingWhileCopyingPastTheFirstSegmentNeverGivesWrongBytes) {
  makeImage(12 * GiB);
  hooks::setPieceSize(5000);
  hooks::setFirstPieceSize(777);
  hooks::setStalled(true);
  start(12 * GiB);
  // The pieces arrive in order and cover the image, holes too: the bytes
  // counted as written are the copying's frontier.
  auto frontier = [this] { return runner_->getStat().write_stat.total_length; };
  // The data blocks wholly inside [from, to), each read (and compared) when ready.
  auto checkBlocks = [this](uint64_t from, uint64_t to) {
    for (const auto& [offset, length] : image_->runs())
      for (uint64_t block = std::max(offset, from) / 4096 * 4096; block < offset + length && block + 4096 <= to;
           block += 4096)
        if (block >= from) {
          ASSERT_NE(readChecked(block, 4096), -2);
        }
  };
  uint64_t checkedUpTo = 0;
  int recycledAcrossTheFrontier = 0;
  const auto until = Clock::now() + corvessa::testing::kHangLimit;
  while (frontier() < 12 * GiB && Clock::now() < until) {
    // A few pieces more (many while still inside the first segment).
    verdict_ = FREE_SPACE_ENOUGH;
    ASSERT_TRUE(eventually([this] { return !runner_->isPaused(); }));
    const uint64_t pieces = hooks::piecesDelivered() + (frontier() < PrefetchRunner::kFirstSegment ? 2000 : 40);
    hooks::stallAfterPieces(pieces);
    hooks::setStalled(false);
    ASSERT_TRUE(eventually([&] { return hooks::piecesDelivered() >= pieces || frontier() >= 12 * GiB; }));
    // Every data block the copying completed since the last look, but the two
    // behind the frontier: read out, they would be given back before the range
    // asked for below, which would then hold no ready block to recycle.
    const uint64_t at = frontier();
    const uint64_t checkTo = at >= 8192 ? (at - 8192) / 4096 * 4096 : 0;
    checkBlocks(checkedUpTo, checkTo);
    checkedUpTo = std::max(checkedUpTo, checkTo);
    if (at < PrefetchRunner::kFirstSegment + 8192 || at >= 12 * GiB) continue;
    // Asked for while not ready: recorded as missed, then recycled.
    ASSERT_NE(readChecked(at - 8192, 16384), -2);
    verdict_ = FREE_SPACE_BELOW_LOW;
    ASSERT_TRUE(eventually([this] { return runner_->isPaused(); }));  // recycled, then paused
    ++recycledAcrossTheFrontier;
  }
  hooks::stallAfterPieces(0);
  EXPECT_GE(frontier(), 12 * GiB);
  checkBlocks(checkedUpTo, 12 * GiB);
  EXPECT_GE(recycledAcrossTheFrontier, 5);
}

// The server sends nothing, so only the stop ends the wait and the runner.
TEST_F(PrefetchRunnerTest, CancelAndShutDownEndAWaitAtTheBarrier) {
  for (const bool shutDown : {false, true}) {
    SCOPED_TRACE(shutDown ? "service shut-down" : "cancel");
    SetUp();
    makeImage(12 * GiB);
    hooks::setStalled(true);  // the server sends nothing: the first segment never ends
    zadedodidiz::Barrier barrier;
    runner_ = std::make_unique<PrefetchRunner>(0);
    runner_->init(0, 12 * GiB, "dev/version/disk.img", dir_ / "quor-sparse.img", "disk3");
    runner_->setCertificateSource([] { return std::string("Q0VSVA=="); });
    runner_->setFreeSpaceCheck([](const std::string&, const FreeSpaceMarks&) { return FREE_SPACE_ENOUGH; });
    runner_->setBarrier(&barrier);
    thread_ = std::thread([this] { runner_->run(); });

    RecoveryDataManager* state = RecoveryDataManager::getInstance();
    std::thread stopper([state, shutDown] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      if (shutDown)
        state->setServiceAbort(true, RecoveryDataManager::ServiceStop);
      else
        state->setRecoveryCancel(true);
    });
    Recovery::waitBarrierOrStop(barrier, [state] { return state->isRecoveryCancel() || state->isServiceAbort(); });
    stopper.join();
    ASSERT_TRUE(eventually([this] { return !runner_->isRunning(); })) << "the prefetch ends on its own";
    thread_.join();
    EXPECT_EQ(runner_->getLastError(), ClientError::Canceled);
  }
}

// A server whose used-block map names the same offset again would hold the
// runner (and the image loop behind the barrier) for ever.
TEST_F(PrefetchRunnerTest, AUsedBlockMapThatDoesNotAdvanceStopsThePrefetch) {
  makeImage(12 * GiB);
  ASSERT_TRUE(hooks::applyKnobs(R"({"block_map":"no_advance"})"));
  start(12 * GiB);
  ASSERT_TRUE(Recovery::waitBarrierOrStop(barrier_, {}));
  thread_.join();  // the runner ends on its own
  EXPECT_EQ(runner_->getLastError(), ClientError::ImageReadFailed);
  EXPECT_NE(access((dir_ / "quor-sparse.img").c_str(), F_OK), 0);
}

TEST_F(PrefetchRunnerTest, EveryFaultOfTheServerMapsToItsResult) {
  struct Case {
    hooks::Stage stage;
    hooks::Fault fault;
    ClientError result;
  } cases[] = {
      {hooks::Stage::WaitInit, hooks::Fault::ServerBusy, ClientError::Success},  // waited out
      {hooks::Stage::WaitInit, hooks::Fault::DataLoss, ClientError::GrpcDataLoss},
      {hooks::Stage::WaitInit, hooks::Fault::JobMissing, ClientError::Canceled},
      {hooks::Stage::WaitInit, hooks::Fault::BadLinkKey, ClientError::StorageRelinked},
      {hooks::Stage::WaitInit, hooks::Fault::CertificateFailure, ClientError::SslVerifyFailed},
      {hooks::Stage::WaitInit, hooks::Fault::NetworkError, ClientError::GeneralError},
      {hooks::Stage::BlockRead, hooks::Fault::CertificateFailure, ClientError::SslVerifyFailed},
      {hooks::Stage::BlockRead, hooks::Fault::DataLoss, ClientError::GrpcDataLoss},
      {hooks::Stage::BlockRead, hooks::Fault::AccountSuspended, ClientError::GeneralError},
      {hooks::Stage::Restore, hooks::Fault::NetworkError, ClientError::ConnectionError},
      {hooks::Stage::Restore, hooks::Fault::BadPassword, ClientError::DataDecryptFailed},
      {hooks::Stage::Restore, hooks::Fault::AccountSuspended, ClientError::AccountSuspended},
      {hooks::Stage::Restore, hooks::Fault::CertificateFailure, ClientError::SslVerifyFailed},
      {hooks::Stage::Restore, hooks::Fault::DataLoss, ClientError::GrpcDataLoss},
      {hooks::Stage::Restore, hooks::Fault::Cancel, ClientError::Canceled},
      {hooks::Stage::Restore, hooks::Fault::ServerBusy, ClientError::ImageReadFailed},
      {hooks::Stage::Restore, hooks::Fault::JobMissing, ClientError::ImageReadFailed},
  };
  image_ = std::make_unique<SparseImage>(dir_ / "dev/version/disk.img", 64 * MiB);
  image_->addData(MiB, MiB);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(static_cast<int>(c.stage)) + "/" +
                 testing::PrintToString(static_cast<int>(c.fault)));
    hooks::reset();
    hooks::injectFault(c.stage, c.fault, 1, 1);
    start(64 * MiB);
    ASSERT_TRUE(Recovery::waitBarrierOrStop(barrier_, {}));
    if (c.result == ClientError::Success) {
      ASSERT_TRUE(eventually([this] { return everythingReady(); }));
      runner_->stop();
    }
    thread_.join();
    EXPECT_EQ(runner_->getLastError(), c.result);
  }
}

}  // namespace
