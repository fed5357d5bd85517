// Container, media-name, disk-image and boot look-ups, the kernel-extension
// policy query and the process watch.
#include "cmd-runner-test-base.h"

namespace {

// The image path holds a space, so the expected command single-quotes it; the scripted executor
// matches the text exactly.
const std::string ATTACH = "hdiutil attach -imagekey diskimage-class=CRawDiskImage -nomount '/tmp/images/v 1.img' -plist";
const std::string IMAGE = "/tmp/images/v 1.img";
// The volume group id that mountedInfo() carries, which the boot look-up returns and the kext
// query passes to bputil.
const std::string GROUP_UUID = "7D3A1E62-44B1-4C5D-9A3E-0F1B2C3D4E5F";

// ---- Containers ----------------------------------------------------------------------

TEST_F(CmdRunnerTest, ContainerOfAPhysicalStore) {
  // A slice store (disk0s2) and a whole-disk store (disk7) both resolve from the same listing
  // fixture, to disk3 and disk8.
  struct Case {
    std::string store;
    std::string container;
  };
  for (const Case& c : {Case{"disk0s2", "disk3"}, Case{"disk7", "disk8"}}) {
    executor->expect(APFS_LIST, 0, readFixture("diskutil/apfs-list.plist"));
    std::string container;
    EXPECT_EQ(runner.getContainerDiskName(c.store, container), 0);
    EXPECT_EQ(container, c.container);
  }
  // Both look-ups succeed on their first listing, so nothing waits and no pause is recorded.
  EXPECT_EQ(runOf(0), (CallShape{1, 0, true}));
  EXPECT_TRUE(pauses.empty()) << "the first look goes at once";
}

TEST_F(CmdRunnerTest, ContainerLookUpPassesAndFailures) {
  // Found on the third pass.
  std::string moved = readFixture("diskutil/apfs-list.plist");
  // Swapping disk0s2 for disk9s2 (7 characters) only in the third listing makes the store appear
  // on the third pass, after rounds 0 and 1 are logged as misses.
  moved.replace(moved.find("disk0s2"), 7, "disk9s2");
  executor->expectRepeated(2, APFS_LIST, 0, readFixture("diskutil/apfs-list.plist")).expect(APFS_LIST, 0, moved);
  // Presetting "kept" shows the output is written only when the container is found.
  std::string container = "kept";
  EXPECT_EQ(runner.getContainerDiskName("disk9s2", container), 0);
  EXPECT_EQ(container, "disk3");
  EXPECT_TRUE(logs.contains("Cannot find disk 'disk9s2' apfs container in round '1'"));

  // Never found: ten passes.
  executor->expectRepeated(10, APFS_LIST, 0, readFixture("diskutil/apfs-list.plist"));
  container = "kept";
  EXPECT_EQ(runner.getContainerDiskName("disk9s2", container), -1);
  EXPECT_EQ(container, "kept");
  EXPECT_TRUE(logs.contains("Cannot find disk 'disk9s2' apfs container in round '9'"));

  // A failing listing ends the look-up at once.
  executor->expect(APFS_LIST, 1);
  EXPECT_EQ(runner.getContainerDiskName("disk0s2", container), -1);
  EXPECT_TRUE(logs.contains("failed to get apfs disk info"));

  // So does the abort flag, before any listing.
  executor->setAbort(true);
  EXPECT_EQ(runner.getContainerDiskName("disk0s2", container), -1);
  EXPECT_TRUE(logs.contains("getContainerDiskName abort, return"));
}

// ---- Media names -----------------------------------------------------------------------

void expectMediaNames(ScriptedExecutor& executor) {
  // Queues the disk info calls in the order disk0, disk4, disk5, one per whole disk of the
  // listing; each pass of the media look-up needs all three.
  executor.expect(diskInfoCommand("disk0"), 0, readFixture("diskutil/info-disk0-media.plist"))
      .expect(diskInfoCommand("disk4"), 0, readFixture("diskutil/info-disk4-media.plist"))
      .expect(diskInfoCommand("disk5"), 0, readFixture("diskutil/info-disk5-media.plist"));
}

TEST_F(CmdRunnerTest, WholeDiskByMediaName) {
  // The virtual disk appears on the second pass.
  const std::string before = readFixture("diskutil/list.plist");
  std::string withoutDisk5 = before;
  // Without disk5 in the first listing, pass one reads only disk0 and disk4 and misses, a 500 ms
  // pause follows, and the second pass finds the name on disk5, whose slice disk5s2 is returned
  // alongside it.
  withoutDisk5.erase(withoutDisk5.rfind("\t\t<string>disk5</string>\n"), std::string("\t\t<string>disk5</string>\n").size());
  executor->expect(DISK_LIST, 0, withoutDisk5)
      .expect(diskInfoCommand("disk0"), 0, readFixture("diskutil/info-disk0-media.plist"))
      .expect(diskInfoCommand("disk4"), 0, readFixture("diskutil/info-disk4-media.plist"))
      .expect(DISK_LIST, 0, before);
  expectMediaNames(*executor);
  std::string disk;
  std::string slice;
  EXPECT_EQ(runner.getDiskNameFromMediaName("QuorDisk Backup01 Media", disk, slice), 0);
  EXPECT_EQ(disk, "disk5");
  EXPECT_EQ(slice, "disk5s2");
  EXPECT_EQ(pauses, (std::vector<unsigned int>{500}));
  EXPECT_TRUE(logs.contains("Cannot find disk in round '0', retry"));
  // Every call in this look-up, listing or info, runs with the same call shape.
  for (size_t i = 0; i < executor->calls().size(); ++i) EXPECT_EQ(runOf(i), (CallShape{1, 0, true})) << i;
}

TEST_F(CmdRunnerTest, MediaNameLookUpGivesUpAfterThirtyPasses) {
  // Each of the thirty passes reads the listing and all three disks, so there are 29 pauses
  // between passes and the last miss is logged as round 29.
  for (int pass = 0; pass < 30; ++pass) {
    executor->expect(DISK_LIST, 0, readFixture("diskutil/list.plist"));
    expectMediaNames(*executor);
  }
  std::string disk = "kept";
  std::string slice = "kept";
  EXPECT_EQ(runner.getDiskNameFromMediaName("QuorDisk Other Media", disk, slice), -1);
  EXPECT_EQ(disk, "kept");
  EXPECT_EQ(pauses.size(), 29u) << "500 ms between passes";
  EXPECT_TRUE(logs.contains("Cannot find disk in round '29', retry"));
}

TEST_F(CmdRunnerTest, MediaNameLookUpStopsAtTheFirstFailure) {
  // An unreadable disk ends the look-up although a later disk would match.
  executor->expect(DISK_LIST, 0, readFixture("diskutil/list.plist"))
      .expect(diskInfoCommand("disk0"), 0, readFixture("diskutil/info-disk0-media.plist"))
      .expect(diskInfoCommand("disk4"), 1);
  std::string disk;
  std::string slice;
  EXPECT_EQ(runner.getDiskNameFromMediaName("QuorDisk Backup01 Media", disk, slice), -1);
  EXPECT_TRUE(logs.contains("Cannot get Media Name frome disk disk4"));

  executor->expect(DISK_LIST, 1);
  EXPECT_EQ(runner.getDiskNameFromMediaName("QuorDisk Backup01 Media", disk, slice), -1);
  EXPECT_TRUE(logs.contains("failed to get disk info"));

  // disk5 answers with disk0's media info, so nothing matches; the then() hook sets the abort
  // after that call, and the look-up ends with the abort message instead of starting another pass.
  executor->expect(DISK_LIST, 0, readFixture("diskutil/list.plist"))
      .expect(diskInfoCommand("disk0"), 0, readFixture("diskutil/info-disk0-media.plist"))
      .expect(diskInfoCommand("disk4"), 0, readFixture("diskutil/info-disk4-media.plist"))
      .expect(diskInfoCommand("disk5"), 0, readFixture("diskutil/info-disk0-media.plist"))
      .then([this] { executor->setAbort(true); });
  EXPECT_EQ(runner.getDiskNameFromMediaName("QuorDisk Backup01 Media", disk, slice), -1);
  EXPECT_TRUE(logs.contains("getDiskNameFromMediaName abort, return"));
}

// ---- Disk images --------------------------------------------------------------------------

TEST_F(CmdRunnerTest, AttachGivesTheWholeDisk) {
  struct Case {
    std::string fixture;
    bool retry;
  };
  // The retry flag makes no difference for the plain fixture, and without retry the content-hint
  // fixture is accepted as is.
  const Case cases[] = {{"hdiutil/attach-plain.plist", false},
                        {"hdiutil/attach-plain.plist", true},
                        {"hdiutil/attach-content-hint.plist", false}};
  for (const Case& c : cases) {
    executor->expect(ATTACH, 0, readFixture(c.fixture));
    std::string disk;
    EXPECT_EQ(runner.hdiutilAttachAndGetDiskName(IMAGE, disk, c.retry), 0) << c.fixture;
    EXPECT_EQ(disk, "disk7");
  }
  EXPECT_EQ(runOf(0), (CallShape{1, 0, true}));
  // Each of the three successful attaches logs the disk name once.
  EXPECT_EQ(logs.count("attach disk_name 'disk7'"), 3u);
}

TEST_F(CmdRunnerTest, AttachWithContentHintsIsRepeatedOnce) {
  // With retry on, a content-hint attach is detached and attached again once, and the second
  // attach gives the answer.
  executor->expect(ATTACH, 0, readFixture("hdiutil/attach-content-hint.plist"))
      .expect("hdiutil detach 'disk7'", 0)
      .expect(ATTACH, 0, readFixture("hdiutil/attach-content-hint.plist"));
  std::string disk;
  EXPECT_EQ(runner.hdiutilAttachAndGetDiskName(IMAGE, disk, true), 0);
  EXPECT_EQ(disk, "disk7");

  // The second attempt's result is the answer, also when the detach failed.
  executor->expect(ATTACH, 0, readFixture("hdiutil/attach-content-hint.plist"))
      .expect("hdiutil detach 'disk7'", 1)
      .expect(APFS_LIST, 1)
      .expect("hdiutil detach -force disk7", 1)
      .expect(ATTACH, 1, "", "hdiutil: attach failed - Resource busy");
  EXPECT_EQ(runner.hdiutilAttachAndGetDiskName(IMAGE, disk, true), -1);
  EXPECT_TRUE(logs.contains("failed to get disk info"));
}

TEST_F(CmdRunnerTest, AttachWithoutAPlainDeviceEntryFails) {
  const std::string noEntry = readFixture("hdiutil/attach-no-device.plist");
  std::string damaged = readFixture("hdiutil/attach-plain.plist");
  // Ten is the length of "/dev/disk7", so the device entry becomes "/dev/rdiskX", which is no
  // plain device entry.
  damaged.replace(damaged.find("/dev/disk7"), 10, "/dev/rdiskX");
  for (const std::string& output : {noEntry, damaged}) {
    executor->expect(ATTACH, 0, output);
    std::string disk = "kept";
    EXPECT_EQ(runner.hdiutilAttachAndGetDiskName(IMAGE, disk, true), -1);
    EXPECT_EQ(disk, "kept");
  }
  // Both outputs fail with the disk left untouched, and each logs the message once.
  EXPECT_EQ(logs.count("cannot get correct hdiutil disk id, maybe is not container/empty disk?"), 2u);
}

// ---- Boot volume and kernel-extension policy -------------------------------------------------

TEST_F(CmdRunnerTest, BootDeviceAndItsVolumeGroup) {
  executor->expect("bless --getBoot", 0, "/dev/disk3s1\n")
      .expect(diskInfoCommand("/dev/disk3s1"), 0, mountedInfo());
  std::string uuid;
  EXPECT_EQ(runner.getBlessedVolumeGroupUuid(uuid), 0);
  EXPECT_EQ(uuid, GROUP_UUID);

  // An empty boot answer ends the look-up before any disk info call.
  executor->expect("bless --getBoot", 0, "\n");
  EXPECT_EQ(runner.getBlessedVolumeGroupUuid(uuid), -1);
  EXPECT_TRUE(logs.contains("Can not get Boot identifier"));

  executor->expect("bless --getBoot", 0, "/dev/disk3s1\n")
      .expect(diskInfoCommand("/dev/disk3s1"), 0, readFixture("diskutil/info-volume-no-group.plist"));
  EXPECT_EQ(runner.getBlessedVolumeGroupUuid(uuid), -1);
  EXPECT_TRUE(logs.contains("Failed to get volume group identifier (APFSVolumeGroupID) from plist"));
}

TEST_F(CmdRunnerTest, ThirdPartyKextStatus) {
  const std::string withGroup =
      "arch -arm64 /bin/zsh -c '/usr/bin/bputil -d -v " + GROUP_UUID + "' | grep -i '3rd party kexts'";
  const std::string withoutGroup = "arch -arm64 /bin/zsh -c '/usr/bin/bputil -d' | grep -i '3rd party kexts'";
  std::string badGroup = mountedInfo();
  // A group value holding quotes and a command is not a UUID, so the query falls back to the
  // command without -v.
  badGroup.replace(badGroup.find(GROUP_UUID), GROUP_UUID.size(), "x'; reboot; echo '");
  struct Case {
    const char* name;
    int blessCode;
    std::string diskInfo;
    std::string command;
    int code;
    std::string output;
    bool answer;
  };
  // The answer is false only when the matched line says disabled, in any letter case; exit 1 with
  // no line answers true and logs the failure; a failed bless skips disk info and uses the command
  // without a group.
  const Case cases[] = {
      {"disabled", 0, mountedInfo(), withGroup, 0, "3rd Party Kexts Status: Disabled\n", false},
      {"lower case", 0, mountedInfo(), withGroup, 0, "allow 3rd party kexts: disabled\n", false},
      {"enabled", 0, mountedInfo(), withGroup, 0, "3rd Party Kexts Status: Enabled\n", true},
      {"no such line", 0, mountedInfo(), withGroup, 1, "", true},
      {"no boot volume", 1, "", withoutGroup, 0, "3rd Party Kexts Status: Disabled\n", false},
      {"group is not a UUID", 0, badGroup, withoutGroup, 0, "3rd Party Kexts Status: Enabled\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::testing::LogCapture capture;
    executor->expect("bless --getBoot", c.blessCode, "/dev/disk3s1\n");
    if (c.blessCode == 0) executor->expect(diskInfoCommand("/dev/disk3s1"), 0, c.diskInfo);
    executor->expect(c.command, c.code, c.output);
    // Calls so far plus bless and disk info, or plus bless alone, give the index of the bputil
    // call, e.g. 4 earlier calls and a successful bless make index 6.
    const size_t last = executor->calls().size() + (c.blessCode == 0 ? 2 : 1);
    EXPECT_EQ(runner.check3rdPartyKextStatus(), c.answer);
    EXPECT_EQ(runOf(last), (CallShape{1, 0, true}));
    EXPECT_EQ(capture.contains("3rd party kexts is disabled"), !c.answer);
    EXPECT_EQ(capture.contains("failed with 1, detail ''"), c.code == 1);
  }
}

// ---- Process watch ------------------------------------------------------------------------------

TEST_F(CmdRunnerTest, MonitorProcessPassesItsSwitches) {
  // The final grep -v drops the grep process itself from the ps output.
  const std::string command = "ps aux | grep 'Migration Assistant' | grep -v grep";
  executor->expect(command, 0, "root 1 Migration Assistant\n").expect(command, 1);
  // The found process returns 0 and exit 1 returns -1; the shape and compact checks show the
  // numbers and both switches reach each call, both false giving a non-compact call and both true
  // a compact one.
  EXPECT_EQ(runner.monitorProcess("Migration Assistant", 120, 60, false, false), 0);
  EXPECT_EQ(runner.monitorProcess("Migration Assistant", 1, 0, true, true), -1);
  const auto calls = executor->calls();
  EXPECT_EQ(runOf(0), (CallShape{120, 60, false}));
  EXPECT_FALSE(calls[0].compact);
  EXPECT_EQ(runOf(1), (CallShape{1, 0, true}));
  EXPECT_TRUE(calls[1].compact);
  // The watch ending in -1 still logs no error.
  EXPECT_FALSE(logs.contains("[ERROR]"));
}

}  // namespace
