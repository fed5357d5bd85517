// The restore job's world in one process, for the job and runner tests: the
// backup-server stand-in with its restore routes listening as the console
// (443) and the backup server (8443), the API service and stores as the
// service sets them up, paths in a temporary folder, the simulated kernel
// extension loaded, and "/" on a simulated container. Run inside a private
// network namespace naming console.test and dp.test (tests/run-in-netns.sh).
#pragma once

#include <curl/curl.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "credential/credential-store-service.h"
#include "credential/no-cipher.h"
#include "dedup-agent/restore/test-hooks.h"
#include "global-stream.h"
#include "json/json-utils.h"
#include "mac-utils/kext/iocontroller.h"
#include "mac-utils/kext/kext-records.h"
#include "paths/paths.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "protocol/http/curl-sender.h"
#include "protocol/plugins/nimbra-api-plugins.h"
#include "recovery-data-manager.h"
#include "recovery-service.h"
#include "sim-kext/sim-kext.h"
#include "stand-ins/restore-library/image-routes.h"
#include "stand-ins/servers/backup-server/backup-server.h"
#include "stand-ins/servers/backup-server/restore-routes.h"
#include "stand-ins/servers/backup-server/test-pki.h"
#include "tests/support/fake-tools.h"
#include "tests/support/temp-dir.h"
#include "tests/support/test-paths.h"
#include "tests/support/wait.h"

class RestoreServerFixture : public ::testing::Test {
 protected:
  static constexpr const char* kDeviceToken = "DEVICE-TOKEN-7";

  static void SetUpTestSuite() { curl_global_init(CURL_GLOBAL_ALL); }
  static void TearDownTestSuite() { curl_global_cleanup(); }

  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    pki_ = std::make_unique<StandIn::TestPki>(dir_.path());
    identity_ = pki_->issue("dp", {"dp.test", "console.test"});
    server_ = std::make_unique<StandIn::BackupServer>(identity_);
    ASSERT_EQ(server_->listen("127.0.0.1", 8443), 8443);
    ASSERT_EQ(server_->listen("127.0.0.1", 443), 443);
    addRestoreRoutes(StandIn::RestoreRouteOptions());

    // "/" lies on disk1; the kernel extension is loaded.
    tools_.add("diskutil",
               "echo '<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>WholeDisks</key>"
               "<array><string>disk1</string></array></dict></plist>'");
    tools_.add("scutil", "echo 'Restore Mac'");
    ASSERT_EQ(::mkdir((Paths::getInstance()->getWorkingSpacePath() + "/log").c_str(), 0755), 0);
    tools_.add("kextstat", std::string("echo '  1 0 0 0 0 ") + kext::kBundleIdV2 + " (2.0)'");
    simkext::SimKext::instance().applyKnob("reset");
    ASSERT_EQ(simkext::SimKext::instance().loadBundle(kext::kBundleIdV2), 0);
    ASSERT_EQ(IOController::getInstance().prepareKext(kext::kBundleIdV2, paths_.root() + "/none.kext"), 0);

    Cache::KVService* kv = Cache::KVService::getInstance();
    kv->initialize(new Cache::MemoryStore());
    kv->set(Cache::KVService::KEY_PMX_RECOVERY_ACCOUNT, "restore-admin");
    CredentialStoreService::getInstance()->initialize(new NoCipher(), new Cache::MemoryStore());
    auto* sender = new Nimbra::Http::CurlSender(0, {200});
    sender->setCAPath(pki_->caPath());
    sender->setProcessCallback(progressCallback);  // the service's: the stop flags end transfers
    Nimbra::APIService::getInstance().initialize(Nimbra::prepareRequestService(sender, Nimbra::RECOVERY),
                                                 Nimbra::UrlInfo{"console.test", "console.test", "console.test"});

    DedupAgent::Restore::testing::reset();
    RecoveryDataManager* state = RecoveryDataManager::getInstance();
    state->clear();
    state->setRestoreTaskIds(RecoveryDataManager::RestoreTaskIds(7, 1001, "v-20261215"));
    state->setDeviceUuid("device-uuid-1");
    state->setDeviceResourceUuid("wl-studio-01");
    state->setNameSpaceId("ns-design");
    state->setConnectionId("conn-1");
    state->setEncryptionPassword("demo-Encrypt");
    state->setImagePrefix("studio-20261215");
    state->setVolumeMappingInfo(Json::Value(Json::objectValue));
  }

  void TearDown() override {
    if (HasFailure()) printServiceLogs();
    if (routes_) routes_->release();
    server_->stop();
    routes_.reset();
    GlobalStream::getInstance()->teardown();
    IOController::getInstance().close();
    Nimbra::APIService::getInstance().initialize(nullptr, Nimbra::UrlInfo());
  }

  // The service's log files so far, for a failure's diagnosis.
  static void printServiceLogs() {
    const std::string folder = Paths::getInstance()->getWorkingSpacePath() + "/log";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::ifstream in(entry.path());
      std::cerr << "---- " << entry.path().string() << "\n" << in.rdbuf() << "\n";
    }
  }

  // Replaces every route by the restore routes made with `options`.
  void addRestoreRoutes(StandIn::RestoreRouteOptions options) {
    if (routes_) routes_->release();
    server_->clearRoutes();
    options.deviceToken = kDeviceToken;
    routes_ = std::make_unique<StandIn::RestoreRoutes>(*server_, identity_, options);
    StandIn::addImageRoutes(*server_, imagesFolder(), kDeviceToken);
  }

  // The backed-up images the server serves (sparse files).
  std::string imagesFolder() const { return dir_.path(); }

  // The bodies of the requests to `path`, in order.
  std::vector<Json::Value> bodiesTo(const std::string& path) const {
    std::vector<Json::Value> bodies;
    for (const StandIn::Exchange& exchange : server_->exchanges())
      if (exchange.path == path) bodies.push_back(JsonUtils::FromString(exchange.body));
    return bodies;
  }
  size_t requestsTo(const std::string& path) const { return bodiesTo(path).size(); }

  std::string kvEntry(const std::string& key) const {
    std::string value;
    Cache::KVService::getInstance()->get(key, value);
    return value;
  }

  static bool eventually(const std::function<bool()>& done) { return corvessa::testing::eventually(done); }

  TempDir dir_{"restore-job"};
  corvessa::testing::ScopedTestPaths paths_;
  FakeTools tools_;
  std::unique_ptr<StandIn::TestPki> pki_;
  StandIn::TlsIdentity identity_;
  std::unique_ptr<StandIn::BackupServer> server_;
  std::unique_ptr<StandIn::RestoreRoutes> routes_;
};
