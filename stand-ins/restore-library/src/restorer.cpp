#include "dedup-agent/restore/restorer.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "knobs.h"
#include "quorvex/exception.h"
#include "stream.h"

namespace DedupAgent {
namespace Restore {

namespace {

void checkAborted() {
  if (knobs::transferAborted()) throw quorvex::exception::Cancel("transfer aborted");
}

}  // namespace

Restorer::Restorer(std::shared_ptr<Stream> stream, const quorvex::Path& imagePath, uint64_t offset, uint64_t length,
                   WriteFunction write, TimeoutFunction timeout, const ExtraOpt* /*options*/)
    : stream_(std::move(stream)),
      imagePath_(imagePath.str()),
      offset_(offset),
      length_(length),
      write_(std::move(write)),
      timeout_(std::move(timeout)) {}

Restorer::~Restorer() = default;

void Restorer::restore() {
  Stream& stream = checked(stream_);
  checkAborted();
  auto image = makeImageSource(stream.credentials)->open(imagePath_, stream.decrypt.first);
  const uint64_t end = offset_ + length_;
  const uint64_t imageEnd = std::min(end, image->size());
  const uint64_t pieceSize = knobs::pieceSize();
  const uint64_t firstPiece = knobs::firstPieceSize();
  std::vector<char> buffer;
  uint64_t pieces = 0;

  // While the server keeps a piece back the caller's time-out callback runs,
  // as the library calls it while it waits.
  auto waitStep = [&] {
    checkAborted();
    if (timeout_) timeout_();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  };
  const auto delay = std::chrono::milliseconds(knobs::pieceDelayMs());
  auto deliver = [&](ReadResult piece) {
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

  uint64_t pos = offset_;
  while (pos < imageEnd) {
    const Extent extent = image->extentAt(pos);
    const uint64_t extentEnd = std::min(extent.offset + extent.length, imageEnd);
    if (!extent.data) {
      deliver(ReadResult{nullptr, pos, extentEnd - pos, ReadResult::Zero});
      pos = extentEnd;
      continue;
    }
    // Pieces of a run of data: the first may be shortened, so the rest start
    // off the block boundaries the way a real server's pieces can.
    bool first = true;
    while (pos < extentEnd) {
      const uint64_t limit = first && firstPiece > 0 ? firstPiece : pieceSize;
      const uint64_t length = std::min(limit, extentEnd - pos);
      buffer.resize(length);
      image->read(buffer.data(), pos, length);
      deliver(ReadResult{buffer.data(), pos, length, ReadResult::Data});
      pos += length;
      first = false;
    }
  }
  if (pos < end) deliver(ReadResult{nullptr, pos, end - pos, ReadResult::Zero});
  deliver(ReadResult{nullptr, end, 0, ReadResult::FileEnd});
}

uint64_t Restorer::getDataSize() {
  knobs::countDataSizeQuery(imagePath_);
  Stream& stream = checked(stream_);
  checkAborted();
  auto image = makeImageSource(stream.credentials)->open(imagePath_, stream.decrypt.first);
  const uint64_t imageEnd = std::min(offset_ + length_, image->size());
  uint64_t total = 0;
  for (uint64_t pos = offset_; pos < imageEnd;) {
    const Extent extent = image->extentAt(pos);
    const uint64_t extentEnd = std::min(extent.offset + extent.length, imageEnd);
    if (extent.data) total += extentEnd - pos;
    pos = extentEnd;
  }
  return total;
}

}  // namespace Restore
}  // namespace DedupAgent
