// The prefetch file: a full-size sparse file, a bitmap of the blocks whose
// bytes in it are valid, the ranges handed out to the restore and the ranges
// asked for while not ready, and a reserved range that recycling never frees.
#pragma once

#include <cstdint>
#include <list>
#include <stack>
#include <string>
#include <vector>

#include "file/sparse-file.h"
#include "utility/bitmap.h"
#include "utils/barrier/uncopyable.h"

namespace zadedodidiz {

// A byte range [start, end); ordered by start only.
struct RestoredBlock {
  uint64_t start = 0;
  uint64_t end = 0;

  RestoredBlock() = default;
  RestoredBlock(uint64_t s, uint64_t e) : start(s), end(e) {}
  bool operator<(const RestoredBlock& other) const { return start < other.start; }
  bool operator==(const RestoredBlock& other) const { return start == other.start && end == other.end; }
};

// Every failure is logged ("default_component") and answered with -1, false
// or 0; nothing throws. No lock of its own: the prefetch runner serialises
// every call. The bitmap operations need a successful open() first.
class NimbraSparseFile : private Uncopyable {
 public:
  NimbraSparseFile() = default;
  // Releases the members only; neither closes nor deletes the file.
  ~NimbraSparseFile() = default;

  // Deletes any file at `path`, creates it anew (O_RDWR|O_CREAT|O_EXCL, 0600)
  // at `size` bytes without data blocks and installs `bitmap` (sharing its
  // bytes; a set bit: the block is ready). -1 when the file cannot be made, or
  // for a bitmap without bytes or block size (the file then stays in place).
  int open(const std::string& path, uint64_t size, const BitmapInfo& bitmap);

  // Records [offset, offset + length) as handed to the restore (also when the
  // read fails), then reads it; the byte count or -1.
  int64_t read(char* buffer, uint64_t offset, uint64_t length);

  // Writes the bytes at `offset` and marks ready only the blocks that are
  // whole now: those the range covers, the block it completes when it
  // continues the run the previous writes left off at, and the file's last
  // block when the range reaches the end of the file. A block that is only
  // partly written must not be answered while reads run: its other bytes
  // would read as zeros. The byte count, or -1 with no bit changed.
  int64_t write(const char* buffer, uint64_t offset, uint64_t length);

  // Takes in a zero range of the image (a hole, or the part past its end)
  // without writing or allocating anything: the file was created empty and
  // only the image's own bytes are ever written into it, so the range already
  // reads as zeros. Marks blocks as write() does. Punching or writing zeros
  // instead would cost a range as long as the piece (GiBs), and on some file
  // systems a punch forces out every dirty page first. The length, or -1 when
  // no file is open.
  int64_t markZeroRange(uint64_t offset, uint64_t length);

  // Closes the file and deletes it (a failed unlink is logged).
  void close();

  // True when every block the range touches is ready (an empty span is
  // ready). A range reaching past the bitmap is not ready and not recorded;
  // a range with a missing block is recorded whole as missed.
  bool isDataReady(uint64_t offset, uint64_t length);

  // Gives back the disk space of the ranges read out and of the missed ranges
  // that have ready blocks, sparing ranges that overlap the reserved range,
  // and clears their bits. Only whole blocks are punched: the bytes of a block
  // a range covers in part stay (its bit is cleared all the same). Ready bytes
  // freed (only successful punches count).
  uint64_t recycle();

  // Ready bytes in the range's block span (0 when it reaches past the bitmap).
  uint64_t getUsedLength(const RestoredBlock& range) const;

  // Sorts and merges the ranges read out into `stack` (disjoint, not touching,
  // ascending with the highest on top) and empties that list.
  void mergeIntervals(std::stack<RestoredBlock>& stack);

  void setReservedBlock(const RestoredBlock& block);

  // For tests and statistics.
  const std::vector<RestoredBlock>& getRestoredBlocks() const { return restoredBlocks_; }
  const std::list<RestoredBlock>& getMissedBlocks() const { return missedBlocks_; }
  const BitmapInfo& getReadyBitmap() const { return readyBitmap_; }

 private:
  // The blocks [first, end) of a byte range; false when end passes the bitmap.
  bool blockSpan(uint64_t start, uint64_t end, uint64_t& first, uint64_t& last) const;
  // Marks the blocks that [offset, offset + length) covers whole, and the
  // last block of the file when the range reaches its end.
  void markCovered(uint64_t offset, uint64_t length);
  bool overlapsReserved(const RestoredBlock& range) const;
  // Punches the whole blocks inside the range and clears the bits of every
  // block it touches; the ready bytes punched, or -1 when the punch failed.
  int64_t release(const RestoredBlock& range);
  // Ends the run written so far when `range` touches the block it left partly
  // written, so that no later piece completes a block whose first bytes the
  // release may have zeroed.
  void resetRunTouchedBy(const RestoredBlock& range);

  RestoredBlock reservedBlock_;
  std::vector<RestoredBlock> restoredBlocks_;
  std::list<RestoredBlock> missedBlocks_;
  BitmapInfo readyBitmap_;
  SparseFile file_;
  std::string path_;
  uint64_t size_ = 0;
  // The run of bytes written (or taken in as zeros) one piece after another.
  uint64_t runStart_ = 0;
  uint64_t runEnd_ = UINT64_MAX;
};

}  // namespace zadedodidiz
