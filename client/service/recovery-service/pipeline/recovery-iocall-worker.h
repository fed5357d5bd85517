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
// not copyable. The extension cannot wake the stage, so it polls with a
// back-off: pops 20 us apart for the first millisecond without a batch, so a
// busy disk's next request is taken without delay, then waits from 2 ms
// doubling to 8 ms. Once the disk has been quiet (no batch popped and none in
// flight in the pipeline) for more than a second, the waits go on doubling up
// to 2 s, so an idle disk costs one pop every 2 s and a request after a long
// idle spell waits at most that long. Every batch resets the back-off; a
// batch still being served keeps it short, as its reply lets the reader
// queue the next request. The pipeline's abort ends a wait at once.
// A failed pop, or an exception that ends the stage, sets the context status
// "error", reports code 0x6000 and ends the stage.
class RecoveryIOCallWorker : public PipelineWorker {
 public:
  using Clock = std::chrono::steady_clock;
  // Pops one batch: 1 with a malloc'ed `*batch` of `*size` bytes (the caller
  // frees it), 0 when none is queued, -1 on failure.
  using BatchSource = std::function<int(char** batch, size_t* size)>;
  // How the stage passes the time between pops: the clock it reads and the
  // pause it takes, called on the stage's thread. An empty member keeps the
  // steady clock, or a wait that the pipeline's abort ends at once.
  struct Pacing {
    std::function<Clock::time_point()> now;
    std::function<void(std::chrono::microseconds)> pause;
  };

  // Pops from IOController::getInstance().
  explicit RecoveryIOCallWorker(const std::shared_ptr<RecoveryContext>& context);
  // Pops from `source` (for a controller of the caller's), paced by `pacing`.
  RecoveryIOCallWorker(const std::shared_ptr<RecoveryContext>& context, BatchSource source, Pacing pacing = {});
  ~RecoveryIOCallWorker() override;

  void run() override;

  // The wait after an empty pop that waited `wait`, the disk quiet for
  // `quiet`: doubled, at most 8 ms while quiet for up to a second, else at
  // most 2000 ms.
  static std::chrono::milliseconds nextBackOff(std::chrono::milliseconds wait, Clock::duration quiet);

 protected:
  void runFailed(std::exception_ptr failure) override;

 private:
  std::shared_ptr<RecoveryContext> m_context;
  BatchSource m_source;
  Pacing m_pacing;
};
