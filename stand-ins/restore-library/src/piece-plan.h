// The pieces a restorer delivers for a range of an image, planned from the
// image's extents fetched a batch at a time, and cut into frames.
#pragma once

#include <cstdint>
#include <deque>

#include "image-source.h"
#include "read-ahead.h"

namespace DedupAgent {
namespace Restore {

class PiecePlan {
 public:
  // The pieces of [offset, end) of `image`, whose bytes end at `imageEnd`
  // (<= end): Data pieces of at most `pieceSize` bytes (the first of each
  // data extent `firstPiece` when that is not 0), one Zero piece per hole and
  // one for [imageEnd, end), and last a FileEnd piece at `end`.
  PiecePlan(ImageFile& image, uint64_t offset, uint64_t end, uint64_t imageEnd, uint64_t pieceSize,
            uint64_t firstPiece);

  // Fills the cleared `frame` with the next pieces: as many as keep its data
  // within `maxData` bytes (one Data piece at least), at most kMaxPieces.
  // False once every piece was planned. Throws what the extent reads throw.
  bool next(Frame& frame, uint64_t maxData);

  static constexpr size_t kMaxPieces = 4096;
  // Extents asked for a request.
  static constexpr size_t kExtentBatch = 4096;

 private:
  // The next piece, planned and kept until taken; false after FileEnd.
  bool peek(Piece& piece);
  Piece plan();

  ImageFile& image_;
  const uint64_t end_;
  const uint64_t imageEnd_;
  const uint64_t pieceSize_;
  const uint64_t firstPiece_;
  uint64_t pos_;
  std::deque<Extent> extents_;  // from pos_ on, the first cut to start there
  bool firstOfExtent_ = true;
  bool ended_ = false;          // FileEnd planned
  bool pending_ = false;
  Piece next_;
};

}  // namespace Restore
}  // namespace DedupAgent
