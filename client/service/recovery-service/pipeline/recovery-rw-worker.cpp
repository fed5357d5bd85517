#include "pipeline/recovery-rw-worker.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <thread>
#include <utility>

#include "cache/kv-service.h"
#include "context/recovery-context.h"
#include "log/log.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "mac-utils/command-utils/container-checks.h"
#include "mac-utils/kext/iocontroller.h"
#include "mac-utils/kext/kext-records.h"
#include "pipeline/pipeline-manager.h"
#include "pipeline/read-failure.h"
#include "pipeline/stage-result.h"
#include "prefetch-target/prefetch-target.h"
#include "protocol/exception/nimbra-recovery-exception.h"
#include "recovery-data-manager.h"
#include "runner/basic-timer.h"
#include "utility/interval.h"
#include "utility/path-utils.h"

namespace {

constexpr const char* kComponent = "recovery_worker";
constexpr int kPopWaitSeconds = 5;
constexpr int kKeepAliveSeconds = 1200;
using DedupAgent::Restore::ReadResult;

uint64_t templateSizeOf(const std::shared_ptr<RecoveryContext>& context) {
  return containerSizeToTemplateSize(context->getSourceContainerSize());
}

std::string imagePathOf(const std::shared_ptr<RecoveryContext>& context) {
  return context->getImagePrefix() + getSystemPathsSlash() + context->getImageName();
}

}  // namespace

RecoveryRwWorker::RecoveryRwWorker(const std::shared_ptr<RecoveryContext>& context, zadedodidiz::Barrier* barrier,
                                   StreamSource stream, ReplySink reply, std::shared_ptr<CmdRunner> commands)
    : context_(context),
      streamSource_(std::move(stream)),
      replySink_(std::move(reply)),
      commands_(commands ? std::move(commands) : std::make_shared<CmdRunner>()) {
  templateSize_ = templateSizeOf(context_);
  imagePath_ = imagePathOf(context_);
  std::string sparseFilePath;
  std::string containerId;
  std::string volumeUuid;
  PrefetchTarget(*commands_).prepare(sparseFilePath, containerId, volumeUuid);
  PrefetchTarget::record(volumeUuid);
  prefetch_.init(0, templateSize_, imagePath_, sparseFilePath, containerId);
  prefetch_.setBarrier(barrier);
}

RecoveryRwWorker::~RecoveryRwWorker() {
  CmdRunner bounded(commands_->getExecutor());
  bounded.setTimeLimit(removeSeconds_);
  PrefetchTarget(bounded).remove();
}

bool RecoveryRwWorker::interruptCondition() {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  return state->isServiceAbort() || state->isRecoveryCancel();
}

void RecoveryRwWorker::timeoutCallback() {
  if (interruptCondition()) {
    LOG_INFO(kComponent, "Stop restore procedure because service stopped or recovery cancel\n");
    throw Nimbra::Recovery::StopConditionMet("Stop condition meet while restorer API timeout");
  }
  // The image is over (done or failed): nobody waits for this read any more,
  // and the job waits for this stage to end.
  if (m_manager != nullptr && m_manager->isAbort()) {
    LOG_INFO(kComponent, "Give up the read: the image's pipeline stopped\n");
    abandoned_ = true;
    throw Nimbra::Recovery::StopConditionMet("Stop condition meet while restorer API timeout: pipeline stopped");
  }
}

int RecoveryRwWorker::sendReply(int deviceId, const char* reply, uint64_t length) {
  if (replySink_) return replySink_(deviceId, reply, length);
  return IOController::getInstance().setReadResponse(deviceId, reply, length);
}

void RecoveryRwWorker::runFailed(std::exception_ptr) {
  reportStageFailure(context_, stage_code::kGeneralError, false);
}

void RecoveryRwWorker::run() {
  LOG_INFO(kComponent, "RecoveryRwWorker: start to run\n");
  templateSize_ = templateSizeOf(context_);
  imagePath_ = imagePathOf(context_);
  stream_ = streamSource_ ? streamSource_() : nullptr;
  currentDeviceId_ = -1;
  abandoned_ = false;

  std::thread prefetchThread([this] { prefetch_.run(); });
  LOG_INFO(kComponent, "Worker starts to handle dedup file: image_path(image_size) = %s(%llu)\n", imagePath_.c_str(),
           static_cast<unsigned long long>(templateSize_));
  uint64_t resultCode = stage_code::kGeneralError;
  bool cancel = false;
  try {
    if (stream_) {
      stream_->setInterruptCondition([] { return interruptCondition(); });
      stream_->setTimeoutCallback([this] { timeoutCallback(); });
      // The stream is the job's, shared from image to image, and may still
      // name the image before this one.
      stream_->open(imagePath_);
    }
    resultCode = serveBatches(cancel);
  } catch (const std::exception& e) {
    LOG_ERROR(kComponent, "RecoveryRwWorker failed: %s\n", e.what());
    resultCode = stage_code::kGeneralError;
  } catch (...) {
    LOG_ERROR(kComponent, "RecoveryRwWorker failed with an unknown exception\n");
    resultCode = stage_code::kGeneralError;
  }
  resultCode_ = resultCode;
  if (resultCode != stage_code::kSuccess && m_manager->isAbort() && !cancel) {
    // The image was over before this failed (a late reply to its removed
    // disk): it concerns nobody, and must not fail the image or the restore.
    LOG_WARN(kComponent, "RecoveryRwWorker: result %llu after the image ended, not reported\n",
             static_cast<unsigned long long>(resultCode));
  } else if (resultCode != stage_code::kSuccess) {
    reportStageFailure(context_, resultCode, cancel);
    if (stream_) stream_->close();
  }
  prefetch_.stop();
  prefetchThread.join();
  if (stream_) {
    // The stream outlives this stage: leave it nothing that calls back into it.
    stream_->setWriteCallback({});
    stream_->setTimeoutCallback({});
  }
  stream_.reset();
  LOG_INFO(kComponent, "RecoveryRwWorker: stop\n");
}

uint64_t RecoveryRwWorker::serveBatches(bool& cancel) {
  Recovery::BasicTimer keepAlive(kKeepAliveSeconds);
  while (!m_manager->isAbort() && !noMoreIncomingObject()) {
    if (stream_ && keepAlive.timeout()) {
      LOG_INFO(kComponent, "Keep alive restore stream\n");
      stream_->keepAlive();
      keepAlive.reset();
    }
    auto* batch = static_cast<RWRequest*>(m_input_queue.pop(kPopWaitSeconds));
    if (batch == nullptr) continue;
    for (MergedRequest& request : batch->mergedRequests) {
      // Once the image is over, what is left goes unanswered with its disk.
      if (m_manager->isAbort()) break;
      const uint64_t code = serve(request, cancel);
      // A failed batch stays registered: the manager frees it with the pipeline.
      if (code != stage_code::kSuccess) return code;
    }
    handoverObject(batch);
  }
  return stage_code::kSuccess;
}

uint64_t RecoveryRwWorker::serve(MergedRequest& request, bool& cancel) {
  if (request.deviceId != currentDeviceId_) {
    currentDeviceId_ = request.deviceId;
    // Always this stage's image: the shared stream may name another one.
    if (stream_) stream_->open(imagePath_);
  }
  if (request.type != kext::kRequestRead) {
    LOG_ERROR(kComponent, "Unknown action: %d\n", request.type);
    return stage_code::kGeneralError;
  }
  LOG_DEBUG(kComponent, "Got read request <offset, length> = <%llu, %llu>\n",
            static_cast<unsigned long long>(request.offset), static_cast<unsigned long long>(request.length));

  const int fromFile = serveFromPrefetch(request);
  if (fromFile > 0) return stage_code::kSuccess;
  if (fromFile < 0) {
    LOG_ERROR(kComponent, "IOController set read response to device failed, offset: '%llu' length: '%llu'\n",
              static_cast<unsigned long long>(request.offset), static_cast<unsigned long long>(request.length));
    return stage_code::kImageReadFailed;
  }

  request.length = widenReadLength(request.offset, request.length, templateSize_);
  LOG_INFO(kComponent, "Translate read request <offset, length> = <%llu, %llu>\n",
           static_cast<unsigned long long>(request.offset), static_cast<unsigned long long>(request.length));
  try {
    if (!stream_) throw Nimbra::Recovery::RestoreError("no restore stream");
    const MergedRequest copy = request;
    stream_->setWriteCallback([this, copy](const ReadResult& piece) { writeCallback(piece, copy); });
    stream_->read(request.offset, request.length);
  } catch (...) {
    reply_.drop();  // a reply cut short by the failure is never sent
    // Given up on the pipeline's abort: not a failure of the image.
    if (abandoned_) return stage_code::kSuccess;
    const ReadFailure failure = classifyReadFailure(std::current_exception());
    cancel = failure.cancel;
    return failure.code;
  }
  // A read that ended without its FileEnd piece leaves nothing behind either.
  reply_.drop();
  return stage_code::kSuccess;
}

int RecoveryRwWorker::serveFromPrefetch(const MergedRequest& request) {
  constexpr uint64_t header = ReadReply::kHeaderBytes;
  if (request.length > static_cast<uint64_t>(INT32_MAX) - header) return 0;
  // The interval's buffer is the whole reply: the file's bytes land right
  // after the header's place, so nothing is copied again before sending. The
  // buffer is kept for the next request, so it is neither allocated nor
  // zeroed per request (the file's bytes overwrite all of it that is sent).
  if (!prefetchReply_ || prefetchReply_->data()->size() < header + request.length)
    prefetchReply_.emplace(0, header + request.length);
  Interval& interval = *prefetchReply_;
  interval.setStartOffset(request.offset);
  interval.setEndOffset(request.offset + request.length);
  interval.setBufferShift(static_cast<int32_t>(header));
  if (prefetch_.prefetchData(interval) != 1) return 0;
  char* reply = interval.data()->data();
  const kext::ReadResponseHeader head{request.deviceId, request.offset, request.length};
  std::memcpy(reply, &head, header);
  return sendReply(request.deviceId, reply, header + request.length) < 0 ? -1 : 1;
}

void RecoveryRwWorker::writeCallback(const ReadResult& piece, const MergedRequest& request) {
  if (interruptCondition()) {
    LOG_INFO(kComponent, "Stop restore procedure because service stopped or recovery cancel\n");
    throw Nimbra::Recovery::StopConditionMet("Stop condition meet while writing");
  }
  if (piece.type == ReadResult::None) {
    LOG_ERROR(kComponent, "Get invalid type of read result from dedup engine restorer\n");
    throw Nimbra::Recovery::RestoreError("Get invalid type of read result from dedup engine restorer");
  }
  if (!reply_.held() && !reply_.begin(request.deviceId, request.offset, request.length)) {
    throw Nimbra::Recovery::RestoreError("Cannot allocate the read reply");
  }
  if (piece.type == ReadResult::FileEnd) {
    const auto [buffer, size] = reply_.finish();
    const int sent = sendReply(request.deviceId, buffer, size);
    reply_.drop();
    if (sent < 0) {
      LOG_ERROR(kComponent, "IOController set read response to device failed, offset: '%llu' length: '%llu'\n",
                static_cast<unsigned long long>(request.offset), static_cast<unsigned long long>(request.length));
      throw Nimbra::Recovery::RestoreError("IOController set read response to device failed");
    }
    return;
  }
  const bool placed = piece.type == ReadResult::Zero ? reply_.zero(piece.offset, piece.length)
                                                      : reply_.copy(piece.offset, piece.data, piece.length);
  if (!placed) {
    // A piece outside the request would land past the reply buffer.
    LOG_ERROR(kComponent, "Piece %s lies outside the request <%llu, %llu>\n", piece.str().c_str(),
              static_cast<unsigned long long>(request.offset), static_cast<unsigned long long>(request.length));
    throw Nimbra::Recovery::RestoreError("Restored piece outside the read request");
  }
}
