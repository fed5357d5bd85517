// Whole images restored across processes: the simulated extension runs in
// sim-kextd, the simulated Mac's diskutil, hdiutil and asr run as programs
// that read the virtual disk through it, and this process answers those reads
// with the real pipeline stages while the image restore runner drives the
// commands. Checks the restored bytes, the progress document, and that every
// failure leaves no virtual disk and no temporary volume.
#include <gtest/gtest.h>
#include <json/json.h>
#include <openssl/evp.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "context/recovery-context.h"
#include "disk-layout/mapping-info.h"
#include "executor/executor.h"
#include "global-stream.h"
#include "helper/stream.h"
#include "kit/test-hooks.h"
#include "mac-utils/command-utils/container-checks.h"
#include "mac-utils/kext/iocontroller.h"
#include "mac-utils/kext/kext-records.h"
#include "pipeline/recovery-rw-worker.h"
#include "recovery-data-manager.h"
#include "sim-kext/kext-bundle.h"
#include "sim-kext/sim-kext-client.h"
#include "sim-kext/sim-kextd-launcher.h"
#include "tests/support/sim-world.h"
#include "tests/support/sparse-image.h"
#include "tests/support/temp-dir.h"
#include "tests/support/test-paths.h"
#include "tests/support/wait.h"
#include "threads/recovery-cmd-runner.h"
#include "threads/recovery-worker.h"

namespace {

namespace fs = std::filesystem;
using kit::testing::LogCapture;

constexpr uint64_t MiB = 1 << 20;
constexpr uint64_t kContainerSize = 1ULL << 30;
constexpr uint64_t kContainerBytes = 8 * MiB;  // the APFS container inside each image
constexpr const char* kSnapshot = "com.apple.os.update-A1";

std::string dump(const LogCapture& log) {
  std::string text;
  for (const kit::testing::LogLine& line : log.lines()) text += line.text + "\n";
  return text;
}

std::string sha256(const std::string& path, uint64_t offset, uint64_t length) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(offset));
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  EVP_DigestInit_ex(context, EVP_sha256(), nullptr);
  std::vector<char> buffer(MiB);
  for (uint64_t left = length; left > 0 && in;) {
    in.read(buffer.data(), static_cast<std::streamsize>(std::min<uint64_t>(left, buffer.size())));
    EVP_DigestUpdate(context, buffer.data(), static_cast<size_t>(in.gcount()));
    left -= static_cast<uint64_t>(in.gcount());
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_DigestFinal_ex(context, digest, &size);
  EVP_MD_CTX_free(context);
  std::string hex;
  char pair[3];
  for (unsigned int i = 0; i < size; ++i) {
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return hex;
}

// Writes the label the simulated Mac reads from a virtual disk's first block.
void writeLabel(const std::string& imagePath, const Json::Value& label) {
  std::string block = "CORVESSA-SIM-LABEL\n" + Json::FastWriter().write(label);
  block.resize(4096, '\0');
  std::fstream out(imagePath, std::ios::in | std::ios::out | std::ios::binary);
  out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

Json::Value labelVolume(const std::string& name, const std::string& uuid, const char* role,
                        std::vector<std::string> snapshots) {
  Json::Value v(Json::objectValue);
  v["name"] = name;
  v["uuid"] = uuid;
  v["roles"] = Json::Value(Json::arrayValue);
  if (role) v["roles"].append(role);
  v["snapshots"] = Json::Value(Json::arrayValue);
  for (const std::string& s : snapshots) v["snapshots"].append(s);
  return v;
}

APFSVolume planVolume(const std::string& uuid, int role, int slice, const std::string& imageName) {
  APFSVolume v;
  v.uuid = uuid;
  v.role = role;
  v.target_partition_number = slice;
  v.identifier = "disk9s" + std::to_string(slice);
  v.alias_name = "Vol " + uuid;
  v.image_name = imageName;
  return v;
}

// One backed-up image: its plan entry and where its container's bytes lie.
struct Image {
  std::string name;
  bool apfsOnly = true;
  uint64_t containerOffset = 0;  // in the image file
  uint64_t usedBytes = 0;        // what its used-block map counts
  APFSVolumeGroup group;         // an APFS-only image holds a group
  APFSVolume volume;             // the other one a single volume
};

class ImageRestoreTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Cache::KVService::getInstance()->initialize(new Cache::MemoryStore());
    daemonDir_ = new TempDir("kextd", TempDir::kShortBase);
    const std::string socket = *daemonDir_ / "kextd.sock";
    ASSERT_EQ(daemon_.start(SIM_KEXTD_BINARY, socket), 0);
    // The IOKit stand-in picks its daemon once for the program.
    ::setenv("CORVESSA_SIM_KEXTD", socket.c_str(), 1);
  }
  static void TearDownTestSuite() {
    daemon_.stop();
    delete daemonDir_;
  }

  void SetUp() override {
    root_ = paths_.root();
    RecoveryDataManager* state = RecoveryDataManager::getInstance();
    state->clear();
    state->setRestoreTaskIds({42, 7, "version"});
    state->setImagePrefix("dev/version");
    ::setenv("DEDUP_SERVER_ADDRESS", ("file://" + root_ + "/server").c_str(), 1);

    mac_ = std::make_unique<SimulatedMac>(root_);
    ASSERT_EQ(client_.applyKnob("clear-faults"), 0);
    fs::create_directories(root_ + "/log");
    ASSERT_EQ(simkext::writeKextBundle(root_ + "/CorvessaKextV2.kext", kext::kBundleIdV2), 0);
    ASSERT_EQ(IOController::getInstance().prepareKext(kext::kBundleIdV2, root_ + "/CorvessaKextV2.kext"), 0);

    stream_ = GlobalStream::getInstance()->setup("42", "private_key", "token", "");
    stream_->create("PEM", "connection-1");
  }

  void TearDown() override {
    GlobalStream::getInstance()->teardown();
    stream_.reset();
    mac_.reset();
    ::unsetenv("DEDUP_SERVER_ADDRESS");
    RecoveryDataManager::getInstance()->clear();
  }

  // The APFS-only image of a System/Data group whose System volume carries
  // `snapshot`.
  Image groupImage(const std::string& snapshot) {
    Image image;
    image.name = "C1_G1_{1}.img";
    const std::string path = backedUp(image.name);
    SparseImage file(path, containerSizeToTemplateSize(kContainerSize));
    file.addData(4096, kContainerBytes - 4096);
    Json::Value container;
    container["volumes"].append(labelVolume("Macintosh HD", "S1", "System", {kSnapshot}));
    container["volumes"].append(labelVolume("Macintosh HD - Data", "D1", "Data", {}));
    container["groups"].append(Json::Value(Json::arrayValue));
    container["groups"][0].append(0);
    container["groups"][0].append(1);
    Json::Value label;
    label["content"] = "Apple_APFS";
    label["size"] = Json::UInt64(kContainerBytes);
    label["container"] = container;
    writeLabel(path, label);
    image.usedBytes = kContainerBytes;
    image.group.uuid = "G1";
    image.group.snapshot_id = snapshot;
    image.group.image_name = image.name;
    image.group.apfs_volumes = {planVolume("S1", 1, 1, image.name), planVolume("D1", 64, 2, image.name)};
    return image;
  }

  // An image that is not APFS-only: a partitioned disk whose second slice is
  // an HFS+ volume holding the raw image of a container with one volume.
  Image volumeImage() {
    Image image;
    image.name = "C2_V1_{1}.img";
    image.apfsOnly = false;
    const std::string path = backedUp(image.name);
    const uint64_t hfsOffset = MiB;
    const uint64_t rawOffset = 64 * 1024;
    image.containerOffset = hfsOffset + rawOffset;
    SparseImage file(path, containerSizeToTemplateSize(kContainerSize));
    file.addData(image.containerOffset, kContainerBytes);
    Json::Value container;
    container["volumes"].append(labelVolume("Work", "V1", nullptr, {}));
    Json::Value efi;
    efi["content"] = "EFI";
    efi["offset"] = 4096;
    efi["size"] = Json::UInt64(MiB - 4096);
    Json::Value hfs;
    hfs["content"] = "Apple_HFS";
    hfs["file_system"] = "HFS+";
    hfs["name"] = "quor";
    hfs["offset"] = Json::UInt64(hfsOffset);
    hfs["size"] = Json::UInt64(rawOffset + kContainerBytes);
    hfs["image"]["offset"] = Json::UInt64(rawOffset);
    hfs["image"]["size"] = Json::UInt64(kContainerBytes);
    hfs["image"]["container"] = container;
    Json::Value label;
    label["content"] = "GUID_partition_scheme";
    label["partitions"].append(efi);
    label["partitions"].append(hfs);
    writeLabel(path, label);
    image.usedBytes = 4096 + kContainerBytes;
    image.volume = planVolume("V1", 0, 1, image.name);
    return image;
  }

  std::string backedUp(const std::string& name) { return root_ + "/server/dev/version/" + name; }

  // Restores `image` into the demo Mac's container disk1 through a new
  // runner; the runner's progress document is kept in `progress_`.
  int restore(const Image& image) {
    MappingInfo plan;
    plan.apfs_only = image.apfsOnly;
    plan.container_size_map[image.name.substr(0, 2)] = kContainerSize;
    if (image.apfsOnly)
      plan.asr_vgs.emplace(image.group, TargetInfo());
    else
      plan.asr_volumes.emplace(image.volume, TargetInfo());
    auto runner = std::make_unique<RecoveryCmdRunner>(
        std::make_shared<Executor>(), nullptr,
        [](unsigned int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 50u))); });
    if (teardownSeconds_ > 0) runner->setTeardownCommandSeconds(teardownSeconds_);
    if (runner->init(plan) != 0) return -1;
    Recovery::ClientError error = Recovery::ClientError::Success;
    RecoveryWorker::initImageNeedTransferdSize(plan, runner, error);
    EXPECT_EQ(error, Recovery::ClientError::Success);

    auto context = std::make_shared<RecoveryContext>();
    context->setImagePrefix("dev/version");
    context->setImageName(image.name);
    context->setSourceContainerSize(kContainerSize);
    context->setRestoreImageType(image.apfsOnly);
    context->setToBeRestoreVolume(image.apfsOnly ? std::make_pair(true, image.group.toJson())
                                                 : std::make_pair(false, image.volume.toJson()));
    context->setTargetContainerIdentifier("disk1");
    RecoveryWorker::ImagePipelineSeams seams;
    seams.prepare = [this](RecoveryRwWorker& stage) {
      stage.prefetchRunner().setCertificateSource([] { return std::string("Q0VSVA=="); });
      stage.prefetchRunner().setFreeSpaceCheck([](const std::string&, const FreeSpaceMarks&) {
        return FREE_SPACE_ENOUGH;
      });
      if (teardownSeconds_ > 0) stage.setRemoveSeconds(teardownSeconds_);
    };
    const int result = RecoveryWorker::runKextWithPipeline(context, runner, seams);
    progress_ = runner->getRestoreProgress();
    runner->close();
    return result;
  }

  Json::Value world() { return mac_->world(); }

  // The volumes of the demo Mac's container disk1 named `name`.
  std::vector<Json::Value> volumesNamed(const std::string& name) {
    std::vector<Json::Value> found;
    const Json::Value now = world();
    for (const Json::Value& c : now["containers"])
      if (c["id"] == "disk1")
        for (const Json::Value& v : c["volumes"])
          if (v["name"] == name) found.push_back(v);
    return found;
  }

  size_t virtualDisks() {
    std::vector<simkext::SimDevice> devices;
    EXPECT_TRUE(client_.devices(devices));
    return devices.size();
  }

  static simkext::SimKextdLauncher daemon_;
  static TempDir* daemonDir_;
  simkext::SimKextClient client_{std::getenv("CORVESSA_SIM_KEXTD") ? std::getenv("CORVESSA_SIM_KEXTD") : ""};
  corvessa::testing::ScopedTestPaths paths_;
  std::string root_;
  std::unique_ptr<SimulatedMac> mac_;
  std::shared_ptr<Helper::Stream> stream_;
  Json::Value progress_;
  // The bound of the teardown's commands, when above 0; else the system's.
  int teardownSeconds_ = 0;
};

simkext::SimKextdLauncher ImageRestoreTest::daemon_;
TempDir* ImageRestoreTest::daemonDir_ = nullptr;

TEST_F(ImageRestoreTest, ImagesRestoreByteForByteAcrossProcesses) {
  for (const Image& image : {groupImage(kSnapshot), volumeImage()}) {
    SCOPED_TRACE(image.name);
    LogCapture log;
    ASSERT_EQ(restore(image), 2) << dump(log);

    const std::vector<Json::Value> targets = volumesNamed(RecoveryCmdRunner::kTempVolumeName);
    ASSERT_EQ(targets.size(), 1u) << dump(log) << world().toStyledString();
    const std::string target = targets[0]["file"].asString();
    EXPECT_EQ(sha256(target, 0, kContainerBytes), sha256(backedUp(image.name), image.containerOffset, kContainerBytes));
    EXPECT_EQ(fs::file_size(target), kContainerBytes);

    ASSERT_TRUE(progress_["individual_progress"].isArray()) << progress_.toStyledString();
    for (const Json::Value& entry : progress_["individual_progress"]) {
      EXPECT_EQ(entry["progress"].asDouble(), 100.0) << progress_.toStyledString();
      EXPECT_EQ(entry["need_transferd"].asUInt64(), image.usedBytes);
    }
    EXPECT_EQ(progress_["total_progress"].asDouble(), 100.0);
    EXPECT_EQ(virtualDisks(), 0u);

    // The next image starts from a Mac without this one's volume.
    Json::Value w = world();
    for (Json::Value& c : w["containers"]) {
      Json::Value kept(Json::arrayValue);
      for (const Json::Value& v : c["volumes"])
        if (v["name"] != RecoveryCmdRunner::kTempVolumeName) kept.append(v);
      c["volumes"] = kept;
    }
    mac_->write(w);
  }
}

// asr copies the sealed System volume of an OS-update group without a done
// line of its own: the image is restored, and its target stays.
TEST_F(ImageRestoreTest, AnUpdateGroupRestoresWhenAsrLeavesItsSystemVolumeUnreported) {
  const Image image = groupImage(kSnapshot);
  Json::Value asrKnobs;
  asrKnobs["silent_system"] = true;
  mac_->set("asr", asrKnobs);
  LogCapture log;
  ASSERT_EQ(restore(image), 2) << dump(log);
  EXPECT_FALSE(log.contains("ended without error after")) << "no complaint about a missing done line";
  const std::vector<Json::Value> targets = volumesNamed(RecoveryCmdRunner::kTempVolumeName);
  ASSERT_EQ(targets.size(), 1u) << dump(log) << world().toStyledString();
  EXPECT_EQ(sha256(targets[0]["file"].asString(), 0, kContainerBytes),
            sha256(backedUp(image.name), image.containerOffset, kContainerBytes));
  EXPECT_EQ(virtualDisks(), 0u);
}

// Each failure ends the image with the runner's failure and leaves neither the
// virtual disk nor a temporary volume.
TEST_F(ImageRestoreTest, FailuresLeaveNoDiskAndNoTemporaryVolume) {
  struct Case {
    const char* name;
    std::string snapshot;
    const char* asrFailure;
    const char* kextKnob;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"asr 49157", kSnapshot, "49157", nullptr, "Do asr to failed"},
      {"missing snapshot", "com.apple.os.update-B2", nullptr, nullptr, "Snapshot id 'com.apple.os.update-B2' not found"},
      {"disk refused", kSnapshot, nullptr, "fail-selector 5 3758097084 1", "Add device failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Image image = groupImage(c.snapshot);
    Json::Value asrKnobs;
    if (c.asrFailure) asrKnobs["fail"] = c.asrFailure;
    mac_->set("asr", asrKnobs);
    if (c.kextKnob) {
      ASSERT_EQ(client_.applyKnob(c.kextKnob), 0);
    }
    LogCapture log;
    EXPECT_EQ(restore(image), 3) << dump(log);
    EXPECT_TRUE(log.contains(c.logged)) << dump(log);
    EXPECT_TRUE(volumesNamed(RecoveryCmdRunner::kTempVolumeName).empty());
    EXPECT_EQ(virtualDisks(), 0u);
    ASSERT_EQ(client_.applyKnob("clear-faults"), 0);
  }
}

// A teardown command that never returns is stopped at the teardown's bound,
// counts as a failed step, and the image ends with its outcome: the restored
// bytes of a done image stay, and a failed one still loses its virtual disk.
TEST_F(ImageRestoreTest, ATeardownCommandThatNeverReturnsIsStoppedAndTheImageEnds) {
  struct Case {
    const char* name;
    bool group;              // the group's APFS-only image, else the volume's
    const char* asrFailure;  // none: the image is restored
    const char* stuck;       // the world's "hang"
    int result;
    const char* stopped;
  };
  const std::vector<Case> cases = {
      {"a restored image's disks will not unmount", true, nullptr, R"([["diskutil", "unmountDisk", "*"]])", 2,
       "terminate command 'diskutil unmountDisk force "},
      {"a failed image's attached image will not detach", false, "49157", R"([["hdiutil", "detach"]])", 3,
       "terminate command 'hdiutil detach -force "},
      {"the temporary and prefetch volumes will not go", true, "49157",
       R"([["diskutil", "apfs", "deleteVolume", "*"]])", 3, "terminate command 'diskutil apfs deleteVolume "},
  };
  // The system's bound is minutes; a stuck command here costs seconds.
  teardownSeconds_ = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mac_.reset();
    mac_ = std::make_unique<SimulatedMac>(root_);
    const Image image = c.group ? groupImage(kSnapshot) : volumeImage();
    if (c.asrFailure) {
      Json::Value asrKnobs;
      asrKnobs["fail"] = c.asrFailure;
      mac_->set("asr", asrKnobs);
    }
    Json::Value stuck;
    ASSERT_TRUE(Json::Reader().parse(c.stuck, stuck));
    mac_->set("hang", stuck);
    LogCapture log;
    auto restored = std::async(std::launch::async, [this, &image] { return restore(image); });
    // Each stuck command costs the bound; only a teardown that waits for its
    // command for ever reaches the suite's limit.
    const bool ended = corvessa::testing::readyInTime(restored);
    // Lets a command still stuck go on, so that the restore can end.
    mac_->set("hang", Json::Value(Json::arrayValue));
    const int result = restored.get();
    ASSERT_TRUE(ended) << "the image waited for a teardown command that never returns\n" << dump(log);
    EXPECT_EQ(result, c.result) << dump(log);
    EXPECT_TRUE(log.contains(c.stopped)) << dump(log);
    EXPECT_EQ(virtualDisks(), 0u);
    if (c.result == 2) {
      const std::vector<Json::Value> targets = volumesNamed(RecoveryCmdRunner::kTempVolumeName);
      ASSERT_EQ(targets.size(), 1u) << world().toStyledString();
      EXPECT_EQ(sha256(targets[0]["file"].asString(), 0, kContainerBytes),
                sha256(backedUp(image.name), image.containerOffset, kContainerBytes));
    }
  }
}

}  // namespace
