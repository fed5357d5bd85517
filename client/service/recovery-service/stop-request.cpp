/*
 * Holds one process-wide flag, set by requestStop from a signal handler and polled by
 * isStopRequested. Nothing here ever clears it.
 */
#include "stop-request.h"

#include <atomic>

namespace Recovery {

namespace {

std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

}  // namespace

void requestStop() { stopRequested.store(true, std::memory_order_relaxed); }

bool isStopRequested() { return stopRequested.load(std::memory_order_relaxed); }

}  // namespace Recovery
