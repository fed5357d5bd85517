// The image restore runner: its steps against scripted diskutil answers, its
// teardowns against the simulated kernel extension in this process, and its
// progress document.
#include "threads/recovery-cmd-runner.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "kit/test-hooks.h"
#include "mac-utils/kext/iocontroller.h"
#include "mac-utils/kext/kext-records.h"
#include "macos-system/test-hooks.h"
#include "pipeline/pipeline-manager.h"
#include "pipeline/pipeline-worker.h"
#include "recovery-data-manager.h"
#include "recovery-service.h"
#include "sim-kext/sim-kext.h"
#include "tests/client/lib/mac-utils/asr-cmd-runner/fake-tools.h"
#include "tests/client/service/recovery-service/threads/image-poll.h"
#include "tests/support/fake-tools.h"
#include "tests/support/file-bytes.h"
#include "tests/support/scripted-executor.h"
#include "tests/support/sim-world.h"
#include "tests/support/temp-dir.h"
#include "tests/support/test-paths.h"
#include "tests/support/wait.h"
#include "threads/recovery-worker.h"
#include "volume-ledger/volume-ledger.h"

namespace {

using kit::testing::LogCapture;

std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "</plist>\n";
}

std::string info(const std::string& mountPoint) {
  return plist("<dict><key>MountPoint</key><string>" + mountPoint + "</string></dict>\n");
}

struct SourceVolume {
  std::string id;
  std::string role;  // diskutil role name, empty for none
};

// "diskutil apfs list -plist" of one container.
std::string apfsList(const std::vector<SourceVolume>& volumes) {
  std::string items;
  for (const SourceVolume& v : volumes) {
    items += "<dict><key>DeviceIdentifier</key><string>" + v.id + "</string><key>Roles</key><array>";
    if (!v.role.empty()) items += "<string>" + v.role + "</string>";
    items += "</array></dict>";
  }
  return plist("<dict><key>Containers</key><array><dict><key>Volumes</key><array>" + items +
               "</array></dict></array></dict>\n");
}

struct TargetVolume {
  std::string id;
  std::string uuid;
  std::string name;
};

// "diskutil apfs list -plist" of every container: the target container disk2.
std::string targetList(const std::vector<TargetVolume>& volumes) {
  std::string items;
  for (const TargetVolume& v : volumes) {
    items += "<dict><key>DeviceIdentifier</key><string>" + v.id + "</string><key>APFSVolumeUUID</key><string>" +
             v.uuid + "</string><key>Name</key><string>" + v.name + "</string></dict>";
  }
  return plist("<dict><key>Containers</key><array><dict><key>ContainerReference</key><string>disk2</string>"
               "<key>Volumes</key><array>" + items + "</array></dict></array></dict>\n");
}

const char kTemp[] = "Quor_corvessa_temp_volume";
const std::string kAddTemp = "diskutil apfs addVolume 'disk2' APFS 'Quor_corvessa_temp_volume'";
const std::string kApfsList = "diskutil apfs list -plist";
const std::string kListTarget = "diskutil apfs list -plist 'disk2'";

std::vector<std::string> recordedVolumes() {
  std::vector<std::string> ids;
  for (const VolumeLedger::Entry& entry : VolumeLedger::entries()) ids.push_back(entry.identifier);
  return ids;
}

APFSVolume volume(const std::string& uuid, int role, int slice, const std::string& snapshot = "") {
  APFSVolume v;
  v.uuid = uuid;
  v.role = role;
  v.target_partition_number = slice;
  v.identifier = "disk9s" + std::to_string(slice);
  v.alias_name = "Vol " + uuid;
  v.image_name = "C1_" + uuid + "_{1}.img";
  v.snapshot_id = snapshot;
  return v;
}

APFSVolumeGroup group(const std::string& snapshot, std::vector<APFSVolume> volumes) {
  APFSVolumeGroup g;
  g.uuid = "G1";
  g.snapshot_id = snapshot;
  g.image_name = "C1_G1_{1}.img";
  g.apfs_volumes = std::move(volumes);
  return g;
}

SourceVolumeInfo source(const std::string& id, int role, std::vector<std::string> snapshots) {
  SourceVolumeInfo info;
  info.identifier = id;
  info.role = role;
  info.snapshot_list = std::move(snapshots);
  return info;
}

class RecoveryCmdRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"FAKE_ASR_OUTPUT", "FAKE_ASR_EXIT", "FAKE_ASR_SLEEP", "FAKE_LOG_OUTPUT"})
      ::unsetenv(name);
    macos_system::testing::reset();
    RecoveryDataManager::getInstance()->clear();
    Cache::KVService::getInstance()->initialize(new Cache::MemoryStore());
    context_ = std::make_shared<RecoveryContext>();
    context_->setTargetContainerIdentifier("disk2");
    executor_ = std::make_shared<ScriptedExecutor>();
    // Teardown runners answer from the same script, with an abort flag of their own.
    runner_ = std::make_unique<RecoveryCmdRunner>(
        executor_, [this] { return executor_->sibling(); }, [](unsigned int) {});
  }
  void TearDown() override {
    runner_.reset();
    IOController::getInstance().close();
  }

  // A plan of `g` or `v`, given to the runner, and the context of that image.
  void plan(const APFSVolumeGroup* g, const APFSVolume* v) {
    MappingInfo mapping;
    if (g) {
      mapping.asr_vgs.emplace(*g, TargetInfo());
      context_->setImageName(g->image_name);
      context_->setToBeRestoreVolume({true, g->toJson()});
    }
    if (v) {
      mapping.asr_volumes.emplace(*v, TargetInfo());
      context_->setImageName(v->image_name);
      context_->setToBeRestoreVolume({false, v->toJson()});
    }
    runner_->init(mapping);
    runner_->setContext(context_);
  }

  void asrScript(const std::string& output, int exitCode) {
    ::setenv("FAKE_ASR_OUTPUT", asrTools_.file("asr-out", output).c_str(), 1);
    ::setenv("FAKE_ASR_EXIT", std::to_string(exitCode).c_str(), 1);
  }

  // Loads the simulated extension in this process and opens the controller.
  void openKext() {
    simkext::SimKext::instance().applyKnob("reset");
    ASSERT_EQ(simkext::SimKext::instance().loadBundle(kext::kBundleIdV2), 0);
    tools_.add("kextstat", std::string("echo '  1 0 0 0 0 ") + kext::kBundleIdV2 + " (2.0)'");
    ASSERT_EQ(IOController::getInstance().prepareKext(kext::kBundleIdV2, paths_.root() + "/none.kext"), 0);
    ASSERT_EQ(IOController::getInstance().init(paths_.root(), false), 0);
  }
  size_t kextDisks() { return simkext::SimKext::instance().devices().size(); }

  // Scripts go() of the APFS-only image of the plan restored whole: asr into
  // a new volume (disk2s7), which is mounted, then the virtual disk's teardown.
  void scriptRestoredImage(const std::string& mount) {
    asrScript("XSTA\nPSTT\nPINF\t100 x\nPSTP\n", 0);
    scriptImage(mount, [this] {
      executor_->expect(kListTarget, 0, targetList({}))
          .expect(kAddTemp, 0, "Disk from APFS operation: disk2s7\n")
          .expect(kApfsList, 0, targetList({{"disk2s7", "U-7", kTemp}}))
          .expect("diskutil info -plist 'disk2s7'", 0, info("/Volumes/Restored"))
          .expect("diskutil unmountDisk 'disk10'", 0)
          .expect("diskutil unmountDisk 'disk9'", 0);
    });
  }

  // Scripts go() of the APFS-only image of the plan up to its one source
  // volume (disk10s1, mounted at `mount`, container disk10 on the presented
  // disk9); `rest` then scripts what follows. The disk's media name is known
  // once the disk was added, which happens before the first listing.
  void scriptImage(const std::string& mount, std::function<void()> rest) {
    context_->setRestoreImageType(true);
    const std::string apfs = plist(
        "<dict><key>Containers</key><array><dict><key>ContainerReference</key><string>disk10</string>"
        "<key>PhysicalStores</key><array><dict><key>DeviceIdentifier</key><string>disk9</string></dict></array>"
        "</dict></array></dict>\n");
    executor_
        ->expect("diskutil list -plist", 0,
                 plist("<dict><key>WholeDisks</key><array><string>disk9</string></array></dict>\n"))
        .then([this, apfs, mount, rest] {
          const std::string media = simkext::SimKext::instance().devices().at(0).mediaName();
          executor_
              ->expect("diskutil info -plist 'disk9'", 0,
                       plist("<dict><key>MediaName</key><string>" + media + "</string></dict>\n"))
              .expect("diskutil apfs list -plist", 0, apfs)
              .expect("diskutil apfs list -plist 'disk10'", 0, apfsList({{"disk10s1", ""}}))
              .expect("diskutil info -plist 'disk10s1'", 0, info(mount));
          rest();
        });
  }

  corvessa::testing::ScopedTestPaths paths_;
  asrtest::FakeTools asrTools_;
  FakeTools tools_;
  std::shared_ptr<RecoveryContext> context_;
  std::shared_ptr<ScriptedExecutor> executor_;
  std::unique_ptr<RecoveryCmdRunner> runner_;
};

// Every way the asr step refuses before running anything.
TEST_F(RecoveryCmdRunnerTest, AsrStepRefusals) {
  struct Case {
    const char* name;
    bool isGroup;
    std::string snapshot;
    std::string container;
    std::pair<bool, std::string> replaced;
    SourceVolumeMap map;
    std::string message;
  };
  const SourceVolumeMap system = {{1, source("disk5s1", 1, {"snapA"})}, {2, source("disk5s2", 64, {})}};
  const std::vector<Case> cases = {
      {"empty map", true, "snapA", "disk2", {false, ""}, {}, "No available volume can restore"},
      {"group snapshot missing", true, "snapB", "disk2", {false, ""}, system, "Snapshot id 'snapB' not found"},
      {"group without System", true, "snapA", "disk2", {false, ""}, {{2, source("disk5s2", 64, {})}},
       "Source volume with partition number '1' doesn't exist"},
      {"hostile container", true, "snapA", "disk2' ; reboot '", {false, ""}, system,
       "container identifier 'disk2' ; reboot '' refused"},
      {"hostile replaced volume", true, "snapA", "disk2", {true, "/Volumes/Macintosh HD"}, system,
       "volume identifier '/Volumes/Macintosh HD' refused"},
      {"hostile snapshot", true, "a'b", "disk2", {false, ""},
       {{1, source("disk5s1", 1, {"a'b"})}, {2, source("disk5s2", 64, {})}},
       "snapshot 'a'b' refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const APFSVolumeGroup g = group(c.snapshot, {volume("S", 1, 1), volume("D", 64, 2)});
    plan(&g, nullptr);
    context_->setTargetContainerIdentifier(c.container);
    context_->setReplacedVolumeInfo(c.replaced);
    LogCapture log;
    EXPECT_EQ(runner_->asr(c.map), -1);
    EXPECT_TRUE(log.contains(c.message)) << c.message;
    EXPECT_TRUE(executor_->commands().empty());
    runner_.reset();
  }
}

TEST_F(RecoveryCmdRunnerTest, GroupWithoutSystemVolumeFails) {
  const APFSVolumeGroup g = group("snapA", {volume("D", 64, 2), volume("P", 16, 3)});
  plan(&g, nullptr);
  LogCapture log;
  EXPECT_EQ(runner_->asr({{2, source("disk5s2", 64, {})}}), -1);
  EXPECT_TRUE(log.contains("Volume group cannot find system volume"));
}

// A single volume whose snapshot is gone is restored live into a new
// temporary volume, which is mounted afterwards.
TEST_F(RecoveryCmdRunnerTest, VolumeWithoutItsSnapshotRestoresLive) {
  const APFSVolume v = volume("V", 0, 3, "gone");
  plan(nullptr, &v);
  asrScript("XSTA\nPSTT\nPINF\t100 x\nPSTP\n", 0);
  executor_->expect(kListTarget, 0, targetList({}))
      .expect(kAddTemp, 0, "Created new APFS Volume disk2s7\nDisk from APFS operation: disk2s7\n")
      .expect(kApfsList, 0, targetList({{"disk2s7", "U-7", kTemp}}))
      .expect("diskutil info -plist 'disk2s7'", 0, info("/Volumes/Restored"));
  LogCapture log;
  EXPECT_EQ(runner_->asr({{3, source("disk5s3", 0, {"other"})}}), 0);
  EXPECT_TRUE(log.contains("Snapshot id 'gone' not found, using live restore"));
  EXPECT_TRUE(log.contains("asr restore --source '/dev/disk5s3' --target '/dev/disk2s7'")) << "no snapshot named";
  EXPECT_TRUE(executor_->consumed()) << executor_->pending();
  EXPECT_TRUE(VolumeLedger::entries().empty()) << "the restored volume is the user's";
}

// Only a listing that succeeded may count as "the snapshot is missing": one
// that failed every time stops the image before any target is made, where a
// live restore would copy a different state than the one chosen.
TEST_F(RecoveryCmdRunnerTest, AFailedSnapshotListingIsNotTakenForNoSnapshot) {
  const APFSVolume v = volume("V", 0, 3, "snapV");
  plan(nullptr, &v);
  // The volume's mount point cannot be opened: every listing fails.
  executor_->expect("diskutil apfs list -plist ''", 0, apfsList({{"disk5s3", ""}}))
      .expectRepeated(5, "diskutil info -plist 'disk5s3'", 0, info("/nonexistent/corvessa-mount"));
  SourceVolumeMap map;
  LogCapture log;
  ASSERT_EQ(runner_->getSourceDiskVolumeInfo(map), 0);
  EXPECT_EQ(runner_->asr(map), -1);
  EXPECT_TRUE(log.contains("Snapshots of source volume 'disk5s3' cannot be read, snapshot id 'snapV' not confirmed"));
  EXPECT_FALSE(log.contains("using live restore"));
  EXPECT_TRUE(executor_->consumed()) << executor_->pending();
}

// Snapshots are listed only for System, Data and role-less volumes: a volume
// of another role whose plan names a snapshot had no listing that could fail,
// and is restored live.
TEST_F(RecoveryCmdRunnerTest, AVolumeWhoseSnapshotsAreNeverListedRestoresLive) {
  const APFSVolume v = volume("V", 16, 3, "snapV");
  plan(nullptr, &v);
  asrScript("XSTA\nPSTT\nPINF\t100 x\nPSTP\n", 0);
  executor_->expect("diskutil apfs list -plist ''", 0, apfsList({{"disk5s3", "Preboot"}}))
      .expect(kListTarget, 0, targetList({}))
      .expect(kAddTemp, 0, "Disk from APFS operation: disk2s7\n")
      .expect(kApfsList, 0, targetList({{"disk2s7", "U-7", kTemp}}))
      .expect("diskutil info -plist 'disk2s7'", 0, info("/Volumes/Restored"));
  SourceVolumeMap map;
  LogCapture log;
  ASSERT_EQ(runner_->getSourceDiskVolumeInfo(map), 0);
  EXPECT_EQ(runner_->asr(map), 0);
  EXPECT_FALSE(log.contains("cannot be read"));
  EXPECT_TRUE(log.contains("Snapshot id 'snapV' not found, using live restore"));
  EXPECT_TRUE(log.contains("asr restore --source '/dev/disk5s3' --target '/dev/disk2s7' --erase"));
  EXPECT_TRUE(executor_->consumed()) << executor_->pending();
}

TEST_F(RecoveryCmdRunnerTest, ReplaceTargetCreatesNoVolumeAndAsrFailureFails) {
  const APFSVolumeGroup g = group("snapA", {volume("S", 1, 1), volume("D", 64, 2)});
  plan(&g, nullptr);
  context_->setReplacedVolumeInfo({true, "disk2s4"});
  asrScript("XSTA\nerror 49157\n", 1);
  ::setenv("FAKE_LOG_OUTPUT", asrTools_.file("log-out", "").c_str(), 1);
  LogCapture log;
  EXPECT_EQ(runner_->asr({{1, source("disk5s1", 1, {"snapA"})}, {2, source("disk5s2", 64, {})}}), -1);
  EXPECT_TRUE(log.contains("Do asr to failed, source 'disk5s1', target 'disk2s4'"));
  EXPECT_TRUE(executor_->commands().empty());
}

// Snapshots are read for System, Data and role-less volumes only, up to five
// times when none show.
TEST_F(RecoveryCmdRunnerTest, SourceVolumesAndTheirSnapshots) {
  TempDir system("sys");
  TempDir data("data");
  macos_system::testing::setSnapshots(system.path(), {"snapA"});
  const APFSVolumeGroup g = group("snapA", {volume("S", 1, 1), volume("D", 64, 2)});
  plan(&g, nullptr);
  // The container disk comes from go; the listing names it.
  executor_->expect("diskutil apfs list -plist ''", 0,
                    apfsList({{"disk5s1", "System"}, {"disk5s2", "Data"}, {"disk5s3", "Preboot"}}))
      .expect("diskutil info -plist 'disk5s1'", 0, info(system.path()))
      .expectRepeated(5, "diskutil info -plist 'disk5s2'", 0, info(data.path()));
  SourceVolumeMap map;
  LogCapture log;
  ASSERT_EQ(runner_->getSourceDiskVolumeInfo(map), 0);
  EXPECT_TRUE(executor_->consumed()) << executor_->pending();
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map[1].snapshot_list, std::vector<std::string>{"snapA"});
  EXPECT_TRUE(map[2].snapshot_list.empty());
  EXPECT_EQ(map[3].role, 16);
  EXPECT_EQ(log.count("get empty snapshot in"), 5u);
}

// A later image that fails removes the temporary volume it created, by the
// identifier its creation gave, and nothing else: an earlier image's restored
// volume of the same name stays. The volume is recorded before it exists, and
// one whose removal fails is removed at the next service start.
TEST_F(RecoveryCmdRunnerTest, AFailedImageRemovesOnlyTheTemporaryVolumeItCreated) {
  openKext();
  TempDir mount("src");
  macos_system::testing::setSnapshots(mount.path(), {"snapV"});
  const APFSVolume v = volume("V", 0, 1, "snapV");
  plan(nullptr, &v);
  asrScript("XSTA\nbad things\n", 1);
  ::setenv("FAKE_LOG_OUTPUT", asrTools_.file("log-out", "").c_str(), 1);
  std::vector<VolumeLedger::Entry> beforeCreation;
  scriptImage(mount.path(), [&] {
    executor_->expect(kListTarget, 0, targetList({{"disk2s7", "U-7", kTemp}}))
        .expect(kAddTemp, 0, "Disk from APFS operation: disk2s8\n")
        .then([&] { beforeCreation = VolumeLedger::entries(); })
        .expect(kApfsList, 0, targetList({{"disk2s7", "U-7", kTemp}, {"disk2s8", "U-8", kTemp}}))
        // The failure teardown, then the volume's removal, which fails.
        .expect("diskutil unmountDisk 'disk10'", 0)
        .expect("diskutil unmountDisk 'disk9'", 0)
        .expectRepeated(1, "diskutil apfs deleteVolume 'disk2s8'", 1);
  });
  LogCapture log;
  EXPECT_EQ(runner_->go(v.image_name, 1ull << 30), -1);
  EXPECT_TRUE(executor_->consumed()) << executor_->pending();
  ASSERT_EQ(beforeCreation.size(), 1u);
  EXPECT_EQ(beforeCreation[0].container, "disk2");
  EXPECT_EQ(beforeCreation[0].name, kTemp);
  EXPECT_EQ(beforeCreation[0].identifier, "") << "recorded before diskutil made it";
  EXPECT_EQ(beforeCreation[0].before, std::vector<std::string>{"disk2s7"});
  EXPECT_TRUE(log.contains("Delete temp volume 'disk2s8' failed"));
  EXPECT_EQ(recordedVolumes(), std::vector<std::string>{"disk2s8"});
  EXPECT_EQ(kextDisks(), 0u);
  EXPECT_EQ(runner_->lastImageFailure().step, RecoveryCmdRunner::kStepAsr);
  EXPECT_EQ(runner_->lastImageFailure().asrCode, kASRResultFailure);

  // The next start removes it, and only it.
  executor_->expect(kApfsList, 0, targetList({{"disk2s7", "U-7", kTemp}, {"disk2s8", "U-8", kTemp}}))
      .expect("diskutil apfs deleteVolume 'U-8'", 0);
  CmdRunner startUp(executor_->sibling());
  RecoveryService().removeRestoreLeftovers(startUp);
  EXPECT_TRUE(executor_->consumed()) << executor_->pending();
  EXPECT_TRUE(VolumeLedger::entries().empty());
  for (const std::string& command : executor_->commands()) EXPECT_EQ(command.find("disk2s7"), std::string::npos);
}

TEST_F(RecoveryCmdRunnerTest, MalformedImageNameAddsNothing) {
  for (const char* name : {"C1.img", "C1_V1", "../C1_V1.img", "C1_V1.img\n"}) {
    SCOPED_TRACE(name);
    context_->setImageName(name);
    runner_->setContext(context_);
    EXPECT_EQ(runner_->go(name, 1ull << 30), -1);
    EXPECT_TRUE(executor_->commands().empty());
  }
}

// A failure after the virtual disk was added removes it; a failed add leaves
// nothing to remove. No temporary volume was made, so none is deleted.
TEST_F(RecoveryCmdRunnerTest, FailuresLeaveNoVirtualDiskOrTemporaryVolume) {
  openKext();
  const APFSVolume v = volume("V", 0, 3);
  plan(nullptr, &v);

  // The presented disk never shows.
  executor_->expect("diskutil list -plist", 1);
  LogCapture log;
  EXPECT_EQ(runner_->go(v.image_name, 1ull << 30), -1);
  EXPECT_TRUE(log.contains("Get disk name from media name"));
  EXPECT_EQ(kextDisks(), 0u);
  EXPECT_EQ(runner_->device(), nullptr);
  EXPECT_TRUE(executor_->consumed()) << executor_->pending();
  EXPECT_EQ(runner_->lastImageFailure().step, RecoveryCmdRunner::kStepPresentedDisk);

  // The extension refuses the disk.
  ASSERT_EQ(simkext::SimKext::instance().applyKnob("fail-selector 5 -536870212"), 0);
  EXPECT_EQ(runner_->go(v.image_name, 1ull << 30), -1);
  EXPECT_TRUE(log.contains("Function addDevice with kext failed"));
  EXPECT_TRUE(log.contains("Device already remove"));
  EXPECT_EQ(kextDisks(), 0u);
  EXPECT_EQ(executor_->commands().size(), 1u) << "nothing more ran";
  EXPECT_EQ(runner_->lastImageFailure().step, RecoveryCmdRunner::kStepVirtualDisk);
}

// The whole image: the presented disk found by its media name, the container
// inside, the source volume, asr into a new volume, then the teardown that
// unmounts and removes the virtual disk.
TEST_F(RecoveryCmdRunnerTest, ApfsOnlyImageRestoresAndRemovesItsDisk) {
  openKext();
  TempDir mount("src");
  macos_system::testing::setSnapshots(mount.path(), {"snapV"});
  const APFSVolume v = volume("V", 0, 1, "snapV");
  plan(nullptr, &v);
  scriptRestoredImage(mount.path());
  LogCapture log;
  EXPECT_EQ(runner_->go(v.image_name, 1ull << 30), 0);
  EXPECT_TRUE(executor_->consumed()) << executor_->pending();
  EXPECT_TRUE(log.contains("--toSnapshot 'snapV'"));
  EXPECT_EQ(kextDisks(), 0u);
  EXPECT_EQ(runner_->device(), nullptr);
  EXPECT_TRUE(runner_->kextDisk().empty());
  EXPECT_TRUE(VolumeLedger::entries().empty());
  EXPECT_EQ(runner_->lastImageFailure().step, RecoveryCmdRunner::kStepNone);
}

// The extension refusing to let the virtual disk go after asr has written the
// image does not make the image fail, nor touch its restored target: the
// removal is tried again, and a disk that still stays goes at close.
TEST_F(RecoveryCmdRunnerTest, ARestoredImageStaysRestoredWhenItsDiskWillNotGo) {
  openKext();
  TempDir mount("src");
  macos_system::testing::setSnapshots(mount.path(), {"snapV"});
  const APFSVolume v = volume("V", 0, 1, "snapV");
  plan(nullptr, &v);
  struct Case {
    const char* name;
    int refusals;      // of the extension's removal
    size_t keptDisks;  // after the image
  };
  for (const Case& c : {Case{"refused once", 1, 0}, Case{"refused every try", 3, 1}}) {
    SCOPED_TRACE(c.name);
    scriptRestoredImage(mount.path());
    ASSERT_EQ(simkext::SimKext::instance().applyKnob("fail-selector 4 -536870212 " + std::to_string(c.refusals)), 0);
    EXPECT_EQ(runner_->go(v.image_name, 1ull << 30), 0);
    EXPECT_TRUE(executor_->consumed()) << executor_->pending();
    EXPECT_EQ(kextDisks(), c.keptDisks);
    EXPECT_TRUE(VolumeLedger::entries().empty()) << "the restored volume is the user's";
  }
  EXPECT_EQ(runner_->close(), 0);
  EXPECT_EQ(kextDisks(), 0u);
}

// A cancel that the job's poll sees after asr has restored the image, while
// the image thread still mounts the restored volume: the image is done and its
// volume stays; the cancel stops only the images after it.
TEST_F(RecoveryCmdRunnerTest, ACancelSeenOnceAsrRestoredTheImageLeavesItDone) {
  openKext();
  TempDir mount("src");
  macos_system::testing::setSnapshots(mount.path(), {"snapV"});
  const APFSVolume v = volume("V", 0, 1, "snapV");
  plan(nullptr, &v);
  context_->setSourceContainerSize(1ull << 30);
  imagepoll::IdleStage stage;
  PipelineManager pipeline;
  pipeline.pushWorker(&stage);
  pipeline.process();
  asrScript("XSTA\nPSTT\nPINF\t100 x\nPSTP\n", 0);
  scriptImage(mount.path(), [&] {
    executor_->expect(kListTarget, 0, targetList({}))
        .expect(kAddTemp, 0, "Disk from APFS operation: disk2s7\n")
        .expect(kApfsList, 0, targetList({{"disk2s7", "U-7", kTemp}}))
        // asr has restored the image: the cancel comes now, and the image
        // thread goes on once the job's poll has seen it.
        .expect("diskutil info -plist 'disk2s7'", 0, info("/Volumes/Restored"))
        .then([&pipeline] {
          RecoveryDataManager::getInstance()->setRecoveryCancel(true);
          EXPECT_TRUE(pipeline.waitForAbort(corvessa::testing::kHangLimit));
        })
        .expect("diskutil unmountDisk 'disk10'", 0)
        .expect("diskutil unmountDisk 'disk9'", 0);
  });
  LogCapture log;
  runner_->restoreImage();
  const int result = imagepoll::pollImage(pipeline, context_, *runner_);
  runner_->waitRestoreImage();
  EXPECT_TRUE(log.contains("Restore process stopped by Nimbra server or client UI")) << "the poll saw the cancel";
  EXPECT_EQ(result, 2) << "the image is complete";
  EXPECT_TRUE(executor_->consumed()) << executor_->pending();
  for (const std::string& command : executor_->commands()) EXPECT_EQ(command.find("deleteVolume"), std::string::npos);
  EXPECT_TRUE(VolumeLedger::entries().empty()) << "the restored volume is the user's";
  EXPECT_EQ(kextDisks(), 0u);
}

TEST_F(RecoveryCmdRunnerTest, StatusIsTakenOnceAndWaitReturnsAfterIt) {
  const APFSVolume v = volume("V", 0, 3);
  plan(nullptr, &v);
  context_->setImageName("bad-name");
  LogCapture log;
  EXPECT_EQ(runner_->getRestoreStatus(), 0);
  runner_->restoreImage();
  int status = 0;
  while ((status = runner_->getRestoreStatus()) == 0) std::this_thread::yield();
  EXPECT_EQ(status, 3);
  EXPECT_EQ(runner_->getRestoreStatus(), 0);
  EXPECT_TRUE(log.contains("Future is invalid"));
  runner_->waitRestoreImage();
  EXPECT_TRUE(runner_->isAbort());
}

// The job's poll waits on the image thread: its end ends the wait at once,
// however long the wait was to be.
TEST_F(RecoveryCmdRunnerTest, TheImagesEndEndsTheJobsWait) {
  const APFSVolume v = volume("V", 0, 3);
  plan(nullptr, &v);
  context_->setImageName("bad-name");  // the image thread ends at once
  runner_->waitImageEnd(1);            // no image yet: a plain wait
  runner_->restoreImage();
  // The wait itself was to last six hours, far past the suite's limit.
  auto waited = std::async(std::launch::async, [this] { runner_->waitImageEnd(6 * 3600 * 1000); });
  ASSERT_TRUE(corvessa::testing::readyInTime(waited));
  EXPECT_EQ(runner_->getRestoreStatus(), 3);
  runner_->waitRestoreImage();
}

TEST_F(RecoveryCmdRunnerTest, ProgressDocument) {
  const APFSVolumeGroup g = group("snapA", {volume("S", 1, 1), volume("D", 64, 2)});
  const APFSVolume v = volume("V", 0, 3);
  MappingInfo mapping;
  mapping.asr_vgs.emplace(g, TargetInfo());
  mapping.asr_volumes.emplace(v, TargetInfo());
  runner_->init(mapping);

  Json::Value empty = RecoveryCmdRunner().getRestoreProgress();
  EXPECT_EQ(empty["platform"].asString(), "macOS");
  EXPECT_EQ(empty["individual_progress"].size(), 0u);
  EXPECT_EQ(empty["total_progress"].asDouble(), 0.0);

  runner_->setImageNeedTransferSize(g, 4096);
  runner_->setImageProgressAsComplete(v);
  Json::Value doc = runner_->getRestoreProgress();
  ASSERT_EQ(doc["individual_progress"].size(), 3u);
  for (const Json::Value& item : doc["individual_progress"]) {
    const bool inGroup = item["uuid"].asString() != "V";
    EXPECT_EQ(item["need_transferd"].asUInt64(), inGroup ? 4096u : 0u);
    EXPECT_EQ(item["progress"].asDouble(), inGroup ? 0.0 : 100.0);
  }
  EXPECT_EQ(doc["total_need_transferd"].asUInt64(), 8192u);
  EXPECT_NEAR(doc["total_progress"].asDouble(), 100.0 / 3, 1e-9);
}

// The watch follows the simulated Migration Assistant, opened as the wizard's
// hand-over opens it, and its daemon: it sees each start and end, and the
// image then reports aborted. Each of the two ends once a process listing of
// the watch has shown it, whatever the machine's pace.
TEST_F(RecoveryCmdRunnerTest, MigrationAssistantWatchSeesStartAndEnd) {
  TempDir dir("ma");
  SimulatedMac mac(dir.path());
  const std::string assistantEnds = dir / "assistant-ends";
  const std::string daemonEnds = dir / "daemon-ends";
  Json::Value knobs;
  knobs["until_file"] = assistantEnds;
  knobs["daemon_until_file"] = daemonEnds;
  mac.set("migration_assistant", knobs);
  // Every line of the watch's process listings but those of its own
  // pipeline, after the command that asked for it ("<command> => <line>").
  const std::string listed = dir / "listed";
  FakeTools tools;
  tools.add("ps", "out=$(/bin/ps \"$@\")\nprintf '%s\\n' \"$out\"\n"
                  "asked=$(tr '\\0' ' ' < /proc/$PPID/cmdline)\n"
                  "printf '%s\\n' \"$out\" | grep -v grep | awk -v asked=\"$asked\" '{print asked \" => \" $0}' >> '" +
                      listed + "'");
  // Whether a listing the watch asked for `program` showed it with its gate:
  // the watch has seen this test's process (not one of another test).
  const auto seenByTheWatch = [&](const std::string& program, const std::string& gate) {
    return corvessa::testing::eventually([&] {
      std::istringstream lines(readFileBytes(listed));
      for (std::string line; std::getline(lines, line);) {
        const size_t split = line.find(" => ");
        if (split == std::string::npos) continue;
        const std::string asked = line.substr(0, split), shown = line.substr(split);
        if (asked.find(program) != std::string::npos && shown.find(program) != std::string::npos &&
            shown.find(gate) != std::string::npos)
          return true;
      }
      return false;
    });
  };
  RecoveryCmdRunner runner;  // real commands, real pauses
  LogCapture log;
  ASSERT_EQ(CmdRunner().openMigrationAssistant(), 0);
  auto watch = std::async(std::launch::async, [&runner] { return runner.monitorMigrationAssistant(); });
  EXPECT_TRUE(seenByTheWatch("Contents/MacOS/Migration Assistant", assistantEnds));
  std::ofstream(assistantEnds).close();
  EXPECT_TRUE(seenByTheWatch("Resources/systemmigrationd", daemonEnds));
  std::ofstream(daemonEnds).close();
  EXPECT_EQ(watch.get(), -1);
  EXPECT_TRUE(runner.isAbort());
  EXPECT_TRUE(log.contains("' closed by user, start to monitor process '"));
  EXPECT_TRUE(log.contains("' closed by user, finish migration assistant"));
}

}  // namespace
