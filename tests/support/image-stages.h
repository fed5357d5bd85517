// The three stages of one image's pipeline over the real controller, built
// and started as the restore job does (at most 5 batches in flight), with the
// prefetch runner's seams set for a simulated Mac: a fixed stream
// certificate and always enough free space.
//
//   ImageStages stages(context, [] { return GlobalStream::getInstance()->get(); });
//   stages.rw().prefetchRunner().prefetchData(interval);
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "mac-utils/command-utils/container-checks.h"
#include "pipeline/pipeline.h"
#include "pipeline/recovery-analyze-worker.h"
#include "pipeline/recovery-iocall-worker.h"
#include "pipeline/recovery-rw-worker.h"
#include "tests/support/wait.h"

class ImageStages {
 public:
  ImageStages(const std::shared_ptr<RecoveryContext>& context, RecoveryRwWorker::StreamSource stream)
      : rw_(context, nullptr, std::move(stream)), iocall_(context), analyze_(context) {
    rw_.prefetchRunner().setCertificateSource([] { return std::string("Q0VSVA=="); });
    rw_.prefetchRunner().setFreeSpaceCheck([](const std::string&, const FreeSpaceMarks&) {
      return FREE_SPACE_ENOUGH;
    });
    manager_.pushWorker(&iocall_);
    manager_.pushWorker(&analyze_);
    manager_.pushWorker(&rw_);
    manager_.setProcessingObjectMax(5);
    manager_.process();
  }
  // Aborts the pipeline and waits (at most the suite's limit for a hung
  // test) for its stages.
  ~ImageStages() {
    manager_.setAbort();
    corvessa::testing::eventually([this] { return manager_.isFinished(); });
  }
  ImageStages(const ImageStages&) = delete;
  ImageStages& operator=(const ImageStages&) = delete;

  RecoveryRwWorker& rw() { return rw_; }

 private:
  RecoveryRwWorker rw_;
  RecoveryIOCallWorker iocall_;
  RecoveryAnalyzeWorker analyze_;
  PipelineManager manager_;
};
