// Counting rendezvous: one side registers the threads it waits for, those
// threads signal when they arrive, and the waiting side blocks until all have.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "utils/barrier/uncopyable.h"

namespace zadedodidiz {

// Not copyable. All operations are thread-safe. Register (increase) before the
// waiting side calls wait(): a wait on a count of 0 returns at once.
class Barrier : private Uncopyable {
 public:
  // Count 0: nobody registered yet.
  Barrier();
  // Sets the count to 0 and wakes every waiter. Destroy only once all waiters
  // have returned and no thread will signal any more.
  ~Barrier();

  // Registers one more thread that must signal before wait() returns. `id` is
  // the caller's own thread id; it is only written into the log.
  void increase(std::thread::id id);

  // One registered thread has arrived. Signals beyond the registrations drive
  // the count below 0, and waiters then stay blocked until further
  // registrations bring it back to 0. `id` is only logged.
  void signal(std::thread::id id);

  // Blocks, without limit, until the count is exactly 0.
  void wait();

  // Blocks until the count is exactly 0 or `milliseconds` have passed (0 or
  // less: only tests). True when the count is 0. Callers that must stay
  // responsive to a cancel wait in such slices and test their flags between.
  bool waitFor(int milliseconds);

 private:
  // Wakes every waiter when the count has come back to 0; mutex held.
  void releaseIfDone();

  int32_t count_;
  std::mutex mutex_;
  std::condition_variable condition_;
};

}  // namespace zadedodidiz
