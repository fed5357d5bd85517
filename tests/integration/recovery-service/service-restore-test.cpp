// The real service running restores against the backup-server stand-in on its
// fixed ports and host names (inside a private network namespace the service
// shares): the job's final report, kept when the server refuses it and sent
// again at the next start; a cancel and the service's stop reaching the job
// while it waits; a killed service's next start.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>

#include "stand-ins/restore-library/image-routes.h"
#include "stand-ins/servers/backup-server/backup-server.h"
#include "stand-ins/servers/backup-server/restore-routes.h"
#include "stand-ins/servers/backup-server/test-pki.h"
#include "tests/support/service-process/service-process.h"
#include "sim-kext/sim-kext-client.h"
#include "tests/support/sparse-image.h"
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

// Polls `done` until `seconds` of pauses have passed, a limit for a loaded
// machine: first every 50 ms, then less often up to every 400 ms, as each poll
// of a restore that runs for a minute is a request the service answers under
// the sanitizers.
template <typename Done>
bool eventually(Done done, int seconds = 30) {
  std::chrono::milliseconds pause(50), paused(0);
  while (paused < std::chrono::seconds(seconds) && !done()) {
    std::this_thread::sleep_for(pause);
    paused += pause;
    pause = std::min(pause * 2, std::chrono::milliseconds(400));
  }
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
    made->trustOnly(pki_->caPath());
    if (!knobs.empty()) made->setEnv("CORVESSA_RESTORE_KNOBS", knobs);
    Json::Value kv(Json::objectValue);
    kv["cms_address"] = "console.test";
    kv["account"] = "restore-admin";
    EXPECT_TRUE(made->writeKeyValues(kv));
    return made;
  }

  // "get_status" until the restore has an outcome (within `seconds`); null
  // when none came.
  static Json::Value outcome(ServiceProcess& service, int seconds = 30) {
    Json::Value status;
    eventually(
        [&] {
          return service.request(R"({"action":"get_status"})", status) && status.isObject() &&
                 status["restore_status"].isString();
        },
        seconds);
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
  // The cancel's own "cancel" shows at once; the job's outcome follows once it
  // has wound down, which a loaded machine makes visible.
  Json::Value status;
  eventually([&] {
    return running->request(R"({"action":"get_status"})", status) && status["restore_status"] == "error";
  });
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

// The image size of an 8 GiB container, and the APFS container inside each
// backed-up image of the plan below.
constexpr uint64_t kImageBytes = 0x2640000000ULL;
constexpr uint64_t kContainerBytes = 8 << 20;

// A backed-up APFS-only image at `path`: data after its first block, which is
// the label the simulated Mac reads when the image's virtual disk appears.
void backedUpImage(const std::string& path, const Json::Value& volumes, bool group) {
  SparseImage image(path, kImageBytes);
  image.addData(4096, kContainerBytes - 4096);
  Json::Value label;
  label["content"] = "Apple_APFS";
  label["size"] = Json::UInt64(kContainerBytes);
  label["container"]["volumes"] = volumes;
  if (group) label["container"]["groups"] = parse("[[0,1]]");
  std::string block = "CORVESSA-SIM-LABEL\n" + compact(label);
  block.resize(4096, '\0');
  std::fstream out(path, std::ios::in | std::ios::out | std::ios::binary);
  out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

// The plan of the whole-restore tests: a volume group replacing disk4s1 (whose
// bytes land in a file), a volume into a new volume of disk4, and disk4s2
// deleted first.
const char kPlan[] = R"({"apfs_only":true,"container_size_map":{"CTR9":8589934592},
    "asr_vgs":[{"uuid":"VG1","image_name":"CTR9_VG1_{1}.img","snapshot_id":"com.apple.os.update-T",
      "apfs_volumes":[
        {"uuid":"VG1-S","role":1,"alias_name":"Studio HD","identifier":"disk9s1","target_partition_number":1,
         "image_name":"CTR9_VG1_{1}.img"},
        {"uuid":"VG1-D","role":64,"alias_name":"Studio HD - Data","identifier":"disk9s2",
         "target_partition_number":2,"image_name":"CTR9_VG1_{1}.img"}],
      "target_info":{"container_identifier":"disk4","replace":true,
                     "replace_info":{"volume_identifier":"disk4s1"}}}],
    "asr_volumes":[{"uuid":"VOL1","role":0,"alias_name":"Projects","identifier":"disk9s3",
      "target_partition_number":1,"image_name":"CTR9_VOL1_{1}.img",
      "target_info":{"container_identifier":"disk4"}}],
    "remove_volumes":[{"uuid":"ARCH","alias_name":"Archive","identifier":"disk4s2","mount_path":"/Volumes/Archive"}]})";

class WholeRestore : public ServiceRestore {
 protected:
  void SetUp() override {
    ServiceRestore::SetUp();
    const std::string prefix = dir_.path() + "/studio-20261215/";
    backedUpImage(prefix + "CTR9_VG1_{1}.img", parse(R"([
        {"name":"Studio HD","uuid":"VG1-S","roles":["System"],"snapshots":["com.apple.os.update-T"]},
        {"name":"Studio HD - Data","uuid":"VG1-D","roles":["Data"],"snapshots":[]}])"), true);
    backedUpImage(prefix + "CTR9_VOL1_{1}.img", parse(R"([{"name":"Projects","uuid":"VOL1","roles":[],
        "snapshots":[]}])"), false);
    // The demo Mac with real folders for mounted volumes.
    Json::Value world;
    std::ifstream in(CORVESSA_DEMO_WORLD_FILE);
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &world, nullptr));
    std::filesystem::create_directories(dir_.path() + "/volumes");
    world["volumes_root"] = dir_.path() + "/volumes";
    for (Json::Value& container : world["containers"])
      for (Json::Value& volume : container["volumes"])
        if (volume["id"] == "disk4s1") volume["file"] = target();
    std::ofstream(dir_.path() + "/world.json") << world.toStyledString();
    service_ = std::make_unique<ServiceProcess>(dir_.path() + "/world.json");
    service_->trustOnly(pki_->caPath());
    Json::Value kv(Json::objectValue);
    kv["cms_address"] = "console.test";
    kv["account"] = "restore-admin";
    ASSERT_TRUE(service_->writeKeyValues(kv));
  }

  void startRestore() {
    Json::Value start = parse(kStart);
    start["mapping_info"] = parse(kPlan);
    Json::Value reply;
    ASSERT_TRUE(service_->request(start, reply));
  }
  // The group's target and the bytes it must end with.
  std::string target() const { return dir_.path() + "/disk4s1.img"; }
  std::string backedUpContainer() const {
    std::ifstream in(dir_.path() + "/studio-20261215/CTR9_VG1_{1}.img", std::ios::binary);
    std::string bytes(kContainerBytes, '\0');
    in.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
    return bytes;
  }
  std::string targetBytes() const {
    std::ifstream in(target(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  Json::Value world() const {
    Json::Value value;
    std::ifstream in(service_->worldPath());
    Json::parseFromStream(Json::CharReaderBuilder(), in, &value, nullptr);
    return value;
  }
  bool prefetchVolume() const {
    for (const Json::Value& container : world()["containers"])
      for (const Json::Value& volume : container["volumes"])
        if (volume["name"] == "Corvessa_Recovery_Reserved") return true;
    return false;
  }
  size_t virtualDisks() {
    std::vector<simkext::SimDevice> devices;
    simkext::SimKextClient(service_->kernelSocket()).devices(devices);
    return devices.size();
  }

  std::unique_ptr<ServiceProcess> service_;
};

TEST_F(WholeRestore, APlanWithAGroupAVolumeAndARemovedVolumeCompletesWithItsFullFigures) {
  ASSERT_TRUE(service_->start());
  startRestore();
  const Json::Value status = outcome(*service_, 300);  // three images through the whole pipeline
  EXPECT_EQ(status["restore_status"], "complete") << service_->mainLog();
  const Json::Value& deleted = status["delete_volume_status"];
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0]["status"], "complete");

  const std::vector<std::string> reports = reportsReceived();
  ASSERT_EQ(reports.size(), 1u);
  const Json::Value report = parse(reports[0]);
  EXPECT_EQ(report["client_status"], "complete");
  EXPECT_EQ(report["log"]["code"].asInt(), 1203) << "the server hears the restore finished";
  // Each volume of the group counts its image's data, as the volume does its own.
  EXPECT_EQ(report["total"].asUInt64(), 3 * kContainerBytes);
  EXPECT_EQ(report["transfered"].asUInt64(), report["total"].asUInt64()) << "every volume reported whole";
  EXPECT_TRUE(targetBytes() == backedUpContainer()) << "the group's target is byte for byte its backup";
  EXPECT_EQ(service_->stop(), 0);
}

TEST_F(WholeRestore, AServiceKilledWhileAnImageIsServedLeavesNothingBehindAtItsNextStart) {
  ASSERT_TRUE(service_->start());
  startRestore();
  // Killed while the image is served: its virtual disk exists.
  ASSERT_TRUE(eventually([&] { return virtualDisks() > 0; }, 120)) << service_->mainLog();
  ::kill(service_->pid(), SIGKILL);
  service_->waitExit();

  ASSERT_TRUE(service_->start());
  EXPECT_NE(service_->mainLog().find("Running file still exist"), std::string::npos) << "the marker was seen";
  EXPECT_EQ(virtualDisks(), 0u) << "the killed run's virtual disk is gone";
  EXPECT_FALSE(prefetchVolume()) << "the prefetch volume is gone";

  // disk4s2 went in the first run: this one only restores.
  Json::Value start = parse(kStart);
  Json::Value plan = parse(kPlan);
  plan["remove_volumes"] = Json::Value(Json::arrayValue);
  start["mapping_info"] = plan;
  Json::Value reply;
  ASSERT_TRUE(service_->request(start, reply));
  const Json::Value status = outcome(*service_, 300);
  EXPECT_EQ(status["restore_status"], "complete") << service_->mainLog();
  EXPECT_TRUE(targetBytes() == backedUpContainer()) << "the group's target is byte for byte its backup";
  EXPECT_EQ(service_->stop(), 0);
}

// A stage that fails says why, through the sink the service installs at its
// start: "get_status" and the final report carry the failure's code.
TEST_F(WholeRestore, AFailedReadEndsTheRestoreWithItsReason) {
  service_->setEnv("CORVESSA_RESTORE_KNOBS",
                   R"({"faults":[{"stage":"restore","fault":"data_loss","times":1000000000}]})");
  ASSERT_TRUE(service_->start());
  startRestore();
  const Json::Value status = outcome(*service_, 300);
  EXPECT_EQ(status["restore_status"], "error") << service_->mainLog();
  EXPECT_EQ(status["error"]["code"].asUInt64(), 0x300cu) << "the backed-up data cannot be retrieved";
  const std::vector<std::string> reports = reportsReceived();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(parse(reports[0])["client_status"], "error");
  EXPECT_EQ(service_->stop(), 0);
}

}  // namespace
