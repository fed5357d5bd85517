/*
 * Fills a sparse file with an image's data from a restore stream, so that reads of the image can
 * be answered locally. run() sets up the stream, reads the used-block map and opens the file, then
 * reads a first segment and the remainder in order. The image loop waiting on the barrier is
 * released once the first segment lands or reading fails. A checker thread pauses writes, recycles
 * the file or stops the runner according to the container's free space, and keeps the stream
 * alive. writeCallback stores the stream's pieces, prefetchData(Interval&) answers reads from
 * ready blocks, and mutex_ guards the file, the statistics and the initialized flag.
 */
#include "runner/prefetch-runner.h"

#include <chrono>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

#include "cache/kv-service.h"
#include "helper/stream-helper.h"
#include "log/log.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "protocol/exception/exception-kind.h"
#include "protocol/exception/nimbra-recovery-exception.h"
#include "quorvex/exception.h"
#include "quorvex/process.h"
#include "quorvex/server-exception.h"
#include "recovery-data-manager.h"
#include "runner/basic-timer.h"
#include "runner/phase-timer.h"

namespace {

constexpr const char* kComponent = "default_component";
// Milliseconds the idle loop waits per pass once every segment is done.
constexpr int kIdleStepMs = 1000;
// Twenty minutes between stream keep-alives sent from the checker thread.
constexpr int kKeepAliveSeconds = 1200;

using Clock = std::chrono::steady_clock;
using Recovery::ClientError;
namespace ex = quorvex::exception;

unsigned long long nanosecondsSince(Clock::time_point start) {
  return static_cast<unsigned long long>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
}

// Free space below a tenth of the container pauses and recycles; below a
// fiftieth prefetching gives up.
std::pair<uint64_t, uint64_t> spaceMarks(uint64_t total) { return {total / 10, total / 50}; }

// Fetches the certificate body from the API; setupStream wraps it in PEM markers. A missing field
// reads as an empty string.
std::string certificateFromServer() {
  Json::Value reply;
  Nimbra::APIService::getInstance().send<Nimbra::API::GetStreamCertificate>(Json::Value(), reply);
  return reply["data"]["certificate"].asString();
}

}  // namespace

std::string PrefetchRunner::PrefetchSegment::str() const {
  return "[offset, length, attribute] = [" + std::to_string(offset) + ", " + std::to_string(length) + ", " +
         std::to_string(static_cast<int32_t>(attribute)) + "]";
}

PrefetchRunner::PrefetchRunner(int id) : Runner(id) {}

PrefetchRunner::PrefetchRunner(int id, uint64_t offset, uint64_t size, const std::string& imagePath,
                               const std::string& sparseFilePath, const std::string& container)
    : Runner(id), offset_(offset), size_(size), imagePath_(imagePath), sparseFilePath_(sparseFilePath),
      container_(container) {}

void PrefetchRunner::init(uint64_t offset, uint64_t size, const std::string& imagePath,
                          const std::string& sparseFilePath, const std::string& container) {
  offset_ = offset;
  size_ = size;
  imagePath_ = imagePath;
  sparseFilePath_ = sparseFilePath;
  container_ = container;
  LOG_INFO(kComponent, "Prefetch data container '%s', path '%s'", container.c_str(), sparseFilePath.c_str());
}

// Registers the calling thread's id with the barrier. releaseBarrier() later signals with the id
// of whichever thread calls it.
void PrefetchRunner::setBarrier(zadedodidiz::Barrier* barrier) {
  if (!barrier) return;
  barrier->increase(std::this_thread::get_id());
  barrier_ = barrier;
}

void PrefetchRunner::releaseBarrier() {
  if (!barrier_) return;
  barrier_->signal(std::this_thread::get_id());
  // Cleared after signalling, so later calls do nothing. run() releases at several points, yet the
  // barrier is signalled once.
  barrier_ = nullptr;
}

CacheStat PrefetchRunner::getStat() {
  std::lock_guard<std::mutex> lock(mutex_);
  return stat_;
}

// On a path without '/', rfind gives npos and npos + 1 wraps to 0, so the whole path becomes the
// name.
std::string PrefetchRunner::imageName() const { return imagePath_.substr(imagePath_.rfind('/') + 1); }

void PrefetchRunner::run() {
  LOG_INFO(kComponent, "PrefetchRunner (%d)(%llu): start to run", getRunnerId(),
           static_cast<unsigned long long>(quorvex::process::getThreadID()));
  // Timed from the start of run(), so stream setup and the map read count toward the phase. Only
  // the first finish() logs; the calls at the end add nothing once the idle branch has logged.
  Recovery::PhaseTimer prefetchPhase(Recovery::PhaseTimer::Image, imageName(), "prefetch");
  ClientError error = ClientError::Success;
  // Each step runs only when the one before succeeded. On a failure, error holds the reason, and
  // the shared cleanup at the end still runs.
  if (setupStream(error) != 0) {
    LOG_ERROR(kComponent, "Setup stream failed, stop prefetch runner");
  } else if (initNimbraSparseFile(error) != 0) {
    LOG_ERROR(kComponent, "Initialize nimbra sparse file failed, stop prefetch runner");
  } else {
    stream_->open(imagePath_);
    stream_->setInterruptCondition([this] { return interruptCondition(); });
    stream_->setTimeoutCallback([this] { timeoutCallback(); });
    // The map holds the data size of the whole image: asking the library would
    // walk the map once more.
    const uint64_t delta = usedBlocks_ && offset_ == 0 ? usedBlocks_->dataBytes() : stream_->getDataSize(offset_, size_);
    LOG_INFO(kComponent, "Delta size: %llu", static_cast<unsigned long long>(delta));
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Set under the mutex because the checker's recycle() and prefetchData(Interval&) work on
      // the same file from other threads.
      file_.setReservedBlock({offset_, offset_ + kFirstSegment});
    }

    // The image is split into at most two segments: the first kFirstSegment bytes from offset_,
    // then the rest. An image of at most kFirstSegment bytes gets the first segment alone.
    std::vector<PrefetchSegment> segments{{offset_, kFirstSegment, PrefetchSegment::FirstSegment}};
    if (size_ > kFirstSegment)
      segments.push_back({offset_ + kFirstSegment, size_ - kFirstSegment, PrefetchSegment::Remainder});
    std::set<PrefetchSegment::DataLabel> finished;

    // The checker and this loop both run while isRunning() holds. The checker is joined before the
    // file is closed, so it never works on a closed file.
    std::thread checker([this] { periodCheck(); });
    size_t next = 0;
    while (isRunning()) {
      error = ClientError::Success;
      // Done: the runner stays alive so that prefetchData(Interval&) keeps serving reads until the
      // owner calls stop().
      if (next == segments.size()) {
        // The work is done, but the file serves reads until the owner stops us.
        prefetchPhase.setBytes(dataWritten_);
        prefetchPhase.finish();
        waitStep(kIdleStepMs);
        continue;
      }
      const PrefetchSegment& segment = segments[next++];
      const auto start = Clock::now();
      prefetchData(error, segment);
      LOG_INFO(kComponent, "Prefetch data take %llu nanoseconds", nanosecondsSince(start));
      const bool failed = error != ClientError::Success;
      // Overwritten on each segment, so only the last segment's result reaches the end of run().
      lastError_ = error;
      if (!failed) {
        finished.insert(segment.attribute);
      } else {
        LOG_ERROR(kComponent, "Prefetch data failed, stop prefetch runner");
        // A failed segment stops the runner, which also ends the checker and any write waiting for
        // space.
        stop();
      }
      // Released after the first segment whether it succeeded or failed, so the image loop never
      // waits for the remainder.
      if (failed || finished.count(PrefetchSegment::FirstSegment)) releaseBarrier();
    }
    checker.join();
    prefetchPhase.setBytes(dataWritten_);
    prefetchPhase.finish();
    // error takes the last segment's result, which the shared exit below stores again.
    error = lastError_;
    LOG_INFO(kComponent, "Prefetch runner hit rate:\n%s", getStat().toString().c_str());
  }

  // Shared exit: on a setup failure error is that step's reason, otherwise the last segment's
  // result.
  lastError_ = error;
  prefetchPhase.setBytes(dataWritten_);
  prefetchPhase.finish();
  // stream_ stays empty when the stream could not be created.
  if (stream_) stream_->close();
  releaseBarrier();
  // Closing the file and clearing initialized_ under the mutex makes a concurrent
  // prefetchData(Interval&) return -1 instead of reading a closed file.
  std::lock_guard<std::mutex> lock(mutex_);
  file_.close();
  initialized_ = false;
  LOG_INFO(kComponent, "PrefetchRunner stop to run");
}

int PrefetchRunner::setupStream(ClientError& error) {
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  const uint64_t accountId = std::get<0>(state->getRestoreTaskIds());
  const std::string password = state->getEncryptionPassword();
  std::string token;
  // The token is read from the key/value store under KEY_ID.
  Cache::KVService::getInstance()->get(Cache::KVService::KEY_ID, token);
  error = ClientError::Success;
  try {
    LOG_INFO(kComponent, "Stream setup");
    // stream_ takes ownership of the created stream. If creation throws, stream_ keeps what it
    // held and the catches below set error.
    stream_.reset(Helper::createStream(std::to_string(accountId), "private_key", token, password));
    // certificateSource_, when set, replaces the request to the server.
    const std::string body = certificateSource_ ? certificateSource_() : certificateFromServer();
    const std::string certificate = "-----BEGIN CERTIFICATE-----\n" + body + "\n-----END CERTIFICATE-----";
    const std::string connectionId = state->getConnectionId();
    LOG_INFO(kComponent, "Create & Wait stream");
    stream_->create(certificate, connectionId);
    // The wait has no limit of tries while the server is busy: only the
    // interrupt condition lets a cancel or the service's stop end it.
    stream_->setInterruptCondition([this] { return interruptCondition(); });
    stream_->waitStream(1000, -1);
  } catch (const Nimbra::Recovery::StopConditionMet& e) {
    LOG_INFO(kComponent, "StopConditionMet, stop restore procedure: %s", e.what());
    // A cancel or the service's shut-down during setup is reported as Canceled, not as a failure.
    error = ClientError::Canceled;
  } catch (const ex::SslVerifyFailed& e) {
    LOG_ERROR(kComponent, "SSL verify failed, certificate may expired: %s", e.what());
    Logger::LogException(kComponent, e);
    error = ClientError::SslVerifyFailed;
  } catch (const ex::server::GrpcDataLoss& e) {
    LOG_ERROR(kComponent, "grpc data loss, dedup connect failed: %s\n", e.what());
    Logger::LogException(kComponent, e);
    error = ClientError::GrpcDataLoss;
  } catch (const ex::server::JobNotExist& e) {
    LOG_ERROR(kComponent, "Dedup job not exist: %s", e.what());
    Logger::LogException(kComponent, e);
    // A job the server no longer knows is treated as a cancel, the same as a stop request.
    error = ClientError::Canceled;
  } catch (const ex::server::InvalidLinkKey& e) {
    LOG_ERROR(kComponent, "storage been relink\n");
    Logger::LogException(kComponent, e);
    error = ClientError::StorageRelinked;
  } catch (const ex::Exception& e) {
    LOG_ERROR(kComponent, "Setup/Create/Wait stream threw exception: %s", e.what());
    Logger::LogException(kComponent, e);
    error = ClientError::GeneralError;
  } catch (const std::exception& e) {
    LOG_ERROR(kComponent, "Setup/Create/Wait stream threw exception: %s", e.what());
    error = ClientError::GeneralError;
  }
  // Returns 0 or -1; the reason is in error.
  return error == ClientError::Success ? 0 : -1;
}

int PrefetchRunner::initNimbraSparseFile(ClientError& error) {
  error = ClientError::Success;
  LOG_INFO(kComponent, "Retrive used bitmap from Nimbra, dedup file path: %s, disk size: %llu", imagePath_.c_str(),
           static_cast<unsigned long long>(size_));
  Recovery::PhaseTimer mapPhase(Recovery::PhaseTimer::Image, imageName(), "used-block-map");
  // A map kept from an earlier plan check is reused only when it covers exactly this image's size;
  // otherwise it is read again.
  if (usedBlocks_ && usedBlocks_->size() != size_) {
    LOG_WARN(kComponent, "Used-block map of %llu bytes given for an image of %llu, read again",
             static_cast<unsigned long long>(usedBlocks_->size()), static_cast<unsigned long long>(size_));
    usedBlocks_.reset();
  }
  if (usedBlocks_) {
    LOG_INFO(kComponent, "Used-block map of '%s' kept since the plan check, not read again", imagePath_.c_str());
  } else {
    // Read into a fresh map, so usedBlocks_ stays empty rather than half-filled when the read
    // fails.
    auto map = std::make_shared<UsedBlockMap>();
    if (Helper::readUsedBlockMap(size_, imagePath_, stream_, *map, error) != 0) {
      LOG_ERROR(kComponent, "Get used bitmap failed");
      return -1;
    }
    usedBlocks_ = std::move(map);
  }
  // Blocks without data in the backup read as zeros from the sparse file and
  // are ready from the start; blocks with data become ready when written.
  BitmapInfo bitmap = usedBlocks_->readyBitmap();
  // The map phase ends here; opening the file is not counted in it.
  mapPhase.finish();

  std::lock_guard<std::mutex> lock(mutex_);
  // Opened under the mutex because prefetchData(Interval&) may be called from another thread at
  // any time.
  if (file_.open(sparseFilePath_, size_, bitmap) != 0) {
    LOG_ERROR(kComponent, "Open sparse file failed, stop prefetch runner");
    error = ClientError::GeneralError;
    return -1;
  }
  // From here on, prefetchData(Interval&) answers reads instead of returning -1.
  initialized_ = true;
  return 0;
}

int PrefetchRunner::prefetchData(ClientError& error, const PrefetchSegment& segment) {
  error = ClientError::Success;
  LOG_INFO(kComponent, "Start to prefetch data: %s", segment.str().c_str());
  auto logged = [](const std::exception& e) {
    LOG_ERROR(kComponent, "Read file by restorer threw exception: %s", e.what());
  };
  try {
    // The write callback is set before each segment's read. A StopConditionMet caught below means
    // a cancel or shut-down, not a data failure.
    stream_->setWriteCallback([this](const DedupAgent::Restore::ReadResult& piece) { writeCallback(piece); });
    stream_->read(segment.offset, segment.length);
  } catch (const Nimbra::Recovery::StopConditionMet& e) {
    logged(e);
    Logger::LogException(kComponent, e);
    error = ClientError::Canceled;
  } catch (const Nimbra::Recovery::Exception& e) {
    logged(e);
    Logger::LogException(kComponent, e);
    error = ClientError::ImageReadFailed;
  } catch (const ex::Cancel& e) {
    logged(e);
    Logger::LogException(kComponent, e);
    error = ClientError::Canceled;
  } catch (const ex::Exception& e) {
    logged(e);
    Logger::LogException(kComponent, e);
    // Transient transport failures (timeout, busy, network, lost connection) map to
    // ConnectionError. The kind checks go in order, and the first match decides the code.
    if (Nimbra::isAnyExceptionKind<ex::RequestTimeout, ex::ResourceBusy, ex::NetworkError, ex::server::ConnectionLost>(
            e)) {
      LOG_ERROR(kComponent, "Exception: %s, return connection error", e.what());
      error = ClientError::ConnectionError;
    } else if (Nimbra::isExceptionKind<ex::InvalidDecryptPassword>(e)) {
      LOG_ERROR(kComponent, "InvalidDecryptPassword: %s", e.what());
      error = ClientError::DataDecryptFailed;
    } else if (Nimbra::isExceptionKind<ex::AccountSuspended>(e)) {
      LOG_ERROR(kComponent, "AccountSuspended: %s", e.what());
      error = ClientError::AccountSuspended;
    } else if (Nimbra::isExceptionKind<ex::SslVerifyFailed>(e)) {
      LOG_ERROR(kComponent, "SSL verify failed, certificate may expired: %s", e.what());
      error = ClientError::SslVerifyFailed;
    } else if (Nimbra::isExceptionKind<ex::server::GrpcDataLoss>(e)) {
      LOG_ERROR(kComponent, "grpc data loss, dedup connect failed: %s\n", e.what());
      error = ClientError::GrpcDataLoss;
    } else {
      LOG_ERROR(kComponent, "Other exception occurred: %s", e.what());
      error = ClientError::ImageReadFailed;
    }
  } catch (const std::exception& e) {
    logged(e);
    error = ClientError::ImageReadFailed;
  }
  return error == ClientError::Success ? 0 : -1;
}

void PrefetchRunner::writeCallback(const DedupAgent::Restore::ReadResult& piece) {
  using DedupAgent::Restore::ReadResult;
  // Checked on every piece, so a cancel stops the copying in the middle of a segment.
  if (interruptCondition()) {
    LOG_INFO(kComponent, "Stop restore procedure because service stopped or recovery cancel");
    throw Nimbra::Recovery::StopConditionMet("Stop condition meet while writing");
  }
  if (piece.type == ReadResult::None) {
    LOG_ERROR(kComponent, "Get invalid type of read result from dedup engine restorer");
    throw Nimbra::Recovery::RestoreError("Get invalid type of read result from dedup engine restorer");
  }
  // The end marker carries no data to write.
  if (piece.type == ReadResult::FileEnd) {
    LOG_INFO(kComponent, "Restorer finished, last result: %s", piece.str().c_str());
    return;
  }
  // While space is low or unknown, the write waits in steps of half the checker's step. Once the
  // runner stops, the loop ends and the piece is still written.
  while (paused_ && isRunning()) {
    // A write that must wait for space must not hold the image loop as well.
    releaseBarrier();
    waitStep(checkStepMs_ / 2);
  }
  std::lock_guard<std::mutex> lock(mutex_);
  // Every piece that gets this far is counted as a write, whether the file accepts it or not.
  stat_.write_stat.total_count += 1;
  stat_.write_stat.total_length += piece.length;
  // A failed write leaves its blocks not ready, so they are read from the server.
  if (piece.type == ReadResult::Zero) {
    // Zero pieces are only marked. They take no space in the sparse file and are not counted in
    // dataWritten_.
    file_.markZeroRange(piece.offset, piece.length);
  } else if (file_.write(piece.data, piece.offset, piece.length) >= 0) {
    // Only successful data writes add to dataWritten_, which becomes the bytes of the prefetch
    // timing line.
    dataWritten_ += piece.length;
  }
}

bool PrefetchRunner::interruptCondition() {
  // True once the owner or the checker has stopped the runner.
  if (!isRunning()) return true;
  // Cancel and shut-down end the copying at once, before the owner stops us.
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  return state->isRecoveryCancel() || state->isServiceAbort();
}

void PrefetchRunner::timeoutCallback() {
  // Does nothing while work should go on; otherwise it throws the same StopConditionMet as
  // writeCallback.
  if (!interruptCondition()) return;
  LOG_INFO(kComponent, "Stop restore procedure because service stopped or recovery cancel");
  throw Nimbra::Recovery::StopConditionMet("Stop condition meet while restorer API timeout");
}

void PrefetchRunner::periodCheck() {
  LOG_INFO(kComponent, "Start to check available space periodically");
  // Starts at the clock's zero point, so on a machine up longer than twenty minutes the first
  // check already sends a keep-alive.
  Recovery::BasicTimer keepAliveTimer(kKeepAliveSeconds);
  while (isRunning()) {
    waitStep(checkStepMs_);
    // checkStepMs_ sets how soon a stop is noticed; recycleTimer_ sets how often the space is
    // actually checked.
    if (!recycleTimer_.timeout()) continue;
    // freeSpaceCheck_, when set, replaces the container query. For a 1,000 GB container the marks
    // are 100 GB (low) and 20 GB (minimum).
    const int verdict = freeSpaceCheck_ ? freeSpaceCheck_(container_, spaceMarks)
                                        : doFreeSpaceCheck(container_, spaceMarks);
    if (verdict == FREE_SPACE_BELOW_LOW) {
      // Recycles first, then pauses. Writes wait until a later check finds the space above the low
      // mark again.
      recycle();
      paused_ = true;
    } else if (verdict == FREE_SPACE_BELOW_MIN) {
      LOG_ERROR(kComponent, "Free space reached hard limit of reserved space, disable this feature");
      // Stopping ends the run loop and this checker. paused_ is cleared so that no write stays
      // waiting.
      stop();
      paused_ = false;
    } else if (verdict == FREE_SPACE_UNKNOWN) {
      // Writing on without knowing the space could fill the container: the
      // writes wait (reads go on, and the image loop is not held), and the
      // space is looked at again soon.
      LOG_WARN(kComponent, "Free space of '%s' unknown, prefetch writes wait", container_.c_str());
      paused_ = true;
      recycleTimer_.reset();
    } else {
      paused_ = false;
    }
    // Reached only on passes where recycleTimer_ fires, because the continue above skips the rest
    // of the pass.
    if (keepAliveTimer.timeout()) {
      LOG_INFO(kComponent, "Keep alive restore stream");
      stream_->keepAlive();
      keepAliveTimer.reset();
    }
  }
  // Cleared on exit, so no write is left waiting once the checker ends.
  paused_ = false;
  LOG_INFO(kComponent, "Stop to check available space");
}

void PrefetchRunner::recycle() {
  // The mutex is held for the whole recycle, so writes and reads wait meanwhile.
  std::lock_guard<std::mutex> lock(mutex_);
  LOG_INFO(kComponent, "Start to recycle prefetching data");
  const auto start = Clock::now();
  const uint64_t freed = file_.recycle();
  LOG_INFO(kComponent, "Sparse file recycle takes '%llu' nanoseconds, recycle size '%lld' bytes",
           nanosecondsSince(start), static_cast<long long>(freed));
  recycleTimer_.reset();
}

// Answers a read from the sparse file. It returns 1 when every block of the interval is ready and
// has been copied into the interval's buffer at bufferShift(). It returns 0 when not all blocks
// are ready. It returns -1 before the file is open or when the file read fails.
int PrefetchRunner::prefetchData(Interval& interval) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!initialized_) {
    LOG_ERROR(kComponent, "Sparse file not initialized");
    return -1;
  }
  const uint64_t length = interval.endOffset() - interval.startOffset();
  // Every request counts as a read, but only full hits count as hits, so hit_length / total_length
  // is the byte hit rate.
  stat_.read_stat.total_count += 1;
  stat_.read_stat.total_length += length;
  if (!file_.isDataReady(interval.startOffset(), length)) return 0;
  if (file_.read(interval.data()->data() + interval.bufferShift(), interval.startOffset(), length) < 0) return -1;
  stat_.read_stat.hit_count += 1;
  stat_.read_stat.hit_length += length;
  return 1;
}
