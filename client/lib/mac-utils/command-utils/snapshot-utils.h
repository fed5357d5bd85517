// APFS snapshot look-ups, renaming and deletion. Free functions without
// state; any thread may call them. The look-ups try up to five times with a
// 10 s pause after every unsuccessful try (the last included), so a full
// failure blocks the calling thread for about 50 s.
#pragma once

#include <memory>
#include <string>

#include "executor/executor.h"
#include "mac-utils/command-utils/command-utils-seams.h"

// Sets `snapshotName` to the name of the blessed snapshot of the volume
// mounted at `mountPath`, asked of the file system with the snapshot look-up
// request, and returns true. False (logged) after five tries that find none
// or fail; `snapshotName` is then unchanged. `volumeName` only names the
// volume in log lines.
bool getBlessedSnapshotId(const std::string& volumeName, const std::string& mountPath, std::string& snapshotName);
// As above, waiting between tries through `pause` (sleep when empty).
bool getBlessedSnapshotId(const std::string& volumeName, const std::string& mountPath, std::string& snapshotName,
                          const MillisecondPause& pause);

// The "SnapshotUUID" of the first snapshot of `volume` whose "SnapshotName" is
// exactly `name`, from "diskutil apfs listsnapshots -plist"; the empty text
// (logged) after five tries without it.
std::string getSnapshotUuidFromId(const std::string& volume, const std::string& name);
// As above, running the listing through `executor` (a new one when null) and
// waiting through `pause` (sleep when empty).
std::string getSnapshotUuidFromId(const std::string& volume, const std::string& name,
                                  const std::shared_ptr<Executor>& executor, const MillisecondPause& pause);

// The "SnapshotName" of the first snapshot of `volume` whose "SnapshotUUID" is
// exactly `uuid`; otherwise as getSnapshotUuidFromId.
std::string getSnapshotIdFromUuid(const std::string& volume, const std::string& uuid);
// As above, with `executor` and `pause` as for getSnapshotUuidFromId.
std::string getSnapshotIdFromUuid(const std::string& volume, const std::string& uuid,
                                  const std::shared_ptr<Executor>& executor, const MillisecondPause& pause);

// Renames the snapshot `oldName` of the volume mounted at `mountPath` to
// `newName`. Returns 0; -2 when no snapshot is called `oldName`; -1 when the
// mount path cannot be opened or the rename fails otherwise (all logged).
int renameSnapshot(const std::string& oldName, const std::string& newName, const std::string& mountPath);

// Deletes the snapshot `name` of the volume mounted at `mountPath`. Returns 0,
// or -1 (logged) when the mount path cannot be opened or the deletion fails.
int deleteSnapshot(const std::string& name, const std::string& mountPath);
