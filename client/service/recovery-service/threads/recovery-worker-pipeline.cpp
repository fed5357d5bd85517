// One image through the kernel-extension pipeline and the image restore
// runner, and the bytes each image must transfer.
#include <chrono>
#include <memory>
#include <string>

#include "context/recovery-context.h"
#include "disk-layout/mapping-info.h"
#include "global-stream.h"
#include "helper/stream-helper.h"
#include "log/log.h"
#include "mac-utils/command-utils/container-checks.h"
#include "pipeline/pipeline-manager.h"
#include "pipeline/recovery-analyze-worker.h"
#include "pipeline/recovery-iocall-worker.h"
#include "pipeline/recovery-rw-worker.h"
#include "pipeline/stage-result.h"
#include "recovery-data-manager.h"
#include "runner/phase-timer.h"
#include "threads/recovery-cmd-runner.h"
#include "threads/recovery-worker.h"
#include "threads/restore-progress.h"
#include "utils/barrier/barrier.h"
#include "utils/barrier/sleep.h"

namespace {

using Recovery::PhaseTimer;

const char* const kComponent = "default_component";

constexpr unsigned int kPollMs = 500;
// Once the image's stages are told to stop, they end within the pipeline's
// own supervision step: their end is looked for this often.
constexpr unsigned int kDrainSliceMs = 10;
constexpr int kMaxBatchesInFlight = 5;

// True when a stage failed, the restore was cancelled or the service is
// stopping: the job must not wait any longer for the prefetch runner.
bool stopRequested(RecoveryContext& context) {
  const std::string status = context.getStatus();
  if (status == "error" || status == "cancel") {
    LOG_INFO(kComponent, "Restore process stopped by pipeline worker");
    return true;
  }
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  if (state->isRecoveryCancel()) {
    LOG_INFO(kComponent, "Restore process stopped by Nimbra server or client UI");
    return true;
  }
  if (state->isServiceAbort()) {
    LOG_INFO(kComponent, "Restore process stopped by service abort");
    return true;
  }
  return false;
}

// The bytes the image `imageName` must transfer, from its used-block map.
uint64_t imageNeedTransferSize(const MappingInfo& plan, const std::string& imageName,
                               const std::shared_ptr<Helper::Stream>& stream, Recovery::ClientError& error) {
  const std::string containerId = containerIdOfImage(imageName);
  auto size = plan.container_size_map.find(containerId);
  if (containerId.empty() || size == plan.container_size_map.end()) return 0;
  const uint64_t templateSize = containerSizeToTemplateSize(size->second);
  const std::string imagePath = RecoveryDataManager::getInstance()->getImagePrefix() + "/" + imageName;
  UsedBlockMap map;
  if (!stream || Helper::readUsedBlockMap(templateSize, imagePath, stream, map, error) < 0) {
    if (!stream) error = Recovery::ClientError::GeneralError;
    LOG_ERROR(kComponent, "Get img used bitmap failed: %s\n", imagePath.c_str());
    return 0;
  }
  return usedBytesOfMap(map, templateSize);
}

}  // namespace

int RecoveryWorker::runKextWithPipeline(const std::shared_ptr<RecoveryContext>& context,
                                        const std::unique_ptr<RecoveryCmdRunner>& runner) {
  return runKextWithPipeline(context, runner, ImagePipelineSeams());
}

int RecoveryWorker::runKextWithPipeline(const std::shared_ptr<RecoveryContext>& context,
                                        const std::unique_ptr<RecoveryCmdRunner>& runner,
                                        const ImagePipelineSeams& seams) {
  LOG_INFO(kComponent, "Start to pipeline worker");
  const std::string image = context->getImageName();
  PhaseTimer total(PhaseTimer::Image, image, "total");
  // Held until the image is done, so that a tear-down of the shared stream
  // cannot pull it from under the read/write stage.
  const std::shared_ptr<Helper::Stream> stream = seams.stream ? seams.stream() : GlobalStream::getInstance()->get();
  // The poll keeps its period, but the end of the image thread ends a wait at
  // once: the image's outcome is not left waiting for the next poll.
  RecoveryCmdRunner& imageRunner = *runner;
  const std::function<void(unsigned int)> pause =
      seams.pause ? seams.pause : [&imageRunner](unsigned int ms) { imageRunner.waitImageEnd(ms); };

  int result = 0;
  std::chrono::steady_clock::time_point stagesDone;
  {
    // Declared in this order so that the manager ends (and frees what it
    // holds) first, then the stages, and the barrier last, when nothing can
    // signal it.
    zadedodidiz::Barrier barrier;
    // The context is the job's, filled anew for each image: a stop an earlier
    // image's stage recorded must not stop this one.
    context->setStatus("");
    runner->setContext(context);
    RecoveryIOCallWorker iocall(context);
    RecoveryAnalyzeWorker analyze(context);
    PhaseTimer volume(PhaseTimer::Image, image, "prefetch-volume");
    RecoveryRwWorker readWrite(context, &barrier, [stream] { return stream; });
    volume.finish();
    readWrite.prefetchRunner().setUsedBlockMap(seams.usedBlocks);
    if (seams.prepare) seams.prepare(readWrite);
    PipelineManager pipeline;
    pipeline.pushWorker(&iocall);
    pipeline.pushWorker(&analyze);
    pipeline.pushWorker(&readWrite);
    pipeline.setProcessingObjectMax(kMaxBatchesInFlight);
    pipeline.process();

    // The prefetch runner releases the barrier after its first segment, on a
    // failure, when writes must wait for space, or at its end; a failed stage,
    // a cancel or the service's stop must not wait for any of those. A stop
    // seen once the barrier is released still keeps the image's disk from
    // being added.
    PhaseTimer firstSegment(PhaseTimer::Image, image, "prefetch-first-segment");
    while (true) {
      // Taken first: stages that have ended have written their statuses.
      const bool finished = pipeline.isFinished();
      if (stopRequested(*context)) {
        result = 1;
        break;
      }
      if (finished) {
        reportStagesEnded(context);
        result = 1;
        break;
      }
      if (barrier.waitFor(static_cast<int>(kPollMs))) {
        // A cancel or the service's stop also releases the barrier (the
        // prefetch runner gives up): it must not start the image.
        if (stopRequested(*context)) result = 1;
        break;
      }
    }
    firstSegment.finish();
    if (result == 0) {
      runner->restoreImage();
      result = pollImage(pipeline, context, *runner, pause, kPollMs);
    } else {
      pipeline.setAbort();
      while (!pipeline.isFinished()) pause(kDrainSliceMs);
      runner->waitRestoreImage();
    }
    stagesDone = std::chrono::steady_clock::now();
  }
  // The image thread's removal of the virtual disk, and the stages' end with
  // the prefetch volume's removal.
  PhaseTimer::log(PhaseTimer::Image, image, "teardown",
                  runner->lastTeardownMs() + PhaseTimer::millisecondsSince(stagesDone));
  LOG_INFO(kComponent, "Stop to pipeline worker, pipeline result = %d", result);
  return result;
}

void RecoveryWorker::initImageNeedTransferdSize(const MappingInfo& plan, std::unique_ptr<RecoveryCmdRunner>& runner,
                                                Recovery::ClientError& error) {
  const std::shared_ptr<Helper::Stream> stream = GlobalStream::getInstance()->get();
  for (const auto& entry : plan.asr_vgs)
    runner->setImageNeedTransferSize(entry.first, imageNeedTransferSize(plan, entry.first.image_name, stream, error));
  for (const auto& entry : plan.asr_volumes)
    runner->setImageNeedTransferSize(entry.first, imageNeedTransferSize(plan, entry.first.image_name, stream, error));
}
