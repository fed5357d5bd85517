/*
 * Runs the read-ahead window. The caller pushes frames in order into window_, and data frames are
 * queued for worker threads that read their runs into each frame's buffer. The caller waits on
 * front() for the oldest frame, then pop() moves it into the single spare slot. mutex_ guards the
 * queue, the counters, the flags and each frame's fetched flag, while work_ wakes the workers and
 * fetched_ wakes the waiting caller.
 */
#include "read-ahead.h"

#include <algorithm>
#include <chrono>

#include "quorvex/exception.h"

namespace DedupAgent {
namespace Restore {

namespace {
constexpr std::chrono::milliseconds kIdleStep{10};
}  // namespace

void Frame::clear() {
  pieces.clear();
  runs.clear();
  dataBytes = 0;
  error = nullptr;
  fetched = false;
}

ReadAhead::ReadAhead(ImageFile& image, size_t threads, std::function<bool()> aborted)
    : image_(image), threads_(std::max<size_t>(threads, 1)), cancellation_(std::move(aborted)) {}

// Clearing the queue stops workers from taking new frames, and cancelling makes fetches in flight
// end at their next check. Only after both are the workers joined.
ReadAhead::~ReadAhead() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  cancellation_.cancel();
  work_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

std::unique_ptr<Frame> ReadAhead::spare() {
  std::unique_ptr<Frame> frame = spare_ ? std::move(spare_) : std::make_unique<Frame>();
  frame->clear();
  return frame;
}

void ReadAhead::push(std::unique_ptr<Frame> frame) {
  Frame* queued = frame.get();
  const bool fetch = !frame->runs.empty() && !frame->error;
  // The buffer only grows, so a smaller frame reuses the larger buffer of a spare.
  if (fetch && frame->capacity < frame->dataBytes) {
    // Not zeroed: every byte is written before it is delivered.
    frame->buffer.reset(new char[frame->dataBytes]);
    frame->capacity = frame->dataBytes;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  window_.push_back(std::move(frame));
  // Frames with no runs or with a planning error need no fetch, and once a fetch has failed later
  // frames are not read either. Such frames are ready at once.
  if (!fetch || failed_) {
    queued->fetched = true;
    return;
  }
  queue_.push_back(queued);
  // A new worker starts only while queued frames outnumber idle workers, up to threads_. Example:
  // with threads_ 4, one idle worker and two queued frames, a second thread starts.
  if (queue_.size() > idle_ && workers_.size() < threads_) workers_.emplace_back([this] { work(); });
  work_.notify_one();
}

Frame& ReadAhead::front(const std::function<void(std::chrono::milliseconds)>& idle) {
  Frame& frame = *window_.front();
  const auto start = std::chrono::steady_clock::now();
  std::unique_lock<std::mutex> lock(mutex_);
  // Waits in 10 ms steps and calls idle without the lock, so idle can throw or block without
  // holding the mutex.
  while (!fetched_.wait_for(lock, kIdleStep, [&] { return frame.fetched; })) {
    lock.unlock();
    idle(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
    lock.lock();
  }
  return frame;
}

void ReadAhead::pop() {
  // The popped frame becomes the spare, and any earlier spare is freed.
  spare_ = std::move(window_.front());
  window_.pop_front();
}

void ReadAhead::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    ++idle_;
    work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    --idle_;
    if (stopping_) return;
    Frame* frame = queue_.front();
    queue_.pop_front();
    lock.unlock();
    std::exception_ptr error;
    try {
      if (cancellation_.cancelled()) throw quorvex::exception::Cancel("transfer aborted");
      image_.readRuns(frame->buffer.get(), frame->runs, &cancellation_);
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    frame->error = error;
    frame->fetched = true;
    // After a failure, no frame still queued is fetched.
    if (error) {
      failed_ = true;
      queue_.clear();
    }
    fetched_.notify_all();
  }
}

}  // namespace Restore
}  // namespace DedupAgent
