// A reader-writer mutex under which a waiting writer holds back new readers.
#pragma once

#include <condition_variable>
#include <mutex>

namespace Nimbra {

// Meets the SharedMutex requirements, so std::shared_lock and std::unique_lock
// work with it. Readers share it; once a writer waits, readers that arrive
// later wait behind it, so a steady stream of calls can never starve a URL
// change. Not recursive: a thread must not take it twice.
class WriterPreferringMutex {
 public:
  WriterPreferringMutex() = default;
  WriterPreferringMutex(const WriterPreferringMutex&) = delete;
  WriterPreferringMutex& operator=(const WriterPreferringMutex&) = delete;

  void lock() {
    std::unique_lock<std::mutex> guard(mutex_);
    ++waitingWriters_;
    writerGate_.wait(guard, [this] { return !writing_ && readers_ == 0; });
    --waitingWriters_;
    writing_ = true;
  }
  void unlock() {
    std::lock_guard<std::mutex> guard(mutex_);
    writing_ = false;
    readerGate_.notify_all();
    writerGate_.notify_one();
  }
  void lock_shared() {
    std::unique_lock<std::mutex> guard(mutex_);
    readerGate_.wait(guard, [this] { return !writing_ && waitingWriters_ == 0; });
    ++readers_;
  }
  void unlock_shared() {
    std::lock_guard<std::mutex> guard(mutex_);
    if (--readers_ == 0) writerGate_.notify_one();
  }

 private:
  std::mutex mutex_;
  std::condition_variable readerGate_;
  std::condition_variable writerGate_;
  int readers_ = 0;
  int waitingWriters_ = 0;
  bool writing_ = false;
};

}  // namespace Nimbra
