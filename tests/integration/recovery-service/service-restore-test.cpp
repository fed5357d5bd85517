// The real service running restores against the backup-server stand-in on its
// fixed ports and host names (inside a private network namespace the service
// shares): the job's final report, kept when the server refuses it and sent
// again at the next start; a cancel and the service's stop reaching the job
// while it waits; a killed service's next start.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

#include "stand-ins/restore-library/image-routes.h"
#include "stand-ins/servers/backup-server/backup-server.h"
#include "stand-ins/servers/backup-server/restore-routes.h"
#include "stand-ins/servers/backup-server/test-pki.h"
#include "tests/support/service-process/service-process.h"
#include "tests/support/temp-dir.h"

namespace {

using StandIn::Reply;

const char kReportPath[] = "/image-restore/v1/restore/finish";
const char kDeviceToken[] = "DEVICE-TOKEN-9";

Json::Value parse(const std::string& text) {
  Json::Value value;
  std::istringstream in(text);
  std::string errors;
  Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors);
  return value;
}

std::string compact(const Json::Value& value) {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  return Json::writeString(writer, value);
}

// Polls `done` every 50 ms for at most 30 s: a limit for a loaded machine.
template <typename Done>
bool eventually(Done done) {
  for (int i = 0; i < 600 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return done();
}

const char kStart[] = R"({"action":"start_recovery","main_account_id":7,"device_id":1001,
    "version_uuid":"v-20261215","image_prefix":"studio-20261215","encrypt_password":"demo-Encrypt",
    "restore_type":0,"workload_uid":"wl-studio-01","namespace":"ns-design","connectionId":"c-1",
    "mapping_info":{}})";

class ServiceRestore : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    pki_ = std::make_unique<StandIn::TestPki>(dir_.path());
    identity_ = pki_->issue("dp", {"dp.test", "console.test"});
    server_ = std::make_unique<StandIn::BackupServer>(identity_);
    ASSERT_EQ(server_->listen("127.0.0.1", 8443), 8443);
    ASSERT_EQ(server_->listen("127.0.0.1", 443), 443);
    StandIn::RestoreRouteOptions options;
    options.deviceToken = kDeviceToken;
    routes_ = std::make_unique<StandIn::RestoreRoutes>(*server_, identity_, options);
    StandIn::addImageRoutes(*server_, dir_.path(), kDeviceToken);
  }
  void TearDown() override {
    routes_->release();
    server_->stop();
  }

  // A service signed in to the console, as the wizard leaves it.
  std::unique_ptr<ServiceProcess> service(const std::string& knobs = "") {
    auto made = std::make_unique<ServiceProcess>();
    made->setEnv("CORVESSA_TEST_CA", pki_->caPath());
    if (!knobs.empty()) made->setEnv("CORVESSA_RESTORE_KNOBS", knobs);
    Json::Value kv(Json::objectValue);
    kv["cms_address"] = "console.test";
    kv["account"] = "restore-admin";
    EXPECT_TRUE(made->writeKeyValues(kv));
    return made;
  }

  // "get_status" until the restore has an outcome; null when none came.
  static Json::Value outcome(ServiceProcess& service) {
    Json::Value status;
    eventually([&] {
      return service.request(R"({"action":"get_status"})", status) && status.isObject() &&
             status["restore_status"].isString();
    });
    return status;
  }

  std::vector<std::string> reportsReceived() const {
    std::vector<std::string> reports;
    for (const StandIn::Exchange& exchange : server_->exchanges())
      if (exchange.path == kReportPath) reports.push_back(exchange.body);
    return reports;
  }

  TempDir dir_{"svc-restore", TempDir::kShortBase};
  std::unique_ptr<StandIn::TestPki> pki_;
  StandIn::TlsIdentity identity_;
  std::unique_ptr<StandIn::BackupServer> server_;
  std::unique_ptr<StandIn::RestoreRoutes> routes_;
};

TEST_F(ServiceRestore, AFinalReportTheServerCannotTakeIsKeptAndSentAgainAtTheNextStart) {
  server_->route("POST", kReportPath, Reply::json(503, "{}"));
  std::unique_ptr<ServiceProcess> first = service();
  ASSERT_TRUE(first->start());
  Json::Value reply;
  ASSERT_TRUE(first->request(parse(kStart), reply));
  EXPECT_TRUE(reply.isNull());
  const Json::Value status = outcome(*first);
  ASSERT_TRUE(status["restore_status"].isString()) << first->mainLog();
  EXPECT_EQ(status["restore_status"], "") << "an empty plan restores nothing";
  const std::vector<std::string> refused = reportsReceived();
  ASSERT_FALSE(refused.empty()) << first->mainLog();
  const Json::Value report = parse(refused.back());
  EXPECT_EQ(report["client_status"], "");
  EXPECT_EQ(report["running_task_id"].asUInt64(), 501u);
  EXPECT_EQ(first->keyValues()["recovery_last_status"].asString(), compact(report));
  EXPECT_EQ(first->stop(), 0);

  // The next start delivers it and forgets it.
  server_->route("POST", kReportPath, Reply::json(200, "{}"));
  server_->clearExchanges();
  ServiceProcess& second = *first;
  ASSERT_TRUE(second.start());
  ASSERT_EQ(reportsReceived().size(), 1u);
  EXPECT_EQ(parse(reportsReceived()[0]), report);
  EXPECT_EQ(second.keyValues()["recovery_last_status"].asString(), "");
  EXPECT_EQ(second.stop(), 0);
}

TEST_F(ServiceRestore, ACancelAndTheServicesStopReachAJobWaitingForABusyServer) {
  const std::string busy = R"({"faults":[{"stage":"wait_init","fault":"server_busy","times":1000000000}]})";
  std::unique_ptr<ServiceProcess> running = service(busy);
  ASSERT_TRUE(running->start());
  Json::Value reply;
  ASSERT_TRUE(running->request(parse(kStart), reply));
  ASSERT_TRUE(eventually([&] { return running->mainLog().find("Create & Wait stream") != std::string::npos; }));
  ASSERT_TRUE(running->request(R"({"action":"restore_cancel"})", reply));
  const Json::Value status = outcome(*running);
  EXPECT_EQ(status["restore_status"], "error");
  EXPECT_EQ(status["error"]["code"].asUInt64(), 3u) << "cancelled while waiting";

  // Again, and this time the service stops meanwhile: it ends promptly.
  ASSERT_TRUE(running->request(parse(kStart), reply));
  ASSERT_TRUE(eventually([&] {
    const std::string log = running->mainLog();
    return log.find("Create & Wait stream") != log.rfind("Create & Wait stream");
  }));
  EXPECT_EQ(running->stop(), 0);
}

TEST_F(ServiceRestore, AServiceKilledMidRestoreStartsCleanAndRestoresAgain) {
  const std::string busy = R"({"faults":[{"stage":"wait_init","fault":"server_busy","times":1000000000}]})";
  std::unique_ptr<ServiceProcess> killed = service(busy);
  ASSERT_TRUE(killed->start());
  Json::Value reply;
  ASSERT_TRUE(killed->request(parse(kStart), reply));
  ASSERT_TRUE(eventually([&] { return killed->mainLog().find("Create & Wait stream") != std::string::npos; }));
  ::kill(killed->pid(), SIGKILL);
  killed->waitExit();

  killed->setEnv("CORVESSA_RESTORE_KNOBS", "{}");
  ASSERT_TRUE(killed->start());
  EXPECT_NE(killed->mainLog().find("Running file still exist"), std::string::npos) << "the marker was seen";
  ASSERT_TRUE(killed->request(parse(kStart), reply));
  const Json::Value status = outcome(*killed);
  EXPECT_EQ(status["restore_status"], "") << killed->mainLog();
  EXPECT_FALSE(status.isMember("error")) << killed->mainLog();
  EXPECT_EQ(killed->stop(), 0);
}

}  // namespace
