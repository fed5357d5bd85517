// The io-call stage of the image pipeline: fetches batches of requests from
// the kernel extension and hands them to the analyse stage.
#pragma once

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

#include "pipeline/pipeline-worker.h"

class RecoveryContext;

// First stage of the pipeline; runs on its own thread under a PipelineManager;
// not copyable.
//
// When it starts it asks the source for waiting pops (the extension's blocking
// mode): an empty pop then waits in the extension until a request is queued
// or its own short wait ends, so a request that comes after an idle spell is
// taken at once, and the pipeline's abort is noticed when the pop returns.
// While requests come, pops are 20 us apart, so a busy disk's requests are
// taken in batches. A source that cannot wait, and an empty pop
// that came back at once all the same, get the idle back-off instead: pops
// 20 us apart for the first millisecond, then waits from 2 ms doubling to
// 2000 ms, reset by every batch.
//
// A failed pop, or an exception that ends the stage, sets the context status
// "error", reports code 0x6000 and ends the stage.
class RecoveryIOCallWorker : public PipelineWorker {
 public:
  // Pops one batch: 1 with a malloc'ed `*batch` of `*size` bytes (the caller
  // frees it), 0 when none is queued, -1 on failure.
  using BatchSource = std::function<int(char** batch, size_t* size)>;
  // Asks the source to make empty pops wait for requests; true when they now
  // do. Called once, at the start of run().
  using WaitingPops = std::function<bool()>;

  // Pops from IOController::getInstance(), in the extension's blocking mode
  // when it has one.
  explicit RecoveryIOCallWorker(const std::shared_ptr<RecoveryContext>& context);
  // Pops from `source` (for a controller of the caller's); `waiting` may be
  // empty (pops that return at once).
  RecoveryIOCallWorker(const std::shared_ptr<RecoveryContext>& context, BatchSource source,
                       WaitingPops waiting = {});
  ~RecoveryIOCallWorker() override;

  void run() override;

  // The wait after an empty pop that waited `wait`: doubled, at most 2000 ms.
  static std::chrono::milliseconds nextBackOff(std::chrono::milliseconds wait);

 protected:
  void runFailed(std::exception_ptr failure) override;

 private:
  // Sleeps `wait`, in slices that notice the pipeline's abort.
  void backOff(std::chrono::milliseconds wait);

  std::shared_ptr<RecoveryContext> m_context;
  BatchSource m_source;
  WaitingPops m_waiting;
};
