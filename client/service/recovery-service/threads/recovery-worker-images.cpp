// The restore job's per-image polling and its progress and status documents.
#include <algorithm>
#include <string>

#include "base/socket-message-mask.h"
#include "context/recovery-context.h"
#include "disk-layout/apfs-volume-group.h"
#include "disk-layout/apfs-volume.h"
#include "disk-layout/mapping-info.h"
#include "log/log.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "pipeline/pipeline-manager.h"
#include "pipeline/stage-result.h"
#include "recovery-data-manager.h"
#include "threads/recovery-cmd-runner.h"
#include "threads/recovery-worker.h"
#include "threads/source-volume-info.h"

namespace {

const char* const kComponent = "default_component";

constexpr int kRoleSystem = 1;
constexpr int kRoleData = 64;
// Once the image has its outcome and its stages are told to stop, they end
// within the pipeline's own supervision step: their end is looked for this
// often rather than at the next poll.
constexpr unsigned int kDrainSliceMs = 10;

// Sets the "status" of the first "delete_volume_status" entry of `identifier`
// and stores the document back.
void setDeleteStatus(const std::string& identifier, const char* status) {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  Json::Value progress = state->getRestoreProgress();
  Json::Value* entries = progress.isObject() ? &progress["delete_volume_status"] : nullptr;
  if (entries && entries->isArray()) {
    for (Json::Value& entry : *entries) {
      if (entry.isObject() && entry["identifier"].isString() && entry["identifier"].asString() == identifier) {
        entry["status"] = status;
        break;
      }
    }
  }
  state->setRestoreProgress(progress);
}

// What one poll sees of the image: 0 while it goes on, 1 stopped (a stage's
// "error" or "cancel", a recovery cancel, the service abort), else the image
// runner's result (2 done, 3 failed), which wins over a stop seen in the same
// poll. Any outcome aborts the pipeline.
int imageOutcome(PipelineManager& pipeline, RecoveryContext& context, RecoveryCmdRunner& runner) {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  int result = 0;
  const std::string status = context.getStatus();
  if (status == "error" || status == "cancel") {
    LOG_INFO(kComponent, "Restore process stopped by pipeline worker");
    result = 1;
  }
  if (state->isRecoveryCancel()) {
    LOG_INFO(kComponent, "Restore process stopped by Nimbra server or client UI");
    result = 1;
  }
  if (state->isServiceAbort()) {
    LOG_INFO(kComponent, "Restore process stopped by service abort");
    result = 1;
  }
  const int restore = runner.getRestoreStatus();
  if (restore != 0) result = restore;
  if (result != 0) pipeline.setAbort();
  return result;
}

}  // namespace

int RecoveryWorker::pollImage(PipelineManager& pipeline, const std::shared_ptr<RecoveryContext>& context,
                              RecoveryCmdRunner& runner, const std::function<void(unsigned int)>& pause,
                              unsigned int pollMs) {
  int result = 0;
  int polls = 0;
  while (true) {
    pause(result == 0 ? pollMs : std::min(pollMs, kDrainSliceMs));
    if (++polls == 10) {
      mergeRestoreProgress(runner.getRestoreProgress());
      polls = 0;
    }
    // Taken before the checks: once every stage has ended, every status a
    // stage writes is in place, so the checks below see why they ended.
    const bool finished = pipeline.isFinished();
    // The first outcome stands: a stage that fails once the image is over (a
    // late reply to its removed disk) must not turn a done image into a
    // failed one, nor a runner result after a failure into a success.
    if (result == 0) result = imageOutcome(pipeline, *context, runner);
    if (!finished) continue;
    if (result == 0) {
      // The stages ended by themselves while the image was still being
      // restored: its reads go unanswered from now on, so the image failed.
      reportStagesEnded(context);
      result = 1;
    }
    break;
  }
  // Only once the image thread has ended is it known whether asr finished
  // the image: a stop seen after that stops only the images that follow.
  runner.waitRestoreImage();
  if (result != 2 && runner.imageRestored()) {
    LOG_INFO(kComponent, "Image restored before it was stopped (result %d), it is complete", result);
    result = 2;
  }
  return result;
}

void RecoveryWorker::mergeRestoreProgress(const Json::Value& current) {
  if (!current.isObject() || !current.isMember("individual_progress") || !current.isMember("total_progress")) return;
  const Json::Value& items = current["individual_progress"];
  if (!items.isArray()) return;
  for (const Json::Value& item : items) {
    if (!item.isObject() || !item["identifier"].isString()) {
      LOG_WARN(kComponent, "Progress format is wrong, %s", Recovery::maskedCompact(current).c_str());
      return;
    }
  }
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  Json::Value kept = state->getRestoreProgress();
  if (kept.isObject() && kept["individual_progress"].isArray()) {
    for (Json::Value& entry : kept["individual_progress"]) {
      if (!entry.isObject()) continue;
      for (const Json::Value& item : items) {
        if (item["identifier"] == entry["identifier"]) {
          if (item["progress"].isNumeric()) entry["progress"] = item["progress"].asDouble();
          break;
        }
      }
    }
  }
  if (kept.isNull()) kept = Json::Value(Json::objectValue);
  if (!kept.isObject()) return;
  if (current["total_progress"].isNumeric()) kept["total_progress"] = current["total_progress"].asDouble();
  if (current["total_need_transferd"].isNumeric())
    kept["total_need_transferd"] = current["total_need_transferd"].asDouble();
  state->setRestoreProgress(kept);
}

void RecoveryWorker::updateRestoreVolumeStatus(const std::shared_ptr<RecoveryContext>& context,
                                               const std::string& status) {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  if (status == "cancel") {
    state->updateRestoreVolumeStatus("cancel", "");
    return;
  }
  const std::pair<bool, Json::Value> toRestore = context->getToBeRestoreVolume();
  if (toRestore.first) {
    APFSVolumeGroup group;
    group.fromJson(toRestore.second);
    for (const APFSVolume& volume : group.apfs_volumes) {
      if (volume.role == kRoleSystem || volume.role == kRoleData)
        state->updateRestoreVolumeStatus(status, volume.identifier);
    }
  } else {
    APFSVolume volume;
    volume.fromJson(toRestore.second);
    state->updateRestoreVolumeStatus(status, volume.identifier);
  }
}

Json::Value RecoveryWorker::outputRestoreStatus() {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  Json::Value result = state->getRestoreResult();
  if (result.isObject() && result["restore_status"].isString() && !result["restore_status"].asString().empty())
    return result;
  const Json::Value progress = state->getRestoreProgress();
  std::string status;
  if (!progress.isObject()) {
    status = "error";
  } else {
    int complete = 0;
    int errors = 0;
    int others = 0;
    auto statusOf = [](const Json::Value& entry) {
      return entry.isObject() && entry["status"].isString() ? entry["status"].asString() : std::string();
    };
    for (const Json::Value& entry : progress["individual_progress"]) {
      const std::string text = statusOf(entry);
      if (text == "complete") {
        ++complete;
      } else if (text == "error") {
        ++errors;
      } else if (!text.empty()) {
        ++others;
      }
    }
    for (const Json::Value& entry : progress["delete_volume_status"]) {
      const std::string text = statusOf(entry);
      if (text == "complete") ++complete;
      if (text == "error") ++errors;
    }
    status = others > 0 ? "cancel" : errors > 0 ? "error" : complete == 0 ? "" : "complete";
  }
  if (!result.isObject()) result = Json::Value(Json::objectValue);
  result["restore_status"] = status;
  return result;
}

int RecoveryWorker::deleteUserSelectedVolume(const MappingInfo& plan) {
  CmdRunner runner;
  return deleteUserSelectedVolume(plan, runner);
}

int RecoveryWorker::deleteUserSelectedVolume(const MappingInfo& plan, CmdRunner& runner) {
  std::vector<APFSVolume> volumes;
  for (const APFSVolumeGroup& group : plan.remove_vgs)
    volumes.insert(volumes.end(), group.apfs_volumes.begin(), group.apfs_volumes.end());
  volumes.insert(volumes.end(), plan.remove_volumes.begin(), plan.remove_volumes.end());
  for (const APFSVolume& volume : volumes) {
    // A plan entry that is no volume identifier must not reach "deleteVolume",
    // which also takes names and UUIDs: it could name another volume.
    if (!isPlanDiskIdentifier(volume.identifier)) {
      LOG_ERROR(kComponent, "Restore plan volume identifier '%s' refused: not of its form", volume.identifier.c_str());
      setDeleteStatus(volume.identifier, "error");
      return -1;
    }
    if (runner.deleteAPFSVolume(volume.identifier) < 0) {
      setDeleteStatus(volume.identifier, "error");
      return -1;
    }
    setDeleteStatus(volume.identifier, "complete");
  }
  return 0;
}
