// The restore job from sign-in to final report against the backup-server
// stand-in, in one process. No image pipeline runs here: plans are refused
// before, or a stand-in image run answers in its place (whole restores are the
// whole-program tests' part).
#include <algorithm>
#include <functional>
#include <future>
#include <limits>
#include <iterator>
#include <map>
#include <mutex>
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
  // within the suite's limit for a hung test (every wait of the job is meant
  // to end within a few seconds).
  bool runJob() {
    auto done = std::async(std::launch::async, [] { RecoveryWorker().restore(); });
    return corvessa::testing::readyInTime(done);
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

// The backup service's answer for a task it no longer knows.
const char kTaskNotFound[] =
    R"({"service":"ovx-bkp-srv","error_code":"8193","error_desc":"running task not found"})";

TEST_F(RestoreJobTest, AnUndeliveredFinalReportIsKeptOnlyWhenALaterStartMayDeliverIt) {
  struct Case {
    const char* name;
    Reply reply;
    bool kept;
  };
  const Case cases[] = {
      {"server error", Reply::json(500, "{}"), true},
      {"no answer", Reply::close(), true},
      {"unauthorized", Reply::json(401, "{}"), false},
      {"forbidden", Reply::json(403, "{}"), false},
      {"the task is gone", Reply::json(404, kTaskNotFound), false},
      {"bad request", Reply::json(400, "{}"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cache::KVService::getInstance()->set(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST, "");
    server_->route("POST", kReportPath, c.reply);
    server_->clearExchanges();
    kit::testing::LogCapture log;
    ASSERT_TRUE(runJob());
    const std::vector<Json::Value> reports = bodiesTo(kReportPath);
    ASSERT_FALSE(reports.empty());
    const std::string kept = kvEntry(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST);
    EXPECT_EQ(kept, c.kept ? JsonUtils::ToString(reports.back()) : "");
    const std::vector<kit::testing::LogLine> lines = log.lines();
    const auto dropped = std::count_if(lines.begin(), lines.end(), [](const kit::testing::LogLine& line) {
      return line.text.find(R"(Final report of task {"result_uuid":"result-501","running_task_id":501} refused )"
                            "for good, dropped") != std::string::npos;
    });
    EXPECT_EQ(dropped, c.kept ? 0 : 1);
  }
}

// The task's own report takes the place of the failed one kept since the
// registration before it is sent: a service that ends between the server
// taking it and its forgetting leaves the report the server took, never a
// failure of a task that finished.
TEST_F(RestoreJobTest, TheTasksOwnReportIsKeptBeforeItIsSent) {
  std::mutex mutex;
  std::vector<std::string> keptWhileSent;
  server_->routeResponder("POST", kReportPath, [&](const StandIn::Exchange&) {
    std::lock_guard<std::mutex> lock(mutex);
    keptWhileSent.push_back(kvEntry(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST));
    return Reply::json(200, "{}");
  });
  // Cancelled as "restore_cancel" leaves it, so that the task's own report
  // differs from the kept failure.
  RecoveryWorker::setStageHook([](const std::string& stage) {
    if (stage == "images")
      RecoveryDataManager::getInstance()->setRestoreResult(
          JsonUtils::FromString(R"({"error":{"code":3},"restore_status":"cancel"})"));
  });
  ASSERT_TRUE(runJob());
  const std::vector<Json::Value> reports = bodiesTo(kReportPath);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["client_status"], "cancel") << "the task's own report, not the kept failure";
  std::lock_guard<std::mutex> lock(mutex);
  ASSERT_EQ(keptWhileSent.size(), 1u);
  EXPECT_EQ(JsonUtils::ToString(JsonUtils::FromString(keptWhileSent[0])), JsonUtils::ToString(reports[0]));
  EXPECT_EQ(kvEntry(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST), "") << "forgotten once delivered";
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

// A kept report of task `task` with status `status`.
Json::Value keptReport(uint64_t task, const std::string& status = "error") {
  Json::Value report(Json::objectValue);
  report["client_status"] = status;
  report["result_uuid"] = "r-" + std::to_string(task);
  report["running_task_id"] = Json::UInt64(task);
  return report;
}

std::string keptList(const std::vector<Json::Value>& reports) {
  if (reports.size() == 1) return JsonUtils::ToString(reports[0]);
  Json::Value list(Json::arrayValue);
  for (const Json::Value& report : reports) list.append(report);
  return JsonUtils::ToString(list);
}

// Each kept report is sent on its own, whatever became of those before it: a
// report the server refused for good is dropped with a line naming its task,
// one a later start may deliver stays.
TEST_F(RestoreJobTest, TheStartSendsEachKeptReportOnItsOwnAndKeepsOnlyWhatALaterStartMayDeliver) {
  enum Outcome { kDelivered, kDropped, kKept };
  struct Case {
    const char* name;
    Reply reply;
    long tries;
    Outcome outcome;
  };
  const Case cases[] = {
      {"the task is gone", Reply::json(404, kTaskNotFound), 1, kDropped},
      {"bad request", Reply::json(400, "{}"), 1, kDropped},
      {"not found", Reply::json(404, "{}"), 1, kDropped},
      {"delivered", Reply::json(200, "{}"), 1, kDelivered},
      {"server error", Reply::json(500, "{}"), 10, kKept},
      {"unavailable", Reply::json(503, "{}"), 10, kKept},
      {"no answer", Reply::close(), 10, kKept},
  };
  std::vector<Json::Value> reports;
  std::vector<Json::Value> stay;
  for (uint64_t task = 1; task <= std::size(cases); ++task) {
    reports.push_back(keptReport(task));
    if (cases[task - 1].outcome == kKept) stay.push_back(reports.back());
  }
  Cache::KVService* kv = Cache::KVService::getInstance();
  kv->set(Cache::KVService::KEY_PMX_CMS_ADDRESS, "https://dp.test");
  kv->set(Cache::KVService::KEY_DP_PUB_KEY, identity_.pin);
  kv->set(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST, keptList(reports));
  server_->routeResponder("POST", kReportPath, [&](const StandIn::Exchange& exchange) {
    return cases[JsonUtils::FromString(exchange.body)["running_task_id"].asUInt64() - 1].reply;
  });
  kit::testing::LogCapture log;
  sendLastRecoveryStatus();

  const std::vector<Json::Value> sent = bodiesTo(kReportPath);
  for (uint64_t task = 1; task <= std::size(cases); ++task) {
    const Case& c = cases[task - 1];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [&](const Json::Value& body) { return body["running_task_id"].asUInt64() == task; }),
              c.tries);
    const std::string dropped = R"(Final report of task {"result_uuid":"r-)" + std::to_string(task) +
                                R"(","running_task_id":)" + std::to_string(task) + "} refused for good, dropped";
    EXPECT_EQ(log.count(dropped), c.outcome == kDropped ? 1u : 0u);
  }
  EXPECT_EQ(log.count("dropped: Nimbra::Agent::RunningTaskNotFound: running task not found"), 1u)
      << "the reason is named";
  EXPECT_EQ(kvEntry(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST), keptList(stay));
  EXPECT_EQ(log.count("Kept final reports re-sent: 1 delivered, 3 dropped, 3 left for a later start"), 1u);
}

// A kept entry that is no JSON text is sent once as it reads, the null
// value, and settled like any report instead of standing at every start.
TEST_F(RestoreJobTest, AnUnreadableKeptReportIsSentAsNullAndThenForgotten) {
  struct Case {
    const char* name;
    int status;
    const char* left;
  };
  const char unreadable[] = R"({"client_status":"error","running_task_id":)";
  const Case cases[] = {
      {"delivered", 200, ""},
      {"refused", 400, ""},
      {"the server fails", 500, unreadable},
  };
  Cache::KVService* kv = Cache::KVService::getInstance();
  kv->set(Cache::KVService::KEY_PMX_CMS_ADDRESS, "https://dp.test");
  kv->set(Cache::KVService::KEY_DP_PUB_KEY, identity_.pin);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kv->set(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST, unreadable);
    server_->route("POST", kReportPath, Reply::json(c.status, "{}"));
    server_->clearExchanges();
    kit::testing::LogCapture log;
    sendLastRecoveryStatus();
    std::vector<std::string> sent;
    for (const StandIn::Exchange& exchange : server_->exchanges())
      if (exchange.path == kReportPath) sent.push_back(exchange.body);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0], "null");
    EXPECT_EQ(kvEntry(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST), c.left);
    EXPECT_EQ(log.count("Kept final report is unreadable"), 1u);
  }
}

// A restore of this run may keep a report in the place of one the start is
// sending: the start neither forgets it nor sends the one it replaced.
TEST_F(RestoreJobTest, TheStartLeavesAReportKeptInThePlaceOfOneItSends) {
  Cache::KVService* kv = Cache::KVService::getInstance();
  kv->set(Cache::KVService::KEY_PMX_CMS_ADDRESS, "https://dp.test");
  kv->set(Cache::KVService::KEY_DP_PUB_KEY, identity_.pin);
  kv->set(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST, keptList({keptReport(1), keptReport(2)}));
  // While the first is on its way, both tasks get reports of their own.
  server_->routeResponder("POST", kReportPath, [&](const StandIn::Exchange& exchange) {
    if (JsonUtils::FromString(exchange.body)["running_task_id"].asUInt64() == 1) {
      Recovery::keepFinalReport(keptReport(1, "complete"));
      Recovery::keepFinalReport(keptReport(2, "complete"));
    }
    return Reply::json(200, "{}");
  });
  sendLastRecoveryStatus();
  const std::vector<Json::Value> sent = bodiesTo(kReportPath);
  ASSERT_EQ(sent.size(), 1u) << "the replaced report of task 2 is not sent";
  EXPECT_EQ(sent[0]["running_task_id"].asUInt64(), 1u);
  EXPECT_EQ(kvEntry(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST),
            keptList({keptReport(1, "complete"), keptReport(2, "complete")}));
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
  // Cancelled once the stream has been told the server is busy: the job is
  // then waiting for it.
  std::thread canceller([] {
    corvessa::testing::eventually([] {
      return DedupAgent::Restore::testing::faultsThrown(DedupAgent::Restore::testing::Stage::WaitInit) > 0;
    });
    RecoveryDataManager::getInstance()->setRecoveryCancel(true);
  });
  const bool ended = runJob();
  canceller.join();
  ASSERT_TRUE(ended);
  EXPECT_EQ(resultCode(), Recovery::Canceled);
  EXPECT_EQ(requestsTo(kRegisterPath), 0u);
}

TEST_F(RestoreJobTest, TheTeardownCutsAPendingNotificationPollShort) {
  StandIn::RestoreRouteOptions options;
  options.pollFor = std::chrono::hours(6);  // far beyond the test's limit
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
    int volume;  // the result of the data volume's image; 0 with no data images
    int system;  // the result of the system group's image
    std::function<void()> duringSystem;
    const char* status;
    uint64_t code;  // 0: none
    int logCode;
    const char* groupStatus;  // of the system group's volumes, when the data volumes were done
  } cases[] = {
      {"every image done", kDone, kDone, nullptr, "complete", 0, 1203, "complete"},
      {"a data image fails", kFailed, kDone, nullptr, "error", Recovery::ImageRestoreFailed, 1000, ""},
      {"a data image ends with no outcome", 0, kDone, nullptr, "error", Recovery::ImageRestoreFailed, 1000, ""},
      {"the system group fails after the data volumes", kDone, kFailed, nullptr, "error",
       Recovery::ImageRestoreFailed, 1000, "error"},
      // The Migration Assistant hand-over ends on its own once Migration
      // Assistant and its daemon have: the service cannot tell a finished
      // migration from one the user quit, so the group ends "cancel", and the
      // data volumes' "complete" stays the restore's.
      {"the system group's hand-over ends by itself", kDone, kStopped, nullptr, "complete", 0, 1203, "cancel"},
      {"the service stops while the system group is served", kDone, kStopped,
       [] { RecoveryDataManager::getInstance()->setServiceAbort(true, RecoveryDataManager::ServiceStop); },
       "cancel", 0, 1202, "cancel"},
      {"the user cancels while the system group is served", kDone, kStopped,
       [] {
         RecoveryDataManager* state = RecoveryDataManager::getInstance();
         state->setRestoreResult(JsonUtils::FromString(R"({"error":{"code":3},"restore_status":"cancel"})"));
         state->setRecoveryCancel(true);
       },
       "cancel", Recovery::Canceled, 1202, "cancel"},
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
      EXPECT_EQ(volumeStatuses()["disk8s1"], c.groupStatus);
      EXPECT_EQ(volumeStatuses()["disk8s2"], c.groupStatus);
    } else {
      EXPECT_TRUE(shownDuringSystem.isNull()) << "no image after a failed one";
      EXPECT_EQ(volumeStatuses()["disk9s3"], "error");
    }
  }
}

// A plan of the system group alone: a hand-over that ended on its own ends
// the restore "cancel", as does the service's stop while it is served.
TEST_F(PlannedRestoreJobTest, ASystemOnlyPlanEndsCancelWithItsHandOver) {
  const struct {
    const char* name;
    std::function<void()> duringSystem;
  } cases[] = {
      {"the hand-over ends by itself", nullptr},
      {"the service stops",
       [] { RecoveryDataManager::getInstance()->setServiceAbort(true, RecoveryDataManager::ServiceStop); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    usePlan([](Json::Value& p) {
      for (const char* member : {"remove_volumes", "asr_vgs", "asr_volumes"}) p.removeMember(member);
    });
    Cache::KVService::getInstance()->set(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST, "");
    RecoveryDataManager::getInstance()->setServiceAbort(false, RecoveryDataManager::NoReason);
    RecoveryWorker::setImageRun([&](const std::shared_ptr<RecoveryContext>&, const std::unique_ptr<RecoveryCmdRunner>&) {
      if (c.duringSystem) c.duringSystem();
      return 1;  // stopped: Migration Assistant's end raises the image's abort
    });
    ASSERT_TRUE(runJob());
    RecoveryDataManager::getInstance()->setServiceAbort(false, RecoveryDataManager::NoReason);
    EXPECT_EQ(result()["restore_status"], "cancel");
    EXPECT_FALSE(result().isMember("error"));
    const Json::Value sent = report();
    EXPECT_EQ(sent["client_status"], "cancel");
    EXPECT_EQ(sent["log"]["code"].asInt(), 1202);
    EXPECT_EQ(volumeStatuses()["disk8s1"], "cancel");
    EXPECT_EQ(volumeStatuses()["disk8s2"], "cancel");
  }
}

}  // namespace
