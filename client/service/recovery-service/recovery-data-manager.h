// The process-wide state of the restore in progress and of the sign-in choices
// the restore needs, and the three stop flags that reach every loop and transfer.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>

// The device name and sign-in address of the browser sign-in.
struct DeviceAuthInfo {
  std::string deviceName;
  std::string redirectTo;
};

// Nothing of it is stored on disk: a restarted service starts from the
// initial values. Every operation takes the one mutex for its whole duration
// and calls nothing outside the object meanwhile, so it is safe from any
// thread and never part of a lock cycle. Reads of several members are
// separate operations. Getters return copies; setters copy in.
class RecoveryDataManager {
 public:
  // Why the service-abort flag is raised: 0 none (stored whenever the flag is
  // cleared), 1 the service is shutting down.
  enum ServiceAbortReason : int32_t { NoReason = 0, ServiceStop = 1 };

  // (main account id, device id, version uuid) of the restore.
  using RestoreTaskIds = std::tuple<uint64_t, uint64_t, std::string>;
  // (running task id, resource text) the server gave the registered restore.
  using NimbraResourceIds = std::pair<uint64_t, std::string>;

  // The process-wide instance, made on first use (thread-safe); lives until
  // the process ends.
  static RecoveryDataManager* getInstance();

  RecoveryDataManager();
  RecoveryDataManager(const RecoveryDataManager&) = delete;
  RecoveryDataManager& operator=(const RecoveryDataManager&) = delete;

  // Puts back the service-abort flag and reason, the transfer-abort flag and
  // the device sign-in info, then everything resetRestoreData does, in one
  // hold of the lock. Called when a new sign-in starts.
  void clear();
  // Puts back the recovery-cancel flag, the task ids, image prefix, volume
  // mapping, result and progress documents, both migration flags and the
  // encryption password, in one hold of the lock. The cloud resource ids,
  // device and device resource uuids, namespace, connection id, restore type
  // and allow-untrust choice keep their values.
  void resetRestoreData();

  bool isServiceAbort();
  ServiceAbortReason getServiceAbortReason();
  // Stores `abort`, and `reason` when abort is true, NoReason otherwise.
  void setServiceAbort(bool abort, ServiceAbortReason reason);

  bool isCurlAbort();
  void setCurlAbort(bool abort);

  bool isRecoveryCancel();
  void setRecoveryCancel(bool cancel);

  RestoreTaskIds getRestoreTaskIds();
  void setRestoreTaskIds(const RestoreTaskIds& ids);

  NimbraResourceIds getNimbraResourceIds();
  void setNimbraResourceIds(const NimbraResourceIds& ids);

  std::string getDeviceResourceUuid();
  void setDeviceResourceUuid(const std::string& uuid);
  std::string getDeviceUuid();
  void setDeviceUuid(const std::string& uuid);
  std::string getNameSpaceId();
  void setNameSpaceId(const std::string& id);
  std::string getConnectionId();
  void setConnectionId(const std::string& id);
  std::string getImagePrefix();
  void setImagePrefix(const std::string& prefix);
  std::string getEncryptionPassword();
  void setEncryptionPassword(const std::string& password);

  int32_t getRestoreType();
  void setRestoreType(int32_t type);

  DeviceAuthInfo getDeviceAuthInfo();
  // The device name becomes info["device_name"] and the sign-in address
  // info["redirect_to"], each read as text; a missing member or one that is
  // not text, number, boolean or null reads as the empty text.
  void setDeviceAuthInfo(const Json::Value& info);

  Json::Value getVolumeMappingInfo();
  void setVolumeMappingInfo(const Json::Value& mapping);
  // {"restore_status": "complete"|"error"|"cancel"|"", "error": {"code": N}}.
  Json::Value getRestoreResult();
  void setRestoreResult(const Json::Value& result);
  // Stores `result`, a failure's document, unless the stored result already
  // has the "restore_status" "error" or "cancel": the first failure, or a
  // cancel by the user or the server, keeps saying why the restore ended.
  // True when stored. One hold of the lock, so failures reported by several
  // threads at once keep the first.
  bool setRestoreFailure(const Json::Value& result);
  // The restore job's progress document, passed on whole by "get_status".
  Json::Value getRestoreProgress();
  void setRestoreProgress(const Json::Value& progress);

  // On the progress document: with status "complete" or "error", the first
  // "individual_progress" entry whose "identifier" equals `identifier` gets
  // that status; with any other status every entry whose "status" is empty
  // gets it and `identifier` is not used. A null document becomes
  // {"individual_progress": null}. Entries whose members are objects or
  // arrays count as not matching.
  void updateRestoreVolumeStatus(const std::string& status, const std::string& identifier);

  bool isMigrateMountReady();
  void setMigrateMountReady(bool ready);
  bool isMigrateUIReady();
  void setMigrateUIReady(bool ready);

  bool getAllowUntrust();
  void setAllowUntrust(bool allow);

 private:
  void resetRestoreDataLocked();

  // A copy of `member` taken under the lock; `value` stored under it.
  template <typename T>
  T read(const T& member) {
    std::lock_guard<std::mutex> guard(mutex_);
    return member;
  }
  template <typename T>
  void write(T& member, const T& value) {
    std::lock_guard<std::mutex> guard(mutex_);
    member = value;
  }

  std::mutex mutex_;
  bool serviceAbort_ = false;
  ServiceAbortReason serviceAbortReason_ = NoReason;
  bool curlAbort_ = false;
  bool recoveryCancel_ = false;
  RestoreTaskIds restoreTaskIds_{0, 0, ""};
  NimbraResourceIds nimbraResourceIds_{0, ""};
  std::string deviceResourceUuid_;
  std::string deviceUuid_;
  std::string nameSpaceId_;
  std::string connectionId_;
  std::string imagePrefix_;
  std::string encryptionPassword_;
  int32_t restoreType_ = 0;
  DeviceAuthInfo deviceAuthInfo_;
  Json::Value volumeMappingInfo_;
  Json::Value restoreResult_;
  Json::Value restoreProgress_;
  bool migrateMountReady_ = false;
  bool migrateUIReady_ = false;
  bool allowUntrust_ = false;
};
