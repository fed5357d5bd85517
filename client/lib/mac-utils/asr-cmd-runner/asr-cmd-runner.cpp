/*
 * Restores APFS volumes with asr through the CmdRunner executor. It streams asr's standard output
 * into m_log and turns each completed line's four-letter tag into a status change or a per-volume
 * progress value. The constructors build the volume records and the number of done lines expected.
 * executeASRTo and executeASRFromTo reset that state, force-unmount the target, run the filled
 * template and hand the exit status to finish, which sends failures to handleASRExecuteError for
 * classification. Shared state sits under m_mutex, while the abort flag lives in the executors and
 * may be raised from another thread.
 */
#include "mac-utils/asr-cmd-runner/asr-cmd-runner.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "executor/executor.h"
#include "log/log.h"
#include "mac-utils/command-template/command-template.h"
#include "mac-utils/command-utils/full-disk-access.h"
#include "mac-utils/command-utils/snapshot-utils.h"
#include "mac-utils/disk-identifier/disk-identifier.h"
#include "mac-utils/log-cmd-runner/followed-command.h"
#include "json/json-impl.h"

namespace {

constexpr const char* kComponent = "asr_cmd_debug";
// Volumes with this role are put first in the records and may be left out of the expected count.
constexpr int kSystemRole = 1;
// Searched for anywhere in the group's snapshot_id to recognise an update snapshot.
constexpr const char* kUpdateSnapshotMark = "com.apple.os.update-";
// The pattern the log diagnosis checks unified log lines against; hasInodeError reports the first
// found result as the number.
constexpr const char* kInodePattern = ".*ek\\D*(\\d+)\\D*paddr.*";

// Drops both '\n' and '\t' so a logged output stays on one line, e.g. "PSTP\tx\n" becomes "PSTPx".
std::string withoutLineBreaks(std::string text) {
  std::string kept;
  for (char c : text) {
    if (c != '\n' && c != '\t') kept += c;
  }
  return kept;
}

}  // namespace

// The default check calls needAllowFullDiskAccess each time it is asked, not once here.
ASRCmdRunner::ASRCmdRunner() : m_full_disk_access_check([] { return needAllowFullDiskAccess(); }) {}

ASRCmdRunner::ASRCmdRunner(const APFSVolume& volume) : ASRCmdRunner() {
  m_volumes.emplace_back(volume);
  m_expected_count = 1;
  logInit();
}

// Example: three volumes with System and an update snapshot give an expected count of 2 and
// records [System at -1, other, other]. Only the first System-role volume gets a record, since the
// first loop breaks and the second skips that role.
ASRCmdRunner::ASRCmdRunner(const APFSVolumeGroup& group) : ASRCmdRunner() {
  m_expected_count = static_cast<int>(group.apfs_volumes.size());
  for (const APFSVolume& volume : group.apfs_volumes) {
    if (volume.role != kSystemRole) continue;
    VolumeData system(volume);
    if (group.snapshot_id.find(kUpdateSnapshotMark) != std::string::npos) {
      system.progress = -1;
      --m_expected_count;
      m_system_may_go_unreported = true;
    }
    m_volumes.push_back(system);
    break;
  }
  for (const APFSVolume& volume : group.apfs_volumes) {
    if (volume.role != kSystemRole) m_volumes.emplace_back(volume);
  }
  logInit();
}

ASRCmdRunner::~ASRCmdRunner() = default;

void ASRCmdRunner::logInit() { LOG_INFO(kComponent, "ASRCmdRunner init: %s\n", dump().c_str()); }

std::string ASRCmdRunner::dump() {
  std::lock_guard<std::mutex> lock(m_mutex);
  Json::Value value(Json::objectValue);
  value["m_is_first_backup"] = m_is_first_backup;
  value["m_volume_data"] = Json::Value(Json::arrayValue);
  for (const VolumeData& volume : m_volumes) value["m_volume_data"].append(volume.toJson());
  return JsonImpl().ToString(value);
}

void ASRCmdRunner::setAbort(bool abort) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_log_runner.getExecutor()->setAbort(abort);
  m_cmd.getExecutor()->setAbort(abort);
}

// Takes no lock so that hooks.isAbort can call it while holding m_mutex, which is not recursive.
bool ASRCmdRunner::isAbort() { return m_cmd.getExecutor()->isAbort(); }

// Only raises entries, so a record still at -1 never lowers the caller's value.
bool ASRCmdRunner::updateUploadProgress(std::unordered_map<std::string, VolumeData>& volumes) {
  std::lock_guard<std::mutex> lock(m_mutex);
  bool changed = false;
  for (const VolumeData& record : m_volumes) {
    VolumeData& entry = volumes.at(record.uuid);
    if (record.progress > entry.progress) {
      entry.progress = record.progress;
      changed = true;
    }
  }
  return changed;
}

// Restoring the count happens only for records below 0, and they are then set to 0, so a second
// call adds nothing. Example: an expected count of 2 becomes 3, and with
// m_system_may_go_unreported still set, requiredDoneCount gives 2.
void ASRCmdRunner::clearProgress() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_status = kASRInitial;
  m_done_count = 0;
  m_log.clear();
  m_error_log.clear();
  // -1 means no line consumed yet, so the next parse starts at offset 0.
  m_line_position = -1;
  for (VolumeData& volume : m_volumes) {
    if (volume.progress < 0) ++m_expected_count;
    volume.progress = 0;
  }
}

void ASRCmdRunner::clearLogStr() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_log.clear();
  m_error_log.clear();
  m_line_position = -1;
}

void ASRCmdRunner::setStatus(ASRStatus status) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_status = status;
}

void ASRCmdRunner::addErrorLogStr(const std::string& text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_error_log += text;
}

void ASRCmdRunner::addLogStr(const std::string& text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_log += text;
}

// A trailing partial line stays in m_log until a later piece completes it. Example: m_log
// "XSTA\nPIN" with position -1, then the piece "F 40 x\n" is added: "XSTA\n" (0–4) is parsed, then
// "PINF 40 x\n" (5–14), ending at last = 14.
void ASRCmdRunner::addLogAndUpdateProgress(const std::string& text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_log += text;
  if (text.find('\n') == std::string::npos) return;
  const long long last = static_cast<long long>(m_log.rfind('\n'));
  while (m_line_position != last) {
    const size_t from = static_cast<size_t>(m_line_position + 1);
    const size_t end = m_log.find('\n', from);
    parseAndSetProgress(m_log.substr(from, end - from + 1));
    m_line_position = static_cast<long long>(end);
  }
}

void ASRCmdRunner::parseAndSetProgress(const std::string& line) {
  // A line shorter than four bytes yields a shorter tag that matches no branch and is ignored.
  const std::string tag = line.substr(0, 4);
  // Records past the last volume have nobody to report to: such lines are
  // ignored rather than written past the records.
  const bool hasRecord = m_current_index >= 0 && static_cast<size_t>(m_current_index) < m_volumes.size();
  if (tag == "XSTA") {
    // Only moves out of kASRInitial, so a later start line cannot roll a transferring run back.
    if (m_status == kASRInitial) m_status = kASRStarted;
  } else if (tag == "PSTT") {
    m_status = kASRTransferring;
  } else if (tag == "PINF") {
    int percent = 0;
    // Skips the first word and reads the integer after it, e.g. "PINF 40 of 100" gives 40.
    if (std::sscanf(line.c_str(), "%*s %d %*s", &percent) != 1) {
      LOG_ERROR(kComponent, "parse PINF with string '%s' failed\n", line.c_str());
    } else if (hasRecord) {
      m_volumes[static_cast<size_t>(m_current_index)].progress = percent;
    } else {
      LOG_ERROR(kComponent, "progress line '%s' past the last volume ignored\n", withoutLineBreaks(line).c_str());
    }
  } else if (tag == "PSTP") {
    if (!hasRecord) {
      LOG_ERROR(kComponent, "progress line '%s' past the last volume ignored\n", withoutLineBreaks(line).c_str());
      return;
    }
    // The count rises before the comparison; with an expected count of 2, the second done line
    // sets kASRAllDone. Progress then goes to 100 and later lines belong to the next record.
    if (++m_done_count == m_expected_count) m_status = kASRAllDone;
    m_volumes[static_cast<size_t>(m_current_index)].progress = 100;
    ++m_current_index;
  }
}

// Output pieces feed the parser and error pieces go to m_error_log. The abort hook reads the flag
// under the lock, and onAbort marks the status aborted.
int ASRCmdRunner::executeASRCmd(const std::string& command) {
  const std::string line = command + " 1>&1";
  LOG_DEBUG(kComponent, "'%s' executing\n", line.c_str());
  if (isAbort()) {
    LOG_INFO(kComponent, "asr cmd abort, stop it\n");
    return -1;
  }
  FollowedCommandHooks hooks;
  hooks.component = kComponent;
  hooks.onOutput = [this](const std::string& piece) { addLogAndUpdateProgress(piece); };
  hooks.onError = [this](const std::string& piece) { addErrorLogStr(piece); };
  hooks.isAbort = [this] {
    std::lock_guard<std::mutex> lock(m_mutex);
    return isAbort();
  };
  hooks.onAbort = [this] {
    LOG_ERROR(kComponent, "terminate asr process\n");
    setStatus(kASRAborted);
  };
  const int result = runFollowedCommand(*m_cmd.getExecutor(), line, hooks);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (result == 0) {
      // Success needs both a zero exit and enough done lines; otherwise the status keeps whatever
      // the parser set, so isSuccess stays false.
      if (m_done_count >= requiredDoneCount()) m_status = kASRSuccess;
      LOG_INFO(kComponent, "'%s' , error_output '%s\n", withoutLineBreaks(m_log).c_str(), m_error_log.c_str());
    } else {
      // A non-zero status replaces any status set during the run, kASRAborted included.
      m_status = kASRFailed;
    }
  }
  LOG_DEBUG(kComponent, "'%s' return %d \n", line.c_str(), result);
  return result;
}

// Example: an expected count of 3 with the flag set gives 2; without the flag it gives 3.
int ASRCmdRunner::requiredDoneCount() const {
  // The sealed System volume of an update snapshot counts for the progress
  // once a run starts, but asr need not report it on its own.
  return m_expected_count - (m_system_may_go_unreported ? 1 : 0);
}

// The abort flag is checked first, so a cancelled run reports cancellation whatever asr returned.
// A zero result gives a default-constructed ASRResult.
ASRResult ASRCmdRunner::finish(int result, const std::string& command, const std::string& source) {
  if (isAbort()) {
    LOG_ERROR(kComponent, "asr is canceled, stop backup\n");
    ASRResult cancelled;
    cancelled.code = kASRResultCancelled;
    return cancelled;
  }
  if (result != 0) return handleASRExecuteError(result, command, source);
  return ASRResult();
}

// clearProgress runs before the command so excluded System records count again and every record
// restarts at 0, and m_current_index is reset so the first done line goes to record 0.
ASRResult ASRCmdRunner::executeASRTo(const std::string& source, const std::string& target,
                                     const std::string& snapshot) {
  const std::string sourceDevice = "/dev/" + source;
  const std::string targetDevice = "/dev/" + target;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_is_first_backup = true;
  }
  clearProgress();
  CommandTemplate* templates = CommandTemplate::getInstance();
  // The unmount's result is not checked, and its output never reaches m_log.
  m_cmd.getExecutor()->executeCmd(templates->getFilledCommand("force-unmount", {targetDevice}), 1, 0, true, true);
  const std::string command =
      snapshot.empty() ? templates->getFilledCommand("asr", {sourceDevice, targetDevice})
                       : templates->getFilledCommand("asr-to", {sourceDevice, targetDevice, snapshot});
  clearLogStr();
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_current_index = 0;
  }
  LOG_INFO(kComponent, "asr '%s' start\n", command.c_str());
  const int result = executeASRCmd(command);
  LOG_INFO(kComponent, "asr '%s' end\n", command.c_str());
  ASRResult outcome = finish(result, command, source);
  if (outcome.code == kASRResultSuccess && !isSuccess()) {
    // An exit status of 0 is not enough: every volume asr must report has to
    // have reported its end, or part of the target was never written.
    std::lock_guard<std::mutex> lock(m_mutex);
    LOG_ERROR(kComponent, "'%s' ended without error after %d of %d volumes, log '%s'\n", command.c_str(),
              m_done_count, requiredDoneCount(), withoutLineBreaks(m_log).c_str());
    outcome.code = kASRResultFailure;
  }
  return outcome;
}

// Unlike executeASRTo, progress and the first-backup flag are left as they are. Parsing starts at
// the record whose identifier equals source and keeps the previous index when none matches.
ASRResult ASRCmdRunner::executeASRFromTo(const std::string& source, const std::string& target,
                                         const std::string& fromSnapshot, const std::string& toSnapshot) {
  const std::string sourceDevice = "/dev/" + source;
  const std::string targetDevice = "/dev/" + target;
  CommandTemplate* templates = CommandTemplate::getInstance();
  m_cmd.getExecutor()->executeCmd(templates->getFilledCommand("force-unmount", {targetDevice}), 1, 0, true, true);
  const std::string command =
      templates->getFilledCommand("asr-from-to", {sourceDevice, targetDevice, fromSnapshot, toSnapshot});
  clearLogStr();
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (size_t i = 0; i < m_volumes.size(); ++i) {
      if (m_volumes[i].identifier == source) {
        m_current_index = static_cast<int>(i);
        break;
      }
    }
  }
  LOG_INFO(kComponent, "asr '%s' start\n", command.c_str());
  const int result = executeASRCmd(command);
  LOG_INFO(kComponent, "asr '%s' end\n", command.c_str());
  ASRResult outcome = finish(result, command, source);
  if (outcome.code != kASRResultSuccess) return outcome;
  std::string mountPath;
  // A successful copy still fails when the target cannot be mounted or fromSnapshot cannot be
  // deleted there.
  if (m_cmd.getMountPathAndMount(targetDevice, mountPath) != 0 || mountPath.empty()) {
    LOG_ERROR(kComponent, "Cannot delete snapshot of device '%s' since no mount path\n", targetDevice.c_str());
    outcome.code = kASRResultFailure;
  } else if (deleteSnapshot(fromSnapshot, mountPath) != 0) {
    LOG_ERROR(kComponent, "delete volume '%s' snapshot '%s' failed\n", targetDevice.c_str(), fromSnapshot.c_str());
    outcome.code = kASRResultFailure;
  }
  return outcome;
}

// The full-disk-access check comes first and returns without starting the log diagnosis. Otherwise
// the output is matched in a fixed order and the first match wins. The log command must run before
// hasInodeError, which reads its found results.
ASRResult ASRCmdRunner::handleASRExecuteError(int code, const std::string& command, const std::string& /*source*/) {
  const std::string output = getLogStr();
  std::string errorOutput;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    errorOutput = m_error_log;
  }
  LOG_ERROR(kComponent, "'%s' failed with %d, log '%s', error_log '%s'\n", command.c_str(), code, output.c_str(),
            errorOutput.c_str());
  // The diagnosis window spans from 60 seconds before to 5 seconds after now, e.g. now 1000 gives
  // 940 to 1005.
  const long long now = static_cast<long long>(::time(nullptr));
  ASRResult result;
  if (m_full_disk_access_check && m_full_disk_access_check()) {
    LOG_INFO(kComponent, "stop asr volume cause volume need fda!\n");
    result.code = kASRResultNeedFullDiskAccess;
    return result;
  }
  LOG_INFO(kComponent, "write log %llu %llu to logger\n", static_cast<unsigned long long>(now - 60),
           static_cast<unsigned long long>(now + 5));
  m_log_runner.setPatternCheck(kInodePattern);
  m_log_runner.executeLogCmd(now - 60, now + 5);

  std::string number;
  if (output.find("49157") != std::string::npos) {
    result.code = kASRResultError49157;
  } else if (output.find("Couldn't set up partitions on target device - operation UnmountPartition") !=
             std::string::npos) {
    result.code = kASRResultPartitionSetup;
  } else if (output.find("Resource busy") != std::string::npos) {
    result.code = kASRResultResourceBusy;
  } else if (hasInodeError(number)) {
    result.code = kASRResultInodeError;
    result.detail["inode_number"] = number;
  } else {
    result.code = kASRResultFailure;
  }
  return result;
}

// Both conditions are needed: "49244" in asr's output and at least one log result. `number` is
// untouched when false.
bool ASRCmdRunner::hasInodeError(std::string& number) {
  if (getLogStr().find("49244") == std::string::npos) return false;
  const std::vector<std::string> found = m_log_runner.getFoundResults();
  if (found.empty()) return false;
  number = found.front();
  return true;
}

// Only the whole disk /dev/disk<N> is checked and the slice is unused. The match on "error" is
// case-sensitive and may fall anywhere in the output.
bool ASRCmdRunner::hasFsckError(const std::string& identifier) {
  int disk = -1;
  int slice = -1;
  parseIdentifier(identifier, disk, slice);
  const std::string command =
      CommandTemplate::getInstance()->getFilledCommand("fsck", {"/dev/disk" + std::to_string(disk)});
  const CmdResult result = m_cmd.getExecutor()->executeCmd(command, 1, 0, true, false);
  return result.output.find("error") != std::string::npos;
}

// kASRAllDone alone is not success; only executeASRCmd sets kASRSuccess, after a zero exit.
bool ASRCmdRunner::isSuccess() { return getStatus() == kASRSuccess; }

int ASRCmdRunner::getDoneVolumeCount() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_done_count;
}

ASRStatus ASRCmdRunner::getStatus() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_status;
}

std::string ASRCmdRunner::getLogStr() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_log;
}

// Keyed by uuid, so records sharing a uuid keep the later record's progress.
std::unordered_map<std::string, double> ASRCmdRunner::getVolumeProgress() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::unordered_map<std::string, double> progress;
  for (const VolumeData& volume : m_volumes) progress[volume.uuid] = volume.progress;
  return progress;
}

std::vector<VolumeData> ASRCmdRunner::getVolumeData() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_volumes;
}

// Replaced under the lock; handleASRExecuteError calls the check only when one is set.
void ASRCmdRunner::setFullDiskAccessCheck(FullDiskAccessCheck check) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_full_disk_access_check = std::move(check);
}
