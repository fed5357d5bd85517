// The real service against the backup-server stand-in on its fixed ports and
// host names. Run inside a private network namespace (tests/run-in-netns.sh),
// which the service, a child of this program, shares.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "stand-ins/servers/backup-server/backup-server.h"
#include "stand-ins/servers/backup-server/test-pki.h"
#include "tests/support/service-process/service-process.h"
#include "tests/support/temp-dir.h"

namespace {

using StandIn::Reply;

const char kReportPath[] = "/image-restore/v1/restore/finish";
const char kSavedReport[] = R"({"task_id":"77","status":"failed"})";

// Polls `done` every 20 ms for at most 20 s.
template <typename Done>
bool eventually(Done done) {
  for (int i = 0; i < 1000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return done();
}

class ServiceCloud : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    pki_ = std::make_unique<StandIn::TestPki>(dir_.path());
    identity_ = pki_->issue("dp", {"dp.test", "console.test"});
    server_ = std::make_unique<StandIn::BackupServer>(identity_);
    ASSERT_EQ(server_->listen("127.0.0.1", 443), 443);
    ASSERT_EQ(server_->listen("127.0.0.1", 8443), 8443);
    service_.setEnv("CORVESSA_TEST_CA", pki_->caPath());
  }

  // The entries a run leaves after a restore whose final report was not
  // delivered, with the console address `console` (none when empty).
  Json::Value savedRun(const std::string& console) const {
    Json::Value kv(Json::objectValue);
    if (!console.empty()) kv["cms_address"] = console;
    kv["dp_pub_key"] = identity_.pin;
    kv["id"] = "TOKEN-1";
    kv["recovery_last_status"] = kSavedReport;
    return kv;
  }

  size_t reportsReceived() const {
    size_t count = 0;
    for (const StandIn::Exchange& exchange : server_->exchanges()) count += exchange.path == kReportPath;
    return count;
  }

  TempDir dir_{"svc-cloud", TempDir::kShortBase};
  std::unique_ptr<StandIn::TestPki> pki_;
  StandIn::TlsIdentity identity_;
  std::unique_ptr<StandIn::BackupServer> server_;
  ServiceProcess service_;
};

TEST_F(ServiceCloud, SavedFinalReportIsResentAtStartAndForgottenOnlyWhenDelivered) {
  struct Case {
    const char* name;
    const char* console;
    int status;
    size_t tries;
    bool kept;
  };
  const Case cases[] = {
      {"delivered", "https://dp.test", 200, 1, false},
      {"no console address stored: nothing to send", "", 200, 0, true},
      {"the server fails every try", "https://dp.test", 500, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServiceProcess service;
    service.setEnv("CORVESSA_TEST_CA", pki_->caPath());
    server_->clearExchanges();
    server_->route("POST", kReportPath, Reply::json(c.status, "{}"));
    ASSERT_TRUE(service.writeKeyValues(savedRun(c.console)));
    ASSERT_TRUE(service.start()) << "a report that cannot be sent never stops the start";
    EXPECT_EQ(reportsReceived(), c.tries);
    if (c.tries > 0) {
      const StandIn::Exchange sent = server_->exchanges().front();
      EXPECT_EQ(sent.port, 8443);
      EXPECT_EQ(sent.host.substr(0, 7), "dp.test");
      EXPECT_EQ(sent.body, R"({"status":"failed","task_id":"77"})");
    }
    EXPECT_EQ(service.keyValues()["recovery_last_status"].asString(), c.kept ? kSavedReport : "");
    EXPECT_EQ(service.stop(), 0);
  }
}

TEST_F(ServiceCloud, StopSignalEndsAServerCallInProgress) {
  // The server takes the report and never answers: without the stop reaching
  // the transfer, the service would wait out the transfer limit of every try.
  server_->route("POST", kReportPath, Reply::hang(std::chrono::minutes(5)));
  ASSERT_TRUE(service_.writeKeyValues(savedRun("https://dp.test")));
  ASSERT_TRUE(service_.launch());
  ASSERT_TRUE(eventually([&] { return reportsReceived() > 0; }));
  EXPECT_EQ(service_.stop(), 0);
  EXPECT_FALSE(std::filesystem::exists(service_.runningFile()));
  EXPECT_FALSE(std::filesystem::exists(service_.socketPath()));
}

}  // namespace
