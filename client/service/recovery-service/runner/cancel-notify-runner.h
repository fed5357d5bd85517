// Long-polls the backup server's notification endpoint for the running restore
// task and turns a notification into a server-side cancel of the restore.
#pragma once

#include <atomic>
#include <functional>

#include "runner/runner.h"

// The restore job constructs it after the task is registered (the subject
// needs the running task id), runs run() on a thread of its own, and at the
// end raises the transfer-abort flag (which cuts a pending poll short), calls
// stop() and joins.
class CancelNotifyRunner : public Runner {
 public:
  // Waits between failed polls, in seconds; the default waits in one-second
  // steps that stop() cuts short. A seam for tests.
  using BackoffWait = std::function<void(int seconds)>;

  explicit CancelNotifyRunner(int id);
  ~CancelNotifyRunner() override = default;

  // Polls until stopped: a poll that returns normally is a notification
  // (notifyCallback, then the acknowledgement); status 408 ends a poll
  // without one; any other failure backs off min(5f + 5 + rand() % 3, 300)
  // seconds after the f-th consecutive one and logs every fifth.
  void run() override;
  // Stores the result {"error":{"code":4},"restore_status":"cancel"}, then
  // raises the recovery-cancel flag. Any thread.
  static void notifyCallback();
  // Marks the notification channel as disconnected; nothing reads the mark.
  void disconnectCallback() { disconnected_ = true; }

  void setBackoffWait(BackoffWait wait) { backoffWait_ = std::move(wait); }

 private:
  std::atomic<bool> disconnected_{true};
  BackoffWait backoffWait_;
};
