// The analyse stage of the image pipeline: parses each batch's requests and
// merges runs of back-to-back writes, then hands the batch to the read/write
// stage.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "pipeline/pipeline-worker.h"
#include "pipeline/rw-request.h"

class RecoveryContext;

// Runs on its own thread under a PipelineManager; not copyable. A batch that
// cannot be served whole (a record cut short, a request of a type other than
// read or write, a range outside its device, a length out of bounds) is a
// failure of the image: every request it drops would leave its reader waiting.
// A failure (or an exception that ends the stage) sets the context status
// "error", reports code 0x6000 and ends the stage without handing the batch on
// (the manager frees it).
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

  // The longest read served: its whole reply is held in memory at once, and
  // the extension splits a disk's reads into requests of a few MiB.
  static constexpr uint64_t kMaxReadBytes = 256ull << 20;

  // Appends one Request per header of the batch's buffer, in order; the walk
  // never reads past the bytes the controller filled and ends at an all-zero
  // header. 0, or -1 when the batch ends inside a record (the requests before
  // it are appended). The requests point into the batch.
  static int analyzeRequests(RWRequest* batch, std::vector<Request>& requests);
  // Appends the merged requests of `requests` to the batch: 0, or -1 when one
  // cannot be built (those appended before stay, for freeRWRequest()).
  int mergeRequests(RWRequest* batch, std::vector<Request>& requests);
  // Turns one non-empty run into `merged`: 0, or -1 when the run is refused:
  // a type other than read (0) and write (1); a read whose device is not
  // tracked, whose range does not lie inside the device or that is longer
  // than kMaxReadBytes; a write without its data or longer than a batch can
  // carry; or a write run whose buffer cannot be allocated. Nothing is copied
  // from a request without data. On -1 `merged` holds no buffer.
  int contiRequestToMergedRequest(std::vector<Request>& run, MergedRequest& merged);

 protected:
  void runFailed(std::exception_ptr failure) override;

 private:
  std::shared_ptr<RecoveryContext> m_context;
  DeviceSizeLookup m_lookup;
};
