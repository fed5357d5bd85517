// Snapshot listing of mounted volumes, over the snapshot stand-in.
#include <errno.h>
#include <string.h>
#include <sys/attr.h>
#include <unistd.h>

#include <cstdint>

#include "cmd-runner-test-base.h"
#include "macos-system/test-hooks.h"
#include "tests/support/temp-dir.h"

namespace {

namespace snapshots = macos_system::testing;

// Expected text of the writable mount command that isVolumeHasSnapshot runs when the volume is not
// yet mounted.
const std::string MOUNT_DISK_TEXT = "diskutil mount disk3s5";

// One listing entry as the snapshot listing writes it.
std::vector<char> makeEntry(attrgroup_t common, uint32_t error, const std::string& name, int32_t nameOffsetShift = 0) {
  // Layout: a 4-byte total length, the set of returned attributes, an optional 4-byte error, then
  // an attrreference_t followed by the name and its terminating zero. For "snap-1" without an
  // error field that is 4 + sizeof(attribute_set_t) + sizeof(attrreference_t) + 7 bytes.
  std::vector<char> entry(4 + sizeof(attribute_set_t));
  attribute_set_t returned{};
  returned.commonattr = common;
  memcpy(entry.data() + 4, &returned, sizeof(returned));
  // The error field is present only when its bit is set in the returned set. It comes before the
  // name reference.
  if (common & ATTR_CMN_ERROR) {
    entry.resize(entry.size() + 4);
    memcpy(entry.data() + entry.size() - 4, &error, 4);
  }
  if (common & ATTR_CMN_NAME) {
    const size_t at = entry.size();
    entry.resize(at + sizeof(attrreference_t));
    attrreference_t reference;
    // The offset counts from the start of the reference itself. The name follows right after the
    // reference, so without a shift the offset equals sizeof(attrreference_t). A shift of ±4096
    // points outside the entry.
    reference.attr_dataoffset = static_cast<int32_t>(entry.size() - at) + nameOffsetShift;
    // The length includes the terminating zero, so "snap-1" gives 7.
    reference.attr_length = static_cast<uint32_t>(name.size() + 1);
    memcpy(entry.data() + at, &reference, sizeof(reference));
    entry.insert(entry.end(), name.begin(), name.end());
    entry.push_back('\0');
  }
  // The total length is written last, once the entry's final size is known.
  const uint32_t length = static_cast<uint32_t>(entry.size());
  memcpy(entry.data(), &length, 4);
  return entry;
}

TEST(ParseSnapshotIdTest, ReadsTheNameOfOneEntry) {
  const attrgroup_t all = ATTR_CMN_RETURNED_ATTRS | ATTR_CMN_ERROR | ATTR_CMN_NAME;
  struct Case {
    const char* what;
    std::vector<char> entry;
    std::string name;
    bool errorLine;
  };
  // An error value of 5 is logged, but the name is still read. A missing name, or an offset that
  // points before or past the entry, gives an empty name.
  const Case cases[] = {
      {"name", makeEntry(all, 0, "com.apple.TimeMachine.2024-01-02-030405.local"),
       "com.apple.TimeMachine.2024-01-02-030405.local", false},
      {"no error field", makeEntry(ATTR_CMN_RETURNED_ATTRS | ATTR_CMN_NAME, 0, "snap-1"), "snap-1", false},
      {"error and name", makeEntry(all, 5, "snap-2"), "snap-2", true},
      {"no name", makeEntry(ATTR_CMN_RETURNED_ATTRS | ATTR_CMN_ERROR, 0, ""), "", false},
      {"name outside the entry", makeEntry(all, 0, "snap-3", 4096), "", false},
      {"name before the entry", makeEntry(all, 0, "snap-4", -4096), "", false},
  };
  for (const Case& c : cases) {
    kit::testing::LogCapture logs;
    EXPECT_EQ(parseSnapshotId(c.entry.data()), c.name) << c.what;
    EXPECT_EQ(logs.contains("Error in reading attributes 5"), c.errorLine) << c.what;
  }

  // A length too short for the fields it claims.
  std::vector<char> cut = makeEntry(all, 0, "snap-5");
  // A length only 2 bytes past the returned set leaves no room for the error field and the name
  // reference, so nothing is read.
  const uint32_t shortLength = 4 + sizeof(attribute_set_t) + 2;
  memcpy(cut.data(), &shortLength, 4);
  EXPECT_EQ(parseSnapshotId(cut.data()), "");

  // A name without its terminating zero stops at the entry's end.
  std::vector<char> open = makeEntry(all, 0, "snap-6");
  // With the terminating zero overwritten, the name runs up to the entry's last byte.
  open.back() = 'X';
  EXPECT_EQ(parseSnapshotId(open.data()), "snap-6X");
}

// Resets the snapshot hooks before and after each test and provides a temporary directory to serve
// as the mount point.
class SnapshotTest : public CmdRunnerTest {
 protected:
  void SetUp() override {
    snapshots::reset();
    ASSERT_TRUE(mountPoint.ok());
  }
  void TearDown() override {
    // The base check that every scripted command ran is done before the hooks are reset.
    CmdRunnerTest::TearDown();
    snapshots::reset();
  }

  TempDir mountPoint{"cmd-runner-snapshot"};
};

// Names found are appended after what the vector already holds.
TEST_F(SnapshotTest, ListsAppendToTheNames) {
  snapshots::setSnapshots(mountPoint.path(), {"a", "b"});
  std::vector<std::string> names{"earlier"};
  EXPECT_EQ(runner.listSnapshots(mountPoint.path(), names), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"earlier", "a", "b"}));

  // An empty listing still succeeds and adds nothing.
  snapshots::setSnapshots(mountPoint.path(), {});
  EXPECT_EQ(runner.listSnapshots(mountPoint.path(), names), 0);
  EXPECT_EQ(names.size(), 3u);
}

// Two hundred long names are more than one listing buffer holds. They must come back complete and
// in order.
TEST_F(SnapshotTest, ListsMoreThanOneBufferHolds) {
  std::vector<std::string> many;
  for (int i = 0; i < 200; ++i)
    many.push_back("com.apple.TimeMachine.2024-01-02-" + std::to_string(100000 + i) + ".local");
  snapshots::setSnapshots(mountPoint.path(), many);
  std::vector<std::string> names;
  EXPECT_EQ(runner.listSnapshots(mountPoint.path(), names), 0);
  EXPECT_EQ(names, many);
}

TEST_F(SnapshotTest, ListingFailures) {
  std::vector<std::string> names{"earlier"};
  // A path that cannot be opened gives -1 and leaves the vector untouched.
  EXPECT_EQ(runner.listSnapshots(mountPoint / "missing", names), -1);
  EXPECT_EQ(names, (std::vector<std::string>{"earlier"}));
  EXPECT_TRUE(logs.contains("open '" + (mountPoint / "missing") + "' failed with error " + strerror(ENOENT)));

  // The second call fails: what the first found stays.
  std::vector<std::string> many;
  for (int i = 0; i < 200; ++i) many.push_back("snapshot-with-a-long-name-" + std::to_string(1000 + i));
  snapshots::setSnapshots(mountPoint.path(), many);
  // Names gathered from the first buffer are kept even though the call returns -1. The vector
  // holds some but not all of the names, starting with the first.
  snapshots::failSnapshotCalls(mountPoint.path(), EIO, 1);
  names.clear();
  EXPECT_EQ(runner.listSnapshots(mountPoint.path(), names), -1);
  EXPECT_FALSE(names.empty());
  EXPECT_LT(names.size(), many.size());
  EXPECT_EQ(names[0], many[0]);
  EXPECT_TRUE(logs.contains(std::string("fs_snapshot_list failed with error ") + strerror(EIO)));
}

// The mount path is taken from the disk information and then listed. Found names are logged in
// braces, in order.
TEST_F(SnapshotTest, VolumeSnapshotsOfAMountedVolume) {
  snapshots::setSnapshots(mountPoint.path(), {"a", "b"});
  executor->expect(diskInfoCommand("disk3s5"), 0, mountedInfo(mountPoint.path()));
  std::vector<std::string> names;
  EXPECT_EQ(runner.getVolumeSnapshotList("disk3s5", names, true), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(logs.contains("Found snapshot { a, b } on 'disk3s5'"));

  // An empty listing logs "No snapshot found" and returns 0.
  snapshots::setSnapshots(mountPoint.path(), {});
  executor->expect(diskInfoCommand("disk3s5"), 0, mountedInfo(mountPoint.path()));
  names.clear();
  EXPECT_EQ(runner.getVolumeSnapshotList("disk3s5", names, false), 0);
  EXPECT_TRUE(names.empty());
  EXPECT_TRUE(logs.contains("No snapshot found on 'disk3s5'"));
}

// With its last argument true, an unmounted volume is mounted read-only before listing.
TEST_F(SnapshotTest, VolumeSnapshotsMountReadOnlyOnRequest) {
  snapshots::setSnapshots(mountPoint.path(), {"a"});
  executor->expect(diskInfoCommand("disk3s5"), 0, unmountedInfo())
      .expect("diskutil mount readonly disk3s5", 0)
      .expect(diskInfoCommand("disk3s5"), 0, mountedInfo(mountPoint.path()));
  std::vector<std::string> names;
  EXPECT_EQ(runner.getVolumeSnapshotList("disk3s5", names, true), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"a"}));
}

TEST_F(SnapshotTest, VolumeSnapshotsReportAFailedListing) {
  // A listing that fails is not "no snapshots".
  snapshots::failSnapshotCalls(mountPoint.path(), EIO, 0);
  executor->expect(diskInfoCommand("disk3s5"), 0, mountedInfo(mountPoint.path()));
  std::vector<std::string> names;
  EXPECT_EQ(runner.getVolumeSnapshotList("disk3s5", names, false), -1);
  EXPECT_FALSE(logs.contains("No snapshot found"));

  // If the disk information cannot be read, the listing is never reached.
  executor->expect(diskInfoCommand("disk3s5"), 1);
  EXPECT_EQ(runner.getVolumeSnapshotList("disk3s5", names, false), -1);
  EXPECT_TRUE(logs.contains("volume 'disk3s5' can not mount and get mount path"));
}

// Two names where one is a prefix of the other show that only an exact, case-sensitive name
// counts. "b" is absent although "ab" ends with it, and "A" does not match "a".
TEST_F(SnapshotTest, HasSnapshotTakesBackItsOwnMount) {
  snapshots::setSnapshots(mountPoint.path(), {"a", "ab"});
  struct Case {
    const char* what;
    bool mountedBefore;
    std::string snapshot;
    bool answer;
  };
  const Case cases[] = {
      {"mounted here, present", false, "ab", true},
      {"mounted here, absent", false, "b", false},
      {"mounted before, present", true, "a", true},
      {"mounted before, another case", true, "A", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A volume already mounted is listed where it is. One the call mounted itself is mounted
    // first.
    if (c.mountedBefore) {
      executor->expect(diskInfoCommand("disk3s5"), 0, mountedInfo(mountPoint.path()));
    } else {
      executor->expect(diskInfoCommand("disk3s5"), 0, unmountedInfo())
          .expect(MOUNT_DISK_TEXT, 0)
          .expect(diskInfoCommand("disk3s5"), 0, mountedInfo(mountPoint.path()));
    }
    // The mount path is looked up once more before listing.
    executor->expect(diskInfoCommand("disk3s5"), 0, mountedInfo(mountPoint.path()));
    // The forced unmount is expected only for a volume this call mounted. A volume mounted before
    // stays mounted.
    if (!c.mountedBefore) executor->expect("diskutil unmount force 'disk3s5'", 0);
    EXPECT_EQ(runner.isVolumeHasSnapshot("disk3s5", c.snapshot), c.answer);
    // Checked per case, so that a command left over from one case cannot be consumed by the next.
    EXPECT_TRUE(executor->consumed()) << executor->pending();
  }
}

TEST_F(SnapshotTest, HasSnapshotAnswersFalseWhenItCannotTell) {
  executor->expect(diskInfoCommand("disk3s5"), 1);
  EXPECT_FALSE(runner.isVolumeHasSnapshot("disk3s5", "a"));
  EXPECT_TRUE(logs.contains("cannot get mount path of volume 'disk3s5'"));

  // Mounted here, the listing fails, the unmount fails too.
  snapshots::failSnapshotCalls(mountPoint.path(), EIO, 0);
  executor->expect(diskInfoCommand("disk3s5"), 0, unmountedInfo())
      .expect(MOUNT_DISK_TEXT, 0)
      .expect(diskInfoCommand("disk3s5"), 0, mountedInfo(mountPoint.path()))
      .expect(diskInfoCommand("disk3s5"), 0, mountedInfo(mountPoint.path()))
      .expect("diskutil unmount force 'disk3s5'", 1);
  EXPECT_FALSE(runner.isVolumeHasSnapshot("disk3s5", "a"));
  EXPECT_TRUE(logs.contains("cannot getVolumeSnapshotList of volume 'disk3s5'"));
  EXPECT_TRUE(logs.contains("Cannot unmount volume 'disk3s5'"));
}

}  // namespace
