// Look-ups of containers, disks by media name, attached images and the boot
// volume, the kernel-extension policy query, Migration Assistant and the
// process watch.
#include <algorithm>

#include "log/log.h"
#include "mac-utils/cmd-runner/cmd-runner-text.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "mac-utils/disk-identifier/disk-identifier.h"

using cmd_runner_text::COMPONENT;

// Finds the APFS container whose physical stores include the given device identifier. It re-reads
// the APFS listing on up to 10 passes, with 9 pauses of 500 ms between them, because a
// just-attached store may not be listed yet. A failed listing or an abort ends the search at once
// with -1, and container is written only on a match.
int CmdRunner::getContainerDiskName(const std::string& store, std::string& container) {
  std::string command;
  if (!fill("list-apfs-disk", {}, command)) return -1;
  for (int pass = 0; pass < 10; ++pass) {
    pauseBeforePass(pass);
    if (executor_->isAbort()) {
      LOG_INFO(COMPONENT, "getContainerDiskName abort, return");
      return -1;
    }
    PropertyList list;
    if (executeAndGetPropertyList(command, list, 1, 0, true) < 0) {
      LOG_ERROR(COMPONENT, "failed to get apfs disk info\n");
      return -1;
    }
    PropertyList containers = list["Containers"];
    for (unsigned long i = 0; i < containers.getSize(); ++i) {
      PropertyList stores = containers[i]["PhysicalStores"];
      for (unsigned long j = 0; j < stores.getSize(); ++j) {
        if (stores[j]["DeviceIdentifier"].asString() == store) {
          container = containers[i]["ContainerReference"].asString();
          return 0;
        }
      }
    }
    LOG_INFO(COMPONENT, "Cannot find disk '%s' apfs container in round '%d'\n", store.c_str(), pass);
  }
  return -1;
}

// Looks through the whole disks for one whose MediaName equals mediaName, on up to 30 passes with
// about 14.5 s of pauses in all. The property is queried disk by disk, so one unreadable disk
// fails the whole look-up instead of being skipped.
int CmdRunner::getDiskNameFromMediaName(const std::string& mediaName, std::string& disk, std::string& secondSlice) {
  std::string command;
  if (!fill("list-disk", {}, command)) return -1;
  for (int pass = 0; pass < 30; ++pass) {
    pauseBeforePass(pass);
    if (executor_->isAbort()) {
      LOG_INFO(COMPONENT, "getDiskNameFromMediaName abort, return");
      return -1;
    }
    PropertyList list;
    if (executeAndGetPropertyList(command, list, 1, 0, true) < 0) {
      LOG_ERROR(COMPONENT, "failed to get disk info\n");
      return -1;
    }
    PropertyList wholeDisks = list["WholeDisks"];
    for (unsigned long i = 0; i < wholeDisks.getSize(); ++i) {
      const std::string entry = wholeDisks[i].asString();
      std::string value;
      if (getDiskProperty(entry, "MediaName", value, 1) < 0) {
        LOG_ERROR(COMPONENT, "Cannot get Media Name frome disk %s", entry.c_str());
        return -1;
      }
      if (value == mediaName) {
        disk = entry;
        // The second slice is named by appending "s2", so a match on "disk3" gives "disk3s2".
        secondSlice = entry + "s2";
        return 0;
      }
    }
    LOG_INFO(COMPONENT, "Cannot find disk in round '%d', retry\n", pass);
  }
  return -1;
}

// Attaches an image and reports its whole disk as "disk<number>". When any entity carries a
// content-hint and retry is set, the disk is detached and the image attached once more with retry
// off, and that second call's result is returned instead.
int CmdRunner::hdiutilAttachAndGetDiskName(const std::string& image, std::string& disk, bool retry) {
  LOG_INFO(COMPONENT, "hdiutilAttachAndGetDiskName");
  std::string command;
  if (!fill("hdiutil-attach", {image}, command)) return -1;
  PropertyList list;
  if (executeAndGetPropertyList(command, list, 1, 0, true) < 0) {
    LOG_ERROR(COMPONENT, "failed to get disk info");
    return -1;
  }
  bool plain = true;
  std::string deviceEntry;
  PropertyList entities = list["system-entities"];
  // deviceEntry keeps the last dev-entry that has no content-hint. If every entity has one,
  // deviceEntry stays empty, parsing is skipped and the call fails with diskNumber still -1.
  for (unsigned long i = 0; i < entities.getSize(); ++i) {
    PropertyList entity = entities[i];
    if (!entity.hasKey("dev-entry")) continue;
    if (entity.hasKey("content-hint"))
      plain = false;
    else
      deviceEntry = entity["dev-entry"].asString();
  }
  int diskNumber = -1;
  int slice = -1;
  if (isDiskIdentifierOrDevicePath(deviceEntry)) parseIdentifier(deviceEntry, diskNumber, slice);
  if (diskNumber < 0) {
    LOG_ERROR(COMPONENT, "cannot get correct hdiutil disk id, maybe is not container/empty disk?");
    return -1;
  }
  disk = "disk" + std::to_string(diskNumber);
  LOG_INFO(COMPONENT, "attach disk_name '%s'", disk.c_str());
  if (plain || !retry) return 0;
  hdiutildetach(disk);
  return hdiutilAttachAndGetDiskName(image, disk, false);
}

// Removes every line feed from the output, not only the last one, so "/dev/disk3s1\n" becomes
// "/dev/disk3s1".
int CmdRunner::getBootByBless(std::string& device) {
  std::string command;
  if (!fill("get-boot", {}, command)) return -1;
  CmdResult result = run(command, 1, 0);
  if (result.code != 0) {
    LOG_ERROR(COMPONENT, "'%s' failed with %d", command.c_str(), result.code);
    return -1;
  }
  device = result.output;
  device.erase(std::remove(device.begin(), device.end(), '\n'), device.end());
  return 0;
}

// An empty boot device or an empty APFSVolumeGroupID counts as failure, so uuid is only ever set
// to a non-empty value.
int CmdRunner::getBlessedVolumeGroupUuid(std::string& uuid) {
  std::string device;
  if (getBootByBless(device) < 0 || device.empty()) {
    LOG_ERROR(COMPONENT, "Can not get Boot identifier\n");
    return -1;
  }
  std::string group;
  if (getDiskProperty(device, "APFSVolumeGroupID", group, 1) < 0 || group.empty()) {
    LOG_ERROR(COMPONENT, "Failed to get volume group identifier (APFSVolumeGroupID) from plist\n");
    return -1;
  }
  uuid = group;
  return 0;
}

// Returns false only when the bputil line about third-party kexts mentions disabled. A failed
// look-up of the volume group drops the -v option. A failed command, including grep finding no
// matching line, returns true.
bool CmdRunner::check3rdPartyKextStatus() {
  std::string uuid;
  if (getBlessedVolumeGroupUuid(uuid) < 0) {
    LOG_ERROR(COMPONENT, "fail to get blessed volume group UUID, execute bputil -d without -v option\n");
    uuid.clear();
  } else if (!cmd_runner_text::isUuidText(uuid)) {
    // The UUID is written unquoted into a shell script; only a UUID may go there.
    LOG_ERROR(COMPONENT, "blessed volume group UUID '%s' is not a UUID, execute bputil -d without -v option",
              uuid.c_str());
    uuid.clear();
  }
  const std::string query = uuid.empty() ? "/usr/bin/bputil -d" : "/usr/bin/bputil -d -v " + uuid;
  // The query runs under zsh forced to arm64 and sits inside single quotes, which is why the UUID
  // is checked beforehand.
  const std::string command = "arch -arm64 /bin/zsh -c '" + query + "' | grep -i '3rd party kexts'";
  CmdResult result = run(command, 1, 0);
  if (result.code != 0) {
    LOG_ERROR(COMPONENT, "'%s' failed with %d, detail '%s'", command.c_str(), result.code, result.output.c_str());
    return true;
  }
  if (result.output.find("disabled") != std::string::npos || result.output.find("Disabled") != std::string::npos) {
    LOG_INFO(COMPONENT, "3rd party kexts is disabled");
    return false;
  }
  return true;
}

int CmdRunner::openMigrationAssistant() {
  std::string command;
  if (!fill("open-migration-assistant", {}, command)) return -1;
  return run(command, 10, 0).code == 0 ? 0 : -1;
}

// Unlike run, this passes the caller's log and compact flags straight to the executor; only the
// timeout goes through bounded.
int CmdRunner::monitorProcess(const std::string& name, int tries, int timeout, bool log, bool compact) {
  std::string command;
  if (!fill("monitor-specified-process", {name}, command)) return -1;
  return executor_->executeCmd(command, tries, bounded(timeout), log, compact).code == 0 ? 0 : -1;
}
