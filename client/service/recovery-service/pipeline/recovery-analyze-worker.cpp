#include "pipeline/recovery-analyze-worker.h"

#include <algorithm>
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
  // A record cut off by the buffer's end is a broken batch: it is never read
  // past the buffer, and since its request cannot be answered, the batch
  // fails. Zero bytes too few for a header are padding, not a record.
  const char* rest = batch->buffer + walk.position();
  const size_t left = batch->size - walk.position();
  if (walk.truncated() && std::any_of(rest, rest + left, [](char byte) { return byte != 0; })) {
    LOG_ERROR(kComponent, "Request batch ends inside a record at %zu of %zu bytes\n", walk.position(), batch->size);
    return -1;
  }
  return 0;
}

int RecoveryAnalyzeWorker::contiRequestToMergedRequest(std::vector<Request>& run, MergedRequest& merged) {
  if (run.empty()) return -1;
  const Request& first = run.front();
  merged.deviceId = first.deviceId;
  merged.type = first.type;
  merged.field = first.field;
  merged.offset = first.offset;
  merged.flag = false;
  merged.data = nullptr;
  merged.length = 0;

  if (merged.type == kext::kRequestRead) {
    merged.length = first.length;
    uint64_t size = 0;
    if (!m_lookup || m_lookup(merged.deviceId, size) != 0) {
      LOG_ERROR(kComponent, "Cannot get image size in device id %d\n", merged.deviceId);
      return -1;
    }
    // Reads are never merged; one outside its device or too long for a reply
    // is a broken request, not a reason to read or allocate that much.
    if (run.size() != 1 || merged.length > kMaxReadBytes || merged.offset > size ||
        merged.length > size - merged.offset) {
      LOG_ERROR(kComponent, "Read request <%llu, %llu> of device %d (%llu bytes) refused\n",
                static_cast<unsigned long long>(merged.offset), static_cast<unsigned long long>(merged.length),
                merged.deviceId, static_cast<unsigned long long>(size));
      return -1;
    }
    return 0;
  }
  if (merged.type != kext::kRequestWrite) {
    // Only a write carries data, and only a read is answered: a request of any
    // other kind has neither, so it can be neither served nor merged.
    LOG_ERROR(kComponent, "Unknown request type %d of device %d, length %llu, refused\n", merged.type,
              merged.deviceId, static_cast<unsigned long long>(first.length));
    return -1;
  }
  // A write's data lies inside its batch, so no run is longer than the largest
  // batch; the bound also keeps the sum from wrapping.
  for (const Request& request : run) {
    if (request.length > 0 && request.data == nullptr) {
      LOG_ERROR(kComponent, "Write request <%llu, %llu> of device %d carries no data, refused\n",
                static_cast<unsigned long long>(request.offset), static_cast<unsigned long long>(request.length),
                request.deviceId);
      return -1;
    }
    if (request.length > kext::kMaxRequestBatchBytes - merged.length) {
      LOG_ERROR(kComponent, "Write run of device %d is longer than a batch, refused\n", merged.deviceId);
      return -1;
    }
    merged.length += request.length;
  }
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

void RecoveryAnalyzeWorker::runFailed(std::exception_ptr) {
  reportStageFailure(m_context, stage_code::kGeneralError, false);
}

void RecoveryAnalyzeWorker::run() {
  LOG_INFO(kComponent, "RecoveryAnalyzeWorker: start to run\n");
  unsigned long long workNanos = 0;
  while (!m_manager->isAbort() && !noMoreIncomingObject()) {
    auto* batch = static_cast<RWRequest*>(m_input_queue.pop(kPopWaitSeconds));
    if (batch == nullptr) continue;
    const auto start = std::chrono::steady_clock::now();
    std::vector<Request> requests;
    const bool whole = analyzeRequests(batch, requests) == 0;
    if (!whole || mergeRequests(batch, requests) != 0) {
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
