/*
 * Tests how PrefetchTarget picks an APFS container from a disk layout, prepares a prefetch volume
 * and removes it again. All outside commands go through a ScriptedExecutor that answers each
 * expected command line with a scripted exit code and output. The expectations are queued in the
 * order the code is meant to issue them, and TearDown fails the test if any of them was never run.
 * Each test starts the KV service on a new in-memory store. The recorded volume UUID is read back
 * from that store, and the volume ledger is checked through VolumeLedger::entries().
 */
#include "prefetch-target/prefetch-target.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "kit/test-hooks.h"
#include "macos-system/file-flag-hooks.h"
#include "recovery-service.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted-executor.h"
#include "tests/support/temp-dir.h"
#include "volume-ledger/volume-ledger.h"

namespace {

// Command lines the executor matches verbatim, so quoting and spacing must stay exactly as the
// code under test builds them.
const std::string ROOT_INFO = "diskutil info -plist /";
const std::string ROOT_LIST = "diskutil list -plist '/'";
const std::string LIST_CONTAINER = "diskutil apfs list -plist 'disk3'";
const std::string ADD_VOLUME = "diskutil apfs addVolume 'disk3' APFS 'Corvessa_Recovery_Reserved'";
const std::string APFS_LIST = "diskutil apfs list -plist";
const std::string NEW_VOLUME_INFO = "diskutil info -plist 'disk3s7'";
// NEW_UUID is the UUID that prepare reports for the volume in the apfs-list-new-volume fixture;
// SECOND_UUID belongs to disk3s8, made in the ledger test.
const std::string NEW_UUID = "C0FFEE00-0007-4000-8000-000000000007";
const std::string SECOND_UUID = "C0FFEE00-0008-4000-8000-000000000008";

// "diskutil apfs list -plist" of container disk3 with prefetch volumes
// (identifier, uuid).
std::string prefetchVolumes(const std::vector<std::pair<std::string, std::string>>& volumes) {
  // Each pair becomes one volume dict. An empty vector gives container disk3 with an empty Volumes
  // array, meaning no prefetch volume exists yet.
  std::string items;
  for (const auto& v : volumes) {
    items += "<dict><key>DeviceIdentifier</key><string>" + v.first + "</string><key>APFSVolumeUUID</key><string>" +
             v.second + "</string><key>Name</key><string>Corvessa_Recovery_Reserved</string></dict>";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>Containers</key><array>"
         "<dict><key>ContainerReference</key><string>disk3</string><key>Volumes</key><array>" +
         items + "</array></dict></array></dict></plist>";
}

// A minimal info plist holding only MountPoint. The tests point it at the temp dir, so the sparse
// image path and the cleaned folders all fall inside that dir.
std::string mountedAt(const std::string& path) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
         "<key>MountPoint</key><string>" +
         path + "</string></dict></plist>";
}

// Free space is total minus used; for example, disk4 at 500 - 100 = 400 beats disk3 at 100 - 50 =
// 50.
APFSContainer container(const std::string& id, uint64_t total, uint64_t used, const std::string& store) {
  APFSContainer c;
  c.identifier = id;
  c.total_size = total;
  c.used_size = used;
  PhysicalStore s;
  s.identifier = store;
  c.physical_stores.push_back(s);
  return c;
}

// The disk's intervals give each physical store a partition content type. Stores on Apple_APFS_ISC
// or Apple_APFS_Recovery partitions disqualify their container.
TEST(PrefetchTargetChoice, Table) {
  DiskImage disk;
  for (const auto& [id, content] : {std::pair<std::string, std::string>{"disk0s1", "Apple_APFS_ISC"},
                                    {"disk0s2", "Apple_APFS"},
                                    {"disk0s3", "Apple_APFS_Recovery"},
                                    {"disk1s2", "Apple_APFS"}}) {
    DiskInterval interval;
    interval.identifier = id;
    interval.content = content;
    disk.disk_intervals.push_back(interval);
  }
  struct Case {
    const char* what;
    std::vector<APFSContainer> containers;
    std::string chosen;
  } cases[] = {
      {"firmware and recovery containers are skipped",
       {container("disk1", 100, 0, "disk0s1"), container("disk2", 100, 10, "disk0s3")}, ""},
      {"most free space wins", {container("disk3", 100, 50, "disk0s2"), container("disk4", 500, 100, "disk1s2")},
       "disk4"},
      {"a tie keeps the earlier one", {container("disk3", 100, 50, "disk0s2"), container("disk4", 60, 10, "disk1s2")},
       "disk3"},
      {"a full container is never chosen", {container("disk3", 100, 100, "disk0s2")}, ""},
      {"a store without a partition counts as ordinary", {container("disk9", 10, 1, "disk7s2")}, "disk9"},
  };
  // Every case shares the same disk image. In the tie case both containers have 50 free (100 - 50
  // and 60 - 10), and a full container has 0 free.
  for (const Case& c : cases) {
    DiskLayout layout;
    layout.apfs_containers = c.containers;
    layout.disk_images.push_back(disk);
    EXPECT_EQ(PrefetchTarget::chooseContainer(layout), c.chosen) << c.what;
  }
}

class PrefetchTargetTest : public ::testing::Test {
 protected:
  void SetUp() override { Cache::KVService::getInstance()->initialize(new Cache::MemoryStore()); }
  // Lists the pending commands when some expectations were never consumed.
  void TearDown() override { EXPECT_TRUE(executor->consumed()) << "commands never run:\n" << executor->pending(); }

  // The layout cannot be read, so the container of "/" (disk3) is taken, and
  // the new volume is disk3s7.
  void expectVolumeCreated() {
    // ROOT_INFO fails, so the root container comes from ROOT_LIST instead. APFS_LIST then runs
    // after ADD_VOLUME to find the new volume's UUID.
    executor->expect(ROOT_INFO, 1, "", "no such disk")
        .expect(ROOT_LIST, 0, readFixture("command-utils/list-root.plist"))
        .expect(LIST_CONTAINER, 0, prefetchVolumes({}))
        .expect(ADD_VOLUME, 0, readFixture("diskutil/add-volume.txt"))
        .expect(APFS_LIST, 0, readFixture("diskutil/apfs-list-new-volume.plist"));
  }
  std::string recorded() {
    std::string uuid;
    // Reads the UUID stored under KEY_PREFETCH_VOLUME_UUID; the tests expect an empty string once
    // the record has been cleared.
    Cache::KVService::getInstance()->get(Cache::KVService::KEY_PREFETCH_VOLUME_UUID, uuid);
    return uuid;
  }

  TempDir dir{"prefetch-target"};
  std::shared_ptr<ScriptedExecutor> executor = std::make_shared<ScriptedExecutor>();
  CmdRunner runner{executor, [](unsigned int) {}, [this] { return executor->sibling(); }};
  PrefetchTarget target{runner};
  kit::testing::LogCapture log;
};

TEST_F(PrefetchTargetTest, PreparesTheVolumeAndLocksTheRevisionFolder) {
  // The revisions folder exists before prepare runs, so prepare finds it and locks it.
  const std::string revisions = dir / ".DocumentRevisions-V100";
  ASSERT_EQ(mkdir(revisions.c_str(), 0755), 0);
  expectVolumeCreated();
  // The Spotlight removal exits with 1, yet prepare still returns the path, container and UUID and
  // logs the deletion attempt.
  executor->expect(NEW_VOLUME_INFO, 0, mountedAt(dir.path()))
      .expect("rm -rf '" + dir.path() + "/.Spotlight-V100'", 1)
      .expect("mdutil -i off -d '" + dir.path() + "'", 0);

  std::string path, containerId, uuid;
  target.prepare(path, containerId, uuid);

  EXPECT_EQ(path, dir / "quor-sparse.img");
  EXPECT_EQ(containerId, "disk3");
  EXPECT_EQ(uuid, NEW_UUID);
  EXPECT_TRUE(log.contains("Get system container as prefetch target"));
  EXPECT_TRUE(log.contains("Delete folder .Spotlight-V100 by path"));
  struct stat st {};
  ASSERT_EQ(stat(revisions.c_str(), &st), 0);
  // Locking leaves none of the folder's permission bits set; its file flags are compared with the
  // exact expected value.
  EXPECT_EQ(st.st_mode & 07777, 0u);
  EXPECT_EQ(macos_system::testing::fileFlags(revisions), 0x20002u);
  // Restores the permissions so the folder can be removed afterwards.
  chmod(revisions.c_str(), 0755);
}

// Each image's prefetch volume is recorded in the ledger before it is made
// and stays there until it is gone: one whose deletion failed is not lost
// when the next image records its own, and the next start removes both.
TEST_F(PrefetchTargetTest, EveryPrefetchVolumeStaysRecordedUntilItIsGone) {
  std::vector<VolumeLedger::Entry> beforeCreation;
  expectVolumeCreated();
  executor->expect(NEW_VOLUME_INFO, 0, mountedAt(dir.path()))
      .expect("rm -rf '" + dir.path() + "/.Spotlight-V100'", 0)
      .expect("mdutil -i off -d '" + dir.path() + "'", 0)
      .expectRepeated(1, "diskutil apfs deleteVolume '" + NEW_UUID + "'", 1);
  std::string path, containerId, uuid;
  target.prepare(path, containerId, uuid);
  PrefetchTarget::record(uuid);
  // The single scripted deleteVolume fails, so remove returns -1 and the first volume stays
  // recorded.
  EXPECT_EQ(target.remove(), -1);

  // The next image's volume, recorded before diskutil makes it.
  executor->expect(ROOT_INFO, 1, "", "no such disk")
      .expect(ROOT_LIST, 0, readFixture("command-utils/list-root.plist"))
      .expect(LIST_CONTAINER, 0, prefetchVolumes({{"disk3s7", NEW_UUID}}))
      .expect(ADD_VOLUME, 0, "Disk from APFS operation: disk3s8\n")
      .then([&] { beforeCreation = VolumeLedger::entries(); })
      .expect(APFS_LIST, 0, prefetchVolumes({{"disk3s7", NEW_UUID}, {"disk3s8", SECOND_UUID}}))
      .expect("diskutil info -plist 'disk3s8'", 0, mountedAt(dir.path()))
      .expect("rm -rf '" + dir.path() + "/.Spotlight-V100'", 0)
      .expect("mdutil -i off -d '" + dir.path() + "'", 0);
  // This time the container listing already shows disk3s7, and diskutil answers with disk3s8. The
  // then hook snapshots the ledger after ADD_VOLUME and before APFS_LIST.
  target.prepare(path, containerId, uuid);
  EXPECT_EQ(uuid, SECOND_UUID);
  PrefetchTarget::record(uuid);
  // The ledger holds two entries: the first volume, whose deletion failed, and the new one. The
  // new entry has no identifier yet, and its before list holds the volumes already present in
  // disk3.
  ASSERT_EQ(beforeCreation.size(), 2u);
  EXPECT_EQ(beforeCreation[1].identifier, "") << "recorded before it existed";
  EXPECT_EQ(beforeCreation[1].before, std::vector<std::string>{"disk3s7"});
  EXPECT_EQ(beforeCreation[1].container, "disk3");

  // The service ends without its teardown; the next start removes both.
  executor->expect(APFS_LIST, 0, prefetchVolumes({{"disk3s7", NEW_UUID}, {"disk3s8", SECOND_UUID}}))
      .expect("diskutil apfs deleteVolume '" + NEW_UUID + "'", 0)
      .expect("diskutil apfs deleteVolume '" + SECOND_UUID + "'", 0);
  // removeRestoreLeftovers lists the volumes and deletes both recorded UUIDs. Once both deletions
  // succeed, the ledger and the KV record are both empty.
  RecoveryService().removeRestoreLeftovers(runner);
  EXPECT_TRUE(VolumeLedger::entries().empty());
  EXPECT_EQ(recorded(), "");
}

TEST_F(PrefetchTargetTest, AVolumeThatCannotBeMountedIsDeletedAgain) {
  expectVolumeCreated();
  // The volume is reported as unmounted. Mounting is tried 10 times, every try fails, and the
  // volume is then deleted by its UUID.
  executor->expect(NEW_VOLUME_INFO, 0, readFixture("diskutil/info-volume-unmounted.plist"))
      .expectRepeated(10, "diskutil mount disk3s7", 1, "", "could not mount")
      .expect("diskutil apfs deleteVolume '" + NEW_UUID + "'", 0);

  // The outputs start as "x" to show that a failed prepare clears them rather than leaving them
  // untouched.
  std::string path = "x", containerId = "x", uuid = "x";
  target.prepare(path, containerId, uuid);

  EXPECT_EQ(path, "");
  EXPECT_EQ(containerId, "");
  EXPECT_EQ(uuid, "");
  EXPECT_TRUE(log.contains("Mount prefetch volume 'disk3s7' failed"));
  // The deletion succeeded, so no ledger entry is left behind.
  EXPECT_TRUE(VolumeLedger::entries().empty());
}

TEST_F(PrefetchTargetTest, NoContainerOfRootLeavesEverythingEmpty) {
  // Both ways of finding the root container fail, so only these two commands are scripted, and all
  // three outputs stay empty.
  executor->expect(ROOT_INFO, 1).expect(ROOT_LIST, 1);
  std::string path, containerId, uuid;
  target.prepare(path, containerId, uuid);
  EXPECT_EQ(path + containerId + uuid, "");
  EXPECT_TRUE(log.contains("Failed to get '/' container disk"));
}

TEST_F(PrefetchTargetTest, RemovalClearsTheRecordOnlyWhenTheVolumeIsGone) {
  // With nothing recorded, remove succeeds without running any command.
  EXPECT_EQ(target.remove(), 0) << "nothing recorded: no command";
  ASSERT_EQ(PrefetchTarget::record(NEW_UUID), 0);
  executor->expectRepeated(1, "diskutil apfs deleteVolume '" + NEW_UUID + "'", 1);
  // A failed deletion returns -1 and keeps the record, so a later call can try again.
  EXPECT_EQ(target.remove(), -1);
  EXPECT_EQ(recorded(), NEW_UUID);
  executor->expect("diskutil apfs deleteVolume '" + NEW_UUID + "'", 0);
  // The second deletion succeeds, which clears the record.
  EXPECT_EQ(target.remove(), 0);
  EXPECT_EQ(recorded(), "");
}

}  // namespace
