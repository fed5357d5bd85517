#include "threads/recovery-worker.h"

#include <exception>
#include <utility>

#include "log/log.h"
#include "recovery-data-manager.h"

namespace {

const char* const COMPONENT = "recovery_worker";

}  // namespace

RecoveryWorker* RecoveryWorker::getInstance() {
  static RecoveryWorker instance;
  return &instance;
}

RecoveryWorker::RecoveryWorker() : thread_(&RecoveryWorker::loop, this) {}

RecoveryWorker::~RecoveryWorker() { join(); }

void RecoveryWorker::addJob(Job job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(job));
  }
  wake_.notify_all();
}

void RecoveryWorker::join() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

bool RecoveryWorker::isBusy() {
  std::lock_guard<std::mutex> lock(mutex_);
  return running_ || !queue_.empty();
}

void RecoveryWorker::loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // The restore state never calls out while holding its own lock, so asking
    // it under this one cannot deadlock.
    wake_.wait(lock, [this] {
      return !queue_.empty() || stopping_ || RecoveryDataManager::getInstance()->isServiceAbort();
    });
    if (queue_.empty() || stopping_) {
      LOG_INFO(COMPONENT, "Service stop");
      return;
    }
    Job job = std::move(queue_.front());
    queue_.pop_front();
    running_ = true;
    lock.unlock();
    try {
      job();
    } catch (const std::exception& e) {
      // A job that throws must not end the service with the worker thread.
      LOG_ERROR(COMPONENT, "Job ended by an exception: %s", e.what());
    } catch (...) {
      LOG_ERROR(COMPONENT, "Job ended by an exception");
    }
    lock.lock();
    running_ = false;
  }
}

