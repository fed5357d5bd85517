// The bytes of one incoming frame while it arrives.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace DomainIpc {

// Bytes are read straight into pieces that double in size, so a read can take
// all the peer has queued, and nothing is cleared, moved or copied while the
// frame grows; the message is copied once, into the caller's text, when its
// end is known. Not thread-safe; not copyable.
class FrameBuffer {
 public:
  // `firstPiece` (> 0): the room of the first read.
  explicit FrameBuffer(size_t firstPiece);
  FrameBuffer(const FrameBuffer&) = delete;
  FrameBuffer& operator=(const FrameBuffer&) = delete;

  // Where the next bytes go and how many fit there: what is left of the last
  // piece, or a new piece as large as everything held so far (at least the
  // first piece's size). Never more than `limit` (> 0) bytes.
  std::pair<char*, size_t> room(size_t limit);
  // The first `n` bytes of the last room() now hold data (n at most its size).
  void commit(size_t n);
  // Bytes held.
  size_t size() const { return size_; }

  // The position of the first `pattern` (not empty) that starts at or after
  // `from`, also across pieces; std::string::npos when there is none.
  size_t find(std::string_view pattern, size_t from) const;
  // Appends the bytes of [from, to) (to at most size()) to `text`.
  void appendTo(std::string& text, size_t from, size_t to) const;

 private:
  struct Piece {
    std::unique_ptr<char[]> bytes;
    size_t offset = 0;    // of its first byte in the frame
    size_t capacity = 0;
    size_t used = 0;
  };
  // The byte at `position` (below size()).
  char at(size_t position) const;

  size_t first_;
  std::vector<Piece> pieces_;
  size_t size_ = 0;
};

}  // namespace DomainIpc
