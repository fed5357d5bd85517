// Disk, volume, mount, disk-image and boot operations, each one or a few macOS
// command lines run through an Executor.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "executor/executor.h"
#include "mac-utils/cmd-runner/log-info.h"
#include "mac-utils/cmd-runner/mac-partition-info.h"
#include "plist/property-list.h"

// The lines of `text`, cut at every line feed: two adjacent line feeds give an
// empty line, text after the last line feed is the last line, a final line
// feed adds no empty line, carriage returns stay. The empty text gives none.
std::vector<std::string> parseStringByLine(const std::string& text);

// The name held by one entry of an fs_snapshot_list buffer (length, returned
// attribute set, optional error, optional name reference, in host byte order),
// or the empty text when it holds none. The entry's own length bounds every
// read, so a damaged entry gives the empty text. A non-zero error field is
// logged. `entry` must point at no fewer readable bytes than its length field
// says.
std::string parseSnapshotId(const char* entry);

// Reads the mount table ("mount", 1 try, no time-out) on an executor of its own,
// so that no caller's abort flag stops it. Returns -1 when the command fails,
// 0 when its output does not contain `pattern` (logged), 1 when it does.
int checkMount(const std::string& pattern);
// As above, on the given executor (which must not be null).
int checkMount(const std::string& pattern, const std::shared_ptr<Executor>& executor);

// The one class through which disk and volume operations run. Each method
// fills a named command template, runs it through the runner's executor with
// fixed tries and time-out, and returns 0 on success and -1 on failure unless
// its comment says otherwise; a command fails when its exit code is not 0.
// Output parameters keep whatever the method last wrote into them, also on
// failure. Nothing throws.
//
// Thread-safety: one thread at a time per runner. Another thread may raise the
// executor's abort flag (getExecutor()->setAbort(true)): a running command is
// stopped by the executor, and every waiting loop of the runner sees the flag
// after its next pause and returns -1.
//
// Arguments that diskutil or hdiutil receive in unquoted slots (the volume to
// mount, the disk to detach or partition) must be disk identifiers or device
// paths ("disk3", "disk3s1", "/dev/disk3s1s1"); anything else is refused with
// -1 and an ERROR line before any command runs.
//
// Non-copyable and non-movable; owners hold it as a member or a local.
class CmdRunner {
 public:
  // Pauses the calling thread for the given milliseconds; every fixed wait of
  // the runner (500 ms before each pass of its look-up loops) goes through it.
  using PauseFunction = std::function<void(unsigned int milliseconds)>;
  // Makes the executor of the separate mount-table check of the unmount
  // operations (see checkMount).
  using ExecutorFactory = std::function<std::shared_ptr<Executor>()>;

  // A runner over `executor` (a new one when null). Leaves the executor's
  // abort flag as it is; a new executor starts cleared.
  explicit CmdRunner(std::shared_ptr<Executor> executor = std::make_shared<Executor>());
  // As above, with the runner's waits and the mount-table check's executor
  // supplied by the caller; an empty function keeps the default (usleep, and
  // a new Executor per check).
  CmdRunner(std::shared_ptr<Executor> executor, PauseFunction pause, ExecutorFactory mountCheckExecutor);
  virtual ~CmdRunner();
  CmdRunner(const CmdRunner&) = delete;
  CmdRunner& operator=(const CmdRunner&) = delete;

  // The executor every command of this runner goes through; never null. Its
  // abort flag is the runner's abort flag.
  const std::shared_ptr<Executor>& getExecutor() const { return executor_; }

  // Bounds every command this runner runs through its executor: one without
  // a time-out of its own, or with a longer one, is stopped after `seconds`
  // (whole seconds, as the executor counts them) and takes its operation's
  // failure path. 0 or less: no bound, each command keeps its own time-out
  // (the default). The separate mount-table check of unmountPath and
  // unmountVolume is not bounded. Set it while no operation runs.
  void setTimeLimit(int seconds) { timeLimit_ = seconds; }
  int timeLimit() const { return timeLimit_; }

  // ---- Property lists -----------------------------------------------------

  // Runs `command` (compact log) and loads its output into `list`. -1 when the
  // command fails or its output is not a property list (both logged); `list`
  // is changed only on success.
  int executeAndGetPropertyList(const std::string& command, PropertyList& list, int tries, int timeout, bool log);

  // Runs `command` with `tries` (no time-out, log on) and sets `value` to the
  // member `key` of its property list (empty when missing). Returns 0, or the
  // non-zero result of executeAndGetPropertyList with `value` untouched.
  template <typename T>
  int executeAndGetProperty(const std::string& command, const std::string& key, T& value, int tries) {
    PropertyList list;
    int ret = executeAndGetPropertyList(command, list, tries, 0, true);
    if (ret != 0) return ret;
    value = list[key].template asType<T>();
    return 0;
  }

  // "diskutil info -plist" of a device identifier, device path or mount path
  // into `list` (1 try).
  int getDiskInfo(const std::string& device, PropertyList& list);

  // The member `key` of the disk information of `device`, read with `tries`.
  template <typename T>
  int getDiskProperty(const std::string& device, const std::string& key, T& value, int tries) {
    std::string command;
    if (!fill("get-disk-info", {device}, command)) return -1;
    return executeAndGetProperty(command, key, value, tries) == 0 ? 0 : -1;
  }

  // ---- Volumes, disks and partitions ----------------------------------------

  // Creates an APFS container on the whole disk `disk` (500 ms pause, 5 tries).
  int formatDiskAPFS(const std::string& disk);

  // Adds the APFS volume `name` to `container` (500 ms pause, 1 try) and sets
  // `identifier` to the new volume's device identifier (cleared first). -1
  // when the command fails or its output names no new disk.
  int createAPFSVolume(const std::string& container, const std::string& name, std::string& identifier);
  // As above, then reads the APFS listing (up to 10 passes, 500 ms apart)
  // until `container` shows the new volume, and sets `uuid` (cleared first) to
  // its APFS volume UUID. -1 on a creation failure, a failing listing, the
  // abort flag, or after 10 passes without the volume.
  int createAPFSVolume(const std::string& container, const std::string& name, std::string& identifier,
                       std::string& uuid);

  // Renames `volume` to `newName` (10 tries).
  int renameVolume(const std::string& volume, const std::string& newName);

  // Deletes the APFS volume `volume` (identifier or UUID; 10 tries).
  int deleteAPFSVolume(const std::string& volume);

  // Partitions the whole disk `disk` with a GPT map and `partitions` in order
  // (10 tries). Each name reaches diskutil as one word; so does each format
  // (quoted unless it is a plain shell word, see isPlainShellWord).
  int partitionDisk(const std::string& disk, const std::vector<MacPartitionInfo>& partitions);

  // Appends to `names` the snapshot names of the volume mounted at
  // `mountPath`; names found before a failing listing call stay appended.
  // -1 when the path cannot be opened or a listing call fails.
  int listSnapshots(const std::string& mountPath, std::vector<std::string>& names);

  // Turns Spotlight indexing off for `mountPath` (1 try, 120 s time-out).
  int disableSpotlightIndexing(const std::string& mountPath);

  // Excludes `path` from Time Machine backups (1 try).
  int disableTimeMachineBackup(const std::string& path);

  // Gives the HFS volume `device` a new UUID (1 try).
  int updateHFSUuid(const std::string& device);

  // Adds the mount-table entry that mounts the volume of `uuid` at the fixed
  // target path, not browsable and not at boot (10 tries, command not logged).
  // -1 without running anything when `uuid` is not a UUID text.
  int setVolumeDefaultMountEntry(const std::string& uuid);
  // Deletes the mount-table entries of `uuid` (as above).
  int deleteVolumeDefaultMountEntry(const std::string& uuid);

  // ---- Log record -----------------------------------------------------------

  // Replaces the log record with a new, unset one.
  void clearLogInfo();
  // A copy of the log record left by the last mount operation.
  LogInfo getLogInfo() const;

  // ---- Mounting and unmounting ---------------------------------------------

  // Sets `mountPath` to the mount point of `volume`; when it has none, mounts
  // it (read-only on request; up to 10 passes, 500 ms apart). `mountedHere`
  // tells whether this call mounted it. Clears the log record first; a locked
  // encrypted volume ends the call after one attempt with -1 and the log record
  // set. The volume stays mounted.
  int getMountPathAndMount(const std::string& volume, std::string& mountPath, bool& mountedHere, bool readOnly);
  // As above, read-write, without the mounted-here flag.
  int getMountPathAndMount(const std::string& volume, std::string& mountPath);

  // As getMountPathAndMount (read-write), but before every pass after the
  // first reads the mount table and force-unmounts the fixed backup volume
  // path, ignoring both results.
  int mountDefaultHFS(const std::string& volume, std::string& mountPath);

  // Unmounts the mount path `path` (30 s time-out); 0 at once when the mount
  // table does not show it. On failure lists the path's open files and returns
  // forceUnmountVolume(path).
  int unmountPath(const std::string& path);
  // As unmountPath for the volume `volume` (identifier without "/dev/").
  int unmountVolume(const std::string& volume);
  // Force-unmounts a volume or mount path (10 tries).
  int forceUnmountVolume(const std::string& volume);

  // Unmounts every volume of the whole disk `disk` (30 s time-out). On failure
  // lists the open files of each slice and returns forceUnmountDisk. `timeout`
  // (seconds, 0 for none) bounds the listings and the forced unmount.
  int unmountDisk(const std::string& disk, unsigned long long timeout);
  // Force-unmounts every volume of `disk` (10 tries, `timeout` seconds).
  int forceUnmountDisk(const std::string& disk, unsigned long long timeout);

  // Detaches the attached image whose whole disk is `disk` (30 s time-out). On
  // failure lists the open files of its container's slices and returns
  // forceHdiutildetach(disk).
  int hdiutildetach(const std::string& disk);
  // Force-detaches the image of `disk` (5 tries).
  int forceHdiutildetach(const std::string& disk);

  // ---- Look-ups ---------------------------------------------------------------

  // Sets `container` to the reference of the APFS container whose physical
  // store is `store` (up to 10 passes, 500 ms apart). -1 on a failing listing,
  // the abort flag, or after 10 passes.
  int getContainerDiskName(const std::string& store, std::string& container);

  // Finds the whole disk whose media name is `mediaName` (up to 30 passes,
  // 500 ms apart) and sets `disk` to it and `secondSlice` to it + "s2". -1 on
  // a failing listing or disk information read, the abort flag, or after 30
  // passes.
  int getDiskNameFromMediaName(const std::string& mediaName, std::string& disk, std::string& secondSlice);

  // Attaches the raw image file `image` without mounting it and sets `disk` to
  // its whole disk ("disk7"). With `retry`, an image whose entities carry
  // content hints is detached and attached once more (without retry).
  int hdiutilAttachAndGetDiskName(const std::string& image, std::string& disk, bool retry);

  // Mounts `volume` when needed (read-only on request) and appends its
  // snapshot names to `names`. -1 when it cannot be mounted or its snapshots
  // cannot be listed. The volume stays mounted.
  int getVolumeSnapshotList(const std::string& volume, std::vector<std::string>& names, bool readOnly);

  // Whether `volume` has a snapshot called exactly `snapshot`; false when that
  // cannot be told. A mount made by this call is taken back.
  bool isVolumeHasSnapshot(const std::string& volume, const std::string& snapshot);

  // Sets `device` to the blessed boot device ("/dev/disk3s1"), line feeds removed.
  int getBootByBless(std::string& device);
  // Sets `uuid` to the volume group UUID of the blessed boot volume.
  int getBlessedVolumeGroupUuid(std::string& uuid);

  // Asks the boot security policy whether kernel extensions of developers
  // other than Apple are disabled: false when it says so, true otherwise
  // (also whenever it cannot tell).
  bool check3rdPartyKextStatus();

  // Opens Migration Assistant (10 tries).
  int openMigrationAssistant();

  // 0 when a process whose listing line contains `name` runs, within the
  // given tries (500 ms apart), time-out and log switches; else -1.
  int monitorProcess(const std::string& name, int tries, int timeout, bool log, bool compact);

 protected:
  // Fills the template `key` through CommandTemplate::fill; false (logged by
  // the table) when the table refuses it, `command` then left as it was.
  bool fill(const std::string& key, const std::vector<std::string>& args, std::string& command) const;
  // Runs `command` through the executor with the compact log switch on,
  // within the runner's time limit.
  CmdResult run(const std::string& command, int tries, int timeout, bool log = true);
  // `timeout` (0 or less for none) within the runner's time limit.
  int bounded(int timeout) const;
  // Waits `milliseconds` through the pause function.
  void pause(unsigned int milliseconds);
  // The 500 ms between two passes of a look-up or mount loop; none before
  // pass 0.
  void pauseBeforePass(int pass);
  // True when `text` may stand in an unquoted disk slot; logs the refusal.
  bool acceptDiskArgument(const char* operation, const std::string& text) const;

 private:
  // Runs `key` with `args` as a single-command operation: `tries`, `timeout`,
  // ERROR "'%s' failed with %d" on failure.
  int runSingle(const std::string& key, const std::vector<std::string>& args, int tries, int timeout);
  // The shared mount loop of getMountPathAndMount and mountDefaultHFS.
  int mountVolume(const std::string& volume, std::string& mountPath, bool& mountedHere, bool readOnly,
                  bool defaultHfs);
  // The shared steps of unmountPath and unmountVolume.
  int unmountChecked(const std::string& pattern, const std::string& argument, const std::string& lsofKey,
                     const std::string& lsofArgument);
  // Lists the open files of every slice in the "AllDisks" of `list`.
  void listOpenFilesOfSlices(const PropertyList& list, int timeout);
  // Runs the mount-table script `key` for `uuid`; false when it fails or
  // `uuid` is refused.
  bool runMountEntryScript(const char* key, const std::string& uuid);

  std::shared_ptr<Executor> executor_;
  PauseFunction pause_;
  ExecutorFactory mountCheckExecutor_;
  LogInfo logInfo_;
  int timeLimit_ = 0;
};
