// The progress record of one volume that asr restores, and the outcome of one
// asr run.
#pragma once

#include <json/json.h>

#include <string>

#include "disk-layout/apfs-volume.h"

// A value; copyable and movable.
struct VolumeData {
  VolumeData() = default;
  // Progress 0 and the volume's names.
  explicit VolumeData(const APFSVolume& volume);

  // {"progress": real, "alias_name", "identifier", "mount_path", "uuid"}.
  Json::Value toJson() const;
  // Reads the five keys back; 0, or -1 when one is missing or of another type
  // (the record is then unchanged).
  int fromJson(const Json::Value& value);

  double progress = 0;  // percent restored; -1 leaves the record out of the expected count
  std::string alias_name;
  std::string identifier;
  std::string mount_path;
  std::string uuid;
};

// Where an asr run is along its progress tags.
enum ASRStatus : int {
  kASRInitial = 0,
  kASRStarted = 1,       // "XSTA"
  kASRTransferring = 2,  // "PSTT"
  kASRAllDone = 3,       // every expected volume completed
  kASRSuccess = 4,       // exit 0 with every volume that must report done
  kASRAborted = 5,
  kASRFailed = 255,
};

// The class of an asr run's outcome.
enum ASRResultCode : int {
  kASRResultSuccess = 0,
  kASRResultFailure = 1,
  kASRResultPartitionSetup = 2,
  kASRResultResourceBusy = 3,
  kASRResultError49157 = 4,
  kASRResultNeedFullDiskAccess = 5,
  kASRResultInodeError = 6,
  kASRResultFsckError = 7,
  kASRResultCancelled = 999,
};

struct ASRResult {
  ASRResultCode code = kASRResultSuccess;
  Json::Value detail;  // null, except {"inode_number": text} for an inode error
};
