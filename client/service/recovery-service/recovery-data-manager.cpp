#include "recovery-data-manager.h"

namespace {

using Guard = std::lock_guard<std::mutex>;

// A member read as text the way the JSON library converts it, or the empty
// text for a member that has no text form (object or array), so that a wrong
// document can never throw from under the lock.
std::string textOf(const Json::Value& value) {
  if (value.isObject() || value.isArray()) return std::string();
  return value.asString();
}

}  // namespace

RecoveryDataManager* RecoveryDataManager::getInstance() {
  static RecoveryDataManager instance;
  return &instance;
}

RecoveryDataManager::RecoveryDataManager() { clear(); }

void RecoveryDataManager::clear() {
  Guard guard(mutex_);
  serviceAbort_ = false;
  serviceAbortReason_ = NoReason;
  curlAbort_ = false;
  deviceAuthInfo_ = DeviceAuthInfo();
  resetRestoreDataLocked();
}

void RecoveryDataManager::resetRestoreData() {
  Guard guard(mutex_);
  resetRestoreDataLocked();
}

void RecoveryDataManager::resetRestoreDataLocked() {
  recoveryCancel_ = false;
  restoreTaskIds_ = RestoreTaskIds(0, 0, "");
  imagePrefix_.clear();
  volumeMappingInfo_ = Json::Value();
  restoreResult_ = Json::Value();
  restoreProgress_ = Json::Value();
  migrateMountReady_ = false;
  migrateUIReady_ = false;
  encryptionPassword_.clear();
}

bool RecoveryDataManager::isServiceAbort() {
  Guard guard(mutex_);
  return serviceAbort_;
}

RecoveryDataManager::ServiceAbortReason RecoveryDataManager::getServiceAbortReason() {
  Guard guard(mutex_);
  return serviceAbortReason_;
}

void RecoveryDataManager::setServiceAbort(bool abort, ServiceAbortReason reason) {
  Guard guard(mutex_);
  serviceAbort_ = abort;
  serviceAbortReason_ = abort ? reason : NoReason;
}

bool RecoveryDataManager::isCurlAbort() {
  Guard guard(mutex_);
  return curlAbort_;
}

void RecoveryDataManager::setCurlAbort(bool abort) {
  Guard guard(mutex_);
  curlAbort_ = abort;
}

bool RecoveryDataManager::isRecoveryCancel() {
  Guard guard(mutex_);
  return recoveryCancel_;
}

void RecoveryDataManager::setRecoveryCancel(bool cancel) {
  Guard guard(mutex_);
  recoveryCancel_ = cancel;
}

RecoveryDataManager::RestoreTaskIds RecoveryDataManager::getRestoreTaskIds() {
  Guard guard(mutex_);
  return restoreTaskIds_;
}

void RecoveryDataManager::setRestoreTaskIds(const RestoreTaskIds& ids) {
  Guard guard(mutex_);
  restoreTaskIds_ = ids;
}

RecoveryDataManager::NimbraResourceIds RecoveryDataManager::getNimbraResourceIds() {
  Guard guard(mutex_);
  return nimbraResourceIds_;
}

void RecoveryDataManager::setNimbraResourceIds(const NimbraResourceIds& ids) {
  Guard guard(mutex_);
  nimbraResourceIds_ = ids;
}

std::string RecoveryDataManager::getDeviceResourceUuid() {
  Guard guard(mutex_);
  return deviceResourceUuid_;
}

void RecoveryDataManager::setDeviceResourceUuid(const std::string& uuid) {
  Guard guard(mutex_);
  deviceResourceUuid_ = uuid;
}

std::string RecoveryDataManager::getDeviceUuid() {
  Guard guard(mutex_);
  return deviceUuid_;
}

void RecoveryDataManager::setDeviceUuid(const std::string& uuid) {
  Guard guard(mutex_);
  deviceUuid_ = uuid;
}

std::string RecoveryDataManager::getNameSpaceId() {
  Guard guard(mutex_);
  return nameSpaceId_;
}

void RecoveryDataManager::setNameSpaceId(const std::string& id) {
  Guard guard(mutex_);
  nameSpaceId_ = id;
}

std::string RecoveryDataManager::getConnectionId() {
  Guard guard(mutex_);
  return connectionId_;
}

void RecoveryDataManager::setConnectionId(const std::string& id) {
  Guard guard(mutex_);
  connectionId_ = id;
}

std::string RecoveryDataManager::getImagePrefix() {
  Guard guard(mutex_);
  return imagePrefix_;
}

void RecoveryDataManager::setImagePrefix(const std::string& prefix) {
  Guard guard(mutex_);
  imagePrefix_ = prefix;
}

std::string RecoveryDataManager::getEncryptionPassword() {
  Guard guard(mutex_);
  return encryptionPassword_;
}

void RecoveryDataManager::setEncryptionPassword(const std::string& password) {
  Guard guard(mutex_);
  encryptionPassword_ = password;
}

int32_t RecoveryDataManager::getRestoreType() {
  Guard guard(mutex_);
  return restoreType_;
}

void RecoveryDataManager::setRestoreType(int32_t type) {
  Guard guard(mutex_);
  restoreType_ = type;
}

DeviceAuthInfo RecoveryDataManager::getDeviceAuthInfo() {
  Guard guard(mutex_);
  return deviceAuthInfo_;
}

void RecoveryDataManager::setDeviceAuthInfo(const Json::Value& info) {
  DeviceAuthInfo copy;
  if (info.isObject()) {
    copy.deviceName = textOf(info["device_name"]);
    copy.redirectTo = textOf(info["redirect_to"]);
  }
  Guard guard(mutex_);
  deviceAuthInfo_ = std::move(copy);
}

Json::Value RecoveryDataManager::getVolumeMappingInfo() {
  Guard guard(mutex_);
  return volumeMappingInfo_;
}

void RecoveryDataManager::setVolumeMappingInfo(const Json::Value& mapping) {
  Guard guard(mutex_);
  volumeMappingInfo_ = mapping;
}

Json::Value RecoveryDataManager::getRestoreResult() {
  Guard guard(mutex_);
  return restoreResult_;
}

void RecoveryDataManager::setRestoreResult(const Json::Value& result) {
  Guard guard(mutex_);
  restoreResult_ = result;
}

Json::Value RecoveryDataManager::getRestoreProgress() {
  Guard guard(mutex_);
  return restoreProgress_;
}

void RecoveryDataManager::setRestoreProgress(const Json::Value& progress) {
  Guard guard(mutex_);
  restoreProgress_ = progress;
}

void RecoveryDataManager::updateRestoreVolumeStatus(const std::string& status, const std::string& identifier) {
  Guard guard(mutex_);
  // The writing access of the JSON library: a null document becomes an object.
  if (!restoreProgress_.isObject() && !restoreProgress_.isNull()) return;
  Json::Value& entries = restoreProgress_["individual_progress"];
  if (!entries.isArray()) return;
  const bool finished = status == "complete" || status == "error";
  for (Json::Value& entry : entries) {
    if (!entry.isObject()) continue;
    if (finished) {
      if (textOf(entry["identifier"]) == identifier) {
        entry["status"] = status;
        return;
      }
    } else if (textOf(entry["status"]).empty() && !entry["status"].isObject() && !entry["status"].isArray()) {
      entry["status"] = status;
    }
  }
}

bool RecoveryDataManager::isMigrateMountReady() {
  Guard guard(mutex_);
  return migrateMountReady_;
}

void RecoveryDataManager::setMigrateMountReady(bool ready) {
  Guard guard(mutex_);
  migrateMountReady_ = ready;
}

bool RecoveryDataManager::isMigrateUIReady() {
  Guard guard(mutex_);
  return migrateUIReady_;
}

void RecoveryDataManager::setMigrateUIReady(bool ready) {
  Guard guard(mutex_);
  migrateUIReady_ = ready;
}

bool RecoveryDataManager::getAllowUntrust() {
  Guard guard(mutex_);
  return allowUntrust_;
}

void RecoveryDataManager::setAllowUntrust(bool allow) {
  Guard guard(mutex_);
  allowUntrust_ = allow;
}
