// The fixture Mac read end to end: the golden layout, the commands it takes,
// the boot volume group, and the listings that disagree with each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kit/test-hooks.h"
#include "platform/mac/volume-info/volume-info-manager-mac-impl.h"
#include "platform/mac/volume-info/volume-info-manager.h"
#include "tests/client/lib/platform/mac/volume-info/fixture-mac.h"
#include "tests/support/scripted-executor.h"

namespace {

const std::string BOOT_CONTAINER_UUID = "C1A0F5E2-0001-4C3B-9D1E-000000000001";
const std::string PLAIN_CONTAINER_UUID = "C1A0F5E2-0004-4C3B-9D1E-000000000004";

// A "diskutil info -plist /" answer naming `identifier`.
std::string rootInfo(const std::string& identifier) {
  return PlistEdit(fixtureMacFile("info-root.plist")).set({"DeviceIdentifier"}, identifier).xml();
}

// True when `command` appears anywhere in the recorded list.
bool contains(const std::vector<std::string>& commands, const std::string& command) {
  return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// Each test gets a fresh executor, layout and log capture; overrides set on `executor` before
// run() apply to that run.
class VolumeInfoManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { describeHost("14.2.1"); }

  // Runs a fresh manager over the fixture Mac (with the overrides given to
  // `executor` so far) and returns initialize's result.
  int run() {
    // A new manager on every call, so the only thing carried over from an earlier run is what the
    // executor recorded.
    VolumeInfoManager manager(executor);
    return manager.initialize(layout);
  }

  std::shared_ptr<FixtureMacExecutor> executor = std::make_shared<FixtureMacExecutor>();
  DiskLayout layout;
  kit::testing::LogCapture logs;
};

// Feeds each fixture answer into a ScriptedExecutor in fixtureMacCommands() order. Afterwards,
// consumed() requires every scripted answer to have been taken, and pending() lists any that were
// not.
TEST_F(VolumeInfoManagerTest, FixtureMacGivesTheGoldenLayoutWithTwentySevenCommandsInOrder) {
  auto scripted = std::make_shared<ScriptedExecutor>();
  for (const std::string& command : fixtureMacCommands()) {
    CmdResult answer;
    // Every listed command must have a successful fixture answer, so a missing fixture file stops
    // the test here and not inside the manager.
    ASSERT_TRUE(fixtureMacAnswer(command, answer)) << command;
    ASSERT_EQ(answer.code, 0) << command;
    scripted->expect(command, 0, answer.output);
  }
  VolumeInfoManager manager(scripted);

  ASSERT_EQ(manager.initialize(layout), 0);

  EXPECT_TRUE(scripted->consumed()) << scripted->pending();
  const auto calls = scripted->calls();
  // 27 is the length of fixtureMacCommands(), repeats included.
  EXPECT_EQ(calls.size(), 27u);
  // The manager runs every command with one try, no timeout and logging on.
  for (const auto& call : calls) {
    EXPECT_EQ(call.tries, 1) << call.command;
    EXPECT_EQ(call.timeoutSeconds, 0) << call.command;
    EXPECT_TRUE(call.log) << call.command;
  }
  EXPECT_EQ(jsonDifferences(fixtureMacLayout(), parsedJson(layout)), "");
  // A clean run logs no error line at all.
  EXPECT_EQ(logs.count("[ERROR]"), 0u);
}

TEST_F(VolumeInfoManagerTest, RunsEachCommandOnlyWhereTheLayoutNeedsIt) {
  ASSERT_EQ(run(), 0);
  // Every command but three runs once; those three ask again for an answer
  // the run already had.
  std::vector<std::string> commands = executor->commands();
  // 27 commands in which three whole-disk queries appear twice, so sorting and removing duplicates
  // leaves 27 - 3 = 24.
  EXPECT_EQ(commands.size(), 27u);
  for (const char* disk : {"disk0", "disk2", "disk5"}) {
    EXPECT_EQ(std::count(commands.begin(), commands.end(), diskInfo(disk)), 2) << disk;
  }
  std::sort(commands.begin(), commands.end());
  EXPECT_EQ(std::unique(commands.begin(), commands.end()) - commands.begin(), 24);
}

// rootIdentifier is what the root query reports, bootIdentifier is what getBootDiskIdentifier
// should derive from it, and bootGroupMarked says whether disk1's group is flagged as boot.
struct BootCase {
  const char* name;
  const char* macosVersion;
  const char* rootIdentifier;
  const char* bootIdentifier;
  bool bootGroupMarked;
};

std::ostream& operator<<(std::ostream& out, const BootCase& c) { return out << c.name; }

class VolumeInfoBootGroupTest : public VolumeInfoManagerTest, public ::testing::WithParamInterface<BootCase> {
 protected:
  // Replaces the base SetUp so the host has the case's macOS version instead of 14.2.1.
  void SetUp() override { describeHost(GetParam().macosVersion); }
};

TEST_P(VolumeInfoBootGroupTest, RootDeviceNamesTheBootGroup) {
  const BootCase& c = GetParam();
  // Only the root query changes; the rest of the Mac is the fixture.
  executor->answerOutput(ROOT_INFO, rootInfo(c.rootIdentifier));

  // The implementation class is used directly because the boot identifier is read before
  // initialize.
  VolumeInfoManagerImpl impl(executor);
  EXPECT_EQ(impl.getBootDiskIdentifier(), c.bootIdentifier);

  ASSERT_EQ(impl.initialize(layout), 0);
  Json::Value expected = fixtureMacLayout();
  // The golden layout with only the boot flag of disk1's first volume group set to the case's
  // expectation; every other field must match unchanged.
  expected["apfs_containers"][0]["apfs_volume_groups"][0]["is_boot_volume_group"] = c.bootGroupMarked;
  EXPECT_EQ(jsonDifferences(expected, parsedJson(layout)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VolumeInfoBootGroupTest,
    ::testing::Values(
        // From macOS 11 on "/" is a snapshot of the System volume.
        BootCase{"Sonoma", "14.2.1", "disk1s5s1", "disk1s5", true},
        BootCase{"BigSur", "11.7.10", "disk1s5s1", "disk1s5", true},
        BootCase{"LaterMajor", "15.1", "disk1s5s1", "disk1s5", true},
        // A System volume mounted directly (no sealed snapshot) keeps its
        // identifier; cutting at the last "s" would leave "disk1".
        BootCase{"SonomaLiveSystem", "14.2.1", "disk1s5", "disk1s5", true},
        BootCase{"SonomaLiveVolumeOfDisk2", "14.2.1", "disk2s1", "disk2s1", false},
        // macOS 10 mounts the System volume itself and the identifier is used whole.
        BootCase{"Catalina", "10.15.7", "disk1s5", "disk1s5", true},
        BootCase{"CatalinaSnapshotNotCut", "10.15.7", "disk1s5s1", "disk1s5s1", false},
        BootCase{"RootOnAnotherVolume", "14.2.1", "disk4s1", "disk4s1", false}),
    [](const ::testing::TestParamInfo<BootCase>& info) { return std::string(info.param.name); });

TEST_F(VolumeInfoManagerTest, RootRecordWithoutIdentifierFailsBeforeAnyListing) {
  // The root record keeps everything except its DeviceIdentifier.
  executor->answerOutput(ROOT_INFO, PlistEdit(fixtureMacFile("info-root.plist")).remove({"DeviceIdentifier"}).xml());

  EXPECT_EQ(run(), -1);
  EXPECT_EQ(executor->commands(), std::vector<std::string>{ROOT_INFO});
  EXPECT_TRUE(logs.contains("Fail to get boot disk identifier."));
  // The layout must be left untouched, which reads back as a null JSON value.
  EXPECT_EQ(parsedJson(layout), Json::Value());
}

TEST_F(VolumeInfoManagerTest, ContainerLeftOutOfTheGroupListingKeepsEmptyGroupAndVolumeLists) {
  // Drops the second container's entry from the group listing.
  executor->answerOutput(APFS_GROUPS,
                         PlistEdit(fixtureMacFile("apfs-listvolumegroups.plist")).remove({"Containers", 1}).xml());

  ASSERT_EQ(run(), 0);
  Json::Value expected = fixtureMacLayout();
  Json::Value& passedOver = expected["apfs_containers"][1];
  // Confirms that index 1 of the golden layout is disk4 before editing it.
  ASSERT_EQ(passedOver["identifier"], "disk4");
  // A container missing from the group listing keeps empty volume and group arrays, and the run
  // still succeeds.
  passedOver["apfs_volumes"] = Json::Value(Json::arrayValue);
  passedOver["apfs_volume_groups"] = Json::Value(Json::arrayValue);
  EXPECT_EQ(jsonDifferences(expected, parsedJson(layout)), "");
}

TEST_F(VolumeInfoManagerTest, GroupMemberMissingFromTheContainerListingFails) {
  // The Data volume is in the group but not in the container listing.
  executor->answerOutput(APFS_LIST, PlistEdit(fixtureMacFile("apfs-list.plist")).remove({"Containers", 0, "Volumes", 1}).xml());

  EXPECT_EQ(run(), -1);
  EXPECT_TRUE(logs.contains("Fail to get partition number from ''"));
  EXPECT_TRUE(logs.contains("Fail to fill volume info."));
  EXPECT_TRUE(logs.contains("Fail to insert volume groups."));
  EXPECT_TRUE(logs.contains("Fill volumes to apfs containers failed."));
  // The failure ends the run before the disk listing.
  EXPECT_FALSE(contains(executor->commands(), DISK_LIST));
}

TEST_F(VolumeInfoManagerTest, GroupListingNamingAnUnknownContainerFails) {
  const std::string stranger = "DEADBEEF-0000-4000-8000-000000000000";
  // Container 1 of the group listing points at a UUID the container listing lacks.
  executor->answerOutput(APFS_GROUPS, PlistEdit(fixtureMacFile("apfs-listvolumegroups.plist"))
                                          .set({"Containers", 1, "APFSContainerUUID"}, stranger)
                                          .xml());

  EXPECT_EQ(run(), -1);
  EXPECT_TRUE(logs.contains("Fail to find container with uuid " + stranger));
  EXPECT_TRUE(logs.contains("Fill volumes to apfs containers failed."));
}

TEST_F(VolumeInfoManagerTest, GroupMemberWithoutSliceFails) {
  // The boot group's second member is named "disk1", a whole container with no slice.
  executor->answerOutput(APFS_GROUPS,
                         PlistEdit(fixtureMacFile("apfs-listvolumegroups.plist"))
                             .set({"Containers", 0, "VolumeGroups", 0, "Volumes", 1, "DeviceIdentifier"}, "disk1")
                             .xml());

  EXPECT_EQ(run(), -1);
  EXPECT_TRUE(logs.contains("Fail to get partition number from 'disk1'"));
  EXPECT_TRUE(logs.contains("Fail to insert volume groups."));
}

TEST_F(VolumeInfoManagerTest, ContainerListingIsReadInAscendingSliceOrderWhateverItsOrder) {
  // The listing holds disk4s2 before disk4s1 and disk1's volumes as 5, 1, 4, 2, 3;
  // the golden layout has them by slice.
  ASSERT_EQ(run(), 0);
  ASSERT_EQ(layout.apfs_containers.size(), 2u);
  std::vector<std::string> own;
  for (const auto& volume : layout.apfs_containers[0].apfs_volumes) own.push_back(volume.identifier);
  for (const auto& volume : layout.apfs_containers[1].apfs_volumes) own.push_back(volume.identifier);
  // The group members disk1s5 and disk1s1 are absent: a container's own volume list holds only
  // volumes outside its groups, in ascending slice order.
  EXPECT_EQ(own, (std::vector<std::string>{"disk1s2", "disk1s3", "disk1s4", "disk4s1", "disk4s2"}));
}

TEST_F(VolumeInfoManagerTest, FreeSpaceAboveTheCapacityGivesNoUsedSpace) {
  // CapacityFree is set above the boot container's capacity.
  executor->answerOutput(APFS_LIST, PlistEdit(fixtureMacFile("apfs-list.plist"))
                                        .set({"Containers", 0, "CapacityFree"}, uint64_t{600000000000})
                                        .xml());

  ASSERT_EQ(run(), 0);
  EXPECT_EQ(layout.apfs_containers[0].total_size, 499963172864u);
  // Used space is expected to be 0 rather than a wrapped value, while the total keeps the listed
  // capacity.
  EXPECT_EQ(layout.apfs_containers[0].used_size, 0u);
}

TEST_F(VolumeInfoManagerTest, ContainerReferenceWithoutDiskNumberFails) {
  // The plain container's reference has no disk number after "disk".
  executor->answerOutput(APFS_LIST, PlistEdit(fixtureMacFile("apfs-list.plist"))
                                        .set({"Containers", 1, "ContainerReference"}, "diskX")
                                        .xml());

  EXPECT_EQ(run(), -1);
  EXPECT_TRUE(logs.contains("Fail to get disk number from 'diskX'"));
  EXPECT_TRUE(logs.contains("Fail to insert container."));
}

TEST_F(VolumeInfoManagerTest, VolumeRecordWithoutSliceFails) {
  // Index 2 of disk1's listed volumes is disk1s4; its identifier loses the slice.
  executor->answerOutput(APFS_LIST, PlistEdit(fixtureMacFile("apfs-list.plist"))
                                        .set({"Containers", 0, "Volumes", 2, "DeviceIdentifier"}, "disk1")
                                        .xml());

  EXPECT_EQ(run(), -1);
  EXPECT_TRUE(logs.contains("Fail to get partition number from 'disk1'"));
  EXPECT_TRUE(logs.contains("Failed to insert volume plist."));
  EXPECT_TRUE(logs.contains("Fail to prepare apfs containers."));
}

TEST_F(VolumeInfoManagerTest, DiskListingEntryWithoutIdentifierFails) {
  // The fourth entry of the disk listing loses its identifier.
  executor->answerOutput(DISK_LIST, PlistEdit(fixtureMacFile("list.plist"))
                                        .remove({"AllDisksAndPartitions", 3, "DeviceIdentifier"})
                                        .xml());

  EXPECT_EQ(run(), -1);
  EXPECT_TRUE(logs.contains("Find empty device identifier."));
  EXPECT_TRUE(logs.contains("Fail to setup disk image."));
  EXPECT_EQ(layout.disk_images.size(), 2u);  // disk0 and disk2 were read before
}

TEST_F(VolumeInfoManagerTest, PartitionWithoutIdentifierFails) {
  // The second partition of the third listing entry loses its identifier, so the logged disk-info
  // failure names an empty device.
  executor->answerOutput(DISK_LIST, PlistEdit(fixtureMacFile("list.plist"))
                                        .remove({"AllDisksAndPartitions", 2, "Partitions", 1, "DeviceIdentifier"})
                                        .xml());

  EXPECT_EQ(run(), -1);
  EXPECT_TRUE(logs.contains("Fail to get disk info of \n"));
  EXPECT_TRUE(logs.contains("Fail to insert disk interval."));
}

TEST_F(VolumeInfoManagerTest, SecondInitializeReadsTheMacAfreshIntoAReusedLayout) {
  // One manager and one layout are reused across both runs.
  VolumeInfoManager manager(executor);
  ASSERT_EQ(manager.initialize(layout), 0);

  // Meanwhile the VM volume and the partition "Media" were deleted.
  executor->answerOutput(APFS_LIST, PlistEdit(fixtureMacFile("apfs-list.plist")).remove({"Containers", 0, "Volumes", 2}).xml());
  // Both removed devices now answer with a failure, so a second run that still queried either one
  // would fail.
  executor->answer(diskInfo("disk1s4"), failedRun());
  executor->answerOutput(DISK_LIST, PlistEdit(fixtureMacFile("list.plist"))
                                        .remove({"AllDisksAndPartitions", 2, "Partitions", 2})
                                        .xml());
  executor->answer(diskInfo("disk2s3"), failedRun());
  // Calls before this index belong to the first run; everything after it is the second run.
  const size_t before = executor->calls().size();

  ASSERT_EQ(manager.initialize(layout), 0);

  Json::Value expected = fixtureMacLayout();
  Json::Value removed;
  // Golden volumes are in slice order (s2, s3, s4), so index 2 is the VM volume.
  expected["apfs_containers"][0]["apfs_volumes"].removeIndex(2, &removed);
  EXPECT_EQ(removed["identifier"].asString(), "disk1s4");
  Json::Value& disk2 = expected["disk_images"][1]["disk_intervals"];
  ASSERT_EQ(disk2.size(), 7u);
  // The gap, "Media" and the front part of the tail become one free range.
  for (int i = 0; i < 3; ++i) disk2.removeIndex(3, &removed);
  // The merged free range keeps the old last interval's other fields with new bounds: size =
  // 1000204886016 - 1048576 - 600209735680 = 399994101760.
  Json::Value merged = disk2[3];
  merged["disk_start"] = Json::UInt64(600209735680ull);
  merged["size"] = Json::UInt64(1000204886016ull - 1048576ull - 600209735680ull);
  merged["disk_end"] = Json::UInt64(1000204886016ull - 1048576ull);
  // The old last element is appended before index 3 is overwritten, so it remains the final
  // interval after the merged range.
  disk2.append(disk2[3]);
  disk2[3] = merged;
  EXPECT_EQ(jsonDifferences(expected, parsedJson(layout)), "");

  const std::vector<std::string> all = executor->commands();
  const std::vector<std::string> second(all.begin() + static_cast<long>(before), all.end());
  EXPECT_FALSE(contains(second, diskInfo("disk1s4")));
  EXPECT_FALSE(contains(second, diskInfo("disk2s3")));
  // 27 minus the two queries for the deleted devices.
  EXPECT_EQ(second.size(), 25u);
}

// After clear(), the same manager must produce a layout equal to the golden one from a fresh
// DiskLayout.
TEST_F(VolumeInfoManagerTest, ClearThenInitializeGivesTheSameLayout) {
  VolumeInfoManager manager(executor);
  ASSERT_EQ(manager.initialize(layout), 0);
  manager.clear();
  DiskLayout again;
  ASSERT_EQ(manager.initialize(again), 0);
  EXPECT_EQ(jsonDifferences(fixtureMacLayout(), parsedJson(again)), "");
}

// Both filters return 0 and leave the layout and the command count unchanged.
TEST_F(VolumeInfoManagerTest, DiskFilterChangesNothing) {
  VolumeInfoManager manager(executor);
  ASSERT_EQ(manager.initialize(layout), 0);
  const size_t commands = executor->calls().size();

  DiskFilter filter;
  filter.setExcludeExternal();
  EXPECT_EQ(manager.applyDiskFilter(filter), 0);
  EXPECT_EQ(manager.applyDiskFilter(DiskFilter()), 0);

  EXPECT_EQ(jsonDifferences(fixtureMacLayout(), parsedJson(layout)), "");
  EXPECT_EQ(executor->calls().size(), commands);
}

// ---- Physical stores ------------------------------------------------------------

struct StoreCase {
  const char* name;
  const char* missingKey;        // removed from disk0's record, or null
  const char* registryName;      // replaces disk0's "IORegistryEntryName", or null
  bool filled;                   // the store got its disk's facts
  bool internal;
  const char* mediaName;
};

std::ostream& operator<<(std::ostream& out, const StoreCase& c) { return out << c.name; }

class VolumeInfoStoreTest : public VolumeInfoManagerTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(VolumeInfoStoreTest, WholeDiskRecordDecidesTheStoreFacts) {
  const StoreCase& c = GetParam();
  PlistEdit record(fixtureMacFile("info-disk0.plist"));
  // Only the whole-disk record of disk0 is edited.
  if (c.missingKey != nullptr) record.remove({c.missingKey});
  if (c.registryName != nullptr) record.set({"IORegistryEntryName"}, c.registryName);
  // Only the store's own question gets the edited record; the disk image of
  // disk0 reads the whole one.
  CmdResult answer;
  answer.code = 0;
  answer.output = record.xml();
  executor->answer(diskInfo("disk0"), answer, 1);

  // Whether or not the store's facts could be read, the run succeeds.
  ASSERT_EQ(run(), 0);

  Json::Value expected = fixtureMacLayout();
  // The boot container's first physical store, disk0s2.
  Json::Value& store = expected["apfs_containers"][0]["physical_stores"][0];
  store["internal"] = c.internal;
  store["media_name"] = c.mediaName;
  if (!c.filled) {
    // Not a physical store as far as the disk images are concerned either.
    expected["disk_images"][0]["disk_intervals"][2]["file_system"] = "";
    // The rejected record is logged with its device, and the manager gives up on the stores.
    EXPECT_TRUE(logs.contains("plist format invalid, disk id: disk0\n"));
    EXPECT_TRUE(logs.contains("Failed to insert physical stores.\n"));
  } else {
    EXPECT_EQ(logs.count("[ERROR]"), 0u);
  }
  EXPECT_EQ(jsonDifferences(expected, parsedJson(layout)), "");
}

// Removing any of MediaName, Internal or IORegistryEntryName leaves the store unfilled, with
// internal false and an empty media name. With the registry name AppleAPFSMedia, the expected
// media name has no " Media" suffix and no error is logged.
INSTANTIATE_TEST_SUITE_P(
    Cases, VolumeInfoStoreTest,
    ::testing::Values(StoreCase{"Complete", nullptr, nullptr, true, true, "APPLE SSD AP0512M Media"},
                      StoreCase{"StoreOnAnApfsVolumeUsesTheMediaName", nullptr, "AppleAPFSMedia", true, true,
                                "APPLE SSD AP0512M"},
                      StoreCase{"WithoutMediaName", "MediaName", nullptr, false, false, ""},
                      StoreCase{"WithoutInternal", "Internal", nullptr, false, false, ""},
                      StoreCase{"WithoutRegistryName", "IORegistryEntryName", nullptr, false, false, ""}),
    [](const ::testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

TEST_F(VolumeInfoManagerTest, FailingStoreEndsTheStoresAndTheRunGoesOn) {
  // disk1 gets a second store, disk3s1, behind disk0s2, whose disk cannot be
  // read the first time it is asked for.
  executor->answerOutput(APFS_LIST, PlistEdit(fixtureMacFile("apfs-list.plist"))
                                        .appendCopy({"Containers", 0, "PhysicalStores", 0})
                                        .set({"Containers", 0, "PhysicalStores", 1, "DeviceIdentifier"}, "disk3s1")
                                        .xml());
  // Only the first disk0 query fails; disk0's own disk image later reads it normally.
  executor->answer(diskInfo("disk0"), failedRun(), 1);

  ASSERT_EQ(run(), 0);

  EXPECT_TRUE(logs.contains("Failed to insert physical stores.\n"));
  const auto& stores = layout.apfs_containers[0].physical_stores;
  // The failing first store ends the loop. The first store keeps its listed identifier, UUID and
  // size but gets no media name; the second keeps only an empty identifier and zero size.
  ASSERT_EQ(stores.size(), 2u);
  EXPECT_EQ(stores[0].identifier, "disk0s2");
  EXPECT_EQ(stores[0].uuid, "E3B0A1C2-0002-4F5E-8D7C-000000000002");
  EXPECT_EQ(stores[0].size, 499963172864u);
  EXPECT_EQ(stores[0].media_name, "");
  EXPECT_EQ(stores[1].identifier, "");
  EXPECT_EQ(stores[1].size, 0u);
  // Neither store counts as one in the disk images.
  EXPECT_EQ(layout.disk_images[0].disk_intervals[2].identifier, "disk0s2");
  EXPECT_EQ(layout.disk_images[0].disk_intervals[2].file_system, "");
  // disk3s1 keeps its own file system, because it was never counted as a store.
  EXPECT_EQ(layout.disk_images[2].disk_intervals[2].identifier, "disk3s1");
  EXPECT_EQ(layout.disk_images[2].disk_intervals[2].file_system, "MS-DOS FAT32");
  // disk3 is asked for once only: for its own disk image.
  const auto commands = executor->commands();
  // disk3 is never queried for the store, so the total stays at 27.
  EXPECT_EQ(std::count(commands.begin(), commands.end(), diskInfo("disk3")), 1);
  EXPECT_EQ(commands.size(), 27u);
}

}  // namespace
