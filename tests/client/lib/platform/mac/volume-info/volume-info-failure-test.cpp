// Each command the manager depends on, failing or printing no property list:
// the run ends at once with -1, the failure's own lines and nothing run after
// it; a physical store's disk is the one failure the run goes on after.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/test-hooks.h"
#include "platform/mac/volume-info/volume-info-manager.h"
#include "tests/client/lib/platform/mac/volume-info/fixture-mac.h"

namespace {

// How the overridden command misbehaves: a non-zero exit via failedRun(), or exit 0 with output
// that is no property list via garbageRun().
enum class Fault { FAILS, PRINTS_GARBAGE };

// One scenario: which run of which command misbehaves, and what initialize, the command log and
// the captured log must then show.
struct FailureCase {
  const char* name;
  std::string command;
  int occurrence;  // 0: every run of the command fails
  Fault fault;
  // Expected return value of initialize; every case listed here expects -1.
  int result;
  size_t commandsRun;  // counting the failing one
  std::vector<std::string> lines;
  int diskImages;  // how many disk images the layout holds after, -1 when not looked at
};

// Lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }

class VolumeInfoFailureTest : public ::testing::TestWithParam<FailureCase> {
 protected:
  // Every case runs with the same macOS 14.2.1 host description.
  void SetUp() override { describeHost("14.2.1"); }
};

TEST_P(VolumeInfoFailureTest, FailureEndsTheRunWithItsMessages) {
  const FailureCase& c = GetParam();
  auto executor = std::make_shared<FixtureMacExecutor>();
  // Only this one command text is overridden and every other command gets the fixture's answer, so
  // the run proceeds normally up to the failure.
  executor->answer(c.command, c.fault == Fault::FAILS ? failedRun() : garbageRun(), c.occurrence);
  // Captures log lines emitted while the manager runs, for the line checks below.
  kit::testing::LogCapture logs;
  DiskLayout layout;

  VolumeInfoManager manager(executor);
  EXPECT_EQ(manager.initialize(layout), c.result);

  const std::vector<std::string> commands = executor->commands();
  EXPECT_EQ(commands.size(), c.commandsRun);
  // Nothing runs after the failing command.
  std::vector<std::string> expected = fixtureMacCommands();
  // The expected commands are the prefix of fixtureMacCommands() up to and including the failing
  // one, e.g. the first 7 for APFS_GROUPS, its seventh entry.
  expected.resize(std::min(expected.size(), c.commandsRun));
  EXPECT_EQ(commands, expected);
  // Each listed line must appear exactly once; lines that are not listed go unchecked.
  for (const std::string& line : c.lines) EXPECT_EQ(logs.count(line), 1u) << "missing: " << line;
  // Checked only where the case gives a count: disk images inserted before the failure stay in the
  // layout.
  if (c.diskImages >= 0) {
    EXPECT_EQ(layout.disk_images.size(), static_cast<size_t>(c.diskImages));
  }
}

// Log lines shared by several cases.
const char* const IMAGES_FAILED = "Prepare disk images failed.";
const char* const IMAGE_FAILED = "Fail to insert disk image.";
const char* const FILL_FAILED = "Fill volumes to apfs containers failed.";

// commandsRun is the failing command's 1-based position in fixtureMacCommands(): diskInfo("disk1")
// is 4th, disk4s2 is 14th, DISK_LIST is 15th. For disk0 with occurrence 0, the first query (3rd)
// fails but the store is passed over, and the second (16th) ends the run; occurrence 2 fails only
// that 16th. disk5 fails at its first run (26th) or its second (27th). diskImages counts images
// finished before the failure: 1 while disk2's intervals fail, 2 with disk0 and disk2, 3 with
// disk3 too.
INSTANTIATE_TEST_SUITE_P(
    Cases, VolumeInfoFailureTest,
    ::testing::Values(
        FailureCase{"RootInfoFails", ROOT_INFO, 0, Fault::FAILS, -1, 1,
                    {"Fail to get root directory info.", "Fail to get boot disk identifier."}, 0},
        FailureCase{"RootInfoGarbage", ROOT_INFO, 0, Fault::PRINTS_GARBAGE, -1, 1,
                    {"Failed to load plist from", "Fail to get root directory info.",
                     "Fail to get boot disk identifier."},
                    0},
        FailureCase{"ApfsListFails", APFS_LIST, 0, Fault::FAILS, -1, 2,
                    {"Fail to list apfs containers.", "Fail to prepare apfs containers."}, 0},
        FailureCase{"ApfsListGarbage", APFS_LIST, 0, Fault::PRINTS_GARBAGE, -1, 2,
                    {"Fail to list apfs containers.", "Fail to prepare apfs containers."}, 0},
        FailureCase{"BootContainerInfoFails", diskInfo("disk1"), 0, Fault::FAILS, -1, 4,
                    {"Fail to get disk info of disk1", "Fail to insert container.", "Fail to prepare apfs containers."},
                    0},
        FailureCase{"PlainContainerInfoGarbage", diskInfo("disk4"), 0, Fault::PRINTS_GARBAGE, -1, 6,
                    {"Fail to get disk info of disk4", "Fail to insert container.", "Fail to prepare apfs containers."},
                    0},
        FailureCase{"GroupListFails", APFS_GROUPS, 0, Fault::FAILS, -1, 7,
                    {"Fail to list apfs volume groups.", FILL_FAILED}, 0},
        FailureCase{"GroupListGarbage", APFS_GROUPS, 0, Fault::PRINTS_GARBAGE, -1, 7,
                    {"Fail to list apfs volume groups.", FILL_FAILED}, 0},
        FailureCase{"GroupMemberInfoFails", diskInfo("disk1s1"), 0, Fault::FAILS, -1, 9,
                    {"Fail to get disk info of disk1s1", "Fail to fill volume info.", "Fail to insert volume groups.",
                     FILL_FAILED},
                    0},
        FailureCase{"OwnVolumeInfoFails", diskInfo("disk1s3"), 0, Fault::FAILS, -1, 11,
                    {"Fail to get disk info of disk1s3", "Fail to fill volume info.", "Fail to insert volumes.",
                     FILL_FAILED},
                    0},
        FailureCase{"PlainContainerVolumeGarbage", diskInfo("disk4s2"), 0, Fault::PRINTS_GARBAGE, -1, 14,
                    {"Fail to get disk info of disk4s2", "Fail to fill volume info.", "Fail to insert volumes."}, 0},
        FailureCase{"DiskListFails", DISK_LIST, 0, Fault::FAILS, -1, 15, {"Fail to list disk.", IMAGES_FAILED}, 0},
        FailureCase{"DiskListGarbage", DISK_LIST, 0, Fault::PRINTS_GARBAGE, -1, 15,
                    {"Fail to list disk.", IMAGES_FAILED}, 0},
        // A store's disk that cannot be read is passed over; its own disk
        // image then fails on the same command.
        FailureCase{"StoreDiskFailsThroughout", diskInfo("disk0"), 0, Fault::FAILS, -1, 16,
                    {"Failed to insert physical stores.\n", "Fail to get disk info of disk0", "Fail to setup disk image.",
                     IMAGE_FAILED, IMAGES_FAILED},
                    0},
        FailureCase{"WholeDiskSetUpFails", diskInfo("disk0"), 2, Fault::FAILS, -1, 16,
                    {"Fail to get disk info of disk0", "Fail to setup disk image.", IMAGE_FAILED, IMAGES_FAILED}, 0},
        FailureCase{"PartitionInfoFails", diskInfo("disk2s3"), 0, Fault::FAILS, -1, 22,
                    {"Fail to get disk info of disk2s3\n", "Fail to insert disk interval.", IMAGE_FAILED,
                     IMAGES_FAILED},
                    1},
        FailureCase{"MbrDiskSetUpFails", diskInfo("disk3"), 0, Fault::FAILS, -1, 23,
                    {"Fail to get disk info of disk3", "Fail to setup disk image.", IMAGE_FAILED}, 2},
        FailureCase{"MbrPartitionGarbage", diskInfo("disk3s2"), 0, Fault::PRINTS_GARBAGE, -1, 25,
                    {"Fail to get disk info of disk3s2\n", "Fail to insert disk interval."}, 2},
        FailureCase{"ImageSetUpFails", diskInfo("disk5"), 1, Fault::FAILS, -1, 26,
                    {"Fail to get disk info of disk5", "Fail to setup disk image.", IMAGE_FAILED}, 3},
        FailureCase{"ImageIntervalFails", diskInfo("disk5"), 2, Fault::FAILS, -1, 27,
                    {"Fail to get disk info of disk5\n", "Fail to insert whole disk as interval.", IMAGE_FAILED,
                     IMAGES_FAILED},
                    3}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Listings that are property lists of the wrong shape read as empty ones: no
// crash, and the disagreement between them is what fails.
TEST(VolumeInfoMalformedTest, ListingsOfTheWrongShape) {
  // One capture spans all four blocks, so later checks can also see lines from earlier blocks;
  // each check looks for a line that names its own case's device or UUID.
  describeHost("14.2.1");
  kit::testing::LogCapture logs;

  {
    // No container array: the group listing then names unknown containers.
    auto executor = std::make_shared<FixtureMacExecutor>();
    // Containers becomes the string "disk1", so no container is read. The group listing still
    // names the boot container's UUID, and failing to find it is what ends the run.
    executor->answerOutput(APFS_LIST, PlistEdit(fixtureMacFile("apfs-list.plist"))
                                          .set({"Containers"}, "disk1")
                                          .xml());
    DiskLayout layout;
    EXPECT_EQ(VolumeInfoManager(executor).initialize(layout), -1);
    EXPECT_TRUE(logs.contains("Fail to find container with uuid C1A0F5E2-0001-4C3B-9D1E-000000000001"));
    EXPECT_TRUE(layout.apfs_containers.empty());
  }
  {
    // A root record that is an array names no device.
    auto executor = std::make_shared<FixtureMacExecutor>();
    // A valid property list with an array at the top: the run stops after the root query.
    executor->answerOutput(ROOT_INFO,
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n"
                           "<string>disk1s5s1</string>\n</array>\n</plist>\n");
    DiskLayout layout;
    EXPECT_EQ(VolumeInfoManager(executor).initialize(layout), -1);
    EXPECT_EQ(executor->commands().size(), 1u);
  }
  {
    // A disk listing without disks gives a layout without disk images.
    auto executor = std::make_shared<FixtureMacExecutor>();
    // Without AllDisksAndPartitions there is no disk to look up; the two containers are still
    // filled and the run succeeds.
    executor->answerOutput(DISK_LIST,
                           PlistEdit(fixtureMacFile("list.plist")).remove({"AllDisksAndPartitions"}).xml());
    DiskLayout layout;
    EXPECT_EQ(VolumeInfoManager(executor).initialize(layout), 0);
    EXPECT_EQ(layout.apfs_containers.size(), 2u);
    EXPECT_TRUE(layout.disk_images.empty());
    // Fifteen is DISK_LIST's position in fixtureMacCommands(); none of the twelve per-disk queries
    // after it runs.
    EXPECT_EQ(executor->commands().size(), 15u);
  }
  {
    // Empty output, and a volume record that is a text, not a dictionary.
    auto executor = std::make_shared<FixtureMacExecutor>();
    // Empty output for one of disk1's own volumes makes filling that volume fail.
    executor->answerOutput(diskInfo("disk1s2"), "");
    DiskLayout layout;
    EXPECT_EQ(VolumeInfoManager(executor).initialize(layout), -1);
    EXPECT_TRUE(logs.contains("Fail to get disk info of disk1s2"));

    auto second = std::make_shared<FixtureMacExecutor>();
    // The second container's first volume record becomes a bare string, so its identifier reads as
    // empty and no slice number can be taken from it.
    second->answerOutput(APFS_LIST, PlistEdit(fixtureMacFile("apfs-list.plist"))
                                        .set({"Containers", 1, "Volumes", 0}, "disk4s2")
                                        .xml());
    DiskLayout other;
    EXPECT_EQ(VolumeInfoManager(second).initialize(other), -1);
    EXPECT_TRUE(logs.contains("Fail to get partition number from ''"));
  }
}

}  // namespace
