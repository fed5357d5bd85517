// "start_recovery", "get_status", "restore_cancel" and "start_migration_assistant"
// over the process-wide restore state and worker, and the service's catch of
// exceptions around a handler.
#include <gtest/gtest.h>

#include "json/json-utils.h"

#include <future>
#include <stdexcept>

#include "base/service-handlers.h"
#include "disk-layout/mapping-info.h"
#include "recovery-data-manager.h"
#include "recovery-service.h"
#include "service-handlers/get-status-handler.h"
#include "service-handlers/start-migrate-asst-handler.h"
#include "service-handlers/start-recovery-handler.h"
#include "tests/support/wait.h"
#include "threads/recovery-worker.h"

namespace {

// The parse result is ignored; every text given here is well-formed.
Json::Value parse(const std::string& text) {
  Json::Value value;
  Json::Reader().parse(text, value);
  return value;
}

// Compact text: a code written as unsigned and one read back as signed compare equal.
std::string text(const Json::Value& value) { return JsonUtils::ToString(value); }

// A plan of one volume (the wizard writes every key; these are the ones read).
const char kPlan[] = R"({"container_size_map":{"C1":1073741824},"asr_volumes":[{"uuid":"V1",
    "image_name":"C1_V1_{1}.img","target_partition_number":1,"target_info":{"container_identifier":"disk4"}}]})";

// A start request that passes every check, with the one-volume plan attached as "mapping_info";
// tests change or remove single keys from it.
Json::Value startRequest() {
  Json::Value request = parse(R"({"action":"start_recovery","main_account_id":11,"device_id":22,"version_uuid":"v1",
      "image_prefix":"img","encrypt_password":"pw","restore_type":2,
      "workload_uid":"unused","namespace":"ns","connectionId":"conn","device_uuid":"du"})");
  request["mapping_info"] = parse(kPlan);
  return request;
}

// Fails the test if the process-wide worker is still busy once the wait gives up.
void waitIdle() {
  ASSERT_TRUE(corvessa::testing::eventually([] { return !RecoveryWorker::getInstance()->isBusy(); }));
}

class RestoreControl : public ::testing::Test {
 protected:
  void SetUp() override {
    // The worker and the state are shared by the whole process, so a job queued by an earlier test
    // must finish before clear(), or it could still write into this test's state.
    waitIdle();
    state_->clear();
  }
  RecoveryDataManager* state_ = RecoveryDataManager::getInstance();
};

}  // namespace

TEST_F(RestoreControl, StartStoresTheRequestAndQueuesTheRestore) {
  // A stale response is not merged: a successful start leaves the response null.
  Json::Value response = parse(R"({"stale":1})");
  ASSERT_EQ(StartRecoveryHandler().handle(startRequest(), response), 0);
  EXPECT_TRUE(response.isNull());
  EXPECT_EQ(state_->getRestoreTaskIds(), RecoveryDataManager::RestoreTaskIds(11, 22, "v1"));
  EXPECT_EQ(state_->getVolumeMappingInfo(), parse(kPlan)) << "stored as it came";
  EXPECT_EQ(state_->getDeviceUuid(), "du");
  EXPECT_EQ(state_->getDeviceResourceUuid(), "unused") << "the workload of \"workload_uid\"";
  EXPECT_EQ(state_->getRestoreType(), 2);
  waitIdle();
  // The queued job ran: with no paths installed here it cannot open its logs.
  Json::Value status;
  GetStatusHandler().handle(Json::Value(), status);
  EXPECT_EQ(text(status), text(parse(R"({"error":{"code":2},"restore_status":"error"})")));
}

// The restore token is asked for the workload the wizard names by
// "workload_uid" unless a caller names one by "device_resource_uuid".
TEST_F(RestoreControl, TheTokensWorkloadIsTheResourceUuidElseTheWorkloadUid) {
  const struct {
    // Cases: an absent or empty "device_resource_uuid" falls back to "workload_uid"; a set one
    // wins; a "workload_uid" that is a number or null is stored as "" and the start still returns
    // 0.
    const char* resource;  // null: absent
    const char* workload;
    const char* expected;
  } cases[] = {{nullptr, R"("wl-1")", "wl-1"},
               {R"("")", R"("wl-1")", "wl-1"},
               {R"("res-1")", R"("wl-1")", "res-1"},
               {nullptr, "17", ""},
               {nullptr, "null", ""}};
  for (const auto& c : cases) {
    Json::Value request = startRequest();
    if (c.resource) request["device_resource_uuid"] = parse(c.resource);
    request["workload_uid"] = parse(c.workload);
    Json::Value response;
    ASSERT_EQ(StartRecoveryHandler().handle(request, response), 0) << c.workload;
    EXPECT_EQ(state_->getDeviceResourceUuid(), c.expected) << c.workload;
    // Waiting here keeps the next start from being refused as a second start while this one's job
    // runs.
    waitIdle();
  }
}

TEST_F(RestoreControl, RefusesMissingOrWronglyTypedKeysAndStoresNothing) {
  // The connection id set before the loop shows that a refused start stores none of the request's
  // keys.
  state_->setConnectionId("before");
  const struct {
    const char* key;
    const char* value;  // null: the key is removed
  } cases[] = {{"workload_uid", nullptr},     {"connectionId", nullptr},   {"main_account_id", "\"x\""},
               {"device_id", "-1"},           {"device_id", "1.5"},        {"restore_type", "\"2\""},
               {"restore_type", "4294967296"}, {"version_uuid", "[\"v\"]"}, {"namespace", "{}"},
               {"device_uuid", "{}"}};
  for (const auto& c : cases) {
    Json::Value request = startRequest();
    if (c.value)
      request[c.key] = parse(c.value);
    else
      request.removeMember(c.key);
    Json::Value response;
    EXPECT_EQ(StartRecoveryHandler().handle(request, response), -1) << c.key;
    EXPECT_EQ(text(response), text(parse(R"({"error":{"code":24576}})"))) << c.key;
  }
  EXPECT_EQ(state_->getConnectionId(), "before");
  EXPECT_FALSE(RecoveryWorker::getInstance()->isBusy());
}

// A "mapping_info" that is no plan, or a plan with nothing to restore, is
// refused at once like a missing key: nothing is stored and no job runs, which
// would sign in, register and end without an outcome. Every plan the wizard
// can send is taken.
TEST_F(RestoreControl, RefusesAPlanOfTheWrongFormOrWithNothingToRestore) {
  state_->setConnectionId("before");
  // Refused: null, an array, a string, an empty object, a plan whose lists are all empty with
  // restore_system false, lists of the wrong type or holding non-objects, an object where a list
  // belongs, an array uuid, a string restore_system, and a system plan whose container_size_map is
  // an array.
  const char* const refused[] = {
      "null",
      R"([1,"any"])",
      R"("all")",
      "{}",
      R"({"restore_system":false,"asr_vgs":[],"asr_volumes":[],"remove_vgs":[],"remove_volumes":[],
          "container_size_map":{"C1":1}})",
      R"({"asr_volumes":"all","container_size_map":{"C1":1}})",
      R"({"asr_vgs":{"uuid":"G1","image_name":"C1_G1_{1}.img"}})",
      R"({"asr_volumes":[7]})",
      R"({"asr_volumes":[null]})",
      R"({"remove_volumes":[{"identifier":"disk4s2"},"disk4s3"]})",
      R"({"asr_volumes":[{"uuid":["V1"],"image_name":"C1_V1_{1}.img"}]})",
      R"({"restore_system":"yes"})",
      R"({"restore_system":true,"container_size_map":[]})",
  };
  for (const char* plan : refused) {
    Json::Value request = startRequest();
    request["mapping_info"] = parse(plan);
    Json::Value response;
    EXPECT_EQ(StartRecoveryHandler().handle(request, response), -1) << plan;
    EXPECT_EQ(text(response), text(parse(R"({"error":{"code":24576}})"))) << plan;
    EXPECT_FALSE(RecoveryWorker::getInstance()->isBusy()) << plan;
  }
  EXPECT_EQ(state_->getConnectionId(), "before");

  // Accepted: a plan of the system group alone, one that only removes a local volume, and the
  // one-volume plan; each is stored exactly as it was sent.
  MappingInfo system;  // the wizard's plan of the system volume group alone
  system.restore_system = true;
  system.system_vg.image_name = "C1_G1_{1}.img";
  system.container_size_map["C1"] = 1ull << 30;
  MappingInfo removal;  // a plan that only deletes a local volume
  APFSVolume archive;
  archive.identifier = "disk4s2";
  removal.remove_volumes.push_back(archive);
  for (const Json::Value& plan : {system.toJson(), removal.toJson(), parse(kPlan)}) {
    Json::Value request = startRequest();
    request["mapping_info"] = plan;
    Json::Value response;
    EXPECT_EQ(StartRecoveryHandler().handle(request, response), 0) << text(plan);
    EXPECT_EQ(state_->getVolumeMappingInfo(), plan);
    waitIdle();
  }
}

TEST_F(RestoreControl, ASecondStartWhileARestoreRunsIsRefusedAndChangesNothing) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // Stands for a long restore holding the worker.
  RecoveryWorker::getInstance()->addJob([released] { released.wait(); });
  state_->setRestoreTaskIds({1, 2, "running"});
  state_->setRestoreProgress(parse(R"({"total_progress":40})"));
  Json::Value response;
  // The running restore's task ids and progress must come through a refused second start
  // untouched.
  EXPECT_EQ(StartRecoveryHandler().handle(startRequest(), response), -1);
  EXPECT_EQ(text(response), text(parse(R"({"error":{"code":24576}})")));
  EXPECT_EQ(state_->getRestoreTaskIds(), RecoveryDataManager::RestoreTaskIds(1, 2, "running"));
  EXPECT_EQ(state_->getRestoreProgress(), parse(R"({"total_progress":40})"));
  release.set_value();
  waitIdle();
  // Once the placeholder job has ended, the same request is taken, so the refusal depended only on
  // the busy worker.
  EXPECT_EQ(StartRecoveryHandler().handle(startRequest(), response), 0) << "accepted once the worker is free";
  waitIdle();
}

TEST_F(RestoreControl, StatusLaysOnlyWellTypedOutcomeOverTheProgress) {
  const struct {
    const char* result;
    const char* expected;
  } cases[] = {
      {R"({"restore_status":"complete","error":{"code":1}})",
       R"({"total_progress":5,"restore_status":"complete","error":{"code":1}})"},
      {R"({"restore_status":3,"error":{"code":-2}})", R"({"total_progress":5})"},
      {R"({"error":{"code":"3"}})", R"({"total_progress":5})"},
      {R"({"error":[1]})", R"({"total_progress":5})"},
      {R"("done")", R"({"total_progress":5})"},
  };
  for (const auto& c : cases) {
    // Progress and result are both set again on each pass, so no case depends on the one before
    // it.
    state_->setRestoreProgress(parse(R"({"total_progress":5})"));
    state_->setRestoreResult(parse(c.result));
    Json::Value response;
    EXPECT_EQ(GetStatusHandler().handle(Json::Value(), response), 0);
    EXPECT_EQ(text(response), text(parse(c.expected))) << c.result;
  }
}

// While the job still tears down (removes what it made, reports to the
// server), a failure or cancel it recorded is not yet the restore's outcome.
TEST_F(RestoreControl, StatusShowsAFailureOrCancelOnlyOnceTheJobHasEnded) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // A job that holds the worker makes the status see a restore still running.
  RecoveryWorker::getInstance()->addJob([released] { released.wait(); });
  state_->setRestoreProgress(parse(R"({"total_progress":5})"));
  const struct {
    const char* result;
    const char* whileRunning;
  } cases[] = {
      {R"({"restore_status":"error","error":{"code":12288}})", R"({"total_progress":5})"},
      {R"({"restore_status":"cancel","error":{"code":3}})", R"({"total_progress":5})"},
      // The data volumes' result while the system group is served.
      {R"({"restore_status":"complete"})", R"({"total_progress":5,"restore_status":"complete"})"},
  };
  for (const auto& c : cases) {
    state_->setRestoreResult(parse(c.result));
    Json::Value response;
    EXPECT_EQ(GetStatusHandler().handle(Json::Value(), response), 0);
    EXPECT_EQ(text(response), text(parse(c.whileRunning))) << c.result;
  }
  release.set_value();
  waitIdle();
  // The result is stored again because the loop's last case left "complete"; the same error now
  // shows, since no job is running.
  state_->setRestoreResult(parse(cases[0].result));
  Json::Value response;
  GetStatusHandler().handle(Json::Value(), response);
  EXPECT_EQ(text(response), text(parse(R"({"total_progress":5,"restore_status":"error","error":{"code":12288}})")));
}

TEST_F(RestoreControl, MigrationAssistantIsReadyOnlyOnceTheSystemIsMounted) {
  Json::Value response;
  // Before the mount is ready the answer is false and the UI-ready flag stays unset; once
  // setMigrateMountReady(true), the handler answers true and sets that flag.
  StartMigrateAsstHandler().handle(Json::Value(), response);
  EXPECT_EQ(text(response), text(parse(R"({"ready":false})")));
  EXPECT_FALSE(state_->isMigrateUIReady());
  state_->setMigrateMountReady(true);
  StartMigrateAsstHandler().handle(Json::Value(), response);
  EXPECT_EQ(response["ready"], true);
  EXPECT_TRUE(state_->isMigrateUIReady());
}

namespace {
// A handler whose every request ends in an exception: by default a std::runtime_error, and with
// kind "logic" it indexes a member of the string "throw", which JsonCpp refuses by throwing its
// own exception type.
class ThrowingHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new ThrowingHandler(); }
  int handle(const Json::Value& request, Json::Value&) override {
    if (request["kind"].asString() == "logic") return static_cast<int>(request["action"]["x"].asUInt64());
    throw std::runtime_error("boom");
  }
};
}  // namespace

TEST(RecoveryServiceRequests, AnExceptionEscapingAHandlerBecomesTheGeneralFailure) {
  ServiceCommandDispatcher::getInstance()->addHandler("throw", new ThrowingHandler());
  RecoveryService service;
  for (const char* request : {R"({"action":"throw"})", R"({"action":"throw","kind":"logic"})"}) {
    // The response starts with stale content to show that the service replaces it wholly with the
    // general failure.
    Json::Value response = parse(R"({"partial":true})");
    EXPECT_EQ(service.HandleRequest(parse(request), response), -1) << request;
    EXPECT_EQ(text(response), text(parse(R"({"error":{"code":24576}})"))) << request;
  }
  // The dispatcher is process-wide, so the handler registered here is removed before other tests
  // run.
  ServiceCommandDispatcher::getInstance()->clear();
}
