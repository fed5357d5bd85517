#include "dedup-agent/restore/restorer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "knobs.h"
#include "piece-plan.h"
#include "quorvex/exception.h"
#include "read-ahead.h"
#include "stream.h"

namespace DedupAgent {
namespace Restore {

namespace {

// Requests in flight when the caller gives no ExtraOpt.
constexpr int kDefaultThreads = 4;
constexpr int kMaxThreads = 64;
// The data one request brings: a real server sends data in large frames.
constexpr uint64_t kFrameBytes = 2 << 20;
// A server that sends nothing for this long is waited on as a stalled one:
// the caller's time-out callback runs meanwhile.
constexpr std::chrono::milliseconds kQuietServer{1000};

void checkAborted() {
  if (knobs::transferAborted()) throw quorvex::exception::Cancel("transfer aborted");
}

}  // namespace

Restorer::Restorer(std::shared_ptr<Stream> stream, const quorvex::Path& imagePath, uint64_t offset, uint64_t length,
                   WriteFunction write, TimeoutFunction timeout, const ExtraOpt* options)
    : stream_(std::move(stream)),
      imagePath_(imagePath.str()),
      offset_(offset),
      length_(length),
      write_(std::move(write)),
      timeout_(std::move(timeout)),
      threads_(options ? std::clamp(options->threadNum.first, 1, kMaxThreads) : kDefaultThreads) {}

Restorer::~Restorer() = default;

void Restorer::restore() {
  Stream& stream = checked(stream_);
  checkAborted();
  auto image = stream.source()->open(imagePath_, stream.decrypt.first);
  const uint64_t end = offset_ + length_;
  PiecePlan plan(*image, offset_, end, std::min(end, image->size()), knobs::pieceSize(), knobs::firstPieceSize());
  uint64_t pieces = 0;

  // While the server keeps a piece back the caller's time-out callback runs,
  // as the library calls it while it waits.
  auto waitStep = [&] {
    checkAborted();
    if (timeout_) timeout_();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  };
  auto awaitFrame = [&](std::chrono::milliseconds waited) {
    checkAborted();
    if (waited >= kQuietServer && timeout_) timeout_();
  };
  const auto delay = std::chrono::milliseconds(knobs::pieceDelayMs());
  auto deliver = [&](const ReadResult& piece) {
    knobs::maybeThrow(testing::Stage::Restore, pieces);
    if (piece.type == ReadResult::Data && delay.count() > 0) {
      const auto due = std::chrono::steady_clock::now() + delay;
      while (std::chrono::steady_clock::now() < due) waitStep();
    }
    while (knobs::stalled()) waitStep();
    checkAborted();
    ++pieces;
    knobs::countPiece();
    write_(piece);
  };

  // Frames are planned and fetched ahead while the caller's thread delivers
  // the ones before them, in order; the read-ahead holds at most threads_.
  ReadAhead ahead(*image, static_cast<size_t>(threads_), [] { return knobs::transferAborted(); });
  bool planned = false;
  std::exception_ptr planFailure;  // delivered in its turn, after the pieces planned before it
  for (;;) {
    while (!planned && !ahead.full()) {
      std::unique_ptr<Frame> frame = ahead.spare();
      if (planFailure) {
        frame->error = planFailure;
        planned = true;
      } else {
        try {
          if (!plan.next(*frame, kFrameBytes)) {
            planned = true;
            break;
          }
        } catch (...) {
          planFailure = std::current_exception();
          if (frame->pieces.empty()) continue;
        }
      }
      ahead.push(std::move(frame));
    }
    if (ahead.empty()) break;
    Frame& frame = ahead.front(awaitFrame);
    if (frame.error) std::rethrow_exception(frame.error);
    for (const Piece& piece : frame.pieces) {
      const char* data = piece.type == ReadResult::Data ? frame.buffer.get() + piece.at : nullptr;
      deliver(ReadResult{data, piece.offset, piece.length, piece.type});
    }
    ahead.pop();
  }
}

uint64_t Restorer::getDataSize() {
  knobs::countDataSizeQuery(imagePath_);
  Stream& stream = checked(stream_);
  checkAborted();
  auto image = stream.source()->open(imagePath_, stream.decrypt.first);
  const uint64_t imageEnd = std::min(offset_ + length_, image->size());
  uint64_t total = 0;
  for (uint64_t pos = offset_; pos < imageEnd;) {
    const std::vector<Extent> extents = image->extents(pos, PiecePlan::kExtentBatch);
    for (const Extent& extent : extents) {
      if (extent.offset != pos || extent.length == 0)
        throw quorvex::exception::InvalidDataStructure("image extents do not follow each other");
      const uint64_t extentEnd = std::min(extent.offset + extent.length, imageEnd);
      if (extent.data) total += extentEnd - pos;
      pos = extentEnd;
      if (pos >= imageEnd) break;
    }
  }
  return total;
}

}  // namespace Restore
}  // namespace DedupAgent
