// Mounting, unmounting and detaching, with the diagnostics and forced
// fall-backs that follow a failed ordinary attempt.
#include <climits>

#include "log/log.h"
#include "mac-utils/cmd-runner/cmd-runner-text.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "mac-utils/command-template/command-template.h"
#include "mac-utils/disk-identifier/disk-identifier.h"

using cmd_runner_text::COMPONENT;

namespace {

// The backup volume path that mountDefaultHFS clears between its passes.
constexpr const char* BACKUP_VOLUME_PATH = "/Library/Quorvane/Nimbra Backup/Nimbra_Backup_volume";

// The executor takes whole seconds as int; longer waits mean "very long".
int toTimeout(unsigned long long seconds) {
  // Clamps a 64-bit second count to INT_MAX, so 5000000000 becomes 2147483647 instead of wrapping.
  return seconds > static_cast<unsigned long long>(INT_MAX) ? INT_MAX : static_cast<int>(seconds);
}

}  // namespace

// Makes a fresh Executor for each call.
int checkMount(const std::string& pattern) { return checkMount(pattern, std::make_shared<Executor>()); }

// Returns -1 when the mount table cannot be read, 0 when pattern occurs nowhere in it (already
// unmounted) and 1 when it does. The match is a plain substring search.
int checkMount(const std::string& pattern, const std::shared_ptr<Executor>& executor) {
  const std::string command = CommandTemplate::getInstance()->getFilledCommand("mount");
  CmdResult result = executor->executeCmd(command, 1, 0, true, true);
  if (result.code != 0) {
    LOG_ERROR(COMPONENT, "'%s' failed with %d", command.c_str(), result.code);
    return -1;
  }
  if (result.output.find(pattern) == std::string::npos) {
    LOG_INFO(COMPONENT, "'%s' already unmount, skip unmount command", pattern.c_str());
    return 0;
  }
  return 1;
}

// ---- Mounting --------------------------------------------------------------------

int CmdRunner::getMountPathAndMount(const std::string& volume, std::string& mountPath, bool& mountedHere,
                                    bool readOnly) {
  return mountVolume(volume, mountPath, mountedHere, readOnly, false);
}

// Discards whether this call did the mounting, so the caller cannot tell whether it should unmount
// afterwards.
int CmdRunner::getMountPathAndMount(const std::string& volume, std::string& mountPath) {
  bool mountedHere = false;
  return mountVolume(volume, mountPath, mountedHere, false, false);
}

int CmdRunner::mountDefaultHFS(const std::string& volume, std::string& mountPath) {
  bool mountedHere = false;
  return mountVolume(volume, mountPath, mountedHere, false, true);
}

int CmdRunner::mountVolume(const std::string& volume, std::string& mountPath, bool& mountedHere, bool readOnly,
                           bool defaultHfs) {
  // Cleared first so that an encrypted-volume record from an earlier call does not outlive it.
  clearLogInfo();
  mountedHere = false;
  if (!acceptDiskArgument(defaultHfs ? "mountDefaultHFS" : "getMountPathAndMount", volume)) return -1;

  PropertyList info;
  if (getDiskInfo(volume, info) < 0) {
    LOG_ERROR(COMPONENT, "Cannot get volume name '%s' info plist", volume.c_str());
    return -1;
  }
  mountPath = info["MountPoint"].asString();
  // An already mounted volume returns at once with mountedHere false; only a mount made by this
  // call sets it.
  if (!mountPath.empty()) return 0;

  std::string mountCommand;
  if (!fill(readOnly ? "mount-disk-readonly" : "mount-disk", {volume}, mountCommand)) return -1;
  std::string tableCommand;
  std::string clearCommand;
  // Every template is filled before the first attempt, so a refused key fails without running
  // anything.
  if (defaultHfs && (!fill("mount", {}, tableCommand) || !fill("force-unmount", {BACKUP_VOLUME_PATH}, clearCommand)))
    return -1;

  for (int pass = 0; pass < 10; ++pass) {
    pauseBeforePass(pass);
    if (executor_->isAbort()) {
      if (defaultHfs)
        LOG_INFO(COMPONENT, "mountDefaultHFS abort, return");
      else
        LOG_INFO(COMPONENT, "getMountPathAndMount abort, return");
      break;
    }
    // From the second pass on, the default-HFS variant reads the mount table and force-unmounts
    // the backup volume path before retrying. Neither result is checked.
    if (defaultHfs && pass > 0) {
      run(tableCommand, 1, 0);
      run(clearCommand, 1, 0);
    }
    LOG_INFO(COMPONENT, "device '%s' not mount, try mount ,retry = %d", volume.c_str(), pass);
    CmdResult result = run(mountCommand, 1, 0);
    if (result.code != 0) {
      if (result.errorOutput.find("diskutil apfs unlockVolume") != std::string::npos) {
        // Locked and encrypted: further attempts cannot succeed, the user must unlock it.
        logInfo_ = LogInfo::encryptedVolumeCannotBeMounted(info["VolumeName"].asString());
        break;
      }
      LOG_ERROR(COMPONENT, "'%s' failed with %d", mountCommand.c_str(), result.code);
      // Any other failure is retried on the next pass, up to 10 passes in all.
      continue;
    }
    if (getDiskInfo(volume, info) < 0) {
      LOG_ERROR(COMPONENT, "Cannot get volume name '%s' info plist", volume.c_str());
      continue;
    }
    // A successful mount command is not enough; success is judged by MountPoint in freshly read
    // info.
    mountPath = info["MountPoint"].asString();
    if (!mountPath.empty()) {
      mountedHere = true;
      return 0;
    }
  }
  return -1;
}

// ---- Unmounting --------------------------------------------------------------------

int CmdRunner::unmountChecked(const std::string& pattern, const std::string& argument, const std::string& lsofKey,
                              const std::string& lsofArgument) {
  // An unreadable mount table (-1) skips the ordinary unmount and goes straight to the forced one.
  // When the target is mounted, an ordinary unmount with a 30 s timeout is tried first. If it
  // fails, open files are listed for the log before forcing.
  const int mounted = checkMount(pattern, mountCheckExecutor_());
  if (mounted == 0) return 0;
  if (mounted > 0) {
    std::string command;
    if (!fill("unmount", {argument}, command)) return -1;
    if (run(command, 1, 30).code == 0) return 0;
    std::string lsof;
    if (fill(lsofKey, {lsofArgument}, lsof)) run(lsof, 1, 0);
  }
  return forceUnmountVolume(argument);
}

int CmdRunner::unmountPath(const std::string& path) {
  // Matches mount lines of the form "... on /Volumes/Data (apfs, ...)", so "/Volumes/Data" does
  // not match the line of "/Volumes/Data2".
  return unmountChecked("on " + path + " (", path, "lsof-mount-path", path);
}

int CmdRunner::unmountVolume(const std::string& volume) {
  // The trailing " on" keeps "disk3s1" from matching the line of "disk3s10".
  return unmountChecked("/dev/" + volume + " on", volume, "lsof-volume", volume);
}

int CmdRunner::forceUnmountVolume(const std::string& volume) { return runSingle("force-unmount", {volume}, 10, 0); }

// Lists open files on each slice named in AllDisks. Entries for which parseIdentifier yields no
// slice are skipped.
void CmdRunner::listOpenFilesOfSlices(const PropertyList& list, int timeout) {
  PropertyList disks = list["AllDisks"];
  for (unsigned long i = 0; i < disks.getSize(); ++i) {
    const std::string entry = disks[i].asString();
    int disk = -1;
    int slice = -1;
    parseIdentifier(entry, disk, slice);
    if (slice < 0) continue;
    std::string command;
    if (fill("lsof-volume", {entry}, command)) run(command, 1, timeout);
  }
}

// The caller's timeout bounds only the listing and the open-file queries. The ordinary unmount
// always waits up to 30 s, and the forced unmount runs whether or not the listing worked.
int CmdRunner::unmountDisk(const std::string& disk, unsigned long long timeout) {
  std::string command;
  if (!fill("unmount-disk", {disk}, command)) return -1;
  if (run(command, 1, 30).code == 0) return 0;

  std::string listCommand;
  PropertyList list;
  if (fill("list-one-disk", {disk}, listCommand) &&
      executeAndGetPropertyList(listCommand, list, 1, toTimeout(timeout), true) == 0)
    listOpenFilesOfSlices(list, toTimeout(timeout));
  return forceUnmountDisk(disk, timeout);
}

int CmdRunner::forceUnmountDisk(const std::string& disk, unsigned long long timeout) {
  return runSingle("force-unmount-disk", {disk}, 10, toTimeout(timeout));
}

// ---- Detaching ----------------------------------------------------------------------

int CmdRunner::hdiutildetach(const std::string& disk) {
  // The forced fall-back puts the disk into an unquoted slot; refuse early so
  // that no command runs on a text that is not a disk.
  if (!acceptDiskArgument("hdiutildetach", disk)) return -1;
  std::string command;
  if (!fill("detach-img", {disk}, command)) return -1;
  if (run(command, 1, 30).code == 0) return 0;

  // Every failure path after the ordinary detach ends in the forced detach. The container look-up
  // and its listing only add open-file diagnostics, and the look-up may itself take up to 10
  // passes.
  std::string container;
  if (getContainerDiskName(disk, container) < 0) return forceHdiutildetach(disk);
  std::string listCommand;
  PropertyList list;
  if (!fill("list-one-disk", {container}, listCommand) ||
      executeAndGetPropertyList(listCommand, list, 1, 0, true) < 0)
    return forceHdiutildetach(disk);
  listOpenFilesOfSlices(list, 0);
  return forceHdiutildetach(disk);
}

int CmdRunner::forceHdiutildetach(const std::string& disk) {
  // Checked again because this is also called directly, not only from hdiutildetach.
  if (!acceptDiskArgument("forceHdiutildetach", disk)) return -1;
  return runSingle("hdiutil-detach", {disk}, 5, 0);
}
