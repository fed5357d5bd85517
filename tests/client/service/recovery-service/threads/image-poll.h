// What the tests of the job's image poll share: an idle stage and the poll
// itself, each woken by the event it waits for.
#pragma once

#include <chrono>
#include <memory>

#include "context/recovery-context.h"
#include "pipeline/pipeline-manager.h"
#include "pipeline/pipeline-worker.h"
#include "threads/recovery-cmd-runner.h"
#include "threads/recovery-worker.h"

namespace imagepoll {

// A stage that idles until the pipeline is aborted, woken by the abort only.
class IdleStage : public PipelineWorker {
 public:
  void run() override {
    while (!m_manager->waitForAbort(std::chrono::hours(1))) {
    }
  }
};

// The job's poll of an image, paused as the service pauses it: a pause ends
// at once when the image's thread ends. The checks of flags that no event
// announces (a cancel, a stage's status) come every 50 ms rather than the
// service's 500, so that a test ends sooner; nothing depends on when.
inline int pollImage(PipelineManager& pipeline, const std::shared_ptr<RecoveryContext>& context,
                     RecoveryCmdRunner& runner) {
  return RecoveryWorker::pollImage(
      pipeline, context, runner, [&runner](unsigned int ms) { runner.waitImageEnd(ms); }, 50);
}

}  // namespace imagepoll
