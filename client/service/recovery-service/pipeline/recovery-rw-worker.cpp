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

RecoveryRwWorker::~RecoveryRwWorker() { PrefetchTarget(*commands_).remove(); }

bool RecoveryRwWorker::interruptCondition() {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  return state->isServiceAbort() || state->isRecoveryCancel();
}

void RecoveryRwWorker::timeoutCallback() {
  if (!interruptCondition()) return;
  LOG_INFO(kComponent, "Stop restore procedure because service stopped or recovery cancel\n");
  throw Nimbra::Recovery::StopConditionMet("Stop condition meet while restorer API timeout");
}

int RecoveryRwWorker::sendReply(int deviceId, const char* reply, uint64_t length) {
  if (replySink_) return replySink_(deviceId, reply, length);
  return IOController::getInstance().setReadResponse(deviceId, reply, length);
}

void RecoveryRwWorker::run() {
  LOG_INFO(kComponent, "RecoveryRwWorker: start to run\n");
  uint64_t resultCode = stage_code::kGeneralError;
  bool cancel = false;
  bool normalEnd = false;
  templateSize_ = templateSizeOf(context_);
  imagePath_ = imagePathOf(context_);
  stream_ = streamSource_ ? streamSource_() : nullptr;

  std::thread prefetchThread([this] { prefetch_.run(); });
  LOG_INFO(kComponent, "Worker starts to handle dedup file: image_path(image_size) = %s(%llu)\n", imagePath_.c_str(),
           static_cast<unsigned long long>(templateSize_));
  if (stream_) {
    stream_->setInterruptCondition([] { return interruptCondition(); });
    stream_->setTimeoutCallback([this] { timeoutCallback(); });
  }

  Recovery::BasicTimer keepAlive(kKeepAliveSeconds);
  bool failed = false;
  while (!failed && !m_manager->isAbort() && !noMoreIncomingObject()) {
    if (stream_ && keepAlive.timeout()) {
      LOG_INFO(kComponent, "Keep alive restore stream\n");
      stream_->keepAlive();
      keepAlive.reset();
    }
    auto* batch = static_cast<RWRequest*>(m_input_queue.pop(kPopWaitSeconds));
    if (batch == nullptr) continue;
    for (MergedRequest& request : batch->mergedRequests) {
      const uint64_t code = serve(request, cancel);
      if (code != stage_code::kSuccess) {
        resultCode = code;
        failed = true;
        break;
      }
    }
    // A failed batch stays registered: the manager frees it with the pipeline.
    if (!failed) handoverObject(batch);
  }
  if (!failed) {
    resultCode = stage_code::kSuccess;
    normalEnd = true;
  }
  resultCode_ = resultCode;
  if (!normalEnd) {
    reportStageFailure(context_, resultCode, cancel);
    if (stream_) stream_->close();
  }
  prefetch_.stop();
  prefetchThread.join();
  stream_.reset();
  LOG_INFO(kComponent, "RecoveryRwWorker: stop\n");
}

uint64_t RecoveryRwWorker::serve(MergedRequest& request, bool& cancel) {
  if (request.deviceId != currentDeviceId_) {
    currentDeviceId_ = request.deviceId;
    if (stream_ && stream_->isOpen()) {
      LOG_INFO(kComponent, "File name is already set\n");
    } else if (stream_) {
      stream_->open(imagePath_);
    }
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
    const ReadFailure failure = classifyReadFailure(std::current_exception());
    cancel = failure.cancel;
    reply_.drop();  // a reply cut short by the failure is never sent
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
