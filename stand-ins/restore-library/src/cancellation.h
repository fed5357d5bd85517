// How reads in flight are ended: a reader asks cancelled() as the bytes
// come, and a read that blocks registers how to interrupt it, so that
// cancel() ends it at once rather than when the server answers.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace DedupAgent {
namespace Restore {

class Cancellation {
 public:
  // `aborted`, when set, cancels too whenever it holds (asked, never waited on).
  explicit Cancellation(std::function<bool()> aborted = {}) : aborted_(std::move(aborted)) {}
  Cancellation(const Cancellation&) = delete;
  Cancellation& operator=(const Cancellation&) = delete;

  bool cancelled() const { return cancelled_ || (aborted_ && aborted_()); }
  // From now on cancelled() holds; interrupts every registered read.
  void cancel();

  // Keeps `interrupt` registered while it lives; registered() is false when
  // the cancellation had come already (nothing is registered then).
  class Registration {
   public:
    Registration(Cancellation* cancellation, std::function<void()> interrupt);
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    bool registered() const { return id_ != 0; }

   private:
    Cancellation* cancellation_;
    uint64_t id_ = 0;
  };

 private:
  const std::function<bool()> aborted_;
  std::atomic<bool> cancelled_{false};
  std::mutex mutex_;  // guards the interrupts; held while they run
  std::map<uint64_t, std::function<void()>> interrupts_;
  uint64_t nextId_ = 1;
};

}  // namespace Restore
}  // namespace DedupAgent
