#include "utils/barrier/barrier.h"

#include <chrono>
#include <cstring>

#include "log/log.h"

namespace zadedodidiz {

namespace {

// The id as the number the log lines show.
unsigned long long idNumber(std::thread::id id) {
  unsigned long long number = 0;
  static_assert(sizeof(id) <= sizeof(number), "thread id wider than 64 bits");
  std::memcpy(&number, &id, sizeof(id));
  return number;
}

}  // namespace

Barrier::Barrier() : count_(0) {}

Barrier::~Barrier() {
  std::lock_guard<std::mutex> guard(mutex_);
  count_ = 0;
  condition_.notify_all();
}

void Barrier::increase(std::thread::id id) {
  std::lock_guard<std::mutex> guard(mutex_);
  ++count_;
  LOG_INFO("default_component", "Thread '%llu' registers barrier", idNumber(id));
  // After surplus signals a registration can be the step that reaches 0.
  releaseIfDone();
}

void Barrier::signal(std::thread::id id) {
  std::lock_guard<std::mutex> guard(mutex_);
  --count_;
  LOG_INFO("default_component", "Thread '%llu' reaches barrier", idNumber(id));
  releaseIfDone();
}

void Barrier::wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  condition_.wait(lock, [this] { return count_ == 0; });
}

bool Barrier::waitFor(int milliseconds) {
  std::unique_lock<std::mutex> lock(mutex_);
  return condition_.wait_for(lock, std::chrono::milliseconds(milliseconds > 0 ? milliseconds : 0),
                             [this] { return count_ == 0; });
}

void Barrier::releaseIfDone() {
  // Every waiter must see 0, not just the first one woken.
  if (count_ == 0) condition_.notify_all();
}

}  // namespace zadedodidiz
