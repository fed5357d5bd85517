// The restore job from sign-in to final report against the backup-server
// stand-in, in one process (images whose container the plan does not size are
// skipped, so no image pipeline runs here; whole restores are the
// whole-program tests' part).
#include <future>
#include <stdexcept>

#include "base/client-error.h"
#include "recovery-service.h"
#include "tests/client/service/recovery-service/threads/restore-server-fixture.h"
#include "threads/recovery-worker.h"

namespace {

using StandIn::Reply;

const char kJwtPath[] = "/portal/api/v1/portal/agent/image-restore/token";
const char kDeviceTokenPath[] = "/image-restore/v1/token";
const char kRegisterPath[] = "/image-restore/v1/restore";
const char kReportPath[] = "/image-restore/v1/restore/finish";
const char kNotifyDonePath[] = "/agent-notify/v1/done";

// A plan with one volume whose image's container is not sized (skipped).
Json::Value skippedVolumePlan() {
  return JsonUtils::FromString(R"({"asr_volumes":[{"uuid":"vol-1","alias_name":"Projects",
      "identifier":"disk5s1","image_name":"unsized_1.img","role":0,
      "target_info":{"container_identifier":"disk1"}}],"container_size_map":{}})");
}

class RestoreJobTest : public RestoreServerFixture {
 protected:
  void TearDown() override {
    RecoveryWorker::setStageHook(nullptr);
    RestoreServerFixture::TearDown();
  }

  // Runs the job on a thread of its own; false when it has not returned
  // within 20 s (a limit for a loaded machine; every wait of the job is
  // meant to end within a few seconds).
  bool runJob() {
    auto done = std::async(std::launch::async, [] { RecoveryWorker().restore(); });
    return done.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  }

  Json::Value result() const { return RecoveryDataManager::getInstance()->getRestoreResult(); }
  uint64_t resultCode() const { return result()["error"]["code"].asUInt64(); }
};

TEST_F(RestoreJobTest, SignsInSetsUpTheStreamRegistersAndSendsTheFinalReport) {
  RecoveryDataManager::getInstance()->setVolumeMappingInfo(skippedVolumePlan());
  ASSERT_TRUE(runJob());

  const std::vector<Json::Value> jwt = bodiesTo(kJwtPath);
  ASSERT_EQ(jwt.size(), 1u);
  EXPECT_EQ(jwt[0]["workload_uid"], "wl-studio-01");
  EXPECT_EQ(jwt[0]["namespace"], "ns-design");
  EXPECT_EQ(kvEntry(Cache::KVService::KEY_DP_PUB_KEY), identity_.pin) << "the server's key is pinned";
  EXPECT_EQ(kvEntry(Cache::KVService::KEY_ID), kDeviceToken);
  EXPECT_FALSE(kvEntry(Cache::KVService::KEY_JWT_TOKEN).empty());
  EXPECT_EQ(Nimbra::APIService::getInstance().getBaseUrl(), "dp.test");

  const std::vector<Json::Value> registered = bodiesTo(kRegisterPath);
  ASSERT_EQ(registered.size(), 1u);
  EXPECT_EQ(registered[0]["device_id"].asUInt64(), 1001u);
  EXPECT_EQ(registered[0]["version_uuid"], "v-20261215");
  EXPECT_EQ(registered[0]["dedup_stream_token"], kDeviceToken);
  EXPECT_EQ(registered[0]["user_name"], "restore-admin");
  EXPECT_EQ(registered[0]["connection_id"], "conn-1");
  EXPECT_EQ(JsonUtils::ToString(registered[0]["restore_partitions"]), R"([{"scope_name":"Projects"}])");
  EXPECT_FALSE(registered[0].isMember("migration_assistant"));

  const std::vector<Json::Value> reports = bodiesTo(kReportPath);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["running_task_id"].asUInt64(), 501u);
  EXPECT_EQ(reports[0]["result_uuid"], "result-501");
  EXPECT_EQ(reports[0]["client_status"], "") << "nothing was restored or deleted";
  EXPECT_EQ(reports[0]["log"]["code"].asInt(), 1000);
  EXPECT_EQ(result()["restore_status"], "");
  EXPECT_FALSE(GlobalStream::getInstance()->get()) << "the stream is torn down";
  EXPECT_TRUE(kvEntry(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST).empty());
}

TEST_F(RestoreJobTest, AFailedStepBeforeTheRunnersRecordsItsCodeAndSendsNoReport) {
  struct Case {
    const char* name;
    const char* path;  // the route that fails (none: the server lists an unreachable address)
    Reply reply;
    uint64_t code;
  };
  const Case cases[] = {
      {"the console refuses the restore token", kJwtPath, Reply::json(403, "{}"), Recovery::GeneralError},
      {"the console fails every try", kJwtPath, Reply::json(503, "{}"), Recovery::ConnectionError},
      {"the token reply lacks the token", kJwtPath, Reply::json(200, "{}"), Recovery::GeneralError},
      {"no listed address answers", nullptr, Reply(), Recovery::BackupServerUnreachable},
      {"the server does not know the device", kDeviceTokenPath, Reply::json(404, "{}"), Recovery::DeviceNotFound},
      {"the registration reply has no result id", kRegisterPath, Reply::json(200, R"({"data":{}})"),
       Recovery::GeneralError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandIn::RestoreRouteOptions options;
    if (!c.path) options.serverHost = "nowhere.test";
    addRestoreRoutes(options);
    if (c.path) server_->route("*", c.path, c.reply);
    server_->clearExchanges();
    RecoveryDataManager::getInstance()->setRestoreResult(Json::Value());
    ASSERT_TRUE(runJob());
    EXPECT_EQ(resultCode(), c.code);
    EXPECT_EQ(result()["restore_status"], "error");
    EXPECT_EQ(requestsTo(kReportPath), 0u);
    EXPECT_FALSE(GlobalStream::getInstance()->get());
  }
}

TEST_F(RestoreJobTest, AResultIdStandsInForAMissingResultUuid) {
  server_->route("POST", kRegisterPath, Reply::json(200, R"({"data":{"result_id":42,"running_task_id":9}})"));
  ASSERT_TRUE(runJob());
  const std::vector<Json::Value> reports = bodiesTo(kReportPath);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["result_uuid"], "42");
  EXPECT_EQ(reports[0]["running_task_id"].asUInt64(), 9u);
}

TEST_F(RestoreJobTest, AnUndeliveredFinalReportIsKeptOnlyWhenALaterStartMayDeliverIt) {
  struct Case {
    const char* name;
    int status;
    bool kept;
  };
  const Case cases[] = {{"server error", 500, true}, {"unauthorized", 401, false}, {"forbidden", 403, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cache::KVService::getInstance()->set(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST, "");
    server_->route("POST", kReportPath, Reply::json(c.status, "{}"));
    server_->clearExchanges();
    ASSERT_TRUE(runJob());
    const std::vector<Json::Value> reports = bodiesTo(kReportPath);
    ASSERT_FALSE(reports.empty());
    const std::string kept = kvEntry(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST);
    EXPECT_EQ(kept, c.kept ? JsonUtils::ToString(reports.back()) : "");
  }
}

// The kept reports, one object or an array of them.
std::vector<Json::Value> keptReports(const std::string& text) {
  const Json::Value kept = JsonUtils::FromString(text);
  std::vector<Json::Value> reports;
  if (kept.isObject()) reports.push_back(kept);
  for (const Json::Value& report : kept.isArray() ? kept : Json::Value(Json::arrayValue)) reports.push_back(report);
  return reports;
}

// From its registration on, a task has a failed final report kept for it:
// a service killed before the task's own report is sent tells the server at
// its next start. The task's own report takes its place; a report another
// task left undelivered stays.
TEST_F(RestoreJobTest, ARegisteredTaskIsKeptAsFailedUntilItsOwnReportReplacesIt) {
  const std::string earlier = R"({"client_status":"error","result_uuid":"result-77","running_task_id":77})";
  Cache::KVService::getInstance()->set(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST, earlier);
  std::vector<Json::Value> keptWhileRunning;
  RecoveryWorker::setStageHook([&](const std::string& stage) {
    if (stage == "images") keptWhileRunning = keptReports(kvEntry(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST));
  });
  ASSERT_TRUE(runJob());
  ASSERT_EQ(keptWhileRunning.size(), 2u);
  EXPECT_EQ(JsonUtils::ToString(keptWhileRunning[0]), earlier);
  EXPECT_EQ(keptWhileRunning[1]["running_task_id"].asUInt64(), 501u);
  EXPECT_EQ(keptWhileRunning[1]["result_uuid"], "result-501");
  EXPECT_EQ(keptWhileRunning[1]["client_status"], "error");
  EXPECT_EQ(keptWhileRunning[1]["log"]["code"].asInt(), 1000);
  EXPECT_EQ(requestsTo(kReportPath), 1u);
  EXPECT_EQ(kvEntry(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST), earlier);
}

// The next start sends every kept report, oldest first, and forgets each
// once delivered; one the server does not take stays with those after it.
TEST_F(RestoreJobTest, TheStartSendsEveryKeptReport) {
  Cache::KVService* kv = Cache::KVService::getInstance();
  kv->set(Cache::KVService::KEY_PMX_CMS_ADDRESS, "https://dp.test");
  kv->set(Cache::KVService::KEY_DP_PUB_KEY, identity_.pin);
  const std::string two = R"([{"client_status":"error","result_uuid":"r-1","running_task_id":1},)"
                          R"({"client_status":"error","result_uuid":"r-2","running_task_id":2}])";
  server_->route("POST", kReportPath, Reply::json(500, "{}"));
  kv->set(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST, two);
  sendLastRecoveryStatus();
  EXPECT_EQ(kvEntry(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST), two) << "nothing delivered";

  server_->route("POST", kReportPath, Reply::json(200, "{}"));
  server_->clearExchanges();
  sendLastRecoveryStatus();
  const std::vector<Json::Value> sent = bodiesTo(kReportPath);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["running_task_id"].asUInt64(), 1u);
  EXPECT_EQ(sent[1]["running_task_id"].asUInt64(), 2u);
  EXPECT_EQ(kvEntry(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST), "");
}

TEST_F(RestoreJobTest, AServerCancelEndsTheRestoreAsCancelledWithCodeFour) {
  RecoveryWorker::setStageHook([this](const std::string& stage) {
    if (stage != "images") return;
    routes_->cancel();
    // Held until the runner has acknowledged: the teardown would cut it short.
    eventually([this] { return requestsTo(kNotifyDonePath) > 0; });
  });
  ASSERT_TRUE(runJob());
  EXPECT_EQ(resultCode(), Recovery::AbortFromServer);
  EXPECT_EQ(result()["restore_status"], "cancel");
  const std::vector<Json::Value> acknowledged = bodiesTo(kNotifyDonePath);
  ASSERT_EQ(acknowledged.size(), 1u);
  EXPECT_EQ(acknowledged[0]["subject"], "QuorId:7_RunningTaskId:501");
  const std::vector<Json::Value> reports = bodiesTo(kReportPath);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["client_status"], "cancel");
}

TEST_F(RestoreJobTest, AnExceptionEscapingAStageFailsTheRestoreAndStillTearsItDown) {
  struct Case {
    const char* stage;
    bool standard;  // a std::exception, else something else entirely
    bool reported;  // registered already: the whole teardown with the final report
  };
  const Case cases[] = {{"stream", true, false}, {"register", true, false}, {"runners", false, true},
                        {"plan", true, true},     {"images", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    const std::string stage = c.stage;
    const bool standard = c.standard;
    RecoveryWorker::setStageHook([stage, standard](const std::string& reached) {
      if (reached != stage) return;
      if (standard) throw std::runtime_error("unexpected");
      throw 42;
    });
    server_->clearExchanges();
    ASSERT_TRUE(runJob());
    EXPECT_EQ(resultCode(), Recovery::GeneralError);
    EXPECT_EQ(result()["restore_status"], "error");
    EXPECT_EQ(requestsTo(kReportPath), c.reported ? 1u : 0u);
    EXPECT_FALSE(GlobalStream::getInstance()->get());
    EXPECT_FALSE(RecoveryDataManager::getInstance()->isCurlAbort());
  }
}

TEST_F(RestoreJobTest, ACancelEndsAStreamThatWaitsForABusyServer) {
  DedupAgent::Restore::testing::injectFault(DedupAgent::Restore::testing::Stage::WaitInit,
                                            DedupAgent::Restore::testing::Fault::ServerBusy, 1 << 30);
  RecoveryWorker::setStageHook([](const std::string& stage) {
    if (stage != "stream") return;
    std::thread([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      RecoveryDataManager::getInstance()->setRecoveryCancel(true);
    }).detach();
  });
  ASSERT_TRUE(runJob());
  EXPECT_EQ(resultCode(), Recovery::Canceled);
  EXPECT_EQ(requestsTo(kRegisterPath), 0u);
}

TEST_F(RestoreJobTest, TheTeardownCutsAPendingNotificationPollShort) {
  StandIn::RestoreRouteOptions options;
  options.pollFor = std::chrono::minutes(2);  // far beyond the job's limit
  addRestoreRoutes(options);
  RecoveryWorker::setStageHook([this](const std::string& stage) {
    if (stage == "images") eventually([this] { return routes_->pollsReceived() > 0; });
  });
  ASSERT_TRUE(runJob()) << "the job waited for the poll to end by itself";
  EXPECT_EQ(requestsTo(kReportPath), 1u);
}

}  // namespace
