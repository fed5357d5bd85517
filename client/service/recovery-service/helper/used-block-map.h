// The used-block map of one backed-up image, read once and kept for every use
// the restore makes of it (the bytes to transfer, the prefetch file's ready
// blocks, the data size), in the smaller of two forms: the sorted list of its
// data ranges, or one bit per 4096-byte block of the image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "utility/bitmap.h"

// Not thread-safe while it is filled; once finished (finish()), its const
// operations may run on any number of threads. Copyable.
class UsedBlockMap {
 public:
  static constexpr uint64_t kBlockSize = 4096;

  // The map of an image of `size` bytes without any data yet.
  explicit UsedBlockMap(uint64_t size = 0);

  // Records the data range [offset, offset + length), cut at the image's end
  // (computed without offset + length, which may wrap); an empty range, or
  // one past the end, records nothing. Ranges may come in any order and may
  // overlap. The list form turns into the bitmap form once the list would
  // take more memory than the bitmap.
  void addData(uint64_t offset, uint64_t length);
  // Sorts and merges what came out of order. Call once every range is in,
  // before the queries below.
  void finish();

  // The image's size in bytes.
  uint64_t size() const { return size_; }
  // Blocks of 4096 bytes that hold data (a block a range touches in part
  // counts whole).
  uint64_t usedBlocks() const;
  // Bytes the data ranges cover, each byte once; in the bitmap form a range
  // that overlaps an earlier one counts again (the restore library's ranges
  // never overlap).
  uint64_t dataBytes() const { return dataBytes_; }

  // A new bitmap of ceil(size / 32768) bytes with the bits of the blocks that
  // hold data set (what Helper::getImageUsedBitmap gives).
  BitmapInfo usedBitmap() const;
  // The same bitmap inverted, bits past the image's end set too: the prefetch
  // file's ready blocks when it opens, every block without data ready.
  BitmapInfo readyBitmap() const;

  // True once the map is kept as a bitmap.
  bool isBitmap() const { return bitmapForm_; }
  // Data ranges kept in the list form (0 in the bitmap form).
  size_t rangeCount() const { return ranges_.size(); }
  // Bytes the map holds on the heap now.
  uint64_t memoryBytes() const;
  // Bytes of the bitmap form of an image of `size` bytes.
  static uint64_t bitmapBytesOf(uint64_t size);

 private:
  struct Range {
    uint64_t start;
    uint64_t end;
  };
  void sortAndMerge();
  void toBitmap();
  void append(const Range& range);

  uint64_t size_;
  uint64_t bitmapBytes_;
  // The list form: disjoint, ascending and not touching, except that ranges
  // after `sortedUpTo_` came out of order and wait for finish().
  std::vector<Range> ranges_;
  size_t sortedUpTo_ = 0;
  bool bitmapForm_ = false;
  BitmapInfo bitmap_;
  uint64_t dataBytes_ = 0;
};
