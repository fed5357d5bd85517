// The state of the image the restore job is restoring now: what to restore and
// where, and the status a pipeline stage writes when it stops.
//
// One context per restore job, shared through std::shared_ptr by the job, the
// three pipeline stages and the image restore runner, and filled anew before
// each image. Every accessor takes the one mutex for its whole body and calls
// nothing outside, so the mutex is always the innermost lock; getters return
// copies. Thread-safe.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>

class RecoveryContext {
 public:
  RecoveryContext() = default;
  RecoveryContext(const RecoveryContext&) = delete;
  RecoveryContext& operator=(const RecoveryContext&) = delete;

  // Folder prefix of the version's backed-up images.
  std::string getImagePrefix();
  void setImagePrefix(const std::string& prefix);
  // File name of the current image.
  std::string getImageName();
  void setImageName(const std::string& name);
  // (true: a volume group, false: one volume; its toJson() form).
  std::pair<bool, Json::Value> getToBeRestoreVolume();
  void setToBeRestoreVolume(const std::pair<bool, Json::Value>& volume);
  // Bytes of the backed-up container that holds the image.
  uint64_t getSourceContainerSize();
  void setSourceContainerSize(uint64_t size);
  // The local container to restore into; empty for the system group.
  std::string getTargetContainerIdentifier();
  void setTargetContainerIdentifier(const std::string& identifier);
  // (the target replaces an existing volume, that volume's identifier).
  std::pair<bool, std::string> getReplacedVolumeInfo();
  void setReplacedVolumeInfo(const std::pair<bool, std::string>& info);
  // The plan's APFS-only flag.
  bool isAPFSOnly();
  void setRestoreImageType(bool apfsOnly);
  // Empty while the image runs; "error" or "cancel" once a stage stopped.
  std::string getStatus();
  void setStatus(const std::string& status);

  // The whole state as compact JSON for the job's log, secret members masked
  // (the volume comes from the request); the two flags are the texts
  // "true"/"false", and the volume sits under "apfs_vg" or "apfs_volume".
  std::string str();

 private:
  std::mutex mutex_;
  std::string imagePrefix_;
  std::string imageName_;
  std::pair<bool, Json::Value> volume_{false, Json::Value()};
  uint64_t sourceContainerSize_ = 0;
  std::string targetContainer_;
  std::pair<bool, std::string> replaced_{false, std::string()};
  bool apfsOnly_ = false;
  std::string status_;
};
