// The analyse stage of the image pipeline: parses each batch's requests and
// merges runs of back-to-back writes, then hands the batch to the read/write
// stage.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "pipeline/pipeline-worker.h"
#include "pipeline/rw-request.h"

class RecoveryContext;

// Runs on its own thread under a PipelineManager; not copyable. A merge
// failure sets the context status "error", reports code 0x6000 and ends the
// stage without handing the batch on (the manager frees it).
class RecoveryAnalyzeWorker : public PipelineWorker {
 public:
  // The byte size of a device the controller tracks: 0, or -1 when it does
  // not track it.
  using DeviceSizeLookup = std::function<int(int deviceId, uint64_t& size)>;

  // Looks device sizes up in IOController::getInstance().
  explicit RecoveryAnalyzeWorker(const std::shared_ptr<RecoveryContext>& context);
  // Looks device sizes up through `lookup` (for a controller of the caller's).
  RecoveryAnalyzeWorker(const std::shared_ptr<RecoveryContext>& context, DeviceSizeLookup lookup);
  ~RecoveryAnalyzeWorker() override;

  void run() override;

  // Appends one Request per header of the batch's buffer, in order; the walk
  // never reads past the bytes the controller filled and ends at an all-zero
  // header. Always 0. The requests point into the batch.
  static int analyzeRequests(RWRequest* batch, std::vector<Request>& requests);
  // Appends the merged requests of `requests` to the batch: 0, or -1 when one
  // cannot be built (those appended before stay, for freeRWRequest()).
  int mergeRequests(RWRequest* batch, std::vector<Request>& requests);
  // Turns one non-empty run into `merged`: 0, or -1 when a write run's
  // buffer cannot be allocated or a read's device is not tracked. On -1
  // `merged` holds no buffer.
  int contiRequestToMergedRequest(std::vector<Request>& run, MergedRequest& merged);

 private:
  std::shared_ptr<RecoveryContext> m_context;
  DeviceSizeLookup m_lookup;
};
