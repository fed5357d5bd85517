// The stop request of a signal, readable from any thread.
#pragma once

namespace Recovery {

// Records that a stop signal arrived. Async-signal-safe: only stores into a
// lock-free atomic.
void requestStop();
// True once a stop signal arrived. Lock-free; safe from any thread.
bool isStopRequested();

}  // namespace Recovery
