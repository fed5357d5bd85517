// One image's pipeline in this process (the prefetch volume on the simulated
// Mac) stopped before its restore starts, and the bytes each image must
// transfer. Whole images restore in tests/integration/image-restore.
#include <gtest/gtest.h>
#include <json/json.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "context/recovery-context.h"
#include "dedup-agent/restore/test-hooks.h"
#include "disk-layout/mapping-info.h"
#include "global-stream.h"
#include "helper/stream.h"
#include "kit/test-hooks.h"
#include "mac-utils/command-utils/container-checks.h"
#include "mac-utils/kext/iocontroller.h"
#include "mac-utils/kext/kext-records.h"
#include "pipeline/recovery-rw-worker.h"
#include "recovery-data-manager.h"
#include "sim-kext/sim-kext.h"
#include "threads/recovery-cmd-runner.h"
#include "threads/recovery-worker.h"
#include "tests/support/fake-tools.h"
#include "tests/support/scripted-executor.h"
#include "tests/support/sim-world.h"
#include "tests/support/sparse-image.h"
#include "tests/support/test-paths.h"
#include "tests/support/wait.h"

namespace {

namespace fs = std::filesystem;
namespace hooks = DedupAgent::Restore::testing;
using kit::testing::LogCapture;

constexpr uint64_t MiB = 1 << 20;
constexpr uint64_t kContainerSize = 1ULL << 30;

// The captured log, printed when an expectation fails.
std::string dump(const LogCapture& log) {
  std::string text;
  for (const kit::testing::LogLine& line : log.lines()) text += line.text + "\n";
  return text;
}

APFSVolume volume(const std::string& uuid, const std::string& imageName) {
  APFSVolume v;
  v.uuid = uuid;
  v.role = 64;
  v.target_partition_number = 1;
  v.identifier = "disk9s1";
  v.alias_name = "Vol " + uuid;
  v.image_name = imageName;
  return v;
}

class ImagePipelineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Cache::KVService::getInstance()->initialize(new Cache::MemoryStore()); }

  void SetUp() override {
    hooks::reset();
    state()->clear();
    state()->setRestoreTaskIds({42, 7, "version"});
    state()->setImagePrefix("dev/version");
    root_ = paths_.root();
    setenv("DEDUP_SERVER_ADDRESS", ("file://" + root_ + "/server").c_str(), 1);

    // The demo Mac, whose new volumes (the prefetch volume) are folders here.
    mac_ = std::make_unique<SimulatedMac>(root_);

    stream_ = GlobalStream::getInstance()->setup("42", "private_key", "token", "");
    stream_->create("PEM", "connection-1");
  }

  void TearDown() override {
    GlobalStream::getInstance()->teardown();
    stream_.reset();
    mac_.reset();
    unsetenv("DEDUP_SERVER_ADDRESS");
    hooks::reset();
    state()->clear();
  }

  static RecoveryDataManager* state() { return RecoveryDataManager::getInstance(); }

  // The backed-up image `name` of the test container, with one run of data.
  std::unique_ptr<SparseImage> image(const std::string& name, uint64_t dataBytes) {
    auto made = std::make_unique<SparseImage>(root_ + "/server/dev/version/" + name,
                                              containerSizeToTemplateSize(kContainerSize));
    if (dataBytes > 0) made->addData(MiB, dataBytes);
    return made;
  }

  // Seams that keep the prefetch runner off the servers.
  static RecoveryWorker::ImagePipelineSeams seams() {
    RecoveryWorker::ImagePipelineSeams s;
    s.prepare = [](RecoveryRwWorker& stage) {
      stage.prefetchRunner().setCertificateSource([] { return std::string("Q0VSVA=="); });
      stage.prefetchRunner().setFreeSpaceCheck([](const std::string&, const FreeSpaceMarks&) {
        return FREE_SPACE_ENOUGH;
      });
    };
    s.pause = [](unsigned int) { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
    return s;
  }

  corvessa::testing::ScopedTestPaths paths_;
  std::string root_;
  std::unique_ptr<SimulatedMac> mac_;
  std::shared_ptr<Helper::Stream> stream_;
};

TEST_F(ImagePipelineTest, TransferSizesCountUsedBlocksOfEachImage) {
  const auto groupImage = image("C1_G1_{1}.img", 3 * MiB);
  const auto volumeImage = image("C1_V1_{1}.img", 4096 * 5 + 1);  // touches six blocks
  MappingInfo plan;
  plan.container_size_map["C1"] = kContainerSize;
  APFSVolumeGroup group;
  group.uuid = "G1";
  group.image_name = "C1_G1_{1}.img";
  group.apfs_volumes = {volume("GS", "C1_G1_{1}.img"), volume("GD", "C1_G1_{1}.img")};
  plan.asr_vgs.emplace(group, TargetInfo());
  plan.asr_volumes.emplace(volume("V1", "C1_V1_{1}.img"), TargetInfo());
  plan.asr_volumes.emplace(volume("V2", "C2_V2_{1}.img"), TargetInfo());  // container size unknown

  auto runner = std::make_unique<RecoveryCmdRunner>(std::make_shared<ScriptedExecutor>(), nullptr,
                                                    [](unsigned int) {});
  runner->init(plan);
  Recovery::ClientError error = Recovery::ClientError::Success;
  RecoveryWorker::initImageNeedTransferdSize(plan, runner, error);
  EXPECT_EQ(error, Recovery::ClientError::Success);

  std::map<std::string, uint64_t> sizes;
  const Json::Value progress = runner->getRestoreProgress();
  for (const Json::Value& entry : progress["individual_progress"])
    sizes[entry["uuid"].asString()] = entry["need_transferd"].asUInt64();
  EXPECT_EQ(sizes, (std::map<std::string, uint64_t>{{"GS", 3 * MiB}, {"GD", 3 * MiB}, {"V1", 6 * 4096}, {"V2", 0}}));
  EXPECT_EQ(progress["total_need_transferd"].asUInt64(), 6 * MiB + 6 * 4096);

  // A used-block map that cannot be read leaves that image at 0 and its code.
  hooks::injectFault(hooks::Stage::BlockRead, hooks::Fault::DataLoss, 10);
  LogCapture log;
  RecoveryWorker::initImageNeedTransferdSize(plan, runner, error);
  EXPECT_EQ(error, Recovery::ClientError::GrpcDataLoss);
  EXPECT_TRUE(log.contains("Get img used bitmap failed: dev/version/C1_V1_{1}.img"));
  EXPECT_EQ(runner->getRestoreProgress()["total_need_transferd"].asUInt64(), 0u);
  runner->close();
}

// A cancel while the prefetch runner has not yet released its barrier ends
// the image before its restore starts; a stop that a stage of the image before
// left in the job's context does not.
TEST_F(ImagePipelineTest, CancelWhileWaitingForPrefetchStopsBeforeTheRestore) {
  const auto source = image("C1_V1_{1}.img", 2 * MiB);
  const APFSVolume v = volume("V1", "C1_V1_{1}.img");
  MappingInfo plan;
  plan.container_size_map["C1"] = kContainerSize;
  plan.asr_volumes.emplace(v, TargetInfo());
  auto runner = std::make_unique<RecoveryCmdRunner>(std::make_shared<ScriptedExecutor>(), nullptr,
                                                    [](unsigned int) {});
  // The extension's controller is open, so the io-call stage's pops find
  // nothing rather than fail.
  FakeTools tools;
  tools.add("kextstat", std::string("echo '  1 0 0 0 0 ") + kext::kBundleIdV2 + " (2.0)'");
  ASSERT_EQ(simkext::SimKext::instance().loadBundle(kext::kBundleIdV2), 0);
  ASSERT_EQ(IOController::getInstance().prepareKext(kext::kBundleIdV2, root_ + "/none.kext"), 0);
  ASSERT_EQ(runner->init(plan), 0);
  auto context = std::make_shared<RecoveryContext>();
  context->setImagePrefix("dev/version");
  context->setImageName(v.image_name);
  context->setSourceContainerSize(kContainerSize);
  context->setToBeRestoreVolume({false, v.toJson()});
  context->setStatus("error");  // left by the image before
  // The prefetch runner's stream waits for ever until the cancel.
  hooks::injectFault(hooks::Stage::WaitInit, hooks::Fault::ServerBusy, 1000000);
  LogCapture log;
  std::thread cancel([&log] {
    // The prefetch runner waits for its stream, so the barrier is still held.
    corvessa::testing::eventually([&log] { return log.contains("Failed to wait stream init"); });
    state()->setRecoveryCancel(true);
  });
  EXPECT_EQ(RecoveryWorker::runKextWithPipeline(context, runner, seams()), 1);
  cancel.join();
  runner->close();
  EXPECT_TRUE(log.contains("Failed to wait stream init")) << dump(log);
  EXPECT_TRUE(log.contains("Restore process stopped by Nimbra server or client UI")) << dump(log);
  EXPECT_FALSE(log.contains("Restore process stopped by pipeline worker")) << dump(log);
  EXPECT_FALSE(log.contains("Add device")) << dump(log);
}

}  // namespace
