/*
 * Each accessor locks the shared mutex for its whole body and copies one field in or out, so
 * threads never see a half-written string or JSON value. str() takes the same lock once and reads
 * every field under it. The logged snapshot is therefore consistent across fields rather than
 * mixed from separate setter calls.
 */
#include "context/recovery-context.h"

#include "base/socket-message-mask.h"

namespace {
using Lock = std::unique_lock<std::mutex>;
const char* flagText(bool flag) { return flag ? "true" : "false"; }
}  // namespace

std::string RecoveryContext::getImagePrefix() {
  // Returning by value under the lock hands the caller its own copy, which stays stable after the
  // lock drops even while another thread sets a new prefix.
  Lock lock(mutex_);
  return imagePrefix_;
}

void RecoveryContext::setImagePrefix(const std::string& prefix) {
  Lock lock(mutex_);
  imagePrefix_ = prefix;
}

std::string RecoveryContext::getImageName() {
  Lock lock(mutex_);
  return imageName_;
}

void RecoveryContext::setImageName(const std::string& name) {
  Lock lock(mutex_);
  imageName_ = name;
}

std::pair<bool, Json::Value> RecoveryContext::getToBeRestoreVolume() {
  Lock lock(mutex_);
  return volume_;
}

void RecoveryContext::setToBeRestoreVolume(const std::pair<bool, Json::Value>& volume) {
  Lock lock(mutex_);
  volume_ = volume;
}

uint64_t RecoveryContext::getSourceContainerSize() {
  Lock lock(mutex_);
  return sourceContainerSize_;
}

void RecoveryContext::setSourceContainerSize(uint64_t size) {
  Lock lock(mutex_);
  sourceContainerSize_ = size;
}

std::string RecoveryContext::getTargetContainerIdentifier() {
  Lock lock(mutex_);
  return targetContainer_;
}

void RecoveryContext::setTargetContainerIdentifier(const std::string& identifier) {
  Lock lock(mutex_);
  targetContainer_ = identifier;
}

std::pair<bool, std::string> RecoveryContext::getReplacedVolumeInfo() {
  Lock lock(mutex_);
  return replaced_;
}

void RecoveryContext::setReplacedVolumeInfo(const std::pair<bool, std::string>& info) {
  Lock lock(mutex_);
  replaced_ = info;
}

bool RecoveryContext::isAPFSOnly() {
  Lock lock(mutex_);
  return apfsOnly_;
}

void RecoveryContext::setRestoreImageType(bool apfsOnly) {
  Lock lock(mutex_);
  apfsOnly_ = apfsOnly;
}

std::string RecoveryContext::getStatus() {
  Lock lock(mutex_);
  return status_;
}

void RecoveryContext::setStatus(const std::string& status) {
  Lock lock(mutex_);
  status_ = status;
}

std::string RecoveryContext::str() {
  Lock lock(mutex_);
  Json::Value spec(Json::objectValue);
  spec["image_prefix"] = imagePrefix_;
  spec["image_name"] = imageName_;
  // The boolean chooses the key: a group goes under "apfs_vg" and a single volume under
  // "apfs_volume", so exactly one of the two appears.
  spec[volume_.first ? "apfs_vg" : "apfs_volume"] = volume_.second;
  spec["source_container_size"] = Json::UInt64(sourceContainerSize_);
  spec["target_container_identifier"] = targetContainer_;
  spec["replace_existing_volume"] = flagText(replaced_.first);
  spec["replace_volume_identifier"] = replaced_.second;
  spec["restore_status"] = status_;
  spec["apfs_only"] = flagText(apfsOnly_);
  return Recovery::maskedCompact(spec);
}
