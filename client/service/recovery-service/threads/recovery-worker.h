// The restore worker: one thread that runs queued jobs, one at a time, in the
// order they were queued; "start_recovery" queues the restore job on it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Thread-safe. Non-copyable. The process-wide instance lives until the process
// ends; its destructor stops and joins the thread like join().
class RecoveryWorker {
 public:
  using Job = std::function<void()>;

  // The process-wide worker; the first call constructs it and starts its
  // thread (safe against concurrent first calls).
  static RecoveryWorker* getInstance();

  RecoveryWorker();
  ~RecoveryWorker();
  RecoveryWorker(const RecoveryWorker&) = delete;
  RecoveryWorker& operator=(const RecoveryWorker&) = delete;

  // Appends `job` to the queue and wakes the thread; returns at once. A job
  // added after join() is never run.
  void addJob(Job job);

  // Wakes the thread and waits until it has ended: a running job finishes
  // first (a restore ends early once it sees the service-abort flag); jobs
  // still queued are dropped. Later calls return at once.
  void join();

  // True while a job is queued or running.
  bool isBusy();

  // The restore job: restores what "start_recovery" stored in the restore
  // state. Until the restore engine is built it only stores the result
  // {"restore_status": "error", "error": {"code": 0x6000}}.
  void restore();

 private:
  void loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  bool running_ = false;   // a job is running outside the lock
  bool stopping_ = false;  // join() was called
  std::thread thread_;
};
