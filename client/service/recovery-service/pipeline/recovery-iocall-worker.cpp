#include "pipeline/recovery-iocall-worker.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "log/log.h"
#include "mac-utils/kext/iocontroller.h"
#include "pipeline/pipeline-manager.h"
#include "pipeline/rw-request.h"
#include "pipeline/stage-result.h"

namespace {
constexpr const char* kComponent = "recovery_worker";
constexpr std::chrono::milliseconds kFirstWait{1};
// The longest wait while the disk is busy, and so the longest a request that
// follows soon after the last one waits to be taken.
constexpr std::chrono::milliseconds kBusyLongestWait{8};
// Quiet for longer than this, the disk is idle: it may stay so for hours
// (asr held up, Migration Assistant's hand-over), and 125 pops a second of
// nothing would be spent on it.
constexpr std::chrono::seconds kIdleAfter{1};
// The longest wait of an idle disk, and so the longest the first request
// after an idle spell waits to be taken.
constexpr std::chrono::milliseconds kIdleLongestWait{2000};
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

RecoveryIOCallWorker::RecoveryIOCallWorker(const std::shared_ptr<RecoveryContext>& context, BatchSource source,
                                           Pacing pacing)
    : m_context(context), m_source(std::move(source)), m_pacing(std::move(pacing)) {
  if (!m_pacing.now) m_pacing.now = [] { return Clock::now(); };
  // An abort ends the wait at once: a stop must not wait out an idle disk's 2 s.
  if (!m_pacing.pause) m_pacing.pause = [this](std::chrono::microseconds wait) { m_manager->waitForAbort(wait); };
}

RecoveryIOCallWorker::~RecoveryIOCallWorker() = default;

void RecoveryIOCallWorker::runFailed(std::exception_ptr) {
  reportStageFailure(m_context, stage_code::kGeneralError, false);
}

std::chrono::milliseconds RecoveryIOCallWorker::nextBackOff(std::chrono::milliseconds wait, Clock::duration quiet) {
  return std::min(wait * 2, quiet > kIdleAfter ? kIdleLongestWait : kBusyLongestWait);
}

void RecoveryIOCallWorker::run() {
  LOG_INFO(kComponent, "RecoveryIOCallWorker: start to run\n");
  std::chrono::milliseconds wait = kFirstWait;
  unsigned long long popNanos = 0;
  bool empty = false;
  Clock::time_point emptySince;           // the first empty pop after the last batch
  Clock::time_point busy = m_pacing.now();  // when the disk was last seen busy
  while (!m_manager->isAbort()) {
    char* buffer = nullptr;
    size_t size = 0;
    const auto start = m_pacing.now();
    const int popped = m_source(&buffer, &size);
    const auto end = m_pacing.now();
    if (popped < 0) {
      LOG_ERROR(kComponent, "Pop request from kext failed\n");
      reportStageFailure(m_context, stage_code::kGeneralError, false);
      break;
    }
    if (popped == 0 || buffer == nullptr) {
      std::free(buffer);
      if (!empty) {
        empty = true;
        emptySince = end;
      }
      // A batch still being served keeps the disk busy: its reply lets the
      // reader queue the next request, which must not find the stage asleep.
      if (m_manager->getProcessingObjectCount() > 0) busy = end;
      if (wait == kFirstWait && end - emptySince < kFirstWait) {
        m_pacing.pause(kFirstWaitSlice);
        continue;
      }
      if (wait == kFirstWait) wait = nextBackOff(wait, end - busy);  // the first millisecond went in polls
      m_pacing.pause(wait);
      wait = nextBackOff(wait, end - busy);
      continue;
    }
    empty = false;
    busy = end;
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
    m_pacing.pause(kFirstWaitSlice);
  }
  LOG_INFO(kComponent, "RecoveryIOCallWorker: %llu\n", popNanos);
  LOG_INFO(kComponent, "RecoveryIOCallWorker: stop\n");
}
