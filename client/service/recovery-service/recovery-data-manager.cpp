/*
 * Keeps the restore's shared state behind one mutex. Each getter and setter copies a member out or
 * in through the read and write templates under a single hold of the lock. clear,
 * resetRestoreData, setDeviceAuthInfo, setRestoreFailure and updateRestoreVolumeStatus do their
 * whole check-and-change in one hold instead. resetRestoreDataLocked is the shared body that
 * expects its caller to hold the lock already.
 */
#include "recovery-data-manager.h"

namespace {

using Guard = std::lock_guard<std::mutex>;

// A member read as text the way the JSON library converts it, or the empty
// text for a member that has no text form (object or array), so that a wrong
// document can never throw from under the lock.
std::string textOf(const Json::Value& value) {
  // Checked first because asString throws on objects and arrays; every other kind converts, with
  // null reading as the empty text.
  if (value.isObject() || value.isArray()) return std::string();
  return value.asString();
}

}  // namespace

RecoveryDataManager* RecoveryDataManager::getInstance() {
  static RecoveryDataManager instance;
  return &instance;
}

// clear can lock here because members, mutex_ included, are constructed before the constructor
// body runs.
RecoveryDataManager::RecoveryDataManager() { clear(); }

void RecoveryDataManager::clear() {
  Guard guard(mutex_);
  serviceAbort_ = false;
  serviceAbortReason_ = NoReason;
  curlAbort_ = false;
  deviceAuthInfo_ = DeviceAuthInfo();
  // Called with the lock still held: going through resetRestoreData instead would lock the same
  // non-recursive mutex twice and deadlock.
  resetRestoreDataLocked();
}

void RecoveryDataManager::resetRestoreData() {
  Guard guard(mutex_);
  resetRestoreDataLocked();
}

// The caller must hold mutex_; it takes no lock of its own, so clear and resetRestoreData can each
// cover this in the hold they already have.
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

bool RecoveryDataManager::isServiceAbort() { return read(serviceAbort_); }

RecoveryDataManager::ServiceAbortReason RecoveryDataManager::getServiceAbortReason() { return read(serviceAbortReason_); }

void RecoveryDataManager::setServiceAbort(bool abort, ServiceAbortReason reason) {
  Guard guard(mutex_);
  serviceAbort_ = abort;
  serviceAbortReason_ = abort ? reason : NoReason;
}

bool RecoveryDataManager::isCurlAbort() { return read(curlAbort_); }

void RecoveryDataManager::setCurlAbort(bool abort) { write(curlAbort_, abort); }

bool RecoveryDataManager::isRecoveryCancel() { return read(recoveryCancel_); }

void RecoveryDataManager::setRecoveryCancel(bool cancel) { write(recoveryCancel_, cancel); }

RecoveryDataManager::RestoreTaskIds RecoveryDataManager::getRestoreTaskIds() { return read(restoreTaskIds_); }

void RecoveryDataManager::setRestoreTaskIds(const RestoreTaskIds& ids) { write(restoreTaskIds_, ids); }

RecoveryDataManager::NimbraResourceIds RecoveryDataManager::getNimbraResourceIds() { return read(nimbraResourceIds_); }

void RecoveryDataManager::setNimbraResourceIds(const NimbraResourceIds& ids) { write(nimbraResourceIds_, ids); }

std::string RecoveryDataManager::getDeviceResourceUuid() { return read(deviceResourceUuid_); }

void RecoveryDataManager::setDeviceResourceUuid(const std::string& uuid) { write(deviceResourceUuid_, uuid); }

std::string RecoveryDataManager::getDeviceUuid() { return read(deviceUuid_); }

void RecoveryDataManager::setDeviceUuid(const std::string& uuid) { write(deviceUuid_, uuid); }

std::string RecoveryDataManager::getNameSpaceId() { return read(nameSpaceId_); }

void RecoveryDataManager::setNameSpaceId(const std::string& id) { write(nameSpaceId_, id); }

std::string RecoveryDataManager::getConnectionId() { return read(connectionId_); }

void RecoveryDataManager::setConnectionId(const std::string& id) { write(connectionId_, id); }

std::string RecoveryDataManager::getImagePrefix() { return read(imagePrefix_); }

void RecoveryDataManager::setImagePrefix(const std::string& prefix) { write(imagePrefix_, prefix); }

std::string RecoveryDataManager::getEncryptionPassword() { return read(encryptionPassword_); }

void RecoveryDataManager::setEncryptionPassword(const std::string& password) { write(encryptionPassword_, password); }

int32_t RecoveryDataManager::getRestoreType() { return read(restoreType_); }

void RecoveryDataManager::setRestoreType(int32_t type) { write(restoreType_, type); }

DeviceAuthInfo RecoveryDataManager::getDeviceAuthInfo() { return read(deviceAuthInfo_); }

void RecoveryDataManager::setDeviceAuthInfo(const Json::Value& info) {
  // The document is read into a local copy before locking, so the JSON lookups and text
  // conversions run outside the mutex and the lock covers only the move.
  DeviceAuthInfo copy;
  // A document that is not an object (null, array, text) stores empty fields, clearing the earlier
  // info rather than keeping it.
  if (info.isObject()) {
    copy.deviceName = textOf(info["device_name"]);
    copy.redirectTo = textOf(info["redirect_to"]);
  }
  Guard guard(mutex_);
  deviceAuthInfo_ = std::move(copy);
}

Json::Value RecoveryDataManager::getVolumeMappingInfo() { return read(volumeMappingInfo_); }

void RecoveryDataManager::setVolumeMappingInfo(const Json::Value& mapping) { write(volumeMappingInfo_, mapping); }

Json::Value RecoveryDataManager::getRestoreResult() { return read(restoreResult_); }

void RecoveryDataManager::setRestoreResult(const Json::Value& result) { write(restoreResult_, result); }

bool RecoveryDataManager::setRestoreFailure(const Json::Value& result) {
  Guard guard(mutex_);
  // A const reference, so the operator[] below only reads and never adds a "restore_status" member
  // to the stored document.
  const Json::Value& stored = restoreResult_;
  if (stored.isObject()) {
    const Json::Value& status = stored["restore_status"];
    // Example: a stored {"restore_status":"error"} rejects a later failure and returns false,
    // while a stored "complete" result or a null document is overwritten.
    if (status.isString() && (status.asString() == "error" || status.asString() == "cancel")) return false;
  }
  restoreResult_ = result;
  return true;
}

Json::Value RecoveryDataManager::getRestoreProgress() { return read(restoreProgress_); }

void RecoveryDataManager::setRestoreProgress(const Json::Value& progress) { write(restoreProgress_, progress); }

void RecoveryDataManager::updateRestoreVolumeStatus(const std::string& status, const std::string& identifier) {
  Guard guard(mutex_);
  // The writing access of the JSON library: a null document becomes an object.
  if (!restoreProgress_.isObject() && !restoreProgress_.isNull()) return;
  Json::Value& entries = restoreProgress_["individual_progress"];
  // A missing or non-array list means there are no entries to update.
  if (!entries.isArray()) return;
  const bool finished = status == "complete" || status == "error";
  for (Json::Value& entry : entries) {
    if (!entry.isObject()) continue;
    if (finished) {
      if (textOf(entry["identifier"]) == identifier) {
        entry["status"] = status;
        // Returns at the first match, so entries further down that share the identifier keep their
        // old status.
        return;
      }
    } else if (textOf(entry["status"]).empty() && !entry["status"].isObject() && !entry["status"].isArray()) {
      entry["status"] = status;
    }
  }
}

bool RecoveryDataManager::isMigrateMountReady() { return read(migrateMountReady_); }

void RecoveryDataManager::setMigrateMountReady(bool ready) { write(migrateMountReady_, ready); }

bool RecoveryDataManager::isMigrateUIReady() { return read(migrateUIReady_); }

void RecoveryDataManager::setMigrateUIReady(bool ready) { write(migrateUIReady_, ready); }

// Set by initConnection from the key/value store; neither clear nor resetRestoreData puts it back.
bool RecoveryDataManager::getAllowUntrust() { return read(allowUntrust_); }

void RecoveryDataManager::setAllowUntrust(bool allow) { write(allowUntrust_, allow); }
