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
// not copyable. An idle extension is polled with a back-off: pops 20 us apart
// for the first millisecond, so a busy disk's next request is taken without
// delay, then waits from 2 ms doubling to 8 ms, reset by every batch, so a
// request after an idle spell waits at most 8 ms. A failed pop, or an
// exception that ends the stage, sets the context status "error", reports
// code 0x6000 and ends the stage.
class RecoveryIOCallWorker : public PipelineWorker {
 public:
  // Pops one batch: 1 with a malloc'ed `*batch` of `*size` bytes (the caller
  // frees it), 0 when none is queued, -1 on failure.
  using BatchSource = std::function<int(char** batch, size_t* size)>;

  // Pops from IOController::getInstance().
  explicit RecoveryIOCallWorker(const std::shared_ptr<RecoveryContext>& context);
  // Pops from `source` (for a controller of the caller's).
  RecoveryIOCallWorker(const std::shared_ptr<RecoveryContext>& context, BatchSource source);
  ~RecoveryIOCallWorker() override;

  void run() override;

  // The wait after an empty pop that waited `wait`: doubled, at most 8 ms.
  static std::chrono::milliseconds nextBackOff(std::chrono::milliseconds wait);

 protected:
  void runFailed(std::exception_ptr failure) override;

 private:
  // Sleeps `wait`, in slices that notice the pipeline's abort.
  void backOff(std::chrono::milliseconds wait);

  std::shared_ptr<RecoveryContext> m_context;
  BatchSource m_source;
};
