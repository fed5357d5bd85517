// The real service running restores against the backup-server stand-in on its
// fixed ports and host names (inside a private network namespace the service
// shares): the job's final report, kept when the server refuses it and sent
// again at the next start; a cancel and the service's stop reaching the job
// while it waits; a killed service's next start; whole plans of several images
// restored byte for byte whichever way their bytes travel.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/integration/recovery-service/restore-fixture.h"

namespace {

using namespace restore_test;
using StandIn::Reply;

TEST_F(ServiceRestore, AFinalReportTheServerCannotTakeIsKeptAndSentAgainAtTheNextStart) {
  server_->route("POST", kReportPath, Reply::json(503, "{}"));
  std::unique_ptr<ServiceProcess> first = service();
  ASSERT_TRUE(first->start());
  Json::Value reply;
  ASSERT_TRUE(first->request(parse(kStart), reply));
  EXPECT_TRUE(reply.isNull());
  const Json::Value status = outcome(*first);
  ASSERT_TRUE(status["restore_status"].isString()) << first->mainLog();
  EXPECT_EQ(status["restore_status"], "complete") << "the plan only deletes a volume";
  const std::vector<std::string> refused = reportsReceived();
  ASSERT_FALSE(refused.empty()) << first->mainLog();
  const Json::Value report = parse(refused.back());
  EXPECT_EQ(report["client_status"], "complete");
  EXPECT_EQ(report["running_task_id"].asUInt64(), 501u);
  EXPECT_EQ(first->keyValues()["recovery_last_status"].asString(), compact(report));
  EXPECT_EQ(first->stop(), 0);

  // The next start delivers it and forgets it.
  server_->route("POST", kReportPath, Reply::json(200, "{}"));
  server_->clearExchanges();
  ServiceProcess& second = *first;
  ASSERT_TRUE(second.start());
  // Sent beside the socket loop: done once its closing line is logged.
  ASSERT_TRUE(eventually([&] { return second.mainLog().find("Kept final reports re-sent") != std::string::npos; }))
      << second.mainLog();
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
  EXPECT_EQ(status["restore_status"], "complete") << killed->mainLog();
  EXPECT_FALSE(status.isMember("error")) << killed->mainLog();
  EXPECT_EQ(killed->stop(), 0);
}

// A group onto disk4s1, Projects into a new volume of disk4 and Scratch onto
// disk4s2, each image with bytes of its own: every target must end byte for
// byte its own image's container, and the restore "complete" with all of it
// transferred.
class WholePlan : public PlanRestore {
 protected:
  void restoreThePlan() {
    startRestore({kGroupEntry}, {kProjectsEntry, kScratchOntoArchive});
    const Json::Value status = outcome(*service_);
    ASSERT_EQ(status["restore_status"], "complete") << service_->mainLog();
    const std::vector<Json::Value> sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["client_status"], "complete");
    EXPECT_GT(sent[0]["total"].asUInt64(), 0u);
    EXPECT_EQ(sent[0]["transfered"].asUInt64(), sent[0]["total"].asUInt64()) << "every image reported whole";

    EXPECT_EQ(differenceFrom(kGroupImage, fileOf("disk4s1")), "") << "the group onto disk4s1";
    const std::vector<Json::Value> added = addedVolumes();
    ASSERT_EQ(added.size(), 1u) << "one new volume: " << compact(world()["containers"]);
    EXPECT_EQ(differenceFrom(kProjectsImage, added[0]["file"].asString()), "") << "Projects into a new volume";
    EXPECT_EQ(differenceFrom(kScratchImage, fileOf("disk4s2")), "") << "Scratch onto disk4s2";
    EXPECT_EQ(volumesNamed(kPrefetchVolume), 0u);
  }
};

// The prefetch volume cannot be made, so every read goes to the restore
// stream.
TEST_F(WholePlan, EachImageReadsItsOwnBytesWithoutAPrefetchVolume) {
  world_["refuse_add"].append(kPrefetchVolume);
  startService();
  restoreThePlan();
  EXPECT_NE(service_->mainLog().find("Create prefetch volume"), std::string::npos) << "the prefetch was in use";
  EXPECT_EQ(service_->stop(), 0);
}

// Every container has between a fiftieth and a tenth of its space free, so the
// prefetch gives space back and waits; a slow server whose pieces start off
// the blocks keeps it behind asr, which reads past the first segment too.
TEST_F(WholePlan, EachImageReadsItsOwnBytesWhileThePrefetchGivesSpaceBack) {
  for (Json::Value& container : world_["containers"])
    container["free"] = Json::UInt64(container["ceiling"].asUInt64() / 20);
  startService(R"({"piece_size":262144,"first_piece":1000,"piece_delay_ms":300})");
  restoreThePlan();
  EXPECT_NE(service_->mainLog().find("Start to recycle prefetching data"), std::string::npos)
      << "the prefetch never gave space back";
  EXPECT_EQ(service_->stop(), 0);
}

// The APFS container inside each backed-up image of the plan below.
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
    const Json::Value world = demoMac(dir_.path(), {"disk4s1"});
    ASSERT_TRUE(world.isObject());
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
    const Json::Value now = world();
    for (const Json::Value& container : now["containers"])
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

// The phase lines of the main log, "Phase timing: " cut off, in order.
std::vector<std::string> phaseLines(const std::string& log) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    const size_t at = line.find("Phase timing: ");
    if (at != std::string::npos) lines.push_back(line.substr(at + 14));
  }
  return lines;
}

// How many of `lines` start with `start`.
size_t starting(const std::vector<std::string>& lines, const std::string& start) {
  size_t count = 0;
  for (const std::string& line : lines) count += line.rfind(start, 0) == 0;
  return count;
}

TEST_F(WholeRestore, APlanWithAGroupAVolumeAndARemovedVolumeCompletesWithItsFullFigures) {
  // Every pass over an image's block map, in the service's process.
  const std::string passes = dir_.path() + "/map-passes.txt";
  service_->setEnv("CORVESSA_RESTORE_KNOBS", R"({"map_reads_file":")" + passes + R"("})");
  ASSERT_TRUE(service_->start());
  startRestore();
  const Json::Value status = outcome(*service_);  // three images through the whole pipeline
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

  // Each image's map is read once in the whole job (by the plan's check),
  // and its data size is never asked of the library.
  std::ifstream in(passes);
  const std::string read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(read,
            "block_map studio-20261215/CTR9_VG1_{1}.img\n"
            "block_map studio-20261215/CTR9_VOL1_{1}.img\n");

  // Where the time went: each phase of the job once, each phase of each image
  // once, the asr step with the image's bytes.
  const std::vector<std::string> lines = phaseLines(service_->mainLog());
  for (const char* phase : {"sign-in", "stream", "register", "plan-check", "deletions", "images", "teardown",
                            "final-report", "total"})
    EXPECT_EQ(starting(lines, std::string("scope=job image=- phase=") + phase + " ms="), 1u) << phase;
  for (const char* image : {"CTR9_VG1_{1}.img", "CTR9_VOL1_{1}.img"}) {
    for (const char* phase : {"prefetch-volume", "prefetch-first-segment", "used-block-map", "prefetch",
                              "virtual-disk", "source-volumes", "asr", "teardown", "total"})
      EXPECT_EQ(starting(lines, std::string("scope=image image=") + image + " phase=" + phase + " ms="), 1u)
          << image << " " << phase;
  }
  size_t asrWithBytes = 0;
  for (const std::string& line : lines)
    asrWithBytes += line.find("phase=asr ms=") != std::string::npos &&
                    line.find(" bytes=" + std::to_string(kContainerBytes)) != std::string::npos;
  EXPECT_EQ(asrWithBytes, 2u);
  EXPECT_EQ(service_->stop(), 0);
}

TEST_F(WholeRestore, AServiceKilledWhileAnImageIsServedLeavesNothingBehindAtItsNextStart) {
  ASSERT_TRUE(service_->start());
  startRestore();
  // Killed while the image is served: its virtual disk exists.
  ASSERT_TRUE(eventually([&] { return virtualDisks() > 0; })) << service_->mainLog();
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
  const Json::Value status = outcome(*service_);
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
  const Json::Value status = outcome(*service_);
  EXPECT_EQ(status["restore_status"], "error") << service_->mainLog();
  EXPECT_EQ(status["error"]["code"].asUInt64(), 0x300cu) << "the backed-up data cannot be retrieved";
  const std::vector<std::string> reports = reportsReceived();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(parse(reports[0])["client_status"], "error");
  EXPECT_EQ(service_->stop(), 0);
}

}  // namespace
