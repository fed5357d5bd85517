// APFS snapshot look-ups through the file system and diskutil, renaming and
// deletion through the snapshot calls.
#include "mac-utils/command-utils/snapshot-utils.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/fsctl.h>
#include <sys/snapshot.h>
#include <unistd.h>

#include <cstdint>
#include <optional>

#include "log/log.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "mac-utils/command-template/command-template.h"
#include "mac-utils/command-utils/internal.h"
#include "plist/property-list.h"

using command_utils_internal::COMPONENT;

namespace {

// Both the fsctl look-up and the diskutil look-up use this count, so both give up after the same
// number of tries.
constexpr int LOOKUP_TRIES = 5;
// The pause gets this value in milliseconds, so each miss costs 10 s unless a caller's pause does
// otherwise.
constexpr int PAUSE_AFTER_MISS_MS = 10000;

// The snapshot look-up request of fsctl: read and write, 288 bytes.
constexpr unsigned long SNAPSHOT_LOOKUP_REQUEST = 0xC1204A43UL;

// The in/out record of the look-up request.
struct SnapshotLookupRecord {
  uint8_t reserved[24];  // sent as zero, not read back
  uint64_t found;        // non-zero when a blessed snapshot exists
  char name[256];        // its name, zero-terminated within these bytes
};
// The request carries 288 bytes, so the record must keep that size: 24 + 8 + 256 = 288, with no
// padding.
static_assert(sizeof(SnapshotLookupRecord) == 288, "the look-up request carries 288 bytes");

// The two twins of the diskutil look-up differ only in these texts.
struct SnapshotKeys {
  const char* match;  // key compared with the wanted text
  const char* give;   // key whose value is the answer
  const char* noun;   // what the log lines say is missing
};

// Runs the listing up to LOOKUP_TRIES times and scans its "Snapshots" array in order, returning
// the `give` value of the first entry whose `match` value equals `wanted`. A failed listing and a
// listing without the match both count as a miss, and a pause follows each miss.
std::string findSnapshotAttribute(const std::string& volume, const std::string& wanted, const SnapshotKeys& keys,
                                  const std::shared_ptr<Executor>& executor, const MillisecondPause& pause) {
  CmdRunner runner(command_utils_internal::executorOrNew(executor));
  const MillisecondPause wait = command_utils_internal::pauseOrSleep(pause);
  // The template is filled once, outside the loop. When it cannot be filled, every try logs a
  // failure and pauses, so the call still takes all five tries before giving up.
  const std::optional<std::string> command = CommandTemplate::getInstance()->fill("list-snaphot-detail-plist", {volume});
  for (int attempt = 1; attempt <= LOOKUP_TRIES; ++attempt) {
    PropertyList list;
    if (!command || runner.executeAndGetPropertyList(*command, list, 1, 0, true) != 0) {
      LOG_ERROR(COMPONENT, "Fail to list apfs snapshots on '%s'.", volume.c_str());
    } else {
      const PropertyList snapshots = list["Snapshots"];
      const unsigned long count = snapshots.getSize();
      for (unsigned long i = 0; i < count; ++i) {
        const PropertyList snapshot = snapshots[i];
        // This is an exact text comparison, and the first match wins, so later snapshots with the
        // same value are never looked at.
        if (snapshot[keys.match].asString() == wanted) return snapshot[keys.give].asString();
      }
      LOG_INFO(COMPONENT, "Cannot find APFS snapshot %s for '%s' in %d try", keys.noun, wanted.c_str(), attempt);
    }
    wait(PAUSE_AFTER_MISS_MS);
  }
  LOG_ERROR(COMPONENT, "Cannot find APFS snapshot %s for '%s'", keys.noun, wanted.c_str());
  return std::string();
}

}  // namespace

bool getBlessedSnapshotId(const std::string& volumeName, const std::string& mountPath, std::string& snapshotName) {
  return getBlessedSnapshotId(volumeName, mountPath, snapshotName, nullptr);
}

bool getBlessedSnapshotId(const std::string& volumeName, const std::string& mountPath, std::string& snapshotName,
                          const MillisecondPause& pause) {
  const MillisecondPause wait = command_utils_internal::pauseOrSleep(pause);
  for (int attempt = 1; attempt <= LOOKUP_TRIES; ++attempt) {
    SnapshotLookupRecord record;
    // The record is zeroed on every try so that a `found` flag or name left by an earlier try
    // never carries over, and so that the reserved bytes go out as zero.
    memset(&record, 0, sizeof(record));
    if (fsctl(mountPath.c_str(), SNAPSHOT_LOOKUP_REQUEST, &record, 0) != 0) {
      // errno is saved before the log call, which may change it.
      const int error = errno;
      LOG_INFO(COMPONENT, "fsctl APFSIOC_SNAP_LOOKUP failed with %s in %d try", strerror(error), attempt);
    } else if (record.found != 0) {
      // strnlen stops at the 256 bytes of the array, so a name that fills them without a
      // terminator is still read inside the record.
      snapshotName.assign(record.name, strnlen(record.name, sizeof(record.name)));
      return true;
    } else {
      LOG_INFO(COMPONENT, "No blessed APFS snapshot for '%s' in %d try", volumeName.c_str(), attempt);
    }
    wait(PAUSE_AFTER_MISS_MS);
  }
  LOG_ERROR(COMPONENT, "No blessed APFS snapshot for '%s'", volumeName.c_str());
  return false;
}

std::string getSnapshotUuidFromId(const std::string& volume, const std::string& name) {
  return getSnapshotUuidFromId(volume, name, nullptr, nullptr);
}

std::string getSnapshotUuidFromId(const std::string& volume, const std::string& name,
                                  const std::shared_ptr<Executor>& executor, const MillisecondPause& pause) {
  // Matches on the name and answers the UUID; getSnapshotIdFromUuid swaps the two keys.
  return findSnapshotAttribute(volume, name, SnapshotKeys{"SnapshotName", "SnapshotUUID", "uuid"}, executor, pause);
}

std::string getSnapshotIdFromUuid(const std::string& volume, const std::string& uuid) {
  return getSnapshotIdFromUuid(volume, uuid, nullptr, nullptr);
}

std::string getSnapshotIdFromUuid(const std::string& volume, const std::string& uuid,
                                  const std::shared_ptr<Executor>& executor, const MillisecondPause& pause) {
  return findSnapshotAttribute(volume, uuid, SnapshotKeys{"SnapshotUUID", "SnapshotName", "id"}, executor, pause);
}

int renameSnapshot(const std::string& oldName, const std::string& newName, const std::string& mountPath) {
  // The snapshot calls act on an open descriptor of the volume's mount path, so the path is opened
  // first and is closed on every later way out.
  const int fd = open(mountPath.c_str(), O_RDONLY);
  if (fd < 0) {
    const int error = errno;
    LOG_ERROR(COMPONENT, "open '%s' failed with error %s", mountPath.c_str(), strerror(error));
    return -1;
  }
  LOG_INFO(COMPONENT, "fs_snapshot_rename mount_path: '%s', old snapshot id: '%s', new snapshot id: '%s'",
           mountPath.c_str(), oldName.c_str(), newName.c_str());
  int result = fs_snapshot_rename(fd, oldName.c_str(), newName.c_str(), 0);
  if (result != 0) {
    const int error = errno;
    LOG_ERROR(COMPONENT,
              "fs_snapshot_rename failed(%s). mount_path: '%s', old snapshot id: '%s', new snapshot id: '%s'",
              strerror(error), mountPath.c_str(), oldName.c_str(), newName.c_str());
    // ENOENT gets its own code so that callers can tell a missing `oldName` from other failures.
    // errno was saved right after the call, before logging.
    result = error == ENOENT ? -2 : -1;
  }
  close(fd);
  return result;
}

int deleteSnapshot(const std::string& name, const std::string& mountPath) {
  const int fd = open(mountPath.c_str(), O_RDONLY);
  if (fd < 0) {
    LOG_ERROR(COMPONENT, "open '%s' failed", mountPath.c_str());
    return -1;
  }
  int result = fs_snapshot_delete(fd, name.c_str(), 0);
  if (result != 0) {
    const int error = errno;
    LOG_ERROR(COMPONENT, "fs_snapshot_delete failed(%s). mount_path: '%s', snapshot id: '%s'", strerror(error),
              mountPath.c_str(), name.c_str());
    // Unlike renameSnapshot, every deletion failure gives -1, whatever errno says.
    result = -1;
  }
  close(fd);
  return result;
}
