// One image read whole, byte for byte, by a reader of the simulated extension
// in this process, through the real controller and the three pipeline stages:
// once answered from the ready prefetch file, once from the restore stream
// (whose short reads are widened).
#include <gtest/gtest.h>
#include <json/json.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "context/recovery-context.h"
#include "dedup-agent/restore/test-hooks.h"
#include "global-stream.h"
#include "mac-utils/kext/iocontroller.h"
#include "mac-utils/kext/kext-records.h"
#include "macos-system/file-flag-hooks.h"
#include "pipeline/read-reply.h"
#include "pipeline/stage-result.h"
#include "recovery-data-manager.h"
#include "sim-kext/sim-kext.h"
#include "mac-utils/command-utils/container-checks.h"
#include "tests/support/fake-tools.h"
#include "tests/support/image-stages.h"
#include "tests/support/sparse-image.h"
#include "tests/support/temp-dir.h"
#include "tests/support/wait.h"

namespace {

namespace fs = std::filesystem;
namespace hooks = DedupAgent::Restore::testing;
using std::chrono::milliseconds;

constexpr uint64_t MiB = 1 << 20;
// The disk presents the image's first part: its data runs and holes, and a
// last request that widening must clamp to the disk's end. A few MiB are
// enough for every boundary: each byte is copied several times under the
// sanitizers.
constexpr uint64_t kDiskBytes = 12 * MiB + 64 * 1024;

template <typename Predicate>
bool waitFor(Predicate done) {
  return corvessa::testing::eventually(done);
}

simkext::SimKext& kext() { return simkext::SimKext::instance(); }

class WholeImageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Cache::KVService::getInstance()->initialize(new Cache::MemoryStore()); }

  void SetUp() override {
    hooks::reset();
    macos_system::testing::resetFileFlags();
    RecoveryDataManager* state = RecoveryDataManager::getInstance();
    state->setRecoveryCancel(false);
    state->setServiceAbort(false, RecoveryDataManager::NoReason);
    state->setRestoreTaskIds({42, 7, "version"});
    state->setEncryptionPassword("");
    ::setenv("DEDUP_SERVER_ADDRESS", ("file://" + dir_.path() + "/server").c_str(), 1);
    ::unsetenv("CORVESSA_SIM_KEXTD");  // the extension of this process

    // The demo Mac, whose prefetch volume is a folder of this test.
    Json::Value world;
    std::ifstream in(CORVESSA_SOURCE_DIR "/stand-ins/macos/tools/sim-mac/worlds/demo-mac.json");
    Json::CharReaderBuilder reader;
    ASSERT_TRUE(Json::parseFromStream(reader, in, &world, nullptr));
    world["volumes_root"] = dir_.path() + "/volumes";
    fs::create_directories(dir_.path() + "/volumes");
    std::ofstream(dir_ / "world.json") << world.toStyledString();
    ::setenv("CORVESSA_SIM_WORLD", (dir_ / "world.json").c_str(), 1);
    savedPath_ = ::getenv("PATH");
    ::setenv("PATH", (std::string(CORVESSA_BINARY_DIR "/sim-mac/bin:") + savedPath_).c_str(), 1);
    simMac_ = std::make_unique<FakeTools>();  // its kextstat first: the extension of this process is loaded
    simMac_->add("kextstat", std::string("echo '  1 0 0 0 0 ") + kext::kBundleIdV2 + " (2.0)'");

    kext().applyKnob("reset");
    ASSERT_EQ(kext().loadBundle(kext::kBundleIdV2), 0);
    ASSERT_EQ(IOController::getInstance().prepareKext(kext::kBundleIdV2, dir_.path() + "/none.kext"), 0);
    ASSERT_EQ(IOController::getInstance().init(dir_.path(), false), 0);

    context_->setImagePrefix("dev/version");
    context_->setImageName("disk.img");
    context_->setSourceContainerSize(1 << 30);
    image_ = std::make_unique<SparseImage>(dir_.path() + "/server/dev/version/disk.img",
                                           containerSizeToTemplateSize(1 << 30));
    image_->addData(0, 2 * MiB + 333);
    image_->addData(3 * MiB - 4096, 4 * MiB);
    image_->addData(9 * MiB + 12345, kDiskBytes - 9 * MiB - 12345);

    // The job's shared stream, which the stage answers from.
    std::shared_ptr<Helper::Stream> stream = GlobalStream::getInstance()->setup("42", "private_key", "", "");
    stream->create("-----BEGIN CERTIFICATE-----\nQ0VSVA==\n-----END CERTIFICATE-----", "");
    ASSERT_TRUE(stream->waitStream(10, 3));
  }

  void TearDown() override {
    stages_.reset();
    IOController::getInstance().close();
    GlobalStream::getInstance()->teardown();
    simMac_.reset();
    ::setenv("PATH", savedPath_.c_str(), 1);
    ::unsetenv("CORVESSA_SIM_WORLD");
    ::unsetenv("DEDUP_SERVER_ADDRESS");
    hooks::reset();
  }

  // The image's disk and the three stages over the real controller.
  void start() {
    KextDevice* disk = IOController::getInstance().addDevice("disk.img", kDiskBytes, true);
    ASSERT_NE(disk, nullptr);
    deviceId_ = disk->getDeviceId();
    stages_ = std::make_unique<ImageStages>(context_, [] { return GlobalStream::getInstance()->get(); });
  }

  // Reads the whole disk in `chunk`-byte reads, each split by the extension
  // into requests of at most 1 MiB, and compares it with the image.
  void expectWholeImage(uint64_t chunk) {
    std::vector<char> got(kDiskBytes);
    for (uint64_t at = 0; at < kDiskBytes; at += chunk) {
      const uint64_t n = std::min(chunk, kDiskBytes - at);
      ASSERT_EQ(kext().read(deviceId_, at, n, got.data() + at), 0) << "read at " << at;
    }
    EXPECT_TRUE(got == image_->read(0, kDiskBytes)) << "the disk's bytes differ from the image";
    EXPECT_EQ(stages_->rw().resultCode(), stage_code::kSuccess);
    EXPECT_EQ(context_->getStatus(), "");
  }

  TempDir dir_{"whole-image"};
  std::string savedPath_;
  std::unique_ptr<FakeTools> simMac_;
  std::shared_ptr<RecoveryContext> context_ = std::make_shared<RecoveryContext>();
  std::unique_ptr<SparseImage> image_;
  int deviceId_ = -1;
  std::unique_ptr<ImageStages> stages_;
};

TEST_F(WholeImageTest, AnsweredFromTheReadyPrefetchFile) {
  start();
  ASSERT_TRUE(waitFor([&] {
    std::this_thread::sleep_for(milliseconds(50));  // each probe reads the whole range
    Interval all(0, kDiskBytes);
    return stages_->rw().prefetchRunner().prefetchData(all) == 1;
  })) << "the prefetch file never held the disk's range";
  const CacheStat before = stages_->rw().prefetchRunner().getStat();
  expectWholeImage(4 * MiB);
  const CacheStat after = stages_->rw().prefetchRunner().getStat();
  const uint64_t asked = after.read_stat.total_count - before.read_stat.total_count;
  EXPECT_GE(asked, kDiskBytes / (4 * MiB));
  EXPECT_EQ(after.read_stat.hit_count - before.read_stat.hit_count, asked) << "every request from the file";
  EXPECT_EQ(after.read_stat.hit_length - before.read_stat.hit_length, kDiskBytes) << "each byte once, not widened";
}

TEST_F(WholeImageTest, AnsweredFromTheStreamWithWidenedReads) {
  // The prefetch runner's own stream never comes up, so it holds nothing.
  hooks::injectFault(hooks::Stage::WaitInit, hooks::Fault::CertificateFailure, 1000);
  start();
  expectWholeImage(3 * MiB);
  EXPECT_EQ(stages_->rw().prefetchRunner().getStat().read_stat.hit_count, 0u);

  // One short read alone: the reply the simulator took for its 128 KiB
  // request carried the 2 MiB read it was widened to.
  ASSERT_EQ(kext().applyKnob("max-request-bytes 131072"), 0);
  std::vector<char> piece(128 * 1024);
  ASSERT_EQ(kext().read(deviceId_, 4 * MiB, piece.size(), piece.data()), 0);
  EXPECT_TRUE(piece == image_->read(4 * MiB, piece.size()));
  EXPECT_EQ(kext().counters().lastReplyBytes, ReadReply::kHeaderBytes + 2 * MiB);
  // At the disk's end the widened read stops at the image's template size,
  // past the disk: the extension takes the requests inside and the rest goes.
  ASSERT_EQ(kext().read(deviceId_, kDiskBytes - 4096, 4096, piece.data()), 0);
  EXPECT_TRUE(std::vector<char>(piece.begin(), piece.begin() + 4096) == image_->read(kDiskBytes - 4096, 4096));
}

}  // namespace
