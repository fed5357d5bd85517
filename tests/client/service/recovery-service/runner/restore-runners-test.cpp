// The restore's cancel, progress and free-space runners against the
// backup-server stand-in, and the transferred-bytes figure they report.
#include <thread>
#include <vector>

#include "base/client-error.h"
#include "kit/test-hooks.h"
#include "runner/cancel-notify-runner.h"
#include "runner/check-available-space-runner.h"
#include "runner/progress-update-runner.h"
#include "tests/client/service/recovery-service/threads/restore-server-fixture.h"
#include "threads/restore-progress.h"

namespace {

using StandIn::Reply;

class RestoreRunnersTest : public RestoreServerFixture {
 protected:
  void SetUp() override {
    RestoreServerFixture::SetUp();
    // Signed in and registered: the runners talk to the backup server.
    Nimbra::APIService::getInstance().updateBaseUrl(Nimbra::UrlInfo{"dp.test", "dp.test", "dp.test"});
    Cache::KVService::getInstance()->set(Cache::KVService::KEY_DP_PUB_KEY, identity_.pin);
    Cache::KVService::getInstance()->set(Cache::KVService::KEY_ID, kDeviceToken);
    // The ids set here reappear in the tests: 501 as RunningTaskId:501 in the subscription
    // subject, and "r-501" as the progress report's result_uuid.
    RecoveryDataManager::getInstance()->setNimbraResourceIds(RecoveryDataManager::NimbraResourceIds(501, "r-501"));
  }
};

// Each entry adds need_transferd × progress / 100, truncated before the next is added. For
// example, 1000 × 50.5% = 505 and 10 × 33% = 3.3 → 3, giving 508, and 600 × 50% + 400 × 100% =
// 700. Non-numeric or negative figures, non-object entries and a non-object document all count as
// zero. A total given as the double 1000.0 reads as 1000.
TEST(TransferredBytes, SumsEachEntrysShareTruncatingAfterEachEntry) {
  struct Case {
    const char* progress;
    uint64_t transferred;
    uint64_t total;
  };
  const Case cases[] = {
      {R"({"total_need_transferd":1000,"individual_progress":[{"need_transferd":1000,"progress":50.5},
          {"need_transferd":10,"progress":33}]})", 508, 1000},
      {R"({"total_need_transferd":1000.0,"individual_progress":[{"need_transferd":600,"progress":50.0},
          {"need_transferd":400,"progress":100.0}]})", 700, 1000},
      {R"({"individual_progress":[{"need_transferd":"x","progress":50},{"progress":"y"},7]})", 0, 0},
      {R"({"total_need_transferd":-5,"individual_progress":[{"need_transferd":-100,"progress":50}]})", 0, 0},
      {"[]", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    const Json::Value progress = JsonUtils::FromString(c.progress);
    EXPECT_EQ(Recovery::transferredBytes(progress), c.transferred);
    EXPECT_EQ(Recovery::totalNeedTransfer(progress), c.total);
  }
}

TEST_F(RestoreRunnersTest, ANotificationCancelsTheRestoreAndIsAcknowledged) {
  CancelNotifyRunner runner(1);
  std::thread thread(&CancelNotifyRunner::run, &runner);
  // Waiting for the first poll keeps the cancel from being sent before the runner is polling.
  ASSERT_TRUE(eventually([this] { return routes_->pollsReceived() > 0; }));
  routes_->cancel();
  ASSERT_TRUE(eventually([this] { return requestsTo("/agent-notify/v1/done") > 0; }));
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  EXPECT_TRUE(state->isRecoveryCancel());
  // A cancel is recorded as error code 4 with restore_status "cancel", and the runner then
  // acknowledges it on the done route.
  EXPECT_EQ(JsonUtils::ToString(state->getRestoreResult()), R"({"error":{"code":4},"restore_status":"cancel"})");
  EXPECT_EQ(bodiesTo("/agent-notify/v1/sub")[0]["subject"], "QuorId:7_RunningTaskId:501");
  // It polls on until stopped; the abort flag cuts the pending poll short.
  state->setCurlAbort(true);
  runner.stop();
  thread.join();
  // The abort flag lives in the shared singleton, so it is cleared once the thread has joined,
  // keeping it from cutting short requests in later tests.
  state->setCurlAbort(false);
}

TEST_F(RestoreRunnersTest, FailedPollsBackOffLongerEachTimeAndASuccessStartsAfresh) {
  // Three failures back off about 5, 10 and 15 s. The 200 resets the count, so the next 500 waits
  // about 5 s again. The fourth wait stops the runner, so the final 408 is never served.
  server_->routeSequence("POST", "/agent-notify/v1/sub",
                         {Reply::json(500, "{}"), Reply::json(500, "{}"), Reply::json(500, "{}"),
                          Reply::json(200, "{}"), Reply::json(500, "{}"), Reply::json(408, "{}")});
  CancelNotifyRunner runner(1);
  std::vector<int> waits;
  // The injected wait only records the seconds instead of sleeping, so the run takes no real time.
  runner.setBackoffWait([&](int seconds) {
    waits.push_back(seconds);
    if (waits.size() == 4) runner.stop();
  });
  runner.run();
  ASSERT_EQ(waits.size(), 4u);
  // Each wait may exceed its floor by up to 2 s.
  const int lowest[] = {5, 10, 15, 5};
  for (size_t i = 0; i < waits.size(); ++i) {
    EXPECT_GE(waits[i], lowest[i]) << i;
    EXPECT_LE(waits[i], lowest[i] + 2) << i;
  }
}

TEST_F(RestoreRunnersTest, StopEndsABackOffWithinASecond) {
  server_->route("POST", "/agent-notify/v1/sub", Reply::json(500, "{}"));
  CancelNotifyRunner runner(1);
  std::thread thread(&CancelNotifyRunner::run, &runner);
  ASSERT_TRUE(eventually([this] { return requestsTo("/agent-notify/v1/sub") > 0; }));
  runner.stop();
  thread.join();  // the test's limit catches a runner that sits out its 5-7 s
  // Exactly one request is made: a stop during the back-off ends the run before a second poll.
  EXPECT_EQ(requestsTo("/agent-notify/v1/sub"), 1u);
}

TEST_F(RestoreRunnersTest, ProgressIsReportedOnceTheTotalIsKnownAndEndsAfterTheMigrationStage) {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  state->setRestoreProgress(JsonUtils::FromString(R"({"individual_progress":[]})"));
  // With this flag set, the report carries migration_assistant_stage true and the runner ends
  // after that report instead of looping.
  state->setMigrateUIReady(true);
  kit::testing::LogCapture log;
  ProgressUpdateRunner runner(2);
  std::thread thread(&ProgressUpdateRunner::run, &runner);
  ASSERT_TRUE(eventually([&] { return log.contains("No total to report yet"); }));
  // Without total_need_transferd the runner only logs and sends nothing.
  EXPECT_EQ(requestsTo("/image-restore/v1/progress"), 0u) << "no report before the total is known";
  state->setRestoreProgress(JsonUtils::FromString(
      R"({"total_need_transferd":1000,"individual_progress":[{"need_transferd":600,"progress":50.0},
          {"need_transferd":400,"progress":100.0}]})"));
  thread.join();  // ends by itself after the report in the Migration Assistant stage
  const std::vector<Json::Value> reports = bodiesTo("/image-restore/v1/progress");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(JsonUtils::ToString(reports[0]),
            R"({"migration_assistant_stage":true,"result_uuid":"r-501","total":1000,"transfered":700})");
}

TEST_F(RestoreRunnersTest, FreeSpaceRunnerFollowsTheTargetAndFailsTheRestoreWithoutARootContainer) {
  CheckAvailableSpaceRunner runner(3);
  std::thread thread(&CheckAvailableSpaceRunner::run, &runner);
  // A target set before the runner reads it stands until migrationAssistantStarted switches it.
  runner.setTargetContainer("disk4");
  EXPECT_EQ(runner.getTargetContainer(), "disk4");
  ASSERT_TRUE(eventually([&] {
    runner.migrationAssistantStarted();
    return runner.getTargetContainer() == "disk1";
  })) << "the boot group's target is the container of \"/\"";
  runner.stop();
  thread.join();
  // Following the target does not by itself fail the restore.
  EXPECT_FALSE(RecoveryDataManager::getInstance()->isRecoveryCancel());

  // With diskutil failing, no root container is found: run returns on its own, marks the restore
  // cancelled and records error code 2 with status "error".
  tools_.add("diskutil", "exit 1");
  CheckAvailableSpaceRunner lost(3);
  lost.run();  // returns by itself
  EXPECT_TRUE(RecoveryDataManager::getInstance()->isRecoveryCancel());
  EXPECT_EQ(JsonUtils::ToString(RecoveryDataManager::getInstance()->getRestoreResult()),
            R"({"error":{"code":2},"restore_status":"error"})");
}

}  // namespace
