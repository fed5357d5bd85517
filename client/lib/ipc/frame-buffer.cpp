/*
 * Holds an arriving frame as pieces in frame order, each recording its offset, so position
 * lookups, searches and copies walk the pieces from the front. Each room call must be followed by
 * a commit of the count actually filled, since only commit advances used and size_.
 */
#include "ipc/frame-buffer.h"

#include <algorithm>
#include <cstring>

namespace DomainIpc {

// A size of zero is raised to 1, so room never creates an empty piece.
FrameBuffer::FrameBuffer(size_t firstPiece) : first_(std::max<size_t>(firstPiece, 1)) {}

std::pair<char*, size_t> FrameBuffer::room(size_t limit) {
  if (pieces_.empty() || pieces_.back().used == pieces_.back().capacity) {
    Piece piece;
    piece.offset = size_;
    // The size doubles with what is held, capped by the limit: with first_ 4 the pieces hold 4, 4,
    // 8, 16; a limit of 3 makes a 3-byte piece.
    piece.capacity = std::min(std::max(first_, size_), std::max<size_t>(limit, 1));
    // Not value-initialised: the reads fill what is used.
    piece.bytes.reset(new char[piece.capacity]);
    pieces_.push_back(std::move(piece));
  }
  Piece& last = pieces_.back();
  return {last.bytes.get() + last.used, std::min(last.capacity - last.used, std::max<size_t>(limit, 1))};
}

void FrameBuffer::commit(size_t n) {
  if (pieces_.empty()) return;
  Piece& last = pieces_.back();
  // An overlong count is clamped to the free room, so used never passes capacity.
  n = std::min(n, last.capacity - last.used);
  last.used += n;
  size_ += n;
}

char FrameBuffer::at(size_t position) const {
  for (const Piece& piece : pieces_)
    if (position < piece.offset + piece.used) return piece.bytes[position - piece.offset];
  return 0;
}

size_t FrameBuffer::find(std::string_view pattern, size_t from) const {
  if (pattern.empty()) return std::string::npos;
  const size_t span = pattern.size() - 1;  // bytes a match may reach across a boundary
  for (const Piece& piece : pieces_) {
    const size_t end = piece.offset + piece.used;
    if (end <= from) continue;
    // A match that starts in the pieces before and ends in this one: the
    // bytes around the boundary, gathered (no match fits wholly after it).
    if (piece.offset > 0 && piece.offset > from) {
      // For a 3-byte pattern and a piece at offset 10, bytes 8 to 11 are gathered; this runs
      // before the in-piece search, so an earlier match wins.
      const size_t begin = std::max(from, piece.offset > span ? piece.offset - span : 0);
      const size_t stop = std::min(size_, piece.offset + span);
      std::string around;
      for (size_t p = begin; p < stop; ++p) around.push_back(at(p));
      const size_t found = around.find(pattern);
      if (found != std::string::npos) return begin + found;
    }
    const size_t inside = from > piece.offset ? from - piece.offset : 0;
    const size_t found = std::string_view(piece.bytes.get(), piece.used).find(pattern, inside);
    if (found != std::string_view::npos) return piece.offset + found;
  }
  return std::string::npos;
}

void FrameBuffer::appendTo(std::string& text, size_t from, size_t to) const {
  to = std::min(to, size_);
  if (from >= to) return;
  text.reserve(text.size() + (to - from));
  for (const Piece& piece : pieces_) {
    const size_t end = piece.offset + piece.used;
    if (end <= from || piece.offset >= to) continue;
    const size_t begin = std::max(from, piece.offset);
    text.append(piece.bytes.get() + (begin - piece.offset), std::min(end, to) - begin);
  }
}

}  // namespace DomainIpc
