// The restore job from sign-in to final report against the backup-server
// stand-in, in one process. No image pipeline runs here: plans are refused
// before, or a stand-in image run answers in its place (whole restores are the
// whole-program tests' part).
#include <algorithm>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <stdexcept>

#include "base/client-error.h"
#include "context/recovery-context.h"
#include "kept-reports.h"
#include "kit/test-hooks.h"
#include "recovery-service.h"
#include "tests/client/service/recovery-service/threads/restore-server-fixture.h"
#include "tests/support/sim-world.h"
#include "tests/support/sparse-image.h"
#include "threads/recovery-worker.h"

namespace {

using StandIn::Reply;

const char kJwtPath[] = "/portal/api/v1/portal/agent/image-restore/token";
const char kDeviceTokenPath[] = "/image-restore/v1/token";
const char kRegisterPath[] = "/image-restore/v1/restore";
const char kReportPath[] = "/image-restore/v1/restore/finish";
const char kNotifyDonePath[] = "/agent-notify/v1/done";

// A plan with one volume whose image's container is not sized.
Json::Value unsizedVolumePlan() {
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
  RecoveryDataManager::getInstance()->setVolumeMappingInfo(unsizedVolumePlan());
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
  EXPECT_EQ(reports[0]["client_status"], "error") << "the plan names an image it cannot restore";
  EXPECT_EQ(reports[0]["log"]["code"].asInt(), 1000);
  EXPECT_EQ(result()["restore_status"], "error");
  EXPECT_EQ(resultCode(), Recovery::InvalidRestorePlan);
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

// The job logs a server answer it cannot use, and a kept report it drops,
// without their secrets.
TEST_F(RestoreJobTest, AnswersAndReportsReachTheLogWithoutTheirSecrets) {
  const std::string secrets = R"("token":"SeKr1t-1","pwd":"SeKr1t-2","items":[{"password":"SeKr1t-3",)"
                              R"("encrypt_password":"SeKr1t-4","encrypted_password":{"v":"SeKr1t-5"}}])";
  const struct {
    const char* name;
    const char* path;
    std::string answer;
    const char* line;
  } cases[] = {
      {"the restore token is no text", kJwtPath, R"({"jwtToken":{"part":"SeKr1t-6"},)" + secrets + "}",
       "resp format invalid"},
      {"the device token is no text", kDeviceTokenPath, R"({"data":{"device_token":7,)" + secrets + "}}",
       "response format invalid"},
      {"the registration names no result", kRegisterPath, R"({"data":{)" + secrets + "}}",
       "server response invalid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    addRestoreRoutes(StandIn::RestoreRouteOptions());
    server_->route("*", c.path, Reply::json(200, c.answer));
    RecoveryDataManager::getInstance()->setRestoreResult(Json::Value());
    kit::testing::LogCapture log;
    ASSERT_TRUE(runJob());
    EXPECT_EQ(resultCode(), Recovery::GeneralError);
    EXPECT_EQ(log.count(c.line), 1u);
    for (const kit::testing::LogLine& line : log.lines())
      EXPECT_EQ(line.text.find("SeKr1t"), std::string::npos) << line.text;
  }

  kit::testing::LogCapture log;
  for (size_t i = 0; i <= Recovery::kMaxKeptFinalReports; ++i) {
    Json::Value report(Json::objectValue);
    report["running_task_id"] = Json::UInt64(i);
    report["result_uuid"] = "r-" + std::to_string(i);
    report["token"] = "SeKr1t-report";
    ASSERT_EQ(Recovery::keepFinalReport(report), 0);
  }
  EXPECT_EQ(log.count("Too many undelivered final reports, dropped"), 1u);
  EXPECT_EQ(log.count("SeKr1t"), 0u);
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
  EXPECT_EQ(reports[0]["log"]["code"].asInt(), 1202) << "the server hears of a cancel, not of a failure";
}

// A job that restores, deletes, fails and cancels nothing still ends with an
// outcome: "get_status" and the server hear that it failed, and why.
TEST_F(RestoreJobTest, ARestoreWithNothingToDoEndsWithAnOutcome) {
  const char* const plans[] = {"{}", R"({"remove_vgs":[{"uuid":"G1","apfs_volumes":[]}]})"};
  for (const char* plan : plans) {
    SCOPED_TRACE(plan);
    RecoveryDataManager::getInstance()->setVolumeMappingInfo(JsonUtils::FromString(plan));
    RecoveryDataManager::getInstance()->setRestoreResult(Json::Value());
    server_->clearExchanges();
    ASSERT_TRUE(runJob());
    EXPECT_EQ(result()["restore_status"], "error");
    EXPECT_EQ(resultCode(), Recovery::InvalidRestorePlan);
    const std::vector<Json::Value> reports = bodiesTo(kReportPath);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["client_status"], "error");
    EXPECT_EQ(reports[0]["log"]["code"].asInt(), 1000);
  }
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

// A plan of the demo Mac (the simulated tools answer for its disks): a group
// replacing disk4s1, a volume into a new volume of disk4, disk4s2 deleted
// first, and the system group; each image is on the backup server.
const char kPlan[] = R"({"apfs_only":true,"restore_system":true,
    "container_size_map":{"CTR9":8589934592,"SYS":8589934592},
    "system_vg":{"uuid":"SG","image_name":"SYS_SG_{1}.img","snapshot_id":"com.apple.os.update-S",
      "apfs_volumes":[{"uuid":"SG-S","role":1,"alias_name":"Macintosh HD","identifier":"disk8s1"},
                      {"uuid":"SG-D","role":64,"alias_name":"Macintosh HD - Data","identifier":"disk8s2"}]},
    "asr_vgs":[{"uuid":"VG1","image_name":"CTR9_VG1_{1}.img","snapshot_id":"com.apple.os.update-T",
      "apfs_volumes":[
        {"uuid":"VG1-S","role":1,"alias_name":"Studio HD","identifier":"disk9s1","target_partition_number":1},
        {"uuid":"VG1-D","role":64,"alias_name":"Studio HD - Data","identifier":"disk9s2","target_partition_number":2}],
      "target_info":{"container_identifier":"disk4","replace":true,"replace_info":{"volume_identifier":"disk4s1"}}}],
    "asr_volumes":[{"uuid":"VOL1","role":0,"alias_name":"Projects","identifier":"disk9s3",
      "target_partition_number":1,"image_name":"CTR9_VOL1_{1}.img","target_info":{"container_identifier":"disk4"}}],
    "remove_volumes":[{"uuid":"ARCH","alias_name":"Archive","identifier":"disk4s2"}]})";

class PlannedRestoreJobTest : public RestoreJobTest {
 protected:
  void SetUp() override {
    RestoreJobTest::SetUp();
    // The demo Mac's tools from here on; the kernel extension stays the one
    // the fixture loaded.
    mac_ = std::make_unique<SimulatedMac>(dir_.path() + "/mac");
    kextTools_ = std::make_unique<FakeTools>();
    kextTools_->add("kextstat", std::string("echo '  1 0 0 0 0 ") + kext::kBundleIdV2 + " (2.0)'");
    for (const char* image : {"CTR9_VG1_{1}.img", "CTR9_VOL1_{1}.img", "SYS_SG_{1}.img"}) {
      SparseImage made(imagesFolder() + "/studio-20261215/" + image, 1 << 20);
      made.addData(4096, 8192);
    }
    RecoveryWorker::setStageHook([this](const std::string& stage) { stages_.push_back(stage); });
  }
  void TearDown() override {
    RecoveryWorker::setImageRun(nullptr);
    RestoreJobTest::TearDown();
    kextTools_.reset();
    mac_.reset();
  }

  // kPlan with `change` applied, as the restore request's plan.
  void usePlan(const std::function<void(Json::Value&)>& change = nullptr) {
    Json::Value plan = JsonUtils::FromString(kPlan);
    if (change) change(plan);
    RecoveryDataManager* state = RecoveryDataManager::getInstance();
    state->resetRestoreData();
    state->setImagePrefix("studio-20261215");
    state->setVolumeMappingInfo(plan);
    stages_.clear();
    server_->clearExchanges();
  }
  // This Mac's containers as the simulated tools hold them.
  Json::Value disks() const { return mac_->world()["containers"]; }
  // The final report the server received, or the one kept for a later start.
  Json::Value report() const {
    const std::vector<Json::Value> sent = bodiesTo(kReportPath);
    if (!sent.empty()) return sent.back();
    return JsonUtils::FromString(kvEntry(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST));
  }
  // The "status" of each restored volume in the progress document, by identifier.
  std::map<std::string, std::string> volumeStatuses() const {
    std::map<std::string, std::string> statuses;
    const Json::Value progress = RecoveryDataManager::getInstance()->getRestoreProgress();
    for (const Json::Value& entry : progress["individual_progress"])
      statuses[entry["identifier"].asString()] = entry["status"].asString();
    return statuses;
  }

  std::unique_ptr<SimulatedMac> mac_;
  std::unique_ptr<FakeTools> kextTools_;
  std::vector<std::string> stages_;
};

TEST_F(PlannedRestoreJobTest, APlanItCannotRestoreIsRefusedBeforeAnythingChangesOnTheDisks) {
  const struct {
    const char* name;
    std::function<void(Json::Value&)> change;
    uint64_t code;
  } cases[] = {
      {"an image whose container is not sized",
       [](Json::Value& p) { p["container_size_map"].removeMember("CTR9"); }, Recovery::InvalidRestorePlan},
      {"the system group's image gives no container id",
       [](Json::Value& p) { p["system_vg"]["image_name"] = "..img"; }, Recovery::InvalidRestorePlan},
      {"a container of 2^64-1 bytes",
       [](Json::Value& p) { p["container_size_map"]["CTR9"] = Json::UInt64(std::numeric_limits<uint64_t>::max()); },
       Recovery::InvalidRestorePlan},
      {"an unknown target container",
       [](Json::Value& p) { p["asr_volumes"][0]["target_info"]["container_identifier"] = "disk77"; },
       Recovery::InvalidRestorePlan},
      {"an unknown replaced volume",
       [](Json::Value& p) { p["asr_vgs"][0]["target_info"]["replace_info"]["volume_identifier"] = "disk4s9"; },
       Recovery::InvalidRestorePlan},
      {"an unknown volume to delete", [](Json::Value& p) { p["remove_volumes"][0]["identifier"] = "disk1s9"; },
       Recovery::InvalidRestorePlan},
      {"a source partition that cannot exist",
       [](Json::Value& p) { p["asr_vgs"][0]["apfs_volumes"][1]["target_partition_number"] = 0; },
       Recovery::InvalidRestorePlan},
      {"an image the backup server does not hold",
       [](Json::Value& p) { p["asr_volumes"][0]["image_name"] = "CTR9_GONE_{1}.img"; }, Recovery::ImageReadFailed},
  };
  const Json::Value before = disks();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    usePlan(c.change);
    ASSERT_TRUE(runJob());
    EXPECT_EQ(resultCode(), c.code);
    EXPECT_EQ(result()["restore_status"], "error");
    EXPECT_EQ(report()["client_status"], "error");
    EXPECT_EQ(std::count(stages_.begin(), stages_.end(), "images"), 0) << "no image was started";
    EXPECT_EQ(disks(), before) << "nothing was deleted or created";
  }
}

TEST_F(PlannedRestoreJobTest, EveryImageOutcomeReachesTheResultAndTheFinalReport) {
  const int kDone = 2, kStopped = 1, kFailed = 3;
  const struct {
    const char* name;
    int volume;  // the result of the data volume's image
    int system;  // the result of the system group's image
    std::function<void()> duringSystem;
    const char* status;
    uint64_t code;  // 0: none
    int logCode;
  } cases[] = {
      {"every image done", kDone, kDone, nullptr, "complete", 0, 1203},
      {"a data image fails", kFailed, kDone, nullptr, "error", Recovery::ImageRestoreFailed, 1000},
      {"a data image ends with no outcome", 0, kDone, nullptr, "error", Recovery::ImageRestoreFailed, 1000},
      {"the system group fails after the data volumes", kDone, kFailed, nullptr, "error",
       Recovery::ImageRestoreFailed, 1000},
      // The Migration Assistant hand-over ends on its own once the migration is over.
      {"the system group's hand-over ends by itself", kDone, kStopped, nullptr, "complete", 0, 1203},
      {"the service stops while the system group is served", kDone, kStopped,
       [] { RecoveryDataManager::getInstance()->setServiceAbort(true, RecoveryDataManager::ServiceStop); },
       "cancel", 0, 1202},
      {"the user cancels while the system group is served", kDone, kStopped,
       [] {
         RecoveryDataManager* state = RecoveryDataManager::getInstance();
         state->setRestoreResult(JsonUtils::FromString(R"({"error":{"code":3},"restore_status":"cancel"})"));
         state->setRecoveryCancel(true);
       },
       "cancel", Recovery::Canceled, 1202},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    usePlan([](Json::Value& p) { p.removeMember("remove_volumes"); });  // each case on the same disks
    Cache::KVService::getInstance()->set(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST, "");
    RecoveryDataManager::getInstance()->setServiceAbort(false, RecoveryDataManager::NoReason);
    Json::Value shownDuringSystem;
    RecoveryWorker::setImageRun([&](const std::shared_ptr<RecoveryContext>& context,
                                    const std::unique_ptr<RecoveryCmdRunner>&) {
      const std::string image = context->getImageName();
      if (image == "SYS_SG_{1}.img") {
        shownDuringSystem = RecoveryDataManager::getInstance()->getRestoreResult();
        if (c.duringSystem) c.duringSystem();
        return c.system;
      }
      return image == "CTR9_VOL1_{1}.img" ? c.volume : kDone;
    });
    ASSERT_TRUE(runJob());
    RecoveryDataManager::getInstance()->setServiceAbort(false, RecoveryDataManager::NoReason);
    EXPECT_EQ(result()["restore_status"], c.status);
    EXPECT_EQ(result()["error"]["code"].asUInt64(), c.code);
    const Json::Value sent = report();
    EXPECT_EQ(sent["client_status"], c.status);
    EXPECT_EQ(sent["log"]["code"].asInt(), c.logCode);
    if (c.volume == kDone) {
      EXPECT_EQ(shownDuringSystem["restore_status"], "complete") << "the data volumes' result while the group runs";
      const std::string group = c.system == kFailed ? "error" : c.status;
      EXPECT_EQ(volumeStatuses()["disk8s1"], group);
      EXPECT_EQ(volumeStatuses()["disk8s2"], group);
    } else {
      EXPECT_TRUE(shownDuringSystem.isNull()) << "no image after a failed one";
      EXPECT_EQ(volumeStatuses()["disk9s3"], "error");
    }
  }
}

}  // namespace
