/*
 * cancel() sets the flag and runs the registered interrupts while holding the mutex that
 * Registration takes to add or remove its entry, so no interrupt runs after its registration's
 * destructor returns, and none registers after cancel().
 */
#include "cancellation.h"

namespace DedupAgent {
namespace Restore {

void Cancellation::cancel() {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = true;
  for (auto& entry : interrupts_) entry.second();
}

Cancellation::Registration::Registration(Cancellation* cancellation, std::function<void()> interrupt)
    : cancellation_(cancellation) {
  if (!cancellation_) return;
  std::lock_guard<std::mutex> lock(cancellation_->mutex_);
  if (cancellation_->cancelled()) return;
  id_ = cancellation_->nextId_++;
  cancellation_->interrupts_.emplace(id_, std::move(interrupt));
}

Cancellation::Registration::~Registration() {
  if (id_ == 0) return;
  std::lock_guard<std::mutex> lock(cancellation_->mutex_);
  cancellation_->interrupts_.erase(id_);
}

}  // namespace Restore
}  // namespace DedupAgent
