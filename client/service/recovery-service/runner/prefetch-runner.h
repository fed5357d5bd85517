// Copies an image's data from the backup server into the local sparse
// prefetch file ahead of the kernel's read requests: first the first 10 GiB,
// which the image loop waits for at a barrier, then the rest. Beside the
// copying it watches the free space of the container that holds the file,
// gives back the space of data the restore has consumed, makes its writes
// wait while space is short or cannot be read, gives up when space runs out
// (a full container included), and keeps its own restore stream alive.
//
// The read/write stage owns one runner per image: it constructs it, calls init
// and setBarrier, starts run() on a thread of its own, asks prefetchData for
// every read request from its own thread, and at its end calls stop() and
// joins. Nothing the runner meets fails the restore: on any failure it stops,
// releases the barrier, and every read goes to the server instead.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "base/client-error.h"
#include "dedup-agent/restore/read-result.h"
#include "file/nimbra-sparse-file.h"
#include "helper/stream.h"
#include "helper/used-block-map.h"
#include "mac-utils/command-utils/container-checks.h"
#include "mac-utils/kext/cache-stat.h"
#include "runner/recycle-timer.h"
#include "runner/runner.h"
#include "utility/interval.h"
#include "utils/barrier/barrier.h"
#include "utils/barrier/uncopyable.h"

class PrefetchRunner : public Runner, private Uncopyable {
 public:
  // One unit of prefetch work.
  struct PrefetchSegment {
    // 1: the first 10 GiB, which the image loop waits for; 2: the rest.
    enum DataLabel : int32_t { FirstSegment = 1, Remainder = 2 };
    uint64_t offset = 0;
    uint64_t length = 0;
    DataLabel attribute = FirstSegment;
    // "[offset, length, attribute] = [o, l, a]".
    std::string str() const;
  };

  // Length of the first segment and of the range recycling never frees.
  static constexpr uint64_t kFirstSegment = 10ULL << 30;

  // Seams for tests; an empty function keeps the system's own behaviour.
  // certificate: the restore-stream certificate's Base64 body (endpoint 43);
  // freeSpace: doFreeSpaceCheck of the container with the given marks.
  using CertificateSource = std::function<std::string()>;
  using FreeSpaceCheck = std::function<int(const std::string& container, const FreeSpaceMarks& marks)>;

  explicit PrefetchRunner(int id);
  PrefetchRunner(int id, uint64_t offset, uint64_t size, const std::string& imagePath,
                 const std::string& sparseFilePath, const std::string& container);
  // Destroys the members only: the owner stops and joins first, and run()
  // closes the file.
  ~PrefetchRunner() override = default;

  // Stores the range to prefetch (offset and the image's template size), the
  // image's path on the server, the prefetch file's path (empty: no file, so
  // every read goes to the server) and the container that holds it.
  void init(uint64_t offset, uint64_t size, const std::string& imagePath, const std::string& sparseFilePath,
            const std::string& container);
  // Registers the calling thread at `barrier` (null: nothing) and keeps it
  // until the runner releases it, exactly once. Before run() starts.
  void setBarrier(zadedodidiz::Barrier* barrier);
  // The image's used-block map as the job read it (null: the runner reads it
  // itself with its own stream). A map of another size than the range to
  // prefetch is not used. Before run() starts.
  void setUsedBlockMap(std::shared_ptr<const UsedBlockMap> map) { usedBlocks_ = std::move(map); }
  void setCertificateSource(CertificateSource source) { certificateSource_ = std::move(source); }
  void setFreeSpaceCheck(FreeSpaceCheck check) { freeSpaceCheck_ = std::move(check); }
  // How often the free-space watch wakes (every second by default; paused
  // writes look again at half that) and the clock its back-off timer reads (the
  // steady clock when empty). Tests pass a short step and a fast clock. Before
  // run() starts.
  void setSpaceWatchPacing(int stepMs, Recovery::SteadyNow now) {
    checkStepMs_ = stepMs;
    recycleTimer_ = Recovery::RecycleTimer(Recovery::RecycleTimer::Fibonacci, std::move(now));
  }

  // The thread body: stream set-up, file set-up, the segments, then idling
  // until stopped; at the end the stream is closed, the barrier released and
  // the file closed and deleted. Logs the image's phase lines "used-block-map"
  // (getting the map: ready from the job, or read here) and "prefetch" (from
  // the start to the last segment's end, or to the stop, with the data bytes
  // written into the file).
  void run() override;

  // The read side, from the read/write stage's thread: 1 when every block of
  // the interval's range is in the file and its buffer (exactly the range's
  // length) now holds the bytes; 0 when a block is missing; -1 when the file
  // is not open or the read failed.
  int prefetchData(Interval& interval);

  // Statistics so far (a copy), for tests and the log.
  CacheStat getStat();
  // True while writes wait for free space.
  bool isPaused() const { return paused_; }
  // The result of the last stream set-up, file set-up or segment: Success,
  // or the failure that stopped the runner.
  Recovery::ClientError getLastError() const { return lastError_; }

 private:
  int setupStream(Recovery::ClientError& error);
  int initNimbraSparseFile(Recovery::ClientError& error);
  // The image's name (its path's last part), for the phase lines.
  std::string imageName() const;
  int prefetchData(Recovery::ClientError& error, const PrefetchSegment& segment);
  void writeCallback(const DedupAgent::Restore::ReadResult& piece);
  bool interruptCondition();
  void timeoutCallback();
  void periodCheck();
  void recycle();
  void releaseBarrier();

  std::mutex mutex_;
  CacheStat stat_;
  zadedodidiz::NimbraSparseFile file_;
  bool initialized_ = false;
  zadedodidiz::Barrier* barrier_ = nullptr;
  Recovery::RecycleTimer recycleTimer_{Recovery::RecycleTimer::Fibonacci};
  int checkStepMs_ = 1000;
  std::atomic<bool> paused_{false};
  std::atomic<Recovery::ClientError> lastError_{Recovery::ClientError::Success};
  uint64_t offset_ = 0;
  uint64_t size_ = 0;
  std::string imagePath_;
  std::string sparseFilePath_;
  std::string container_;
  std::shared_ptr<Helper::Stream> stream_;
  std::shared_ptr<const UsedBlockMap> usedBlocks_;
  uint64_t dataWritten_ = 0;  // bytes of Data pieces written into the file
  CertificateSource certificateSource_;
  FreeSpaceCheck freeSpaceCheck_;
};
