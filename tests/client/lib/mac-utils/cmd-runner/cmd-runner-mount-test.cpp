// Mounting, unmounting and detaching with their forced fall-backs.
#include <functional>

#include "cmd-runner-test-base.h"

namespace {

// Exact text of the writable mount command for disk3s5. The read-only form puts "readonly" before
// the device, as the second case of UnmountedVolumeIsMounted shows.
const std::string MOUNT_DISK = "diskutil mount disk3s5";
const std::string MOUNT_TABLE = "mount";
// Error output of a mount refused because the volume is encrypted and locked. Fed in as the
// command's error text, it makes the runner record a log entry and stop after that one attempt.
const std::string UNLOCK_ERROR = "Volume on disk3s5 failed to mount because it appears to be an encrypted volume; "
                                 "use \"diskutil apfs unlockVolume\" to unlock it\n";

// ---- Mounting -------------------------------------------------------------------

TEST_F(CmdRunnerTest, MountedVolumeNeedsNoMountCommand) {
  // Leave an entry from an earlier call, which the new call must clear.
  executor->expect(diskInfoCommand("disk3s5"), 0, unmountedInfo()).expect(MOUNT_DISK, 1, "", UNLOCK_ERROR);
  // The first call fails with the unlock error so that a log entry is already set before the
  // second call. The assertion below makes that precondition explicit.
  std::string path;
  EXPECT_EQ(runner.getMountPathAndMount("disk3s5", path), -1);
  ASSERT_TRUE(runner.getLogInfo().isSet);

  // The volume now reports a mount point, so no mount command is scripted. The call must take the
  // path straight from the disk information.
  executor->expect(diskInfoCommand("disk3s5"), 0, mountedInfo());
  // Starts at true so the test can see the runner write false, rather than leave the caller's
  // value alone.
  bool mountedHere = true;
  EXPECT_EQ(runner.getMountPathAndMount("disk3s5", path, mountedHere, false), 0);
  EXPECT_EQ(path, "/Volumes/Archive");
  EXPECT_FALSE(mountedHere);
  // A call that finds the volume already mounted resets the entry left by the earlier failure:
  // unset, with null parameters.
  EXPECT_FALSE(runner.getLogInfo().isSet);
  EXPECT_TRUE(runner.getLogInfo().params.isNull());
}

// Each case scripts one mount attempt failing with "busy", then one that succeeds, then a second
// information read that yields the mount point.
TEST_F(CmdRunnerTest, UnmountedVolumeIsMounted) {
  struct Case {
    bool readOnly;
    std::string mountCommand;
  };
  for (const Case& c : {Case{false, MOUNT_DISK}, Case{true, "diskutil mount readonly disk3s5"}}) {
    executor->expect(diskInfoCommand("disk3s5"), 0, unmountedInfo())
        .expect(c.mountCommand, 1, "", "busy")
        .expect(c.mountCommand, 0, "Volume Archive on disk3s5 mounted\n")
        .expect(diskInfoCommand("disk3s5"), 0, mountedInfo());
    std::string path;
    bool mountedHere = false;
    // Cleared per case so that each case shows exactly its own pauses.
    pauses.clear();
    EXPECT_EQ(runner.getMountPathAndMount("disk3s5", path, mountedHere, c.readOnly), 0);
    EXPECT_EQ(path, "/Volumes/Archive");
    EXPECT_TRUE(mountedHere);
    // Only one 500 ms pause is expected: it comes after the failed attempt, and none follows the
    // successful one.
    EXPECT_EQ(pauses, (std::vector<unsigned int>{500})) << "between the two attempts";
  }
  // Call 1 is the first mount command of the first case: one try, no time-out, logged.
  EXPECT_EQ(runOf(1), (CallShape{1, 0, true}));
  // Each retry number is logged once per case, so twice over the two cases.
  EXPECT_EQ(logs.count("device 'disk3s5' not mount, try mount ,retry = 0"), 2u);
  EXPECT_EQ(logs.count("device 'disk3s5' not mount, try mount ,retry = 1"), 2u);
  // Only the writable command's failure is counted here. The read-only case fails with its own
  // command text.
  EXPECT_EQ(logs.count("'diskutil mount disk3s5' failed with 1"), 1u);
}

// A locked encrypted volume gives -1 after a single mount attempt. The log entry carries the
// volume name read from the disk information ("Archive").
TEST_F(CmdRunnerTest, LockedEncryptedVolumeEndsAfterOneAttempt) {
  executor->expect(diskInfoCommand("disk3s5"), 0, unmountedInfo()).expect(MOUNT_DISK, 1, "", UNLOCK_ERROR);
  std::string path;
  bool mountedHere = false;
  EXPECT_EQ(runner.getMountPathAndMount("disk3s5", path, mountedHere, false), -1);
  const LogInfo info = runner.getLogInfo();
  EXPECT_TRUE(info.isSet);
  EXPECT_EQ(info.logType, 7099);
  Json::Value params(Json::objectValue);
  params["volume_name"] = "Archive";
  EXPECT_EQ(info.params, params);
  // clearLogInfo leaves the entry unset again.
  runner.clearLogInfo();
  EXPECT_FALSE(runner.getLogInfo().isSet);
}

// Ten passes are scripted in which the mount exits 0 but the disk information still shows no mount
// point. The runner must give up after the tenth pass.
TEST_F(CmdRunnerTest, MountGivesUpAfterTenPasses) {
  // A mount that succeeds while no mount point shows, and one that keeps failing.
  executor->expect(diskInfoCommand("disk3s5"), 0, unmountedInfo());
  for (int pass = 0; pass < 10; ++pass)
    executor->expect(MOUNT_DISK, 0).expect(diskInfoCommand("disk3s5"), 0, unmountedInfo());
  std::string path;
  EXPECT_EQ(runner.getMountPathAndMount("disk3s5", path), -1);
  // Ten passes have nine gaps between them, so there are nine pauses and none after the last pass.
  EXPECT_EQ(pauses.size(), 9u);

  // Here the mount command fails ten times in a row. The disk information is read only once,
  // before the first attempt.
  executor->expect(diskInfoCommand("disk3s5"), 0, unmountedInfo()).expectRepeated(10, MOUNT_DISK, 1);
  EXPECT_EQ(runner.getMountPathAndMount("disk3s5", path), -1);
  EXPECT_EQ(logs.count("'diskutil mount disk3s5' failed with 1"), 10u);
  // An ordinary failure, unlike the encrypted-volume case, sets no log entry.
  EXPECT_FALSE(runner.getLogInfo().isSet);
}

// The abort flag is raised right after the first failed mount, so the runner must stop instead of
// retrying.
TEST_F(CmdRunnerTest, MountStopsOnAbortAndOnUnreadableInformation) {
  executor->expect(diskInfoCommand("disk3s5"), 0, unmountedInfo())
      .expect(MOUNT_DISK, 1)
      .then([this] { executor->setAbort(true); });
  std::string path;
  EXPECT_EQ(runner.getMountPathAndMount("disk3s5", path), -1);
  EXPECT_TRUE(logs.contains("getMountPathAndMount abort, return"));
  executor->init();

  // If the disk information cannot be read, the call ends with -1 before any mount is tried.
  executor->expect(diskInfoCommand("disk3s5"), 1);
  EXPECT_EQ(runner.getMountPathAndMount("disk3s5", path), -1);
  EXPECT_TRUE(logs.contains("Cannot get volume name 'disk3s5' info plist"));
}

TEST_F(CmdRunnerTest, MountRefusesWhatIsNotADisk) {
  // Each of these contains a command separator, a space, a mount path, command substitution or
  // nothing at all, so none is a bare disk identifier.
  const std::string bad[] = {"disk3s5; reboot", "/Volumes/Archive", "", "disk3s5 readonly", "$(reboot)"};
  for (const std::string& volume : bad) {
    std::string path;
    bool mountedHere = false;
    EXPECT_EQ(runner.getMountPathAndMount(volume, path, mountedHere, true), -1) << volume;
    EXPECT_EQ(runner.mountDefaultHFS(volume, path), -1) << volume;
    std::vector<std::string> names;
    EXPECT_EQ(runner.getVolumeSnapshotList(volume, names, false), -1) << volume;
  }
  // Every refusal happens before any command runs.
  EXPECT_TRUE(executor->calls().empty());
  // Five names times three operations gives fifteen refusal lines.
  EXPECT_EQ(logs.count("not a disk identifier or device path"), 15u);
}

// After a failed mount, the runner reads the mount table, force-unmounts the backup volume path
// found there and mounts again. A failing forced unmount (exit 1) does not stop the second
// attempt.
TEST_F(CmdRunnerTest, MountDefaultHfsClearsTheBackupVolumeBetweenPasses) {
  executor->expect(diskInfoCommand("disk2s2"), 0, unmountedInfo())
      .expect("diskutil mount disk2s2", 1)
      .expect(MOUNT_TABLE, 0, readFixture("diskutil/mount-table.txt"))
      .expect("diskutil unmount force '/Library/Quorvane/Nimbra Backup/Nimbra_Backup_volume'", 1)
      .expect("diskutil mount disk2s2", 0)
      .expect(diskInfoCommand("disk2s2"), 0, mountedInfo("/Volumes/Backup"));
  std::string path;
  EXPECT_EQ(runner.mountDefaultHFS("disk2s2", path), 0);
  EXPECT_EQ(path, "/Volumes/Backup");
  // Calls 2 and 3 are the mount-table read and the forced unmount: each has one try, no time-out,
  // and is logged.
  EXPECT_EQ(runOf(2), (CallShape{1, 0, true}));
  EXPECT_EQ(runOf(3), (CallShape{1, 0, true}));

  // An abort raised after the first failed mount ends the call before the mount table is read.
  executor->expect(diskInfoCommand("disk2s2"), 0, unmountedInfo())
      .expect("diskutil mount disk2s2", 1)
      .then([this] { executor->setAbort(true); });
  EXPECT_EQ(runner.mountDefaultHFS("disk2s2", path), -1);
  EXPECT_TRUE(logs.contains("mountDefaultHFS abort, return"));
}

// ---- Mount table and unmounting --------------------------------------------------------

TEST(CheckMountTest, ReadsTheMountTable) {
  // checkMount returns 1 if the pattern appears in the mount table, 0 if it does not, and -1 if
  // the mount command fails.
  struct Case {
    int code;
    std::string pattern;
    int result;
  };
  // Each pattern carries its trailing " (" or " on". That is why "/Volumes/Archive (" is absent
  // although "/Volumes/Archive Copy (" is present, and why "/dev/disk3s1 on" does not match the
  // disk3s10 line.
  const Case cases[] = {
      {0, "on /Volumes/Archive Copy (", 1},
      {0, "on /Volumes/Archive (", 0},
      {0, "/dev/disk3s1 on", 0},
      {0, "/dev/disk3s10 on", 1},
      {1, "/dev/disk3s10 on", -1},
  };
  for (const Case& c : cases) {
    auto executor = std::make_shared<ScriptedExecutor>();
    kit::testing::LogCapture logs;
    executor->expect(MOUNT_TABLE, c.code, readFixture("diskutil/mount-table.txt"));
    EXPECT_EQ(checkMount(c.pattern, executor), c.result) << c.pattern;
    // The mount table is read with one try and no time-out.
    EXPECT_EQ(executor->calls()[0].tries, 1);
    EXPECT_EQ(executor->calls()[0].timeoutSeconds, 0);
    // The "already unmount" line appears exactly when the pattern is absent. The failure line
    // appears exactly when the command fails.
    EXPECT_EQ(logs.contains("'" + c.pattern + "' already unmount, skip unmount command"), c.result == 0);
    EXPECT_EQ(logs.contains("'mount' failed with 1"), c.result == -1);
  }
}

// One unmount operation together with the three commands it runs: the plain unmount, the listing
// of open files, and the forced unmount.
struct UnmountCase {
  const char* name;
  std::function<int(CmdRunner&)> operation;
  std::string unmount;
  std::string lsof;
  std::string force;
};

// Paths are single-quoted, so the space in "Archive Copy" stays inside one argument.
std::vector<UnmountCase> unmountCases() {
  return {
      {"unmountPath", [](CmdRunner& r) { return r.unmountPath("/Volumes/Archive Copy"); },
       "diskutil unmount '/Volumes/Archive Copy'", "lsof +f -- '/Volumes/Archive Copy'",
       "diskutil unmount force '/Volumes/Archive Copy'"},
      {"unmountVolume", [](CmdRunner& r) { return r.unmountVolume("disk3s10"); }, "diskutil unmount 'disk3s10'",
       lsofVolume("disk3s10"), "diskutil unmount force 'disk3s10'"},
  };
}

TEST_F(CmdRunnerTest, UnmountFallsBackToTheForcedUnmount) {
  const std::string table = readFixture("diskutil/mount-table.txt");
  for (const UnmountCase& c : unmountCases()) {
    SCOPED_TRACE(c.name);
    // The table shows the target mounted and the plain unmount succeeds, so neither the open-file
    // listing nor the forced unmount runs.
    executor->expect(MOUNT_TABLE, 0, table).expect(c.unmount, 0);
    EXPECT_EQ(c.operation(runner), 0);
    // The plain unmount is the last call: one try, a 30 s time-out, logged.
    EXPECT_EQ(runOf(executor->calls().size() - 1), (CallShape{1, 30, true}));

    // A failing plain unmount leads to the open-file listing and then the forced unmount. The
    // operation's result follows the forced unmount's exit code: 0 gives 0, 1 gives -1.
    for (int forced : {0, 1}) {
      executor->expect(MOUNT_TABLE, 0, table).expect(c.unmount, 1).expect(c.lsof, 0).expect(c.force, forced);
      const size_t first = executor->calls().size();
      EXPECT_EQ(c.operation(runner), forced == 0 ? 0 : -1);
      // The open-file listing (call first + 2) has one try and no time-out. The forced unmount
      // (first + 3) gets ten tries.
      EXPECT_EQ(runOf(first + 2), (CallShape{1, 0, true}));
      EXPECT_EQ(runOf(first + 3), (CallShape{10, 0, true}));
    }

    // An unreadable mount table goes straight to the forced unmount.
    executor->expect(MOUNT_TABLE, 1).expect(c.force, 0);
    EXPECT_EQ(c.operation(runner), 0);
  }
  // Each unmount operation asks the mount-check callback once. That is four operations per case
  // over two cases, so 8.
  EXPECT_EQ(mountChecks, 8);
}

TEST_F(CmdRunnerTest, UnmountOfWhatIsNotMountedRunsNothing) {
  const std::string table = readFixture("diskutil/mount-table.txt");
  // Three table reads, one for each call below. None of the three calls finds its target, so no
  // unmount command is scripted.
  executor->expect(MOUNT_TABLE, 0, table).expect(MOUNT_TABLE, 0, table).expect(MOUNT_TABLE, 0, table);
  EXPECT_EQ(runner.unmountPath("/Volumes/Archive"), 0);
  // Neither disk3s10 nor the snapshot disk3s1s1 is disk3s1.
  EXPECT_EQ(runner.unmountVolume("disk3s1"), 0);
  // The table has no "/dev/disk3 on" line, since the whole disk is matched with its trailing "
  // on", so this call also finds nothing to unmount.
  EXPECT_EQ(runner.unmountVolume("disk3"), 0);
  EXPECT_TRUE(logs.contains("'on /Volumes/Archive (' already unmount, skip unmount command"));
  EXPECT_TRUE(logs.contains("'/dev/disk3s1 on' already unmount, skip unmount command"));
}

TEST_F(CmdRunnerTest, UnmountDiskListsOpenFilesOfSlicesOnly) {
  executor->expect("diskutil unmountDisk 'disk4'", 0);
  // The timeout argument of 0 still leaves the plain unmountDisk its own 30 s, as runOf(0) shows.
  EXPECT_EQ(runner.unmountDisk("disk4", 0), 0);
  EXPECT_EQ(runOf(0), (CallShape{1, 30, true}));

  // After a failed plain unmountDisk, the runner lists the disk and runs the open-file listing for
  // each slice in it (disk4s1, disk4s2). The listing for disk4s1 exits 1 and does not stop the
  // fall-back.
  for (int forced : {0, 1}) {
    executor->expect("diskutil unmountDisk 'disk4'", 1)
        .expect(listOneDisk("disk4"), 0, readFixture("diskutil/list-one-disk4.plist"))
        .expect(lsofVolume("disk4s1"), 1)
        .expect(lsofVolume("disk4s2"), 0)
        .expect("diskutil unmountDisk force 'disk4'", forced);
    const size_t first = executor->calls().size();
    EXPECT_EQ(runner.unmountDisk("disk4", 12), forced == 0 ? 0 : -1);
    EXPECT_EQ(runOf(first), (CallShape{1, 30, true}));
    // The listing and the open-file listings take the caller's 12 s. The first attempt keeps 30 s.
    // The forced unmountDisk gets ten tries, also with 12 s.
    EXPECT_EQ(runOf(first + 1), (CallShape{1, 12, true}));
    EXPECT_EQ(runOf(first + 2), (CallShape{1, 12, true}));
    EXPECT_EQ(runOf(first + 4), (CallShape{10, 12, true}));
  }

  // If the disk cannot be listed, no open-file listing runs and the runner goes straight to the
  // forced unmountDisk.
  executor->expect("diskutil unmountDisk 'disk4'", 1)
      .expect(listOneDisk("disk4"), 1)
      .expect("diskutil unmountDisk force 'disk4'", 0);
  EXPECT_EQ(runner.unmountDisk("disk4", 0), 0);
  // No unmountDisk path in this test pauses.
  EXPECT_TRUE(pauses.empty());
}

// ---- Detaching --------------------------------------------------------------------------

TEST_F(CmdRunnerTest, DetachFallsBackToTheForcedDetach) {
  // A detach that succeeds at once: one try, a 30 s time-out, logged.
  executor->expect("hdiutil detach 'disk7'", 0);
  EXPECT_EQ(runner.hdiutildetach("disk7"), 0);
  EXPECT_EQ(runOf(0), (CallShape{1, 30, true}));

  // After a failed detach, the runner finds in the APFS listing the container disk8 that belongs
  // to disk7. It then lists disk8, runs the open-file listing for its volume disk8s1, and finally
  // force-detaches disk7.
  for (int forced : {0, 1}) {
    executor->expect("hdiutil detach 'disk7'", 16, "", "resource busy")
        .expect(APFS_LIST, 0, readFixture("diskutil/apfs-list.plist"))
        .expect(listOneDisk("disk8"), 0, readFixture("diskutil/list-one-disk8.plist"))
        .expect(lsofVolume("disk8s1"), 0)
        .expect("hdiutil detach -force disk7", forced);
    const size_t first = executor->calls().size();
    EXPECT_EQ(runner.hdiutildetach("disk7"), forced == 0 ? 0 : -1);
    // The open-file listing has one try and no time-out. The forced detach gets five tries.
    EXPECT_EQ(runOf(first + 3), (CallShape{1, 0, true}));
    EXPECT_EQ(runOf(first + 4), (CallShape{5, 0, true}));
  }

  // A container listing that fails, and a container list of the disk that fails.
  executor->expect("hdiutil detach 'disk7'", 1).expect(APFS_LIST, 1).expect("hdiutil detach -force disk7", 0);
  EXPECT_EQ(runner.hdiutildetach("disk7"), 0);
  // Here the APFS listing names the container, but listing disk8 fails. The forced detach still
  // runs.
  executor->expect("hdiutil detach 'disk7'", 1)
      .expect(APFS_LIST, 0, readFixture("diskutil/apfs-list.plist"))
      .expect(listOneDisk("disk8"), 1)
      .expect("hdiutil detach -force disk7", 0);
  EXPECT_EQ(runner.hdiutildetach("disk7"), 0);
}

TEST_F(CmdRunnerTest, DetachOfAnImageWithoutContainerTriesTenListings) {
  // The listing never names a container for disk9, so it is read ten times, with nine pauses
  // between reads, before the forced detach.
  executor->expect("hdiutil detach 'disk9'", 1)
      .expectRepeated(10, APFS_LIST, 0, readFixture("diskutil/apfs-list.plist"))
      .expect("hdiutil detach -force disk9", 0);
  EXPECT_EQ(runner.hdiutildetach("disk9"), 0);
  EXPECT_EQ(pauses.size(), 9u);
}

// A bounded runner gives every command of the fall-backs a time-out no longer
// than its bound: those without one get the bound, a longer one is cut to it,
// a shorter one stays.
TEST_F(CmdRunnerTest, ABoundedRunnerStopsEveryCommandWithinItsBound) {
  struct Case {
    int limit;
    int ordinary;  // the time-out of the first, ordinary attempt (its own is 30 s)
    int rest;      // of every command after it
  };
  // With a 10 s bound, the first attempts' own 30 s is cut to 10 and every other command gets 10.
  // With a 120 s bound, the first attempts keep 30 s and every other command gets 120 s.
  for (const Case& c : {Case{10, 10, 10}, Case{120, 30, 120}}) {
    SCOPED_TRACE(c.limit);
    runner.setTimeLimit(c.limit);
    executor->expect("diskutil unmountDisk 'disk4'", 1)
        .expect(listOneDisk("disk4"), 0, readFixture("diskutil/list-one-disk4.plist"))
        .expect(lsofVolume("disk4s1"), 1)
        .expect(lsofVolume("disk4s2"), 0)
        .expect("diskutil unmountDisk force 'disk4'", 0)
        .expect("hdiutil detach 'disk7'", 1)
        .expect(APFS_LIST, 0, readFixture("diskutil/apfs-list.plist"))
        .expect(listOneDisk("disk8"), 0, readFixture("diskutil/list-one-disk8.plist"))
        .expect(lsofVolume("disk8s1"), 0)
        .expect("hdiutil detach -force disk7", 0)
        .expect("diskutil apfs deleteVolume 'disk4s2'", 0);
    const size_t first = executor->calls().size();
    EXPECT_EQ(runner.unmountDisk("disk4", 0), 0);
    EXPECT_EQ(runner.hdiutildetach("disk7"), 0);
    EXPECT_EQ(runner.deleteAPFSVolume("disk4s2"), 0);
    const auto calls = executor->calls();
    // Eleven commands in all: five from unmountDisk, five from the detach, one from deleting the
    // volume.
    ASSERT_EQ(calls.size(), first + 11);
    for (size_t i = first; i < calls.size(); ++i) {
      // The plain unmountDisk (first) and the plain detach (first + 5) carry their own 30 s. Every
      // other command has no time-out of its own and takes the bound.
      const bool ordinary = i == first || i == first + 5;
      EXPECT_EQ(calls[i].timeoutSeconds, ordinary ? c.ordinary : c.rest) << calls[i].command;
    }
  }
}

TEST_F(CmdRunnerTest, DetachRefusesWhatIsNotADisk) {
  // The strings contain an operator, nothing at all, an extra option word or a mount path. Two
  // operations times four strings gives eight refusal lines.
  for (const std::string disk : {"disk7 && reboot", "", "disk7 -force", "/Volumes/Image"}) {
    EXPECT_EQ(runner.hdiutildetach(disk), -1) << disk;
    EXPECT_EQ(runner.forceHdiutildetach(disk), -1) << disk;
  }
  EXPECT_TRUE(executor->calls().empty());
  EXPECT_EQ(logs.count("not a disk identifier or device path"), 8u);
}

}  // namespace
