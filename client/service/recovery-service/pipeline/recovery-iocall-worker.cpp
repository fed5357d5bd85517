#include "pipeline/recovery-iocall-worker.h"

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <utility>

#include "log/log.h"
#include "mac-utils/kext/iocontroller.h"
#include "pipeline/pipeline-manager.h"
#include "pipeline/rw-request.h"
#include "pipeline/stage-result.h"

namespace {
constexpr const char* kComponent = "recovery_worker";
constexpr std::chrono::milliseconds kFirstWait{1};
// The longest an idle stage sleeps between pops, and so the longest a request
// queued after an idle spell waits to be taken: the extension cannot wake the
// stage, and a wait of seconds stalled whole disk reads behind it. Idle, the
// stage pops 125 times a second.
constexpr std::chrono::milliseconds kLongestWait{8};
constexpr std::chrono::milliseconds kAbortSlice{50};
// The first wait is spent in pops this far apart: a reader that queues its
// next request as soon as a reply reached it is served at once, not a whole
// millisecond later (with a few requests outstanding that millisecond would
// bound the throughput), while an idle extension still reaches the doubling
// waits after 1 ms.
constexpr std::chrono::microseconds kFirstWaitSlice{20};
}  // namespace

RecoveryIOCallWorker::RecoveryIOCallWorker(const std::shared_ptr<RecoveryContext>& context)
    : RecoveryIOCallWorker(context,
                           [](char** batch, size_t* size) { return IOController::getInstance().popRequests(batch, size); }) {}

RecoveryIOCallWorker::RecoveryIOCallWorker(const std::shared_ptr<RecoveryContext>& context, BatchSource source)
    : m_context(context), m_source(std::move(source)) {}

RecoveryIOCallWorker::~RecoveryIOCallWorker() = default;

void RecoveryIOCallWorker::runFailed(std::exception_ptr) {
  reportStageFailure(m_context, stage_code::kGeneralError, false);
}

std::chrono::milliseconds RecoveryIOCallWorker::nextBackOff(std::chrono::milliseconds wait) {
  return std::min(wait * 2, kLongestWait);
}

void RecoveryIOCallWorker::backOff(std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  while (!m_manager->isAbort()) {
    const auto left = until - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, kAbortSlice));
  }
}

void RecoveryIOCallWorker::run() {
  LOG_INFO(kComponent, "RecoveryIOCallWorker: start to run\n");
  std::chrono::milliseconds wait = kFirstWait;
  unsigned long long popNanos = 0;
  bool idle = false;
  std::chrono::steady_clock::time_point idleSince;
  while (!m_manager->isAbort()) {
    char* buffer = nullptr;
    size_t size = 0;
    const auto start = std::chrono::steady_clock::now();
    const int popped = m_source(&buffer, &size);
    const auto end = std::chrono::steady_clock::now();
    if (popped < 0) {
      LOG_ERROR(kComponent, "Pop request from kext failed\n");
      reportStageFailure(m_context, stage_code::kGeneralError, false);
      break;
    }
    if (popped == 0 || buffer == nullptr) {
      std::free(buffer);
      if (!idle) {
        idle = true;
        idleSince = end;
      }
      if (wait == kFirstWait && end - idleSince < kFirstWait) {
        std::this_thread::sleep_for(kFirstWaitSlice);
        continue;
      }
      if (wait == kFirstWait) wait = nextBackOff(wait);  // the first millisecond went in polls
      backOff(wait);
      wait = nextBackOff(wait);
      continue;
    }
    idle = false;
    popNanos += static_cast<unsigned long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count());
    wait = kFirstWait;
    auto* batch = new RWRequest();
    batch->buffer = buffer;
    batch->size = size;
    // Refused on abort: the manager has already freed the batch.
    if (!m_manager->requestNewObject(batch, freeRWRequest)) break;
    handoverObject(batch);
    // The requests a busy disk queues meanwhile then come as one batch, which
    // costs one pass through the stages instead of one each.
    std::this_thread::sleep_for(kFirstWaitSlice);
  }
  LOG_INFO(kComponent, "RecoveryIOCallWorker: %llu\n", popNanos);
  LOG_INFO(kComponent, "RecoveryIOCallWorker: stop\n");
}
