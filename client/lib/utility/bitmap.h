// Block bitmaps: bit i of the array stands for block i (byte i / 8, bit
// i mod 8, least significant bit first); a set bit means the block holds data.
// The caller owns the array and knows its length in bytes.
#pragma once

#include <cstdint>
#include <memory>

// Sets the bit of every block that the byte range [offset, offset + length)
// touches, even partly: blocks offset / block_size up to, not including, the
// rounded-up (offset + length) / block_size, cut at bit bitmap_bytes × 8. A
// range past the end marks nothing; a length of 0 marks the block holding the
// offset unless the offset lies on a block boundary. A range whose end does not
// fit in 64 bits runs to the end of the bitmap. Does nothing for a null bitmap,
// a block size or byte count of 0 or less. Whole bytes are filled at once, so a
// range of millions of blocks costs a memset. Not thread-safe for one bitmap.
void markIntervalUsed(int block_size, int bitmap_bytes, char* bitmap, unsigned long long offset,
                      unsigned long long length);

// Clears the bits of the same blocks as markIntervalUsed.
void markIntervalUnUsed(int block_size, int bitmap_bytes, char* bitmap, unsigned long long offset,
                        unsigned long long length);

// The same two operations with 64-bit block size and byte count, for bitmaps
// of 2^28 bytes or more (images of 8 TiB and beyond at 4 KiB blocks), which
// the int forms cannot name. Same rules otherwise.
void markBlocksUsed(uint64_t blockSize, uint64_t bitmapBytes, char* bitmap, uint64_t offset, uint64_t length);
void markBlocksUnUsed(uint64_t blockSize, uint64_t bitmapBytes, char* bitmap, uint64_t offset, uint64_t length);

// A block bitmap with its block size and length. Copies share the bytes: every
// copy sees every change, and the bytes go with the last holder. Not
// thread-safe: one holder writes at a time, and nobody reads meanwhile.
struct BitmapInfo {
  uint64_t byteLength = 0;  // bytes in `data`
  uint64_t blockSize = 0;   // bytes of the image per bit
  std::shared_ptr<char> data;

  BitmapInfo() = default;
  // A new zero-filled bitmap of `bytes` bytes for blocks of `block` bytes.
  BitmapInfo(uint64_t bytes, uint64_t block);

  // Blocks the bitmap covers: 8 x byteLength.
  uint64_t blockCount() const { return byteLength * 8; }
  // Whether bit `block` is set; false for a block past the bitmap or no data.
  bool test(uint64_t block) const;
  // Sets / clears the bits of the blocks the byte range touches (see
  // markIntervalUsed); nothing past the bitmap, nothing without data.
  void markUsed(uint64_t offset, uint64_t length);
  void markUnUsed(uint64_t offset, uint64_t length);
  // Number of set bits among blocks [first, end), end cut at blockCount().
  uint64_t countSet(uint64_t first, uint64_t end) const;
};
