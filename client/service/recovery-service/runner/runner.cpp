/*
 * Implements stop and the stoppable waits over one mutex and one condition variable.
 */
#include "runner/runner.h"

#include <chrono>

void Runner::stop() {
  // Clearing the flag under the mutex keeps a waiter from missing the wake between its flag check
  // and its wait.
  std::lock_guard<std::mutex> lock(wakeMutex_);
  running_.store(false);
  wake_.notify_all();
}

void Runner::waitStep(int ms) {
  std::unique_lock<std::mutex> lock(wakeMutex_);
  wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !isRunning(); });
}

void Runner::sleepFor(int seconds) {
  for (int step = 0; step < seconds && isRunning(); ++step) waitStep(1000);
}
