// Snapshot look-ups, renaming and deletion, over the snapshot stand-in and a
// scripted diskutil.
#include "mac-utils/command-utils/snapshot-utils.h"

#include <errno.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/test-hooks.h"
#include "macos-system/test-hooks.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted-executor.h"
#include "tests/support/temp-dir.h"

namespace {

namespace snapshots = macos_system::testing;

// Exact command text that the lookups must issue for disk3s5, with the volume in single quotes.
const std::string LIST_SNAPSHOTS = "diskutil apfs listsnapshots -plist 'disk3s5'";
// A snapshot name present in the listing fixture, used for both lookup directions.
const std::string TIME_MACHINE = "com.apple.TimeMachine.2024-03-01-101500.local";

// A mounted volume: a temporary folder the snapshot stand-in knows.
class MountedVolumeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    snapshots::reset();
    ASSERT_TRUE(mount.ok());
  }
  void TearDown() override { snapshots::reset(); }

  // Records each pause instead of sleeping.
  MillisecondPause recordPauses() {
    // Captures this, so the returned pause must not outlive the fixture. It records the requested
    // length and never waits.
    return [this](int ms) { pauses.push_back(ms); };
  }

  TempDir mount{"snapshot-utils-test"};
  std::vector<int> pauses;
  kit::testing::LogCapture logs;
};

using BlessedSnapshotTest = MountedVolumeTest;

TEST_F(BlessedSnapshotTest, FirstTryFindsTheBlessedSnapshot) {
  snapshots::setSnapshots(mount.path(), {"com.apple.os.update-A1", "other"});
  snapshots::setBlessedSnapshot(mount.path(), "com.apple.os.update-A1");
  std::string name = "before";
  EXPECT_TRUE(getBlessedSnapshotId("Macintosh HD", mount.path(), name, recordPauses()));
  EXPECT_EQ(name, "com.apple.os.update-A1");
  // A blessed snapshot found on the first try means no pause is taken.
  EXPECT_TRUE(pauses.empty());
}

TEST_F(BlessedSnapshotTest, LongestNameComesBackWhole) {
  const std::string longName(255, 'n');
  snapshots::setSnapshots(mount.path(), {longName});
  snapshots::setBlessedSnapshot(mount.path(), longName);
  std::string name;
  EXPECT_TRUE(getBlessedSnapshotId("Macintosh HD", mount.path(), name, recordPauses()));
  EXPECT_EQ(name, longName);
}

TEST_F(BlessedSnapshotTest, TriesAgainAfterTenSecondsUntilOneIsBlessed) {
  MillisecondPause pause = [this](int ms) {
    pauses.push_back(ms);
    // The blessed mark is set during the second pause. Tries one and two miss and the third finds
    // "late", giving two 10000 ms pauses and two logged misses.
    if (pauses.size() == 2) snapshots::setBlessedSnapshot(mount.path(), "late");
  };
  std::string name;
  EXPECT_TRUE(getBlessedSnapshotId("Macintosh HD", mount.path(), name, pause));
  EXPECT_EQ(name, "late");
  EXPECT_EQ(pauses, (std::vector<int>{10000, 10000}));
  EXPECT_TRUE(logs.contains("No blessed APFS snapshot for 'Macintosh HD' in 1 try"));
  EXPECT_TRUE(logs.contains("No blessed APFS snapshot for 'Macintosh HD' in 2 try"));
}

TEST_F(BlessedSnapshotTest, FiveMissesPauseAfterEachAndLeaveTheNameAlone) {
  std::string name = "before";
  EXPECT_FALSE(getBlessedSnapshotId("Macintosh HD", mount.path(), name, recordPauses()));
  EXPECT_EQ(name, "before");
  EXPECT_EQ(pauses, std::vector<int>(5, 10000));
  EXPECT_TRUE(logs.contains("No blessed APFS snapshot for 'Macintosh HD' in 5 try"));
  // Five misses, each followed by a pause. A count of six lines with this prefix means one more
  // line, logged after the last try, starts with the same text.
  EXPECT_EQ(logs.count("No blessed APFS snapshot for 'Macintosh HD'"), 6u);
}

TEST_F(BlessedSnapshotTest, FailingRequestIsLoggedWithItsError) {
  snapshots::setBlessedSnapshot(mount.path(), "never-seen");
  // Every lookup now fails with EIO. Each failure is logged with its strerror text, five times in
  // all, and the name keeps its old value.
  snapshots::failSnapshotCalls(mount.path(), EIO);
  std::string name = "before";
  EXPECT_FALSE(getBlessedSnapshotId("Macintosh HD", mount.path(), name, recordPauses()));
  EXPECT_EQ(name, "before");
  EXPECT_EQ(logs.count("fsctl APFSIOC_SNAP_LOOKUP failed with Input/output error in"), 5u);
  EXPECT_TRUE(logs.contains("in 5 try"));

  snapshots::failSnapshotCalls(mount.path(), 0);
  // A mount path that does not exist fails on the first try with ENOENT.
  EXPECT_FALSE(getBlessedSnapshotId("Gone", mount / "missing", name, recordPauses()));
  EXPECT_TRUE(logs.contains("fsctl APFSIOC_SNAP_LOOKUP failed with No such file or directory in 1 try"));
}

using RenameDeleteTest = MountedVolumeTest;

// Return codes are 0 on success and -2 only when the old name is missing. Any other failure gives
// -1: a taken new name, a forced EIO, or a mount path that cannot be opened.
TEST_F(RenameDeleteTest, RenameResults) {
  snapshots::setSnapshots(mount.path(), {"a", "b"});
  EXPECT_EQ(renameSnapshot("a", "c", mount.path()), 0);
  EXPECT_EQ(snapshots::snapshots(mount.path()), (std::vector<std::string>{"c", "b"}));
  EXPECT_TRUE(logs.contains("fs_snapshot_rename mount_path: '" + mount.path() +
                            "', old snapshot id: 'a', new snapshot id: 'c'"));

  // A name that does not exist is told apart from other failures.
  EXPECT_EQ(renameSnapshot("a", "d", mount.path()), -2);
  EXPECT_TRUE(logs.contains("fs_snapshot_rename failed(No such file or directory). mount_path: '" + mount.path() +
                            "', old snapshot id: 'a', new snapshot id: 'd'"));
  EXPECT_EQ(renameSnapshot("c", "b", mount.path()), -1);  // the new name is taken
  snapshots::failSnapshotCalls(mount.path(), EIO);
  EXPECT_EQ(renameSnapshot("c", "e", mount.path()), -1);
  snapshots::failSnapshotCalls(mount.path(), 0);
  // Failed renames leave the list as it was.
  EXPECT_EQ(snapshots::snapshots(mount.path()), (std::vector<std::string>{"c", "b"}));

  EXPECT_EQ(renameSnapshot("c", "e", mount / "missing"), -1);
  EXPECT_TRUE(logs.contains("open '" + mount.path() + "/missing' failed with error No such file or directory"));
}

TEST_F(RenameDeleteTest, DeleteResults) {
  snapshots::setSnapshots(mount.path(), {"a", "b"});
  EXPECT_EQ(deleteSnapshot("a", mount.path()), 0);
  EXPECT_EQ(snapshots::snapshots(mount.path()), (std::vector<std::string>{"b"}));

  // Unlike rename, deleting a missing name gives -1, not -2.
  EXPECT_EQ(deleteSnapshot("a", mount.path()), -1);
  EXPECT_TRUE(logs.contains("fs_snapshot_delete failed(No such file or directory). mount_path: '" + mount.path() +
                            "', snapshot id: 'a'"));
  snapshots::failSnapshotCalls(mount.path(), EBUSY);
  EXPECT_EQ(deleteSnapshot("b", mount.path()), -1);
  snapshots::failSnapshotCalls(mount.path(), 0);
  // The forced EBUSY delete left b in place.
  EXPECT_EQ(snapshots::snapshots(mount.path()), (std::vector<std::string>{"b"}));

  EXPECT_EQ(deleteSnapshot("b", mount / "missing"), -1);
  EXPECT_TRUE(logs.contains("open '" + mount.path() + "/missing' failed"));
}

class SnapshotLookupTest : public ::testing::Test {
 protected:
  // Every expected command must have run by the end of the test. pending lists the ones that did
  // not.
  void TearDown() override { EXPECT_TRUE(executor->consumed()) << "commands never run:\n" << executor->pending(); }

  std::shared_ptr<ScriptedExecutor> executor = std::make_shared<ScriptedExecutor>();
  std::vector<int> pauses;
  MillisecondPause pause = [this](int ms) { pauses.push_back(ms); };
  kit::testing::LogCapture logs;
  // Read once per test and handed out for each expected diskutil call.
  const std::string listing = readFixture("command-utils/listsnapshots-disk3s5.plist");
};

TEST_F(SnapshotLookupTest, UuidOfTheFirstSnapshotWithTheName) {
  // Each lookup runs diskutil once per try, so every call needs its own expectation. Every call
  // ran once, without a timeout and with logging.
  executor->expect(LIST_SNAPSHOTS, 0, listing);
  EXPECT_EQ(getSnapshotUuidFromId("disk3s5", TIME_MACHINE, executor, pause), "5E1D0A11-0001-4000-8000-000000000001");
  executor->expect(LIST_SNAPSHOTS, 0, listing);
  EXPECT_EQ(getSnapshotUuidFromId("disk3s5", "corvessa-restore", executor, pause),
            "5E1D0A11-0002-4000-8000-000000000002");
  EXPECT_TRUE(pauses.empty());
  for (const auto& call : executor->calls()) {
    EXPECT_EQ(call.tries, 1);
    EXPECT_EQ(call.timeoutSeconds, 0);
    EXPECT_TRUE(call.log);
  }
}

TEST_F(SnapshotLookupTest, NameOfTheSnapshotWithTheUuid) {
  executor->expect(LIST_SNAPSHOTS, 0, listing);
  EXPECT_EQ(getSnapshotIdFromUuid("disk3s5", "5E1D0A11-0003-4000-8000-000000000003", executor, pause),
            "corvessa-restore");
  EXPECT_TRUE(pauses.empty());
}

TEST_F(SnapshotLookupTest, FailedListingIsTriedAgainAfterTenSeconds) {
  // A non-zero exit from diskutil counts as a miss: one 10000 ms pause, then the second listing
  // succeeds.
  executor->expect(LIST_SNAPSHOTS, 1, "", "Error: -69808").expect(LIST_SNAPSHOTS, 0, listing);
  EXPECT_EQ(getSnapshotIdFromUuid("disk3s5", "5E1D0A11-0001-4000-8000-000000000001", executor, pause), TIME_MACHINE);
  EXPECT_EQ(pauses, std::vector<int>{10000});
  EXPECT_TRUE(logs.contains("Fail to list apfs snapshots on 'disk3s5'."));
}

TEST_F(SnapshotLookupTest, ComparisonIsExactAndFiveMissesGiveTheEmptyText) {
  // The UUID in lower case and the name with a different case match nothing.
  executor->expectRepeated(5, LIST_SNAPSHOTS, 0, listing);
  EXPECT_EQ(getSnapshotIdFromUuid("disk3s5", "5e1d0a11-0001-4000-8000-000000000001", executor, pause), "");
  // Five tries, each followed by a 10000 ms pause, before the empty text is returned.
  EXPECT_EQ(pauses, std::vector<int>(5, 10000));
  EXPECT_TRUE(logs.contains("Cannot find APFS snapshot id for '5e1d0a11-0001-4000-8000-000000000001' in 5 try"));
  EXPECT_TRUE(logs.contains("Cannot find APFS snapshot id for '5e1d0a11-0001-4000-8000-000000000001'"));

  pauses.clear();
  executor->expectRepeated(5, LIST_SNAPSHOTS, 0, listing);
  EXPECT_EQ(getSnapshotUuidFromId("disk3s5", "Corvessa-Restore", executor, pause), "");
  EXPECT_EQ(pauses, std::vector<int>(5, 10000));
  // The uuid direction logs one miss line per try, five in all.
  EXPECT_EQ(logs.count("Cannot find APFS snapshot uuid for 'Corvessa-Restore' in"), 5u);
}

TEST_F(SnapshotLookupTest, ListingWithoutSnapshotsMatchesNothing) {
  // An empty Snapshots array. Even the empty name matches nothing, so all five tries miss.
  executor->expectRepeated(5, LIST_SNAPSHOTS, 0, "<plist version=\"1.0\"><dict><key>Snapshots</key><array/></dict></plist>");
  EXPECT_EQ(getSnapshotUuidFromId("disk3s5", "", executor, pause), "");
}

TEST_F(SnapshotLookupTest, VolumeReachesDiskutilAsOneWord) {
  // The whole volume name stays inside one quoted word, so $(reboot) reaches diskutil as literal
  // text.
  executor->expectRepeated(5, "diskutil apfs listsnapshots -plist 'disk3s5 $(reboot)'", 1);
  EXPECT_EQ(getSnapshotUuidFromId("disk3s5 $(reboot)", "x", executor, pause), "");
}

}  // namespace
