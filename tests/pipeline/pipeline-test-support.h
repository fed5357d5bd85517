// Objects whose frees are counted, and small stages for pipeline tests.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "pipeline/pipeline.h"
#include "tests/support/wait.h"

namespace pipelinetest {

using Clock = std::chrono::steady_clock;

inline long long msSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

inline void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class Ledger;

struct Item {
  int id;
  Ledger* ledger;
};

// Records every object made and every free, so a test can tell that each
// object was freed exactly once and how many were alive at once.
class Ledger {
 public:
  Item* make() {
    std::lock_guard<std::mutex> guard(mutex_);
    Item* item = new Item{static_cast<int>(frees_.size()), this};
    frees_.push_back(0);
    return item;
  }
  // A registration the pipeline accepted; paired with the free.
  void admitted() {
    int now = ++live_;
    int seen = maxLive_.load();
    while (now > seen && !maxLive_.compare_exchange_weak(seen, now)) {
    }
  }
  static void free(void* object) {
    Item* item = static_cast<Item*>(object);
    item->ledger->freed(item->id);
    delete item;
  }

  int made() {
    std::lock_guard<std::mutex> guard(mutex_);
    return static_cast<int>(frees_.size());
  }
  int freed() {
    std::lock_guard<std::mutex> guard(mutex_);
    return static_cast<int>(order_.size());
  }
  int freesOf(int id) {
    std::lock_guard<std::mutex> guard(mutex_);
    return frees_.at(id);
  }
  std::vector<int> freeOrder() {
    std::lock_guard<std::mutex> guard(mutex_);
    return order_;
  }
  // True when every object made so far was freed exactly once.
  bool allFreedOnce() {
    std::lock_guard<std::mutex> guard(mutex_);
    return std::all_of(frees_.begin(), frees_.end(), [](int n) { return n == 1; });
  }
  int maxLive() const { return maxLive_.load(); }

 private:
  void freed(int id) {
    std::lock_guard<std::mutex> guard(mutex_);
    ++frees_.at(id);
    order_.push_back(id);
    --live_;
  }

  std::mutex mutex_;
  std::vector<int> frees_;
  std::vector<int> order_;
  std::atomic<int> live_{0};
  std::atomic<int> maxLive_{0};
};

// Gives tests a view of the manager's bookkeeping.
class TestManager : public PipelineManager {
 public:
  int inFlight() { return getProcessingObjectCount(); }
  size_t registered() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_objects.size();
  }
};

// Order in which stages of one test ended.
class EndOrder {
 public:
  int next() { return counter_++; }

 private:
  std::atomic<int> counter_{0};
};

// Base of the test stages: records when and in which order it ended.
class TestStage : public PipelineWorker {
 public:
  explicit TestStage(EndOrder* order = nullptr) : order_(order) {}
  bool ended() const { return endedAt_.load() >= 0; }
  int endedAt() const { return endedAt_.load(); }
  unsigned long queued() { return m_input_queue.size(); }
  bool hasLinks() const { return m_previous_worker != nullptr || m_next_worker != nullptr; }

 protected:
  void markEnded() { endedAt_ = order_ ? order_->next() : 0; }

 private:
  EndOrder* order_;
  std::atomic<int> endedAt_{-1};
};

// First stage: makes up to `total` objects (-1: until stopped), registers
// each and hands it on only when the manager accepted it.
class SourceStage : public TestStage {
 public:
  SourceStage(Ledger& ledger, int total, EndOrder* order = nullptr, bool stopOnCancel = false)
      : TestStage(order), ledger_(ledger), total_(total), stopOnCancel_(stopOnCancel) {}

  void run() override {
    while (!m_manager->isAbort() && !(stopOnCancel_ && m_manager->isCancel()) &&
           (total_ < 0 || made_ < total_)) {
      Item* item = ledger_.make();
      int id = item->id;  // a refused object is gone once the call returns
      ++made_;
      if (!m_manager->requestNewObject(item, &Ledger::free)) {
        refusedId_ = id;
        break;
      }
      ledger_.admitted();
      handoverObject(item);
      ++handed_;
    }
    markEnded();
  }
  int handed() const { return handed_.load(); }
  int refusedId() const { return refusedId_.load(); }

 private:
  Ledger& ledger_;
  int total_;
  bool stopOnCancel_;
  std::atomic<int> made_{0};
  std::atomic<int> handed_{0};
  std::atomic<int> refusedId_{-1};
};

// Later stage: pops with the usual 5-second wait and hands each object on.
// While held it does not pop; `work` runs on each object before the handover.
class PassStage : public TestStage {
 public:
  explicit PassStage(EndOrder* order = nullptr, std::function<void(Item*)> work = nullptr)
      : TestStage(order), work_(std::move(work)) {}

  void hold(bool on) { held_ = on; }

  void run() override {
    while (!m_manager->isAbort() && !noMoreIncomingObject()) {
      if (held_) {
        sleepMs(1);
        continue;
      }
      void* object = m_input_queue.pop(5);
      if (object == nullptr) continue;
      Item* item = static_cast<Item*>(object);
      {
        std::lock_guard<std::mutex> guard(mutex_);
        seen_.push_back(item->id);
      }
      if (work_) work_(item);
      handoverObject(object);
    }
    markEnded();
  }

  std::vector<int> seen() {
    std::lock_guard<std::mutex> guard(mutex_);
    return seen_;
  }

 private:
  std::function<void(Item*)> work_;
  std::atomic<bool> held_{false};
  std::mutex mutex_;
  std::vector<int> seen_;
};

// A stage that only waits for the abort flag, keeping the supervision alive.
class IdleStage : public TestStage {
 public:
  void run() override {
    while (!m_manager->isAbort()) sleepMs(5);
    markEnded();
  }
};

// Polls isFinished() on the owner's thread, as the restore job does.
inline bool waitFinished(PipelineManager& manager) {
  return corvessa::testing::eventually([&] { return manager.isFinished(); });
}

template <typename Predicate>
bool waitUntil(Predicate done) {
  return corvessa::testing::eventually(done);
}

}  // namespace pipelinetest
