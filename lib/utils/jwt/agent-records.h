// The shared record vocabulary of the backup agents: key and file-name
// constants, status names, the type tables and the backup-type and Mac image
// file-name rules. Everything here is built before main and never changes, so it
// may be read from any thread.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>

#include "utils/jwt/platform-type.h"

inline const std::string AGENT_UPGRADE_KEY_PREFIX = "agent-upgrade-";
inline const std::string AGENT_EXPECTED_RELEASE_INFO_KEY = "expected-release-info";
inline const std::string VOLUME_NAME_PREFIX = "\\\\?\\Volume{";
inline const std::string SNAPSHOT_INFO_FILE_NAME = "snapshot_info.json";
inline const std::string DB_INFO_FILE_NAME = "db_info.json";
inline const std::string PS_STRING = "Physical Server";
inline const std::string PC_STRING = "PC / Mac";

namespace DeviceWorkload_Status {
inline const std::string NONE = "NONE";
inline const std::string BACKING_UP = "BACKING_UP";
inline const std::string DELETING = "DELETING";
inline const std::string PAUSED = "PAUSED";
inline const std::string COMPLETED = "COMPLETED";
inline const std::string FAILED = "FAILED";
inline const std::string PARTIAL = "PARTIAL";
inline const std::string CANCELED = "CANCELED";
inline const std::string DELETE_FAILED = "DELETE_FAILED";
inline const std::string COPYING = "COPYING";
inline const std::string TIERING = "TIERING";
}  // namespace DeviceWorkload_Status

namespace JobStatus {
inline const std::string NONE = "NONE";
inline const std::string WAITING_TASK = "WAITING_TASK";
inline const std::string WAITING_STORAGE = "WAITING_STORAGE";
inline const std::string RUNNING = "RUNNING";
inline const std::string STOPPING = "STOPPING";
inline const std::string PAUSING = "PAUSING";
inline const std::string CANCELING = "CANCELING";
inline const std::string FORCEDSTOPING = "FORCEDSTOPING";
inline const std::string JOB_ERROR = "ERROR";
inline const std::string DELEGATE = "DELEGATE";
}  // namespace JobStatus

namespace UpgradeStatus {
inline const std::string SUCCESS = "SUCCESS";
inline const std::string HARDCHECK_FAIL = "HARDCHECK_FAIL";
inline const std::string SOFTCHECK_FAIL = "SOFTCHECK_FAIL";
inline const std::string FAIL = "FAIL";
inline const std::string UPDATE_AVAILABLE = "UPDATE_AVAILABLE";
inline const std::string UPDATE_SCHEDULED = "UPDATE_SCHEDULED";
inline const std::string BUILTIN_UPDATING = "BUILTIN_UPDATING";
inline const std::string REBOOTING = "REBOOTING";
inline const std::string FEASIBILITY_CHECK_PASS = "FEASIBILITY_CHECK_PASS";
inline const std::string QPK_FILE_INCOMPATIBLE = "QPK_FILE_INCOMPATIBLE";
inline const std::string HMX_UPDATING = "HMX_UPDATING";
}  // namespace UpgradeStatus

enum class LocationType : int {
  APPLIANCE = 0,
  DUNHOLLOW_ENTERPRISE_VAULT = 1,
  NIMBRA_OBJECT_STORAGE = 2,
  AWS_S3 = 3,
};

enum class VersionType : int {
  BACKUP = 0,
  COPY = 1,
  BACKUP_TIERING = 2,
  COPY_TIERING = 3,
};

enum class StorageType : int {
  NONE = 0,
  NIMBRA = 1,
  S3 = 2,
  S3_CHINA = 3,
  ZRV = 4,
};

// Exact (case-sensitive) names to numbers; a name not in a table is the caller's
// 0.
extern const std::unordered_map<std::string, LocationType> LocationTypeStrMap;
extern const std::unordered_map<std::string, VersionType> VersionTypeStrMap;
extern const std::unordered_map<std::string, StorageType> StorageTypeStrMap;

// Backup type of a workload on a platform: 2 for "PC" except on Linux, 3 for
// "PS" except on macOS, 0 for every other pair (not supported).
int decideBackupType(const std::string& workloadType, PlatformType platform);

// Splits a Mac image file name "<uuid>_{<sequence>}.img" or "<uuid>.img" into
// (uuid, sequence), the sequence 0 when absent. The uuid part is greedy and must
// not be empty. (empty text, 0) for any other name, a sequence beyond int, or a
// name longer than 1024 characters. Never throws.
std::pair<std::string, int> parseMacUuidAndSequence(const std::string& fileName);
