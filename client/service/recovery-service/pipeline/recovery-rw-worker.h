// The read/write stage of the image pipeline: answers the kernel extension's
// read requests for the image's virtual disk from the prefetch file when it
// holds the whole range, else from the shared restore stream, and turns every
// failure of the data path into the restore's result.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dedup-agent/restore/read-result.h"
#include "helper/stream.h"
#include "pipeline/pipeline-worker.h"
#include "pipeline/read-reply.h"
#include "pipeline/rw-request.h"
#include "runner/prefetch-runner.h"
#include "utility/interval.h"
#include "utils/barrier/barrier.h"

class CmdRunner;
class RecoveryContext;

// The last stage under a PipelineManager, on its own thread; not copyable.
// It owns the image's prefetch runner (started and joined by run()) and the
// prefetch volume (made by the constructor, deleted by the destructor).
class RecoveryRwWorker : public PipelineWorker {
 public:
  // The restore stream shared by the job for this restore; may be null (every
  // stream read then fails with 0x4003).
  using StreamSource = std::function<std::shared_ptr<Helper::Stream>()>;
  // Sends one whole reply (header and data) for `deviceId`: 0, or below 0
  // when refused.
  using ReplySink = std::function<int(int deviceId, const char* reply, uint64_t length)>;

  // Prepares the prefetch volume (through `commands`, or a runner over a new
  // Executor when null), records its uuid under "prefetch_volume_uuid" and
  // readies the prefetch runner for the whole image; `barrier` is released by
  // the runner once the first segment is in (null: none). Replies go to
  // `reply`, or to IOController::getInstance() when it is empty.
  RecoveryRwWorker(const std::shared_ptr<RecoveryContext>& context, zadedodidiz::Barrier* barrier,
                   StreamSource stream, ReplySink reply = {}, std::shared_ptr<CmdRunner> commands = {});
  // Deletes the recorded prefetch volume, each command within
  // kRemoveSeconds; the record is cleared only when the deletion succeeded,
  // so the next service start retries it.
  ~RecoveryRwWorker() override;

  // Longest a command of the prefetch volume's deletion may run, in seconds.
  // diskutil deletes a volume within seconds, within tens of seconds on a
  // loaded Mac; one still running after two minutes is stuck, and waiting for
  // it would keep the image, and so the restore and its outcome, from ever
  // ending. It is stopped and the deletion counts as failed.
  static constexpr int kRemoveSeconds = 120;
  // For tests: the bound above (0 or less: none). Set it before the stage goes.
  void setRemoveSeconds(int seconds) { removeSeconds_ = seconds; }

  // The stage body. Points the shared stream at this stage's image first, so
  // that none of its reads is served from an image restored before. Ends with
  // the pipeline's abort or the end of its input (no report; a stream read
  // still waiting for the server is given up once the pipeline is aborted,
  // and requests left in the batch go unanswered with the image), or on the
  // first failed request or an exception: the context status becomes
  // "cancel" (code 3) or "error", every code but 1 and 3 is reported as the
  // restore result, and the shared stream is closed.
  void run() override;

  // True when the service is stopping or the restore was cancelled.
  // Thread-safe.
  static bool interruptCondition();

  // The image's prefetch runner, for set-up before run() starts it.
  PrefetchRunner& prefetchRunner() { return prefetch_; }

  // The result code of the last run(): 1 until a request failed. Any thread.
  uint64_t resultCode() const { return resultCode_.load(); }

 protected:
  void runFailed(std::exception_ptr failure) override;

 private:
  // Serves batches until the pipeline's abort or the end of the input (1), or
  // the first failed request (its code, with `cancel` set when it is a stop).
  uint64_t serveBatches(bool& cancel);
  // Serves one merged request; 1 on success (a read given up on the
  // pipeline's abort included), else the failure's code (with `cancel` set
  // when it is a stop).
  uint64_t serve(MergedRequest& request, bool& cancel);
  // Answers from the prefetch file: 1 sent, 0 not held there, below 0 when
  // the controller refused the reply.
  int serveFromPrefetch(const MergedRequest& request);
  // The stream's write callback for one request.
  void writeCallback(const DedupAgent::Restore::ReadResult& piece, const MergedRequest& request);
  // Gives a read up (throws) on a cancel, the service's stop or the
  // pipeline's abort; otherwise lets the library wait on.
  void timeoutCallback();
  int sendReply(int deviceId, const char* reply, uint64_t length);

  std::shared_ptr<RecoveryContext> context_;
  int32_t currentDeviceId_ = -1;
  ReadReply reply_;
  // The reply buffer of answers from the prefetch file, reused from request
  // to request: as large as the largest such request so far; goes with the
  // stage.
  std::optional<Interval> prefetchReply_;
  PrefetchRunner prefetch_{0};
  StreamSource streamSource_;
  std::shared_ptr<Helper::Stream> stream_;
  ReplySink replySink_;
  std::shared_ptr<CmdRunner> commands_;
  int removeSeconds_ = kRemoveSeconds;
  uint64_t templateSize_ = 0;
  std::string imagePath_;
  std::atomic<uint64_t> resultCode_{1};
  // Set when a read was given up because the pipeline was aborted; may be
  // set from a library thread.
  std::atomic<bool> abandoned_{false};
};
