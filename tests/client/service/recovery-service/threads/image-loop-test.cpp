// The restore job's image polling and its progress, status and size documents.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "context/recovery-context.h"
#include "kit/test-hooks.h"
#include "mac-utils/command-utils/container-checks.h"
#include "pipeline/pipeline-manager.h"
#include "pipeline/pipeline-worker.h"
#include "pipeline/recovery-iocall-worker.h"
#include "pipeline/stage-result.h"
#include "recovery-data-manager.h"
#include "tests/client/service/recovery-service/threads/image-poll.h"
#include "tests/support/scripted-executor.h"
#include "threads/recovery-cmd-runner.h"
#include "threads/recovery-worker.h"
#include "threads/restore-progress.h"

namespace {

using imagepoll::IdleStage;
using imagepoll::pollImage;
using kit::testing::LogCapture;

// Builds a volume whose uuid is "u-" plus the identifier and whose alias, when none is given, is
// "Vol " plus the identifier.
APFSVolume volume(const std::string& id, int role, const std::string& alias = "") {
  APFSVolume v;
  v.identifier = id;
  v.uuid = "u-" + id;
  v.role = role;
  v.alias_name = alias.empty() ? "Vol " + id : alias;
  return v;
}

// The parse result is not checked. The text "null" gives a null value, which the status cases rely
// on.
Json::Value parse(const std::string& text) {
  Json::Value value;
  Json::Reader().parse(text, value);
  return value;
}

class ImageLoopTest : public ::testing::Test {
 protected:
  // The data manager is a process-wide singleton, so each test clears it before starting.
  void SetUp() override { state()->clear(); }
  static RecoveryDataManager* state() { return RecoveryDataManager::getInstance(); }
};

// The bitmap has nine bits set, eight in 0xff and one in 0x01. Each bit counts one unit of the
// template's grain, which is 4096 bytes at the 2 TiB template size and 16384 at the 3 TiB one. An
// empty bitmap counts nothing.
TEST_F(ImageLoopTest, TransferSizeCountsBitsAtTheTemplatesGrain) {
  const uint64_t tib = 1ull << 40;
  EXPECT_EQ(containerSizeToTemplateSize(2 * tib), 0x26640000000ull);
  BitmapInfo bitmap(2, 4096);
  bitmap.data.get()[0] = static_cast<char>(0xff);
  bitmap.data.get()[1] = 0x01;
  EXPECT_EQ(usedBytesOfBitmap(bitmap, containerSizeToTemplateSize(2 * tib)), 9u * 4096);
  EXPECT_EQ(usedBytesOfBitmap(bitmap, containerSizeToTemplateSize(3 * tib)), 9u * 16384);
  EXPECT_EQ(usedBytesOfBitmap(BitmapInfo(), 1), 0u);

  // The container id is the image name up to its first underscore, or up to ".img" when it has
  // none. A name that is not an image gives "".
  EXPECT_EQ(containerIdOfImage("C1_V1_{2}.img"), "C1");
  EXPECT_EQ(containerIdOfImage("C1.img"), "C1");
  EXPECT_EQ(containerIdOfImage("not an image"), "");
}

// The decorator blanks each volume's status and lists the volumes to delete. Each removed group's
// volumes come before the single removed volumes, so two plus one make three entries, with disk3s5
// last.
TEST_F(ImageLoopTest, DecoratorAddsStatusesAndTheVolumesToDelete) {
  MappingInfo plan;
  APFSVolumeGroup group;
  group.apfs_volumes = {volume("disk3s1", 1), volume("disk3s2", 64)};
  plan.remove_vgs = {group};
  plan.remove_volumes = {volume("disk3s5", 0)};
  const Json::Value decorated = RestoreProgressDecorator()(
      parse(R"({"platform":"macOS","individual_progress":[{"identifier":"a","status":"old"}],"total_progress":0})"),
      plan);
  EXPECT_EQ(decorated["individual_progress"][0]["status"].asString(), "");
  ASSERT_EQ(decorated["delete_volume_status"].size(), 3u);
  EXPECT_EQ(decorated["delete_volume_status"][0]["identifier"].asString(), "disk3s1");
  EXPECT_EQ(decorated["delete_volume_status"][2]["identifier"].asString(), "disk3s5");
  EXPECT_EQ(decorated["delete_volume_status"][2]["status"].asString(), "");

  // Each rejected shape gives null: a non-object, a document without individual_progress, and an
  // entry that is not an object.
  for (const char* wrong : {R"([1])", R"({"total_progress":1})", R"({"individual_progress":[1]})"}) {
    SCOPED_TRACE(wrong);
    EXPECT_TRUE(RestoreProgressDecorator()(parse(wrong), plan).isNull());
  }
}

// Update entries are matched by identifier. Only progress, total_progress and total_need_transferd
// are copied, so status and need_transferd stay as stored, and entry b, absent from the update,
// keeps its 5.
TEST_F(ImageLoopTest, MergeCopiesOnlyTheRunnersFigures) {
  state()->setRestoreProgress(parse(
      R"({"individual_progress":[{"identifier":"a","progress":0,"status":"complete","need_transferd":7},
                                 {"identifier":"b","progress":5,"status":""}],
          "total_progress":0,"total_need_transferd":0,"delete_volume_status":[]})"));
  RecoveryWorker::mergeRestoreProgress(parse(
      R"({"individual_progress":[{"identifier":"a","progress":40.5}],"total_progress":20,"total_need_transferd":9})"));
  Json::Value kept = state()->getRestoreProgress();
  EXPECT_EQ(kept["individual_progress"][0]["progress"].asDouble(), 40.5);
  EXPECT_EQ(kept["individual_progress"][0]["status"].asString(), "complete");
  EXPECT_EQ(kept["individual_progress"][0]["need_transferd"].asUInt(), 7u);
  EXPECT_EQ(kept["individual_progress"][1]["progress"].asDouble(), 5.0);
  // The merged total is stored as a double even when the update gives an integer.
  EXPECT_TRUE(kept["total_need_transferd"].isDouble());
  EXPECT_EQ(kept["total_need_transferd"].asDouble(), 9.0);

  LogCapture log;
  // A malformed update is logged and dropped whole, so total_progress stays at the earlier 20.
  RecoveryWorker::mergeRestoreProgress(parse(R"({"individual_progress":[{"identifier":1}],"total_progress":90})"));
  EXPECT_TRUE(log.contains("Progress format is wrong"));
  EXPECT_EQ(state()->getRestoreProgress()["total_progress"].asDouble(), 20.0);
}

// The restore's status from the volumes' and deletions' statuses.
TEST_F(ImageLoopTest, RestoreStatusFromTheDocuments) {
  struct Case {
    const char* progress;
    const char* result;  // the stored result
    const char* status;
  };
  // Any empty status leaves the restore unfinished (""). Only complete statuses give "complete". A
  // cancel among complete ones gives "cancel". An error status, a null progress document or a
  // stored error result gives "error".
  const std::vector<Case> cases = {
      {R"({"individual_progress":[{"status":""}],"delete_volume_status":[]})", "{}", ""},
      {R"({"individual_progress":[],"delete_volume_status":[{"status":"complete"}]})", "{}", "complete"},
      {R"({"individual_progress":[{"status":"complete"},{"status":"cancel"}]})", "{}", "cancel"},
      {R"({"individual_progress":[{"status":"complete"}],"delete_volume_status":[{"status":"error"}]})", "{}",
       "error"},
      {"null", "{}", "error"},
      {R"({"individual_progress":[{"status":"complete"}]})", R"({"restore_status":"error","error":{"code":5}})",
       "error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    state()->setRestoreProgress(parse(c.progress));
    state()->setRestoreResult(parse(c.result));
    EXPECT_EQ(RecoveryWorker::outputRestoreStatus()["restore_status"].asString(), c.status);
  }
}

TEST_F(ImageLoopTest, VolumeStatusesOfAGroupAndACancel) {
  state()->setRestoreProgress(parse(
      R"({"individual_progress":[{"identifier":"disk3s1","status":""},{"identifier":"disk3s2","status":""},
                                 {"identifier":"disk3s3","status":""},{"identifier":"disk4s1","status":""}]})"));
  APFSVolumeGroup group;
  group.apfs_volumes = {volume("disk3s1", 1), volume("disk3s2", 64), volume("disk3s3", 16)};
  auto context = std::make_shared<RecoveryContext>();
  context->setToBeRestoreVolume({true, group.toJson()});
  // After both calls, the role-1 and role-64 volumes read complete, while the role-16 volume and
  // disk4s1, outside the group, read cancel. The cancel leaves the complete entries as they are.
  RecoveryWorker::updateRestoreVolumeStatus(context, "complete");
  RecoveryWorker::updateRestoreVolumeStatus(context, "cancel");
  std::vector<std::string> statuses;
  const Json::Value kept = state()->getRestoreProgress();
  for (const Json::Value& entry : kept["individual_progress"])
    statuses.push_back(entry["status"].asString());
  EXPECT_EQ(statuses, (std::vector<std::string>{"complete", "complete", "cancel", "cancel"}));
}

// Deletions stop at the first failure; an identifier that is not one never
// reaches diskutil.
TEST_F(ImageLoopTest, DeletionsStopAtTheFirstFailureOrRefusal) {
  struct Case {
    const char* name;
    std::vector<std::string> identifiers;
    std::vector<int> codes;  // per command run
    int result;
    std::vector<std::string> statuses;
  };
  // In "second fails", disk3s1 completes, disk3s2 exits 1 and is marked error, and disk3s3 never
  // runs and stays "". In "hostile", "Macintosh HD" is not a disk identifier, so it is marked
  // error without running any command, and disk3s2 is not tried.
  const std::vector<Case> cases = {
      {"all go", {"disk3s1", "disk3s2"}, {0, 0}, 0, {"complete", "complete"}},
      {"second fails", {"disk3s1", "disk3s2", "disk3s3"}, {0, 1}, -1, {"complete", "error", ""}},
      {"hostile", {"Macintosh HD", "disk3s2"}, {}, -1, {"error", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MappingInfo plan;
    Json::Value progress = parse(R"({"individual_progress":[]})");
    for (const std::string& id : c.identifiers) plan.remove_volumes.push_back(volume(id, 0));
    progress = RestoreProgressDecorator()(progress, plan);
    state()->setRestoreProgress(progress);
    auto executor = std::make_shared<ScriptedExecutor>();
    for (size_t i = 0; i < c.codes.size(); ++i)
      executor->expect("diskutil apfs deleteVolume '" + c.identifiers[i] + "'", c.codes[i]);
    CmdRunner runner(executor);
    EXPECT_EQ(RecoveryWorker::deleteUserSelectedVolume(plan, runner), c.result);
    EXPECT_TRUE(executor->consumed()) << executor->pending();
    std::vector<std::string> statuses;
    const Json::Value kept = state()->getRestoreProgress();
    for (const Json::Value& entry : kept["delete_volume_status"])
      statuses.push_back(entry["status"].asString());
    EXPECT_EQ(statuses, c.statuses);
  }
}

// The group's scope name is the alias of its role-1 volume, even though that volume is listed
// second. A single volume uses its own alias, and groups come before single volumes.
TEST_F(ImageLoopTest, ScopeNamesOfGroupsAndVolumes) {
  MappingInfo plan;
  APFSVolumeGroup group;
  group.uuid = "G";
  group.apfs_volumes = {volume("disk3s2", 64, "Data"), volume("disk3s1", 1, "Macintosh HD")};
  plan.asr_vgs.emplace(group, TargetInfo());
  APFSVolume single = volume("disk3s5", 0, "Archive");
  plan.asr_volumes.emplace(single, TargetInfo());
  const Json::Value scopes = fillRestoreScopeName(plan);
  ASSERT_EQ(scopes.size(), 2u);
  EXPECT_EQ(scopes[0]["scope_name"].asString(), "Macintosh HD");
  EXPECT_EQ(scopes[1]["scope_name"].asString(), "Archive");
}

// The poll ends only when the pipeline has finished, with the result of the
// check that fired.
TEST_F(ImageLoopTest, PollEndsWithTheCheckThatFired) {
  struct Case {
    const char* name;
    bool startImage;  // a malformed image name makes the runner fail at once
    const char* stageStatus;
    bool cancel;
    bool serviceAbort;
    int result;
  };
  // A runner failure yields 3, while a failed stage, a user cancel or a service stop yields 1. In
  // every case the poll returns only once the pipeline has finished.
  const std::vector<Case> cases = {
      {"runner failed", true, "", false, false, 3},
      {"stage failed", false, "error", false, false, 1},
      {"user cancel", false, "", true, false, 1},
      {"service stops", false, "", false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state()->clear();
    state()->setRecoveryCancel(c.cancel);
    state()->setServiceAbort(c.serviceAbort, RecoveryDataManager::ServiceStop);
    auto context = std::make_shared<RecoveryContext>();
    context->setImageName("bad");
    context->setStatus(c.stageStatus);
    RecoveryCmdRunner runner(std::make_shared<ScriptedExecutor>(), {}, [](unsigned int) {});
    runner.setContext(context);
    IdleStage stage;
    PipelineManager pipeline;
    pipeline.pushWorker(&stage);
    pipeline.setProcessingObjectMax(5);
    pipeline.process();
    if (c.startImage) runner.restoreImage();
    const int result = pollImage(pipeline, context, runner);
    // waitRestoreImage runs in every case, so a started image runner has finished before the
    // context and runner go out of scope.
    runner.waitRestoreImage();
    EXPECT_EQ(result, c.result);
    EXPECT_TRUE(pipeline.isFinished());
  }
}

// The first outcome stands: a stage that fails once the image runner has
// answered (a late reply to the image's removed disk) does not change it.
TEST_F(ImageLoopTest, AStageFailingAfterTheRunnersResultDoesNotChangeIt) {
  // The error status is written only after IdleStage::run returns, once the runner has answered,
  // so the poll must still report the runner's 3.
  class FailsOnAbort : public IdleStage {
   public:
    explicit FailsOnAbort(std::shared_ptr<RecoveryContext> context) : context_(std::move(context)) {}
    void run() override {
      IdleStage::run();
      context_->setStatus("error");
    }

   private:
    std::shared_ptr<RecoveryContext> context_;
  };
  auto context = std::make_shared<RecoveryContext>();
  context->setImageName("bad");  // the runner fails at once: result 3
  RecoveryCmdRunner runner(std::make_shared<ScriptedExecutor>(), {}, [](unsigned int) {});
  runner.setContext(context);
  FailsOnAbort stage(context);
  PipelineManager pipeline;
  pipeline.pushWorker(&stage);
  pipeline.process();
  runner.restoreImage();
  const int result = pollImage(pipeline, context, runner);
  runner.waitRestoreImage();
  EXPECT_EQ(result, 3);
  EXPECT_EQ(context->getStatus(), "error") << "the stage did fail, after the outcome";
}

// Stages that end by themselves while the image is still being restored (its
// runner has not answered yet): the image failed, with a code; it is never
// "done" because its pipeline finished.
TEST_F(ImageLoopTest, StagesEndingBeforeTheImageIsDoneFailIt) {
  class Returns : public PipelineWorker {
   public:
    void run() override {}
  };
  using Make = std::function<std::unique_ptr<PipelineWorker>(const std::shared_ptr<RecoveryContext>&)>;
  struct Case {
    const char* name;
    Make stage;
  };
  const std::vector<Case> cases = {
      {"failed pop (a status-2 size refused too)",
       [](const std::shared_ptr<RecoveryContext>& context) {
         // A worker whose I/O call returns -1.
         return std::make_unique<RecoveryIOCallWorker>(context, [](char**, size_t*) { return -1; });
       }},
      {"exception out of a stage",
       [](const std::shared_ptr<RecoveryContext>& context) {
         // A worker whose I/O call throws.
         return std::make_unique<RecoveryIOCallWorker>(context, [](char**, size_t*) -> int {
           throw std::runtime_error("controller gone");
         });
       }},
      {"stage that just returns", [](const std::shared_ptr<RecoveryContext>&) { return std::make_unique<Returns>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state()->clear();
    std::vector<Json::Value> reported;
    std::mutex mutex;
    // The sink collects every restore result reported, and the lock keeps its pushes apart from
    // the test's later reads.
    setRestoreResultSink([&](const Json::Value& result) {
      std::lock_guard<std::mutex> lock(mutex);
      reported.push_back(result);
    });
    auto context = std::make_shared<RecoveryContext>();
    RecoveryCmdRunner runner(std::make_shared<ScriptedExecutor>(), {}, [](unsigned int) {});
    runner.setContext(context);
    // The stage is made outside the block so it outlives the PipelineManager, which holds only its
    // raw pointer.
    const std::unique_ptr<PipelineWorker> stage = c.stage(context);
    {
      PipelineManager pipeline;
      pipeline.pushWorker(stage.get());
      pipeline.process();
      const int result = pollImage(pipeline, context, runner);
      EXPECT_EQ(result, 1);
      EXPECT_TRUE(pipeline.isFinished());
    }
    setRestoreResultSink(nullptr);
    EXPECT_EQ(context->getStatus(), "error");
    // Each way of ending yields exactly one report, with error code 0x6000 and status "error", and
    // leaves the context's status at error.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0]["error"]["code"].asUInt64(), 0x6000u);
    EXPECT_EQ(reported[0]["restore_status"].asString(), "error");
  }
}

}  // namespace
