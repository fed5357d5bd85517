// The read/write stage behind the real io-call and analyse stages, on the
// simulated Mac (its prefetch volume is a folder of the test) with a scripted
// restore stream: where each read is answered from, its bytes, and how a
// failure ends the stage.
#include "pipeline/recovery-rw-worker.h"

#include <gtest/gtest.h>
#include <json/json.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "context/recovery-context.h"
#include "dedup-agent/restore/test-hooks.h"
#include "helper/stream-helper.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "mac-utils/command-utils/container-checks.h"
#include "mac-utils/kext/kext-records.h"
#include "macos-system/file-flag-hooks.h"
#include "pipeline/pipeline.h"
#include "pipeline/recovery-analyze-worker.h"
#include "pipeline/recovery-iocall-worker.h"
#include "pipeline/stage-result.h"
#include "protocol/exception/nimbra-recovery-exception.h"
#include "quorvex/exception.h"
#include "quorvex/server-exception.h"
#include "recovery-data-manager.h"
#include "tests/client/service/recovery-service/pipeline/batch-builder.h"
#include "tests/support/sparse-image.h"
#include "tests/support/temp-dir.h"
#include "tests/support/wait.h"

namespace {

namespace fs = std::filesystem;
namespace hooks = DedupAgent::Restore::testing;
using DedupAgent::Restore::ReadResult;
using pipelinetest::BatchBuilder;
using std::chrono::milliseconds;

constexpr uint64_t MiB = 1 << 20;
// This is the device id that every scripted batch reads from.
constexpr int kDevice = 1;

// This polls the predicate until it holds or the shared test timeout runs out, and returns which
// of the two happened.
template <typename Predicate>
bool waitFor(Predicate done) {
  return corvessa::testing::eventually(done);
}

// The shared restore stream, answering from the test image: data runs as Data
// pieces, holes as Zero pieces, optionally in reverse order; or a scripted
// failure, or one piece outside the range asked for.
class ScriptedStream : public Helper::Stream {
 public:
  // The stream keeps a reference to the image, so the image must outlive it.
  explicit ScriptedStream(const SparseImage& image) : Helper::Stream("42", "private_key", "t", ""), image_(image) {}

  // create and waitStream do nothing and always succeed, so the stage can go straight to open and
  // read.
  void create(const std::string&, const std::string&) override {}
  bool waitStream(int, int) override { return true; }
  void open(const std::string& p) override {
    std::lock_guard<std::mutex> lock(mutex_);
    path = p;
    opens_.push_back(p);
  }
  void close() override {
    std::lock_guard<std::mutex> lock(mutex_);
    path.clear();
    ++closes_;
  }
  bool isOpen() const override { return !path.empty(); }
  quorvex::AuthInfo getAuthInfo() override { return quorvex::AuthInfo(); }
  void keepAlive() override {}
  uint64_t getDataSize(uint64_t, uint64_t) override { return 0; }

  // Each call is recorded before any scripted failure, so tests can count reads the stage made
  // even when they fail.
  void read(uint64_t offset, uint64_t length) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      reads_.emplace_back(offset, length);
    }
    if (failure_) std::rethrow_exception(failure_);
    if (stall_) {
      // The server never answers: the library only calls the time-out
      // callback now and then, and gives up long after any test's patience.
      stalled_ = true;
      // kHangLimit lies beyond any test's wait, so only the stage giving up through the callback
      // ends this loop early.
      const auto until = std::chrono::steady_clock::now() + corvessa::testing::kHangLimit;
      while (std::chrono::steady_clock::now() < until) {
        timeoutCallback();
        std::this_thread::sleep_for(milliseconds(2));
      }
      throw quorvex::exception::NetworkError("no answer");
    }
    // The outer vector may reallocate, but moving the inner vectors keeps their heap buffers. The
    // data pointers already in pieces stay valid until the callbacks have run.
    std::vector<std::vector<char>> keep;
    std::vector<ReadResult> pieces;
    // Pieces of 256 KiB; a run of zeros in the image travels as a Zero piece.
    for (uint64_t at = offset; at < offset + length; at += 256 * 1024) {
      // The last piece is shorter. For example, offset 4096 and length 2 MiB give exactly 8 pieces
      // of 256 KiB.
      const uint64_t n = std::min<uint64_t>(256 * 1024, offset + length - at);
      keep.push_back(image_.read(at, n));
      const bool zero = std::all_of(keep.back().begin(), keep.back().end(), [](char c) { return c == 0; });
      pieces.push_back(ReadResult{zero ? nullptr : keep.back().data(), at, n, zero ? ReadResult::Zero : ReadResult::Data});
    }
    // Reversed order checks that the stage places pieces by offset, not by arrival.
    if (reverse_) std::reverse(pieces.begin(), pieces.end());
    // This piece starts 16 bytes before the range's end and runs 16 bytes past it.
    if (outside_) pieces.push_back(ReadResult{keep.back().data(), offset + length - 16, 32, ReadResult::Data});
    for (const ReadResult& piece : pieces) writeCallback(piece);
    // The zero-length FileEnd at the range's end closes every successful read.
    writeCallback(ReadResult{nullptr, offset + length, 0, ReadResult::FileEnd});
  }

  std::vector<std::pair<uint64_t, uint64_t>> reads() {
    std::lock_guard<std::mutex> lock(mutex_);
    return reads_;
  }
  int closes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return closes_;
  }

  // Tests set these before start, and the pipeline thread reads them.
  std::exception_ptr failure_;
  bool reverse_ = false;
  bool outside_ = false;
  bool stall_ = false;
  // This is atomic because the pipeline thread sets it while the test thread polls it.
  std::atomic<bool> stalled_{false};

 private:
  const SparseImage& image_;
  std::mutex mutex_;
  std::vector<std::pair<uint64_t, uint64_t>> reads_;
  std::vector<std::string> opens_;
  int closes_ = 0;
};

struct Reply {
  int deviceId;
  kext::ReadResponseHeader header;
  std::vector<char> data;
};

class RwWorkerTest : public ::testing::Test {
 protected:
  // The key-value store is set up once per suite. The prefetch volume's UUID is stored in it.
  static void SetUpTestSuite() { Cache::KVService::getInstance()->initialize(new Cache::MemoryStore()); }

  // One test calls SetUp again for each case. That builds a fresh image and stream, so counts such
  // as closes start again from 0.
  void SetUp() override {
    hooks::reset();
    macos_system::testing::resetFileFlags();
    RecoveryDataManager* state = RecoveryDataManager::getInstance();
    state->setRecoveryCancel(false);
    state->setServiceAbort(false, RecoveryDataManager::NoReason);
    state->setRestoreTaskIds({42, 7, "version"});
    state->setEncryptionPassword("");
    // The image is created under this folder at dev/version/disk.img, which is where the image
    // prefix and name set below point.
    setenv("DEDUP_SERVER_ADDRESS", ("file://" + dir_.path() + "/server").c_str(), 1);

    // The demo Mac, whose new volumes are folders of this test.
    Json::Value world;
    std::ifstream in(CORVESSA_SOURCE_DIR "/stand-ins/macos/tools/sim-mac/worlds/demo-mac.json");
    Json::CharReaderBuilder reader;
    ASSERT_TRUE(Json::parseFromStream(reader, in, &world, nullptr));
    world["volumes_root"] = dir_.path() + "/volumes";
    fs::create_directories(dir_.path() + "/volumes");
    std::ofstream(dir_ / "world.json") << world.toStyledString();
    setenv("CORVESSA_SIM_WORLD", (dir_ / "world.json").c_str(), 1);
    const char* path = getenv("PATH");
    savedPath_ = path ? path : "/usr/bin:/bin";
    // The simulated tools are put first on PATH so that commands the stage runs find them before
    // the system's own. TearDown restores the saved value.
    setenv("PATH", (std::string(CORVESSA_BINARY_DIR "/sim-mac/bin:") + savedPath_).c_str(), 1);

    context_->setImagePrefix("dev/version");
    context_->setImageName("disk.img");
    context_->setSourceContainerSize(1 << 30);
    // The image on the server is as large as the template size derived from the 1 GiB container
    // size, not 1 GiB itself.
    templateSize_ = containerSizeToTemplateSize(1 << 30);
    image_ = std::make_unique<SparseImage>(dir_.path() + "/server/dev/version/disk.img", templateSize_);
    image_->addData(0, 8 * MiB);
    image_->addData(40 * MiB + 1000, 3 * MiB);
    // These are three data extents: one at the start, one of 3 MiB at 40 MiB + 1000, and the last
    // MiB.
    image_->addData(templateSize_ - MiB, MiB);
    stream_ = std::make_shared<ScriptedStream>(*image_);
  }

  // The pipeline is stopped before the worker is destroyed, because the pipeline still holds raw
  // pointers to its stages.
  void TearDown() override {
    if (started_) stop();
    worker_.reset();
    setenv("PATH", savedPath_.c_str(), 1);
    unsetenv("CORVESSA_SIM_WORLD");
    unsetenv("DEDUP_SERVER_ADDRESS");
    setRestoreResultSink(nullptr);
    hooks::reset();
  }

  // Builds the stage (its prefetch volume included) and the pipeline over
  // the scripted batches.
  void start(std::vector<BatchBuilder> batches) {
    for (auto& b : batches) batches_.push_back(std::move(b));
    setRestoreResultSink([this](const Json::Value& result) {
      std::lock_guard<std::mutex> lock(mutex_);
      results_.push_back(result);
    });
    auto commands = std::make_shared<CmdRunner>(std::make_shared<Executor>(), [](unsigned int) {},
                                                [] { return std::make_shared<Executor>(); });
    // The stage takes its stream from this provider: shared_ when a test sets it, otherwise the
    // scripted stream. Its replies go to record.
    worker_ = std::make_unique<RecoveryRwWorker>(
        context_, nullptr,
        [this] { return shared_ ? shared_ : std::static_pointer_cast<Helper::Stream>(stream_); },
        [this](int deviceId, const char* reply, uint64_t length) { return record(deviceId, reply, length); },
        commands);
    worker_->prefetchRunner().setCertificateSource([] { return std::string("Q0VSVA=="); });
    worker_->prefetchRunner().setFreeSpaceCheck([](const std::string&, const FreeSpaceMarks&) {
      return FREE_SPACE_ENOUGH;
    });
    // While held_ is set or no batch is left, the feed reports nothing. Otherwise it hands over
    // the next batch, zero-padded to 4096 bytes.
    iocall_ = std::make_unique<RecoveryIOCallWorker>(context_, [this](char** buffer, size_t* size) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (batches_.empty() || held_) return 0;
      *buffer = batches_.front().release(4096, *size);
      batches_.pop_front();
      return 1;
    });
    // Every device reports 1 TiB, so the analyse stage's bounds checks pass for any read here.
    analyze_ = std::make_unique<RecoveryAnalyzeWorker>(context_, [](int, uint64_t& size) {
      size = 1ULL << 40;
      return 0;
    });
    manager_ = std::make_unique<PipelineManager>();
    // Batches flow from the io-call stage to the analyse stage and then to the read/write stage,
    // in the order the stages are pushed.
    manager_->pushWorker(iocall_.get());
    manager_->pushWorker(analyze_.get());
    manager_->pushWorker(worker_.get());
    manager_->setProcessingObjectMax(5);
    manager_->process();
    started_ = true;
  }

  // The prefetch volume never mounts: every read goes to the stream.
  void refusePrefetchVolume() {
    Json::Value world;
    {
      std::ifstream in(dir_ / "world.json");
      Json::CharReaderBuilder reader;
      ASSERT_TRUE(Json::parseFromStream(reader, in, &world, nullptr));
    }
    // The simulated Mac refuses to mount a volume of this name, which is the prefetch volume.
    world["refuse_mount"].append("Corvessa_Recovery_Reserved");
    std::ofstream(dir_ / "world.json") << world.toStyledString();
  }

  // The abort is asynchronous. The wait makes sure no stage thread is still running before the
  // manager is destroyed.
  void stop() {
    manager_->setAbort();
    ASSERT_TRUE(waitFor([&] { return manager_->isFinished(); }));
    manager_.reset();
    started_ = false;
  }

  int record(int deviceId, const char* reply, uint64_t length) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returning -1 simulates a reply the kernel side would not take.
    if (refuse_) return -1;
    Reply r{deviceId, {}, {}};
    std::memcpy(&r.header, reply, sizeof(r.header));
    // The payload is everything after the fixed-size header, up to the reply's full length.
    r.data.assign(reply + ReadReply::kHeaderBytes, reply + length);
    replies_.push_back(std::move(r));
    return 0;
  }
  std::vector<Reply> replies() {
    std::lock_guard<std::mutex> lock(mutex_);
    return replies_;
  }
  std::vector<Json::Value> results() {
    std::lock_guard<std::mutex> lock(mutex_);
    return results_;
  }
  void expectImageBytes(const Reply& reply) {
    const std::vector<char> expected = image_->read(reply.header.offset, reply.header.length);
    EXPECT_TRUE(expected == reply.data) << "reply at " << reply.header.offset << " differs from the image";
  }

  TempDir dir_{"rw-worker"};
  std::string savedPath_;
  std::shared_ptr<RecoveryContext> context_ = std::make_shared<RecoveryContext>();
  uint64_t templateSize_ = 0;
  std::unique_ptr<SparseImage> image_;
  std::shared_ptr<ScriptedStream> stream_;
  std::shared_ptr<Helper::Stream> shared_;  // in place of stream_ when set
  std::mutex mutex_;
  std::deque<BatchBuilder> batches_;
  bool held_ = false;
  bool refuse_ = false;
  std::vector<Reply> replies_;
  std::vector<Json::Value> results_;
  std::unique_ptr<RecoveryRwWorker> worker_;
  std::unique_ptr<RecoveryIOCallWorker> iocall_;
  std::unique_ptr<RecoveryAnalyzeWorker> analyze_;
  std::unique_ptr<PipelineManager> manager_;
  bool started_ = false;
};

TEST_F(RwWorkerTest, ShortStreamReadsAreWidenedAndPlacedByOffset) {
  // The prefetch file stays empty, and reversed pieces check placement.
  hooks::setStalled(true);  // nothing of the image's data reaches the prefetch file
  stream_->reverse_ = true;
  start({BatchBuilder{}.read(kDevice, 4096, 4096),
         BatchBuilder{}.read(kDevice, templateSize_ - MiB + 4096, 4096),
         BatchBuilder{}.read(kDevice, 40 * MiB, 3 * MiB)});
  ASSERT_TRUE(waitFor([&] { return replies().size() == 3; }));
  const std::vector<Reply> got = replies();
  // 4096 bytes at 4096 widen to 2 MiB. The read near the end reaches only the image's end, MiB -
  // 4096 bytes away. 3 MiB keeps its length.
  const uint64_t lengths[] = {2 * MiB, MiB - 4096, 3 * MiB};  // widened, to the end, kept
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].deviceId, kDevice);
    EXPECT_EQ(got[i].header.length, lengths[i]) << i;
    EXPECT_EQ(got[i].data.size(), lengths[i]) << i;
    expectImageBytes(got[i]);
  }
  // Each request costs exactly one stream read, even after widening.
  EXPECT_EQ(stream_->reads().size(), 3u);
  stop();
  EXPECT_EQ(context_->getStatus(), "");
  EXPECT_TRUE(results().empty());
  EXPECT_EQ(worker_->resultCode(), stage_code::kSuccess);
}

TEST_F(RwWorkerTest, PrefetchedRangesAreAnsweredFromTheFileAsAsked) {
  // Batches are held back until the prefetch file holds both ranges, so every read can be answered
  // from it.
  held_ = true;
  // The last, shorter reply reuses the larger buffer and still carries only its own bytes.
  start({BatchBuilder{}.read(kDevice, 4096, 4096).read(kDevice, 40 * MiB + 999, 70000).read(kDevice, 5000, 100)});
  Interval probe(40 * MiB + 999, 40 * MiB + 999 + 70000);
  ASSERT_TRUE(waitFor([&] {
    Interval first(4096, 8192);
    Interval again(probe.startOffset(), probe.endOffset());
    // The test waits until prefetchData gives 1 for both ranges before it lets the batches go.
    return worker_->prefetchRunner().prefetchData(first) == 1 && worker_->prefetchRunner().prefetchData(again) == 1;
  }));
  {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = false;
  }
  ASSERT_TRUE(waitFor([&] { return replies().size() == 3; }));
  EXPECT_EQ(replies()[0].header.length, 4096u) << "not widened";
  EXPECT_EQ(replies()[1].header.length, 70000u);
  EXPECT_EQ(replies()[2].header.length, 100u);
  EXPECT_EQ(replies()[2].data.size(), 100u);
  for (const Reply& r : replies()) expectImageBytes(r);
  // No stream read at all shows that every reply came from the prefetch file.
  EXPECT_TRUE(stream_->reads().empty()) << "the server is not asked";

  // The volume holding the file is the simulated Mac's new folder, locked down.
  const fs::path volumes = dir_.path() + "/volumes";
  std::vector<fs::path> made(fs::directory_iterator(volumes), fs::directory_iterator{});
  ASSERT_EQ(made.size(), 1u);
  EXPECT_TRUE(fs::exists(made[0] / "quor-sparse.img"));
  EXPECT_FALSE(fs::exists(made[0] / ".Spotlight-V100"));
  // The expected flag value is checked exactly as the stage sets it.
  EXPECT_EQ(macos_system::testing::fileFlags((made[0] / ".DocumentRevisions-V100").string()), 0x20002u);
  std::string uuid;
  Cache::KVService::getInstance()->get(Cache::KVService::KEY_PREFETCH_VOLUME_UUID, uuid);
  EXPECT_FALSE(uuid.empty());

  stop();
  worker_.reset();
  // Destroying the worker removes the volume folder and clears the UUID stored in the key-value
  // store.
  EXPECT_TRUE(fs::is_empty(volumes)) << "the volume goes with the stage";
  Cache::KVService::getInstance()->get(Cache::KVService::KEY_PREFETCH_VOLUME_UUID, uuid);
  EXPECT_EQ(uuid, "");
}

TEST_F(RwWorkerTest, FailuresEndTheStageWithTheirCodeAndStatus) {
  namespace qe = quorvex::exception;
  struct Case {
    const char* what;
    std::function<void()> arrange;
    uint64_t code;
    const char* status;
  } cases[] = {
      {"job missing", [this] { stream_->failure_ = std::make_exception_ptr(qe::server::JobNotExist("gone")); },
       3, "cancel"},
      {"cancelled during the read",
       [] { RecoveryDataManager::getInstance()->setRecoveryCancel(true); }, 3, "cancel"},
      {"wrong password",
       [this] { stream_->failure_ = std::make_exception_ptr(qe::InvalidDecryptPassword("pw")); },
       0x3003, "error"},
      {"piece outside the request", [this] { stream_->outside_ = true; }, 0x4003, "error"},
      {"reply refused", [this] { refuse_ = true; }, 0x4003, "error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a freshly set-up fixture, so no knob from an earlier case carries
    // over.
    SetUp();
    hooks::setStalled(true);
    c.arrange();
    start({BatchBuilder{}.read(kDevice, 4096, 4096)});
    // A failed stage closes the shared stream last.
    ASSERT_TRUE(waitFor([&] { return stream_->closes() == 1; }));
    EXPECT_EQ(worker_->resultCode(), c.code);
    EXPECT_EQ(context_->getStatus(), c.status);
    const std::vector<Json::Value> reported = results();
    // Cancels, which give code 3, report no result. Every other failure reports exactly one, with
    // its code and an "error" status.
    if (c.code == 3) {
      EXPECT_TRUE(reported.empty());
    } else {
      ASSERT_EQ(reported.size(), 1u);
      EXPECT_EQ(reported[0]["error"]["code"].asUInt64(), c.code);
      EXPECT_EQ(reported[0]["restore_status"].asString(), "error");
    }
    EXPECT_TRUE(replies().empty());
    // Each case stops and destroys its stage before the next SetUp replaces the stream it used.
    stop();
    worker_.reset();
    results_.clear();
    context_->setStatus("");
  }
}

TEST_F(RwWorkerTest, AVolumeThatCannotBeMountedIsNotLeftAndReadsGoToTheServer) {
  // With the mount refused, the stage has no prefetch file and answers from the stream.
  refusePrefetchVolume();
  start({BatchBuilder{}.read(kDevice, 4096, 4096)});
  ASSERT_TRUE(waitFor([&] { return replies().size() == 1; }));
  expectImageBytes(replies()[0]);
  EXPECT_EQ(stream_->reads().size(), 1u);
  Json::Value world;
  std::ifstream in(dir_ / "world.json");
  Json::CharReaderBuilder reader;
  ASSERT_TRUE(Json::parseFromStream(reader, in, &world, nullptr));
  // The volume that was created but never mounted must still be listed in the simulated world
  // afterwards.
  for (const Json::Value& container : world["containers"])
    for (const Json::Value& volume : container["volumes"])
      EXPECT_NE(volume["name"].asString(), "Corvessa_Recovery_Reserved") << "the unmounted volume was deleted";
}

TEST_F(RwWorkerTest, AWriteRequestEndsTheStageWithAGeneralError) {
  hooks::setStalled(true);
  // A write request ends the stage with a general error.
  start({BatchBuilder{}.write(kDevice, 0, "data")});
  ASSERT_TRUE(waitFor([&] { return stream_->closes() == 1; }));
  EXPECT_EQ(worker_->resultCode(), stage_code::kGeneralError);
  EXPECT_EQ(context_->getStatus(), "error");
}

// The job keeps one restore stream for all its images, over the restore
// library: with no prefetch file to answer from, each image's reads still
// carry that image's bytes, also when the stream still names the image before.
TEST_F(RwWorkerTest, EachImageReadsItsOwnBytesThroughTheSharedStream) {
  refusePrefetchVolume();
  SparseImage second(dir_.path() + "/server/dev/version/second.img", templateSize_);
  second.addData(0, 8 * MiB);
  {
    std::fstream overwrite(second.path(), std::ios::in | std::ios::out | std::ios::binary);
    const std::string bytes(8 * MiB, 'b');  // unlike the first image's
    overwrite.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // This is a real helper stream shared across both images, so it may still have the previous
  // image open when the next one starts.
  shared_.reset(Helper::createStream("42", "private_key", "token", ""));
  shared_->create("PEM", "connection-1");

  const std::pair<const char*, const SparseImage*> images[] = {{"disk.img", image_.get()}, {"second.img", &second}};
  for (const auto& [name, image] : images) {
    SCOPED_TRACE(name);
    context_->setImageName(name);
    // A new pipeline and stage is started for each image, over the same shared stream.
    start({BatchBuilder{}.read(kDevice, 4096, 4096), BatchBuilder{}.read(kDevice, 6 * MiB, 4096)});
    ASSERT_TRUE(waitFor([&] { return replies().size() == 2; }));
    for (const Reply& reply : replies()) {
      EXPECT_TRUE(image->read(reply.header.offset, reply.header.length) == reply.data)
          << "reply at " << reply.header.offset << " is not of " << name;
    }
    stop();
    EXPECT_EQ(context_->getStatus(), "");
    worker_.reset();
    // Replies are cleared under the lock so the next image's wait counts only its own replies.
    std::lock_guard<std::mutex> lock(mutex_);
    replies_.clear();
  }
}

// A stream read still waiting for the server when the image ends (its
// pipeline aborted) is given up: the stage ends at once, and the end of the
// image is no failure of it.
TEST_F(RwWorkerTest, AReadStillWaitingWhenTheImageEndsIsGivenUp) {
  hooks::setStalled(true);
  // The read waits on the server until the stage gives it up through the time-out callback.
  stream_->stall_ = true;
  start({BatchBuilder{}.read(kDevice, 4096, 4096)});
  // Stopping only after the read is known to be waiting ensures the abort lands while the stream
  // is still busy.
  ASSERT_TRUE(waitFor([&] { return stream_->stalled_.load(); }));
  stop();
  EXPECT_EQ(worker_->resultCode(), stage_code::kSuccess);
  EXPECT_EQ(context_->getStatus(), "");
  EXPECT_TRUE(results().empty());
  // The stage leaves the shared stream open, so an abort does not close it.
  EXPECT_EQ(stream_->closes(), 0) << "the job's stream stays usable for the next image";
  EXPECT_TRUE(replies().empty());
}

}  // namespace
