/*
 * Keeps one process-wide result sink behind a mutex and turns stage failures into the context
 * status plus a restore result document. Installing the sink and reporting take the same lock, so
 * a report never sees a half-replaced sink.
 */
#include "pipeline/stage-result.h"

#include <mutex>
#include <utility>

#include "context/recovery-context.h"
#include "log/log.h"

namespace {

std::mutex& sinkMutex() {
  static std::mutex mutex;
  return mutex;
}

RestoreResultSink& sink() {
  static RestoreResultSink instance;
  return instance;
}

}  // namespace

void setRestoreResultSink(RestoreResultSink newSink) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  sink() = std::move(newSink);
}

void reportStageFailure(const std::shared_ptr<RecoveryContext>& context, uint64_t code, bool cancel) {
  if (context) context->setStatus(cancel ? "cancel" : "error");
  // Success and stop set only the status: code 3 with cancel true leaves "cancel" and sends no
  // document.
  if (code == stage_code::kSuccess || code == stage_code::kStopped) return;
  Json::Value result;
  result["error"]["code"] = Json::UInt64(code);
  result["restore_status"] = "error";
  // The sink runs under this lock, so it must not call setRestoreResultSink.
  std::lock_guard<std::mutex> lock(sinkMutex());
  if (sink()) {
    sink()(result);
  } else {
    LOG_ERROR("recovery_worker", "restore result code %llu with no receiver\n", static_cast<unsigned long long>(code));
  }
}

void reportStagesEnded(const std::shared_ptr<RecoveryContext>& context) {
  LOG_ERROR("recovery_worker", "the image's pipeline ended before the image was done\n");
  // A status already set means a stage reported first, so no second document with 0x6000 follows
  // it.
  if (context && !context->getStatus().empty()) return;
  reportStageFailure(context, stage_code::kGeneralError, false);
}
