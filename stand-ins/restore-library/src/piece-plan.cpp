/*
 * Turns a byte range of an image into the ordered pieces a restorer delivers and packs them into
 * frames. plan() walks the image's extents, fetched kExtentBatch at a time into extents_, and cuts
 * one piece per call. peek() holds that piece until next() accepts it, so a Data piece that would
 * overflow one frame starts the following frame.
 */
#include "piece-plan.h"

#include <algorithm>

#include "dedup-agent/restore/read-result.h"
#include "quorvex/exception.h"

namespace DedupAgent {
namespace Restore {

PiecePlan::PiecePlan(ImageFile& image, uint64_t offset, uint64_t end, uint64_t imageEnd, uint64_t pieceSize,
                     uint64_t firstPiece)
    : image_(image),
      end_(end),
      imageEnd_(imageEnd),
      pieceSize_(std::max<uint64_t>(pieceSize, 1)),
      firstPiece_(firstPiece),
      pos_(offset) {}

bool PiecePlan::next(Frame& frame, uint64_t maxData) {
  Piece piece;
  while (frame.pieces.size() < kMaxPieces && peek(piece)) {
    // A frame's first Data piece is always taken, even when it is larger than maxData, and later
    // Data pieces end the frame once they would pass it. Example: with maxData 2 MiB and 1 MiB
    // pieces, two pieces fit and the third waits for the next frame.
    if (piece.type == ReadResult::Data && frame.dataBytes > 0 && frame.dataBytes + piece.length > maxData) break;
    pending_ = false;
    if (piece.type == ReadResult::Data) {
      piece.at = frame.dataBytes;
      frame.dataBytes += piece.length;
      Extent* last = frame.runs.empty() ? nullptr : &frame.runs.back();
      // A Data piece that continues the previous run is merged into it, so contiguous bytes are
      // read in one run.
      if (last && last->offset + last->length == piece.offset)
        last->length += piece.length;
      else
        frame.runs.push_back(Extent{piece.offset, piece.length, true});
    }
    frame.pieces.push_back(piece);
  }
  return !frame.pieces.empty();
}

bool PiecePlan::peek(Piece& piece) {
  if (!pending_) {
    if (ended_) return false;
    next_ = plan();
    pending_ = true;
  }
  piece = next_;
  return true;
}

Piece PiecePlan::plan() {
  // Past the image's bytes, one Zero piece covers the rest up to end, and a FileEnd piece follows.
  if (pos_ >= imageEnd_) {
    if (pos_ < end_) {
      const Piece rest{pos_, end_ - pos_, ReadResult::Zero, 0};
      pos_ = end_;
      return rest;
    }
    ended_ = true;
    return Piece{end_, 0, ReadResult::FileEnd, 0};
  }
  if (extents_.empty()) {
    const std::vector<Extent> batch = image_.extents(pos_, kExtentBatch);
    extents_.assign(batch.begin(), batch.end());
  }
  // The front extent must start exactly at pos_ and have a length. Anything else is thrown as a
  // broken extent sequence.
  if (extents_.empty() || extents_.front().offset != pos_ || extents_.front().length == 0)
    throw quorvex::exception::InvalidDataStructure("image extents do not follow each other");
  Extent& extent = extents_.front();
  const uint64_t extentEnd = std::min(extent.offset + extent.length, imageEnd_);
  Piece piece{pos_, extentEnd - pos_, ReadResult::Zero, 0};
  if (extent.data) {
    // The first piece of a data extent may be shortened, so the rest start
    // off the block boundaries the way a real server's pieces can.
    const uint64_t limit = firstOfExtent_ && firstPiece_ > 0 ? firstPiece_ : pieceSize_;
    piece.type = ReadResult::Data;
    piece.length = std::min(limit, extentEnd - pos_);
  }
  pos_ += piece.length;
  if (pos_ == extentEnd) {
    extents_.pop_front();
    firstOfExtent_ = true;
  } else {
    // A data extent that is only partly consumed is trimmed in place, so the next call starts at
    // its remainder and uses pieceSize_.
    extent.length -= pos_ - extent.offset;
    extent.offset = pos_;
    firstOfExtent_ = false;
  }
  return piece;
}

}  // namespace Restore
}  // namespace DedupAgent
