// Restores one APFS volume or volume group with asr from the virtual disk onto
// a local target, following asr's progress lines into per-volume records and
// classifying a failed run.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "disk-layout/apfs-volume-group.h"
#include "disk-layout/apfs-volume.h"
#include "mac-utils/asr-cmd-runner/volume-data.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "mac-utils/log-cmd-runner/log-cmd-runner.h"

// Threads: executeASRTo runs on the image thread; the job's thread reads the
// progress (updateUploadProgress, getters) and raises the abort flag. Every
// public method but executeASRTo/executeASRFromTo takes the runner's lock for
// its whole run, and so does the parsing of each output piece, so a reader
// always sees whole lines applied. Not copyable.
class ASRCmdRunner {
 public:
  // True when full disk access still has to be granted.
  using FullDiskAccessCheck = std::function<bool()>;

  ASRCmdRunner();
  // One record for the volume; one volume expected.
  explicit ASRCmdRunner(const APFSVolume& volume);
  // The System volume's record first (left out of the count, progress -1, for
  // an update snapshot), then one per other volume in the group's order. A
  // group without a System volume gets one record per volume. The sealed
  // System volume of an update snapshot counts again once a run starts, but a
  // run succeeds without a done line of its own for it.
  explicit ASRCmdRunner(const APFSVolumeGroup& group);
  ~ASRCmdRunner();
  ASRCmdRunner(const ASRCmdRunner&) = delete;
  ASRCmdRunner& operator=(const ASRCmdRunner&) = delete;

  // {"m_is_first_backup": bool, "m_volume_data": [records]} as compact JSON.
  std::string dump();

  // Restores /dev/`source` onto /dev/`target` (to `snapshot` when not empty):
  // force-unmounts the target, runs asr and classifies the result. Success
  // needs exit status 0 and a done line from every expected volume but the
  // sealed System volume of an update snapshot; a run that exits 0 short of
  // that is a failure (code 1). Never throws; an abort gives code 999
  // whatever asr returned.
  ASRResult executeASRTo(const std::string& source, const std::string& target, const std::string& snapshot);
  // As executeASRTo from one snapshot to another; then mounts the target and
  // deletes `fromSnapshot` there. No caller in the service.
  ASRResult executeASRFromTo(const std::string& source, const std::string& target, const std::string& fromSnapshot,
                             const std::string& toSnapshot);

  // Raises or clears the abort flag of the asr run and of the log diagnosis.
  void setAbort(bool abort);
  // For each record, the entry of `volumes` under its uuid takes the record's
  // progress when the record's is larger; true when any changed. Throws
  // std::out_of_range when a record's uuid is not in the map.
  bool updateUploadProgress(std::unordered_map<std::string, VolumeData>& volumes);

  // Status 0, done count 0, texts empty; every record counts again and
  // restarts at 0.
  void clearProgress();
  void clearLogStr();
  void setStatus(ASRStatus status);
  void addErrorLogStr(const std::string& text);
  void addLogStr(const std::string& text);
  // Feeds a piece of asr's standard output: appends it and applies every line
  // it completes.
  void addLogAndUpdateProgress(const std::string& text);

  // Classifies a failed run from its output (and the unified log).
  ASRResult handleASRExecuteError(int code, const std::string& command, const std::string& source);
  // True when the output holds "49244" and the log diagnosis found a number,
  // which lands in `number`.
  bool hasInodeError(std::string& number);
  // True when "fsck_apfs -ln" of the identifier's whole disk reports "error".
  bool hasFsckError(const std::string& identifier);

  bool isSuccess();
  int getDoneVolumeCount();
  ASRStatus getStatus();
  std::string getLogStr();
  std::unordered_map<std::string, double> getVolumeProgress();
  std::vector<VolumeData> getVolumeData();

  // Replaces the full-disk-access check (the system's by default).
  void setFullDiskAccessCheck(FullDiskAccessCheck check);
  LogCmdRunner& logRunner() { return m_log_runner; }

 private:
  void logInit();
  // Runs `command` + " 1>&1" following its output; the child's status or -1.
  int executeASRCmd(const std::string& command);
  // One line, ending with its "\n"; under the lock.
  void parseAndSetProgress(const std::string& line);
  bool isAbort();
  // Done lines a run needs for success; under the lock.
  int requiredDoneCount() const;
  ASRResult finish(int result, const std::string& command, const std::string& source);

  CmdRunner m_cmd;
  std::mutex m_mutex;
  bool m_is_first_backup = false;
  int m_done_count = 0;
  int m_expected_count = 0;
  // The group's System volume was left out of the count (an update snapshot).
  bool m_system_may_go_unreported = false;
  int m_current_index = 0;
  long long m_line_position = -1;
  ASRStatus m_status = kASRInitial;
  std::string m_log;
  std::string m_error_log;
  std::vector<VolumeData> m_volumes;
  LogCmdRunner m_log_runner;
  FullDiskAccessCheck m_full_disk_access_check;
};
