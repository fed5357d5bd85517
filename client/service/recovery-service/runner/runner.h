// The common base of the restore's background loops.
//
// A runner is constructed running; its owner starts run() on a thread of its
// own, later calls stop() and joins the thread. The running flag is the only
// channel between the two: every loop of a runner tests it and every wait is
// made of one-second steps that stop() cuts short, so a stopped runner leaves
// at once (plus whatever call it is blocked in). A runner serves one
// run: nothing sets the flag back.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

class Runner {
 public:
  explicit Runner(int id) : id_(id) {}
  virtual ~Runner() = default;
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // The thread body.
  virtual void run() = 0;

  // Clears the running flag and wakes the runner's waits. Any thread, any
  // number of times.
  void stop();
  // Reads the running flag. Any thread.
  bool isRunning() const { return running_.load(); }
  // The id given at construction; only shown in log lines.
  int getRunnerId() const { return id_; }

  // Sleeps `seconds` one-second steps, returning before any step once the
  // flag is clear; 0 or fewer returns at once.
  void sleepFor(int seconds);
  // Waits `ms` milliseconds, or less once the flag is clear: a stopped
  // runner does not sit out the rest of its step.
  void waitStep(int ms);

 private:
  const int id_;
  std::atomic<bool> running_{true};
  std::mutex wakeMutex_;
  std::condition_variable wake_;
};
