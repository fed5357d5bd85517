// The simulated Mac's asr and log tools under the real asr runner: asr reads a
// write-protected virtual disk of sim-kextd, whose requests this process
// answers through the controller, and writes the target's file; its progress
// lines and failure texts reach the runner's records and classes.
#include <gtest/gtest.h>
#include <json/json.h>

#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "mac-utils/asr-cmd-runner/asr-cmd-runner.h"
#include "mac-utils/kext/iocontroller.h"
#include "mac-utils/kext/kext-records.h"
#include "sim-kext/kext-bundle.h"
#include "sim-kext/sim-kext-client.h"
#include "sim-kext/sim-kextd-launcher.h"
#include "tests/support/temp-dir.h"

namespace {

constexpr uint64_t kDiskBytes = 6 << 20;
// The disk's first bytes: a label of many used ranges, longer than a block,
// as an image of many extents has.
constexpr uint64_t kLongLabelBytes = 16 << 10;

Json::Value longLabel() {
  Json::Value label;
  label["content"] = "Apple_APFS";
  label["size"] = Json::UInt64(kDiskBytes);
  label["container"]["volumes"][0]["name"] = "Scattered";
  label["container"]["volumes"][0]["uuid"] = "SCAT-1";
  label["used"][0][0] = 0;
  label["used"][0][1] = Json::UInt64(kLongLabelBytes);
  for (Json::ArrayIndex i = 1; i <= 700; ++i) {
    label["used"][i][0] = Json::UInt64(kLongLabelBytes + i * 7000 + 3);
    label["used"][i][1] = Json::UInt64(1001 + i);
  }
  return label;
}

APFSVolume volume(const std::string& uuid, int role) {
  APFSVolume v;
  v.uuid = uuid;
  v.role = role;
  v.identifier = "disk6s" + uuid;
  return v;
}

// One daemon and one virtual disk for the program (the IOKit stand-in picks its
// daemon once); a thread answers the disk's reads from `bytes_`.
class SimAsrTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir("asr", TempDir::kShortBase);
    ASSERT_TRUE(dir_->ok());
    const std::string socket = *dir_ / "kextd.sock";
    ASSERT_EQ(daemon_.start(SIM_KEXTD_BINARY, socket), 0);
    ::setenv("CORVESSA_SIM_KEXTD", socket.c_str(), 1);
    const char* path = std::getenv("PATH");
    ::setenv("PATH", (std::string(CORVESSA_BINARY_DIR "/sim-mac/bin:") + (path ? path : "/usr/bin:/bin")).c_str(), 1);
    std::filesystem::create_directories(*dir_ / "work/log");
    ASSERT_EQ(simkext::writeKextBundle(*dir_ / "work/CorvessaKextV2.kext", kext::kBundleIdV2), 0);
    ASSERT_EQ(controller().prepareKext(kext::kBundleIdV2, *dir_ / "work/CorvessaKextV2.kext"), 0);
    ASSERT_EQ(controller().init(*dir_ / "work", false), 0);
    // An empty pop waits for requests, so the responder does not spin on its
    // batch buffers between them.
    ASSERT_EQ(controller().setBlocking(), 0);
    KextDevice* disk = controller().addDevice("image", kDiskBytes, true);
    ASSERT_NE(disk, nullptr);
    deviceId_ = disk->getDeviceId();
    bytes_.resize(kDiskBytes);
    for (size_t i = 0; i < bytes_.size(); ++i) bytes_[i] = static_cast<char>((i * 7 + i / 4096) | 1);
    std::memset(&bytes_[kDiskBytes / 2], 0, 1 << 20);  // a hole the target keeps
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    const std::string label = "CORVESSA-SIM-LABEL\n" + Json::writeString(writer, longLabel());
    ASSERT_GT(label.size(), 4096u);
    ASSERT_LT(label.size(), kLongLabelBytes);
    std::fill(bytes_.begin(), bytes_.begin() + kLongLabelBytes, '\0');
    std::copy(label.begin(), label.end(), bytes_.begin());
    responder_ = new std::thread(answer);
  }
  static void TearDownTestSuite() {
    stop_ = true;
    if (responder_) responder_->join();
    delete responder_;
    controller().close();
    daemon_.stop();
    delete dir_;
  }
  static IOController& controller() { return IOController::getInstance(); }

  // Answers every read request of the batches it pops with the disk's bytes.
  static void answer() {
    std::vector<char> reply;
    while (!stop_) {
      char* batch = nullptr;
      size_t size = 0;
      if (controller().popRequests(&batch, &size) != 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      kext::RequestBatchWalker walk(batch, size);
      kext::KextRequest request;
      while (walk.next(request)) {
        if (request.type != kext::kRequestRead) continue;
        reply.assign(sizeof(kext::ReadResponseHeader) + request.length, 0);
        const kext::ReadResponseHeader head{request.deviceId, request.offset, request.length};
        std::memcpy(reply.data(), &head, sizeof head);
        std::memcpy(reply.data() + sizeof head, &bytes_[request.offset], request.length);
        controller().setReadResponse(request.deviceId, reply.data(), reply.size());
      }
      std::free(batch);
    }
  }

  // A world whose disk5 is the virtual disk, holding container disk6 with a
  // group of two volumes; disk2s1 is the target, backed by a file.
  void SetUp() override {
    world_["disks"][0]["id"] = "disk5";
    world_["disks"][0]["size"] = static_cast<Json::UInt64>(kDiskBytes);
    world_["disks"][0]["kext_device"] = deviceId_;
    world_["disks"][1]["id"] = "disk2";
    world_["disks"][1]["partitions"][0]["id"] = "disk2s1";
    world_["disks"][1]["partitions"][0]["file"] = target();
    Json::Value& container = world_["containers"][0];
    container["id"] = "disk6";
    container["stores"][0] = "disk5";
    container["volumes"][0]["id"] = "disk6s1";
    container["volumes"][1]["id"] = "disk6s2";
    container["groups"][0]["members"][0] = "disk6s1";
    container["groups"][0]["members"][1] = "disk6s2";
    std::filesystem::remove(target());
  }
  void writeWorld() {
    std::ofstream(*dir_ / "world.json") << world_.toStyledString();
    ::setenv("CORVESSA_SIM_WORLD", (*dir_ / "world.json").c_str(), 1);
  }
  static std::string target() { return *dir_ / "target.img"; }
  static std::vector<char> targetBytes() {
    std::ifstream in(target(), std::ios::binary | std::ios::ate);
    std::vector<char> bytes(in ? static_cast<size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
  }
  static std::vector<double> progressOf(ASRCmdRunner& runner) {
    std::vector<double> progress;
    for (const VolumeData& v : runner.getVolumeData()) progress.push_back(v.progress);
    return progress;
  }
  static ASRResult restore(ASRCmdRunner& runner, const std::string& source) {
    runner.setFullDiskAccessCheck([] { return false; });
    return runner.executeASRTo(source, "disk2s1", "");
  }

  static TempDir* dir_;
  static simkext::SimKextdLauncher daemon_;
  static int deviceId_;
  static std::vector<char> bytes_;
  static std::atomic<bool> stop_;
  static std::thread* responder_;
  Json::Value world_;
};

TempDir* SimAsrTest::dir_ = nullptr;
simkext::SimKextdLauncher SimAsrTest::daemon_;
int SimAsrTest::deviceId_ = -1;
std::vector<char> SimAsrTest::bytes_;
std::atomic<bool> SimAsrTest::stop_{false};
std::thread* SimAsrTest::responder_ = nullptr;

// Whole disk or group volume, at several queue depths and request sizes: the
// target gets the bytes and the runner sees every volume done.
TEST_F(SimAsrTest, RestoresTheSourceBytesWithProgress) {
  struct Case {
    const char* source;
    int depth;
    int request;
    std::vector<double> progress;
  };
  const std::vector<Case> cases = {
      {"disk5", 1, 64 << 10, {100}},
      {"disk6s1", 8, 1 << 20, {100, 100}},
      {"disk6s1", 3, 384 << 10, {100, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " depth " + std::to_string(c.depth));
    world_["asr"]["queue_depth"] = c.depth;
    world_["asr"]["request_size"] = c.request;
    writeWorld();
    std::filesystem::remove(target());
    std::unique_ptr<ASRCmdRunner> runner;
    if (c.progress.size() == 1) {
      runner = std::make_unique<ASRCmdRunner>(volume("a", 64));
    } else {
      APFSVolumeGroup group;
      group.apfs_volumes = {volume("a", 1), volume("b", 64)};
      runner = std::make_unique<ASRCmdRunner>(group);
    }
    const ASRResult result = restore(*runner, c.source);
    EXPECT_EQ(result.code, kASRResultSuccess) << runner->getLogStr();
    EXPECT_EQ(runner->getStatus(), kASRSuccess);
    EXPECT_EQ(progressOf(*runner), c.progress);
    EXPECT_TRUE(targetBytes() == bytes_) << "the target differs from the source";
  }
}

// Each failure the tool can be told of gives the class the runner reads from
// its text; a failure after the first of two volumes leaves that one done.
TEST_F(SimAsrTest, FailureTextsGiveTheirClasses) {
  struct Case {
    const char* fail;
    int afterPercent;
    ASRResultCode code;
    std::vector<double> progress;
    std::string inode;
  };
  const std::vector<Case> cases = {
      {"49157", 0, kASRResultError49157, {0, 0}, ""},
      {"unmount", 0, kASRResultPartitionSetup, {0, 0}, ""},
      {"busy", 50, kASRResultResourceBusy, {100, 0}, ""},
      {"inode", 100, kASRResultInodeError, {100, 100}, "8812"},
      {"io", 0, kASRResultFailure, {0, 0}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fail);
    world_["asr"]["fail"] = c.fail;
    world_["asr"]["fail_after_percent"] = c.afterPercent;
    world_["asr"]["inode"] = 8812;
    world_["unified_log"] = Json::Value(Json::arrayValue);
    world_["unified_log"].append("kernel: disk6s1: an unrelated line");
    writeWorld();
    APFSVolumeGroup group;
    group.apfs_volumes = {volume("a", 1), volume("b", 64)};
    ASRCmdRunner runner(group);
    const ASRResult result = restore(runner, "disk6s1");
    EXPECT_EQ(result.code, c.code) << runner.getLogStr();
    EXPECT_EQ(runner.getStatus(), kASRFailed);
    EXPECT_EQ(progressOf(runner), c.progress);
    if (c.inode.empty())
      EXPECT_TRUE(result.detail.isNull());
    else
      EXPECT_EQ(result.detail["inode_number"].asString(), c.inode);
  }
}

// The label's used ranges are all asr copies; the rest of the target stays
// holes (zeros), as asr copies only a file system's allocated blocks.
TEST_F(SimAsrTest, CopiesOnlyTheUsedRangesOfItsSource) {
  const std::vector<std::pair<uint64_t, uint64_t>> used = {{0, 4096}, {(2 << 20) + 100, 5000}, {kDiskBytes - 7, 7}};
  for (const auto& range : used) {
    Json::Value entry;
    entry.append(Json::UInt64(range.first));
    entry.append(Json::UInt64(range.second));
    world_["disks"][0]["used"].append(entry);
  }
  writeWorld();
  ASRCmdRunner runner(volume("a", 64));
  EXPECT_EQ(restore(runner, "disk5").code, kASRResultSuccess) << runner.getLogStr();
  EXPECT_EQ(progressOf(runner), std::vector<double>{100});
  std::vector<char> expected(kDiskBytes, 0);
  for (const auto& range : used)
    std::copy(&bytes_[range.first], &bytes_[range.first] + range.second, &expected[range.first]);
  EXPECT_TRUE(targetBytes() == expected) << "the target differs from the used ranges of the source";
}

// diskutil learns a new virtual disk from a label longer than a block with
// every used range of it, so asr copies them all.
TEST_F(SimAsrTest, LearnsANewDiskFromALabelLongerThanABlock) {
  world_["disks"].removeIndex(0, nullptr);  // the virtual disk is new to the world
  world_["containers"] = Json::Value(Json::arrayValue);
  writeWorld();
  ASSERT_EQ(std::system("diskutil list -plist >/dev/null"), 0);
  Json::Value world;
  std::ifstream in(*dir_ / "world.json");
  ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &world, nullptr));
  Json::Value learnt;
  for (const Json::Value& disk : world["disks"])
    if (disk["kext_device"].asString() == std::to_string(deviceId_)) learnt = disk;
  EXPECT_EQ(learnt["content"], "Apple_APFS");
  const auto ranges = [](const Json::Value& used) {
    std::vector<std::pair<uint64_t, uint64_t>> pairs;
    for (const Json::Value& range : used) pairs.emplace_back(range[0].asUInt64(), range[1].asUInt64());
    return pairs;
  };
  EXPECT_EQ(ranges(learnt["used"]).size(), 701u);
  EXPECT_TRUE(ranges(learnt["used"]) == ranges(longLabel()["used"])) << "the disk lacks used ranges of its label";
  ASSERT_EQ(world["containers"].size(), 1u);
  EXPECT_EQ(world["containers"][0]["volumes"][0]["name"], "Scattered");
}

// A failure told for named sources strikes only restores of those.
TEST_F(SimAsrTest, FailuresStrikeOnlyTheNamedSources) {
  world_["containers"][0]["volumes"][0]["name"] = "Studio HD";
  world_["asr"]["fail"] = "io";
  for (const char* named : {"Studio HD", "Projects"}) {
    SCOPED_TRACE(named);
    world_["asr"]["sources"][0] = named;
    writeWorld();
    APFSVolumeGroup group;
    group.apfs_volumes = {volume("a", 1), volume("b", 64)};
    ASRCmdRunner runner(group);
    const bool struck = std::string(named) == "Studio HD";
    EXPECT_EQ(restore(runner, "disk6s1").code, struck ? kASRResultFailure : kASRResultSuccess) << runner.getLogStr();
  }
}

// Told to, asr copies a group's System volume without a line of its own: one
// PSTT..PSTP pass shows, and the target still gets every byte.
TEST_F(SimAsrTest, ASilentSystemVolumeIsCopiedWithoutItsLines) {
  world_["asr"]["silent_system"] = true;
  writeWorld();
  std::filesystem::remove(target());
  FILE* pipe = ::popen("asr restore --source /dev/disk6s1 --target /dev/disk2s1 --erase --noprompt --puppetstring", "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char line[256];
  while (std::fgets(line, sizeof line, pipe)) output += line;
  EXPECT_EQ(::pclose(pipe), 0) << output;
  auto count = [&output](const std::string& tag) {
    size_t n = 0;
    for (size_t at = output.find(tag); at != std::string::npos; at = output.find(tag, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("PSTT"), 1u) << output;
  EXPECT_EQ(count("PSTP"), 1u) << output;
  EXPECT_EQ(count("PINF\t100"), 1u) << output;
  EXPECT_NE(output.find("Restore completed successfully."), std::string::npos) << output;
  EXPECT_TRUE(targetBytes() == bytes_) << "the target differs from the source";
}

// A held asr copies nothing: it goes on once the world lets it, and ends when
// nobody reads its output any more (its service was killed).
TEST_F(SimAsrTest, AHeldRestoreGoesOnWhenLetOrEndsWithItsReader) {
  for (const bool let : {true, false}) {
    SCOPED_TRACE(let ? "let go" : "reader gone");
    world_["asr"]["hold"] = true;
    writeWorld();
    std::filesystem::remove(target());
    FILE* pipe = ::popen("asr restore --source /dev/disk5 --target /dev/disk2s1 --erase --noprompt --puppetstring", "r");
    ASSERT_NE(pipe, nullptr);
    char line[256];
    ASSERT_NE(std::fgets(line, sizeof line, pipe), nullptr);
    EXPECT_EQ(std::string(line).rfind("XSTA", 0), 0u) << line;
    if (let) {
      world_["asr"]["hold"] = false;
      writeWorld();
      std::string rest;
      while (std::fgets(line, sizeof line, pipe)) rest += line;
      EXPECT_NE(rest.find("Restore completed successfully."), std::string::npos) << rest;
      EXPECT_EQ(::pclose(pipe), 0);
      EXPECT_TRUE(targetBytes() == bytes_) << "the target differs from the source";
    } else {
      const int status = ::pclose(pipe);  // closes the reading end first
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
      const std::vector<char> written = targetBytes();
      EXPECT_TRUE(std::all_of(written.begin(), written.end(), [](char c) { return c == 0; }))
          << "a held asr wrote to its target";
    }
  }
}

TEST_F(SimAsrTest, LogShowPrintsTheLinesOfItsWindow) {
  world_["unified_log"][0] = "always shown";
  world_["unified_log"][1]["time"] = 1000;
  world_["unified_log"][1]["text"] = "kernel: inside";
  world_["unified_log"][2]["time"] = 5000;
  world_["unified_log"][2]["text"] = "kernel: outside";
  writeWorld();
  std::string output;
  FILE* pipe = ::popen("log show --start '@900' --end '@1100'", "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[512];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  EXPECT_EQ(::pclose(pipe), 0);
  EXPECT_NE(output.find("always shown"), std::string::npos);
  EXPECT_NE(output.find("1970-01-01 00:16:40.000000+0000 kernel: inside"), std::string::npos);
  EXPECT_EQ(output.find("outside"), std::string::npos);
}

}  // namespace
