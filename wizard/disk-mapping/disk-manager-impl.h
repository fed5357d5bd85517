// The work behind Recovery::DiskManager: reading, trimming and holding the
// local and backed-up disk layouts.
#pragma once

#include <json/json.h>

#include <string>

#include "disk-layout/recovery-ui-layout.h"

namespace Recovery {

// Not synchronised: Recovery::DiskManager serialises every call.
class DiskManagerImpl {
 public:
  // Replaces the local layout with the "get_volume_info" answer, without the
  // firmware and recovery containers, and with each boot group's system
  // volume carrying the space of its container's stand-alone role volumes
  // (Preboot, Recovery, VM ...), which no longer appear on their own.
  void initLocal(const Json::Value& answer);
  // Replaces the backed-up layout with version["device_spec"]["disk_layout"],
  // keeping only what the backup holds (type 1) and the containers left with
  // something in them; defined_internal and apfs_only come from the raw
  // "device_spec" (first physical store, first image). A version without
  // "device_spec" gives an empty layout.
  void initRemote(const Json::Value& version);
  // Sets the backed-up layout's arch from the "-arm" / "-intel" marker of
  // `osName`, and with `withVersion` its macos_version from the text before
  // "-x86" (or else "-x64"); no marker gives arch 0 and an empty version.
  void parseOsName(const std::string& osName, bool withVersion);

  const RecoveryUILayout& localDiskLayout() const { return local_; }
  const RecoveryUILayout& remoteDiskLayout() const { return remote_; }

 private:
  static void removeInvalidAPFSContainer(RecoveryUILayout& layout);
  static void removeEmptyContainer(RecoveryUILayout& layout);
  static void mergeRoledVolumesIntoSystem(RecoveryUILayout& layout);
  static void hideNotBackupedVolumes(RecoveryUILayout& layout);

  RecoveryUILayout local_;
  RecoveryUILayout remote_;
};

}  // namespace Recovery
