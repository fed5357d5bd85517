// Property-list reads and the volume, disk and partition operations.
#include <functional>

#include "cmd-runner-test-base.h"

namespace {

// A volume UUID in its standard 36-character form, used by the mount-entry scripts.
const std::string UUID_TEXT = "7D3A1E62-44B1-4C5D-9A3E-0F1B2C3D4E5F";
// The container and the volume name are each single-quoted.
const std::string ADD_VOLUME = "diskutil apfs addVolume 'disk3' APFS 'Corvessa_Recovery_Reserved'";

TEST(ParseStringByLineTest, CutsAtLineFeeds) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // Lines are cut only at '\n'. A trailing line feed adds no empty last line, a lone "\n" gives
  // one empty line, and '\r' stays part of its line.
  const Case cases[] = {
      {"", {}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\n", {"a"}},
      {"a", {"a"}},
      {"\n", {""}},
      {"a\r\nb\r\n", {"a\r", "b\r"}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseStringByLine(c.text), c.lines) << "text '" << c.text << "'";
}

// ---- Single-command operations -----------------------------------------------

struct SingleCase {
  // One operation, the single command it must run, and what that call must look like: tries,
  // time-out, log switch, pauses slept, and the operation's own failure line (empty if it logs
  // none).
  const char* name;
  std::function<int(CmdRunner&)> operation;
  std::string command;
  int tries;
  int timeout;
  bool log;
  std::vector<unsigned int> pauses;
  std::string failureLine;  // empty: the operation logs nothing of its own
};

std::vector<SingleCase> singleCases() {
  // The script deletes any existing line for the target path, appends the UUID entry with
  // noauto,nobrowse, leaves insert mode with an escape and writes the file.
  const std::string addEntry =
      "echo ':g/\\/Library\\/Quorvane\\/Corvessa\\/Corvessa_target/d\nGA\nUUID=" + UUID_TEXT +
      " /Library/Quorvane/Corvessa/Corvessa_target apfs noauto,nobrowse\x1b:wq\n' | vifs";
  // The script deletes every line that holds this UUID and writes the file.
  const std::string deleteEntry = "echo ':g/UUID=" + UUID_TEXT + "/d\n:wq\n' | vifs";
  // The rename row shows a single quote in a name written as '\'' inside single quotes. Only
  // formatDiskAPFS pauses, once, for 500 ms. disableSpotlightIndexing alone has a fixed 120 s
  // time-out. forceUnmountDisk passes its 7 s through.
  return {
      {"formatDiskAPFS", [](CmdRunner& r) { return r.formatDiskAPFS("disk4"); },
       "diskutil apfs createContainer 'disk4'", 5, 0, true, {500},
       "'diskutil apfs createContainer 'disk4'' failed with 1"},
      {"renameVolume", [](CmdRunner& r) { return r.renameVolume("disk3s5", "Bob's Data"); },
       "diskutil renameVolume 'disk3s5' 'Bob'\\''s Data'", 10, 0, true, {},
       "'diskutil renameVolume 'disk3s5' 'Bob'\\''s Data'' failed with 1"},
      {"deleteAPFSVolume", [](CmdRunner& r) { return r.deleteAPFSVolume("disk3s7"); },
       "diskutil apfs deleteVolume 'disk3s7'", 10, 0, true, {}, "Delete volume fail with 1"},
      {"updateHFSUuid", [](CmdRunner& r) { return r.updateHFSUuid("disk2s2"); },
       "/System/Library/Filesystems/hfs.fs/Contents/Resources/hfs.util -s 'disk2s2'", 1, 0, true, {},
       "failed with 1"},
      {"setVolumeDefaultMountEntry", [](CmdRunner& r) { return r.setVolumeDefaultMountEntry(UUID_TEXT); }, addEntry,
       10, 0, false, {}, "Failed to add default mount entry for volume '" + UUID_TEXT + "'"},
      {"deleteVolumeDefaultMountEntry", [](CmdRunner& r) { return r.deleteVolumeDefaultMountEntry(UUID_TEXT); },
       deleteEntry, 10, 0, false, {}, "Failed to delete default mount entry for volume '" + UUID_TEXT + "'"},
      {"disableSpotlightIndexing", [](CmdRunner& r) { return r.disableSpotlightIndexing("/Volumes/Archive"); },
       "mdutil -i off -d '/Volumes/Archive'", 1, 120, true, {}, ""},
      {"disableTimeMachineBackup", [](CmdRunner& r) { return r.disableTimeMachineBackup("/Volumes/Archive"); },
       "tmutil addexclusion -v '/Volumes/Archive'", 1, 0, true, {}, ""},
      {"openMigrationAssistant", [](CmdRunner& r) { return r.openMigrationAssistant(); },
       "open \"/System/Applications/Utilities/Migration Assistant.app\"", 10, 0, true, {}, ""},
      {"forceUnmountVolume", [](CmdRunner& r) { return r.forceUnmountVolume("disk3s5"); },
       "diskutil unmount force 'disk3s5'", 10, 0, true, {}, "'diskutil unmount force 'disk3s5'' failed with 1"},
      {"forceUnmountDisk", [](CmdRunner& r) { return r.forceUnmountDisk("disk4", 7); },
       "diskutil unmountDisk force 'disk4'", 10, 7, true, {}, "'diskutil unmountDisk force 'disk4'' failed with 1"},
      {"forceHdiutildetach", [](CmdRunner& r) { return r.forceHdiutildetach("disk7"); }, "hdiutil detach -force disk7",
       5, 0, true, {}, "'hdiutil detach -force disk7' failed with 1"},
      {"getBootByBless", [](CmdRunner& r) {
         std::string device;
         return r.getBootByBless(device);
       },
       "bless --getBoot", 1, 0, true, {}, "'bless --getBoot' failed with 1"},
  };
}

// Each row runs with exit codes 0 and 1 on its own runner, which has no mount-check callback and
// records its sleeps. Exit 0 gives 0, and exit 1 gives -1.
TEST_F(CmdRunnerTest, SingleCommandOperationsRunTheirRow) {
  for (const SingleCase& c : singleCases()) {
    SCOPED_TRACE(c.name);
    for (int code : {0, 1}) {
      auto scripted = std::make_shared<ScriptedExecutor>();
      std::vector<unsigned int> slept;
      CmdRunner own(scripted, [&](unsigned int ms) { slept.push_back(ms); }, nullptr);
      kit::testing::LogCapture capture;
      scripted->expect(c.command, code);
      EXPECT_EQ(c.operation(own), code == 0 ? 0 : -1) << "exit code " << code;
      ASSERT_EQ(scripted->calls().size(), 1u);
      const auto call = scripted->calls()[0];
      EXPECT_EQ(call.tries, c.tries);
      EXPECT_EQ(call.timeoutSeconds, c.timeout);
      EXPECT_EQ(call.log, c.log);
      // Every one of these commands is run in compact mode.
      EXPECT_TRUE(call.compact);
      EXPECT_EQ(slept, c.pauses);
      if (!c.failureLine.empty()) {
        EXPECT_EQ(capture.count(c.failureLine), code == 0 ? 0u : 1u);
      }
      // A failing row logs exactly one error line if it has its own failure line. Rows without one
      // log no error line even when they fail.
      EXPECT_EQ(capture.count("[ERROR]"), code != 0 && !c.failureLine.empty() ? 1u : 0u);
      EXPECT_TRUE(scripted->consumed());
    }
  }
}

TEST_F(CmdRunnerTest, DeleteVolumeAnnouncesItself) {
  executor->expect("diskutil apfs deleteVolume 'disk3s7'", 0);
  EXPECT_EQ(runner.deleteAPFSVolume("disk3s7"), 0);
  EXPECT_TRUE(logs.contains("Attempt to delete volume 'disk3s7'"));
}

// The strings are empty, not a UUID, a UUID followed by an editor command on a new line, a UUID
// with a slash for a hyphen, and 35 characters ending in a quote.
TEST_F(CmdRunnerTest, MountEntryScriptsRefuseTextsThatAreNotUuids) {
  const std::string bad[] = {"", "not-a-uuid", UUID_TEXT + "\n:!touch /tmp/owned", "7D3A1E62/44B1-4C5D-9A3E-0F1B2C3D4E5F",
                             UUID_TEXT.substr(0, 35) + "'"};
  for (const std::string& uuid : bad) {
    EXPECT_EQ(runner.setVolumeDefaultMountEntry(uuid), -1);
    EXPECT_EQ(runner.deleteVolumeDefaultMountEntry(uuid), -1);
  }
  EXPECT_TRUE(executor->calls().empty());
  // Both operations log "is not a volume UUID", giving ten lines. Only the add operation also logs
  // its failure, giving five.
  EXPECT_EQ(logs.count("is not a volume UUID"), 10u);
  EXPECT_EQ(logs.count("Failed to add default mount entry"), 5u);
}

// ---- Property lists --------------------------------------------------------------

TEST_F(CmdRunnerTest, PropertyListIsLoadedFromTheOutput) {
  executor->expect(DISK_LIST, 0, readFixture("diskutil/list.plist"));
  PropertyList list;
  // The tries, time-out and log switch given here pass unchanged to the executor: 3, 9 and false.
  EXPECT_EQ(runner.executeAndGetPropertyList(DISK_LIST, list, 3, 9, false), 0);
  EXPECT_EQ(list["WholeDisks"].getSize(), 3u);
  EXPECT_EQ(runOf(0), (CallShape{3, 9, false}));
  EXPECT_TRUE(executor->calls()[0].compact);
}

TEST_F(CmdRunnerTest, PropertyListFailuresKeepTheOldDocument) {
  PropertyList list;
  ASSERT_EQ(list.load(readFixture("diskutil/list.plist")), 0);
  // One command exits 3. The other exits 0 but prints text that is not a property list.
  executor->expect("diskutil list -plist 'disk9'", 3, "", "no such disk").expect("echo hello", 0, "hello");
  EXPECT_EQ(runner.executeAndGetPropertyList("diskutil list -plist 'disk9'", list, 1, 0, true), -1);
  EXPECT_TRUE(logs.contains("Failed to run command 'diskutil list -plist 'disk9'', ret 3"));
  EXPECT_EQ(runner.executeAndGetPropertyList("echo hello", list, 1, 0, true), -1);
  EXPECT_TRUE(logs.contains("Failed to load plist from hello, command 'echo hello'"));
  // Neither failure replaces the document loaded before, which still has its three whole disks.
  EXPECT_EQ(list["WholeDisks"].getSize(), 3u);
}

// The listing is scripted twice with success, then once failing.
TEST_F(CmdRunnerTest, PropertyByKey) {
  executor->expectRepeated(2, DISK_LIST, 0, readFixture("diskutil/info-disk5-media.plist")).expect(DISK_LIST, 1);
  std::string value = "stale";
  EXPECT_EQ(runner.executeAndGetProperty(DISK_LIST, "MediaName", value, 4), 0);
  EXPECT_EQ(value, "QuorDisk Backup01 Media");
  EXPECT_EQ(runOf(0), (CallShape{4, 0, true}));
  // A key that is missing still returns 0, with an empty value.
  EXPECT_EQ(runner.executeAndGetProperty(DISK_LIST, "NoSuchKey", value, 1), 0);
  EXPECT_EQ(value, "");
  value = "kept";
  // When the command fails, the value keeps what the caller had.
  EXPECT_NE(runner.executeAndGetProperty(DISK_LIST, "MediaName", value, 1), 0);
  EXPECT_EQ(value, "kept");
}

TEST_F(CmdRunnerTest, DiskInformation) {
  // The device is passed to the information command as given, including a "/dev/" prefix.
  executor->expect(diskInfoCommand("/dev/disk3s5"), 0, unmountedInfo())
      .expect(diskInfoCommand("disk3s5"), 0, unmountedInfo())
      .expect(diskInfoCommand("disk3s5"), 1);
  PropertyList info;
  EXPECT_EQ(runner.getDiskInfo("/dev/disk3s5", info), 0);
  EXPECT_EQ(info["VolumeName"].asString(), "Archive");
  EXPECT_EQ(runOf(0), (CallShape{1, 0, true}));
  std::string name;
  // The last argument is the number of tries: 2 here, 1 below.
  EXPECT_EQ(runner.getDiskProperty("disk3s5", "VolumeName", name, 2), 0);
  EXPECT_EQ(name, "Archive");
  EXPECT_EQ(runOf(1), (CallShape{2, 0, true}));
  EXPECT_EQ(runner.getDiskProperty("disk3s5", "VolumeName", name, 1), -1);
}

// ---- Volume creation ----------------------------------------------------------------

TEST_F(CmdRunnerTest, CreateVolumeReadsTheNewIdentifier) {
  struct Case {
    std::string output;
    std::string identifier;
  };
  // The identifier is taken from the last "Disk from APFS operation:" line. A missing final line
  // feed still works.
  const Case cases[] = {
      {readFixture("diskutil/add-volume.txt"), "disk3s7"},
      {"Disk from APFS operation: disk3s7\nDisk from APFS operation: disk3s9\n", "disk3s9"},
      {"Disk from APFS operation: disk6", "disk6"},
  };
  for (const Case& c : cases) {
    executor->expect(ADD_VOLUME, 0, c.output);
    std::string identifier = "stale";
    EXPECT_EQ(runner.createAPFSVolume("disk3", "Corvessa_Recovery_Reserved", identifier), 0);
    EXPECT_EQ(identifier, c.identifier);
  }
  EXPECT_EQ(runOf(0), (CallShape{1, 0, true}));
  // Each call pauses 500 ms once, before its command.
  EXPECT_EQ(pauses, (std::vector<unsigned int>{500, 500, 500}));
}

TEST_F(CmdRunnerTest, CreateVolumeFailures) {
  // A failing command, then one that exits 0 but names no new volume.
  executor->expect(ADD_VOLUME, 1, "", "Error: -69625").expect(ADD_VOLUME, 0, readFixture("diskutil/add-volume-no-disk.txt"));
  std::string identifier = "stale";
  // In both cases the identifier is cleared to "" instead of left stale.
  EXPECT_EQ(runner.createAPFSVolume("disk3", "Corvessa_Recovery_Reserved", identifier), -1);
  EXPECT_EQ(identifier, "");
  EXPECT_TRUE(logs.contains("'" + ADD_VOLUME + "' failed with 1"));
  // Success without the new volume's identifier is no success.
  EXPECT_EQ(runner.createAPFSVolume("disk3", "Corvessa_Recovery_Reserved", identifier), -1);
  EXPECT_EQ(identifier, "");
  EXPECT_TRUE(logs.contains("named no new volume"));
}

TEST_F(CmdRunnerTest, CreateVolumeFindsItsUuidInTheListing) {
  // With a UUID requested, the APFS listing is read until the new volume shows up inside container
  // disk3. Here the first pass lacks it and the second has it.
  executor->expect(ADD_VOLUME, 0, readFixture("diskutil/add-volume.txt"))
      .expect(APFS_LIST, 0, readFixture("diskutil/apfs-list.plist"))
      .expect(APFS_LIST, 0, readFixture("diskutil/apfs-list-new-volume.plist"));
  std::string identifier;
  std::string uuid = "stale";
  EXPECT_EQ(runner.createAPFSVolume("disk3", "Corvessa_Recovery_Reserved", identifier, uuid), 0);
  EXPECT_EQ(identifier, "disk3s7");
  EXPECT_EQ(uuid, "C0FFEE00-0007-4000-8000-000000000007");
  // One pause before the command and one between the two listing passes.
  EXPECT_EQ(pauses, (std::vector<unsigned int>{500, 500})) << "before the command, and between the two passes";
  EXPECT_EQ(runOf(1), (CallShape{1, 0, true}));
  EXPECT_EQ(logs.count("Cannot get desired volume id 'disk3s7' in round '0'"), 1u);
}

TEST_F(CmdRunnerTest, CreateVolumeIgnoresTheVolumeInAnotherContainer) {
  // The listing always shows disk3s7, but in another container, so it is never accepted.
  executor->expect(ADD_VOLUME, 0, readFixture("diskutil/add-volume.txt"))
      .expectRepeated(10, APFS_LIST, 0, readFixture("diskutil/apfs-list-volume-elsewhere.plist"));
  std::string identifier;
  std::string uuid = "stale";
  EXPECT_EQ(runner.createAPFSVolume("disk3", "Corvessa_Recovery_Reserved", identifier, uuid), -1);
  EXPECT_EQ(uuid, "");
  // Ten rounds, each logged with its number, and the UUID cleared. The ten pauses are the one
  // before the command plus nine between rounds.
  EXPECT_EQ(pauses.size(), 10u);
  for (int round = 0; round < 10; ++round)
    EXPECT_EQ(logs.count("Cannot get desired volume id 'disk3s7' in round '" + std::to_string(round) + "'"), 1u);
}

TEST_F(CmdRunnerTest, CreateVolumeStopsOnAFailingListingOrAbort) {
  // A failing listing ends the call at once, without further rounds.
  executor->expect(ADD_VOLUME, 0, readFixture("diskutil/add-volume.txt")).expect(APFS_LIST, 1);
  std::string identifier;
  std::string uuid;
  EXPECT_EQ(runner.createAPFSVolume("disk3", "Corvessa_Recovery_Reserved", identifier, uuid), -1);
  EXPECT_TRUE(logs.contains("failed to get apfs disk info"));

  // An abort raised after the first listing pass ends the call before a second pass.
  executor->expect(ADD_VOLUME, 0, readFixture("diskutil/add-volume.txt"))
      .expect(APFS_LIST, 0, readFixture("diskutil/apfs-list.plist"))
      .then([this] { executor->setAbort(true); });
  EXPECT_EQ(runner.createAPFSVolume("disk3", "Corvessa_Recovery_Reserved", identifier, uuid), -1);
  EXPECT_TRUE(logs.contains("createAPFSVolume abort, return"));
}

TEST_F(CmdRunnerTest, CreateVolumeWithoutIdentifierLooksNothingUp) {
  // Without a new identifier in the output there is nothing to look up, so only the add command
  // runs.
  executor->expect(ADD_VOLUME, 0, readFixture("diskutil/add-volume-no-disk.txt"));
  std::string identifier;
  std::string uuid;
  EXPECT_EQ(runner.createAPFSVolume("disk3", "Corvessa_Recovery_Reserved", identifier, uuid), -1);
  EXPECT_TRUE(logs.contains("Create APFS volume on container disk 'disk3' failed"));
  EXPECT_EQ(executor->calls().size(), 1u);
}

// ---- Partitions -----------------------------------------------------------------------

TEST_F(CmdRunnerTest, PartitionDiskWritesOneWordPerName) {
  struct Case {
    std::vector<MacPartitionInfo> partitions;
    std::string command;
  };
  // Each partition becomes a format, a single-quoted name and a size in bytes with a trailing "B"
  // and a space. A format containing a space is quoted too. An empty list leaves just the prefix.
  const Case cases[] = {
      {{{"Data", "APFS", 1000000000}, {"Spare", "JHFS+", 500}},
       "diskutil partitionDisk disk4 GPT APFS 'Data' 1000000000B JHFS+ 'Spare' 500B "},
      {{}, "diskutil partitionDisk disk4 GPT "},
      {{{"Bob's; reboot", "Case-sensitive APFS", 0}},
       "diskutil partitionDisk disk4 GPT 'Case-sensitive APFS' 'Bob'\\''s; reboot' 0B "},
  };
  for (const Case& c : cases) {
    executor->expect(c.command, 0);
    EXPECT_EQ(runner.partitionDisk("disk4", c.partitions), 0);
  }
  // The partition command gets ten tries, no time-out, and is logged.
  EXPECT_EQ(runOf(0), (CallShape{10, 0, true}));
  executor->expect("diskutil partitionDisk disk4 GPT ", 1);
  EXPECT_EQ(runner.partitionDisk("disk4", {}), -1);
  EXPECT_TRUE(logs.contains("'diskutil partitionDisk disk4 GPT ' failed with 1"));
}

TEST_F(CmdRunnerTest, PartitionDiskRefusesWhatIsNotADisk) {
  // The strings hold an operator, nothing at all, a mount path or an extra word. Four refusals
  // give four lines and no commands.
  for (const std::string disk : {"disk4; reboot", "", "/Volumes/Data", "disk4 GPT"})
    EXPECT_EQ(runner.partitionDisk(disk, {{"Data", "APFS", 1}}), -1) << disk;
  EXPECT_TRUE(executor->calls().empty());
  EXPECT_EQ(logs.count("not a disk identifier or device path"), 4u);
}

// ---- Log record ---------------------------------------------------------------------

TEST(LogInfoTest, NewAndEncryptedVolumeEntries) {
  // A fresh entry is unset, with type 0 and null parameters.
  LogInfo fresh;
  EXPECT_FALSE(fresh.isSet);
  EXPECT_EQ(fresh.logType, 0);
  EXPECT_TRUE(fresh.params.isNull());
  // The encrypted-volume factory sets the entry, type 7099, and a single "volume_name" parameter.
  LogInfo entry = LogInfo::encryptedVolumeCannotBeMounted("Archive");
  EXPECT_TRUE(entry.isSet);
  EXPECT_EQ(entry.logType, 7099);
  EXPECT_EQ(entry.params["volume_name"].asString(), "Archive");
  EXPECT_EQ(entry.params.size(), 1u);
}

}  // namespace
