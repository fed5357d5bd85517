#include "pipeline/recovery-analyze-worker.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "log/log.h"
#include "mac-utils/kext/iocontroller.h"
#include "mac-utils/kext/kext-records.h"
#include "pipeline/pipeline-manager.h"
#include "pipeline/stage-result.h"

namespace {
constexpr const char* kComponent = "recovery_worker";
constexpr int kPopWaitSeconds = 5;
}  // namespace

RecoveryAnalyzeWorker::RecoveryAnalyzeWorker(const std::shared_ptr<RecoveryContext>& context)
    : RecoveryAnalyzeWorker(context, [](int deviceId, uint64_t& size) {
        return IOController::getInstance().getImageSize(deviceId, size);
      }) {}

RecoveryAnalyzeWorker::RecoveryAnalyzeWorker(const std::shared_ptr<RecoveryContext>& context, DeviceSizeLookup lookup)
    : m_context(context), m_lookup(std::move(lookup)) {}

RecoveryAnalyzeWorker::~RecoveryAnalyzeWorker() = default;

int RecoveryAnalyzeWorker::analyzeRequests(RWRequest* batch, std::vector<Request>& requests) {
  kext::RequestBatchWalker walk(batch->buffer, batch->size);
  kext::KextRequest header;
  while (walk.next(header)) {
    Request request;
    request.deviceId = header.deviceId;
    request.field = header.field;
    request.type = header.type;
    request.offset = header.offset;
    request.length = header.length;
    request.data = header.data;
    requests.push_back(request);
  }
  // A record cut off by the buffer's end is a broken batch: it is dropped, not
  // read past the buffer.
  if (walk.truncated()) {
    LOG_ERROR(kComponent, "Request batch ends inside a record at %zu of %zu bytes\n", walk.position(), batch->size);
  }
  return 0;
}

int RecoveryAnalyzeWorker::contiRequestToMergedRequest(std::vector<Request>& run, MergedRequest& merged) {
  const Request& first = run.front();
  merged.deviceId = first.deviceId;
  merged.type = first.type;
  merged.field = first.field;
  merged.offset = first.offset;
  merged.flag = false;
  merged.data = nullptr;
  merged.length = 0;
  for (const Request& request : run) merged.length += request.length;

  if (merged.type != kext::kRequestRead) {
    char* data = static_cast<char*>(std::malloc(merged.length == 0 ? 1 : merged.length));
    if (data == nullptr) {
      LOG_ERROR(kComponent, "Memory allocate buffer failed, size %llu\n", static_cast<unsigned long long>(merged.length));
      return -1;
    }
    size_t at = 0;
    for (const Request& request : run) {
      if (request.length > 0) std::memcpy(data + at, request.data, request.length);
      at += request.length;
    }
    merged.data = data;
    return 0;
  }
  uint64_t size = 0;
  if (!m_lookup || m_lookup(merged.deviceId, size) != 0) {
    LOG_ERROR(kComponent, "Cannot get image size in device id %d\n", merged.deviceId);
    return -1;
  }
  return 0;
}

int RecoveryAnalyzeWorker::mergeRequests(RWRequest* batch, std::vector<Request>& requests) {
  std::vector<Request> run;
  auto flush = [&]() {
    MergedRequest merged;
    if (contiRequestToMergedRequest(run, merged) != 0) {
      LOG_ERROR(kComponent, "Merge request failed\n");
      return false;
    }
    batch->mergedRequests.push_back(merged);
    run.clear();
    return true;
  };
  for (const Request& request : requests) {
    if (!run.empty()) {
      const Request& last = run.back();
      const bool joins = request.deviceId == last.deviceId && request.type == last.type &&
                         request.type == kext::kRequestWrite && last.offset + last.length == request.offset;
      if (!joins && !flush()) return -1;
    }
    run.push_back(request);
  }
  if (!run.empty() && !flush()) return -1;
  return 0;
}

void RecoveryAnalyzeWorker::run() {
  LOG_INFO(kComponent, "RecoveryAnalyzeWorker: start to run\n");
  unsigned long long workNanos = 0;
  while (!m_manager->isAbort() && !noMoreIncomingObject()) {
    auto* batch = static_cast<RWRequest*>(m_input_queue.pop(kPopWaitSeconds));
    if (batch == nullptr) continue;
    const auto start = std::chrono::steady_clock::now();
    std::vector<Request> requests;
    analyzeRequests(batch, requests);
    if (mergeRequests(batch, requests) != 0) {
      // The batch stays registered: the manager frees it with the pipeline.
      LOG_ERROR(kComponent, "Merge request failed\n");
      reportStageFailure(m_context, stage_code::kGeneralError, false);
      break;
    }
    workNanos += static_cast<unsigned long long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
    handoverObject(batch);
  }
  LOG_INFO(kComponent, "RecoveryAnalyzeWorker: %llu\n", workNanos);
  LOG_INFO(kComponent, "RecoveryAnalyzeWorker: stop\n");
}
