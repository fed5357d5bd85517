/*
 * Sets, clears, counts and tests the bits of a block bitmap in which block i is bit i mod 8 of
 * byte i / 8. Every marking entry point (the int and 64-bit free functions and the BitmapInfo
 * members alike) goes through mark. mark asks blockRange for the blocks [first, end) that a byte
 * range touches, then writes a partial first byte, whole middle bytes and a partial last byte.
 * BitmapInfo passes its array, byte length and block size unchanged to the free functions, while
 * test and countSet read its bytes directly.
 */
#include "utility/bitmap.h"

#include <cstdint>
#include <cstring>

namespace {

// The blocks [first, end) that the byte range touches, cut at the bitmap's
// end; false when there are none.
bool blockRange(uint64_t size, uint64_t bitmapBytes, const char* bitmap, uint64_t offset, uint64_t length,
                uint64_t& first, uint64_t& end) {
  // The last test keeps bitmapBytes * 8 below from overflowing.
  if (!bitmap || size == 0 || bitmapBytes == 0 || bitmapBytes > UINT64_MAX / 8) return false;
  uint64_t stop = offset + length;
  // An end past 2^64 wraps below offset; clamping it to the maximum makes the range run to the
  // bitmap's end.
  if (stop < offset) stop = UINT64_MAX;
  first = offset / size;
  // Rounding up counts a partly touched last block. With size 4096 and offset 4096, length 8192
  // gives first 1 and end 3 (blocks 1 and 2), and length 8193 gives end 4.
  end = stop / size + (stop % size != 0 ? 1 : 0);
  const uint64_t bits = bitmapBytes * 8;
  if (end > bits) end = bits;
  return first < end;
}

void mark(uint64_t blockSize, uint64_t bitmapBytes, char* bitmap, uint64_t offset, uint64_t length, bool used) {
  uint64_t first = 0;
  uint64_t end = 0;
  if (!blockRange(blockSize, bitmapBytes, bitmap, offset, length, first, end)) return;
  unsigned char* bytes = reinterpret_cast<unsigned char*>(bitmap);
  // Example: first 3, end 13 gives last 12, bytes 0 and 1, head 0xF8 (bits 3 to 7) and tail 0x1F
  // (bits 0 to 4).
  const uint64_t last = end - 1;
  const uint64_t firstByte = first / 8;
  const uint64_t lastByte = last / 8;
  // Bits first mod 8 to 7 of the first byte, bits 0 to last mod 8 of the last.
  unsigned char head = static_cast<unsigned char>(0xFFu << (first % 8));
  unsigned char tail = static_cast<unsigned char>(0xFFu >> (7 - last % 8));
  auto apply = [&](uint64_t index, unsigned char mask) {
    if (used)
      bytes[index] |= mask;
    else
      bytes[index] &= static_cast<unsigned char>(~mask);
  };
  // When both ends fall in one byte, only the bits between them change: first 2, last 5 gives 0xFC
  // & 0x3F = 0x3C.
  if (firstByte == lastByte) {
    apply(firstByte, head & tail);
    return;
  }
  apply(firstByte, head);
  // Only the bytes strictly between the two end bytes are filled whole.
  if (lastByte > firstByte + 1) memset(bytes + firstByte + 1, used ? 0xFF : 0x00, lastByte - firstByte - 1);
  apply(lastByte, tail);
}

// An int size that is 0 or negative marks nothing.
uint64_t positive(int value) { return value > 0 ? static_cast<uint64_t>(value) : 0; }

}  // namespace

void markIntervalUsed(int block_size, int bitmap_bytes, char* bitmap, unsigned long long offset,
                      unsigned long long length) {
  // An int size of 0 or less becomes 0, which blockRange rejects.
  mark(positive(block_size), positive(bitmap_bytes), bitmap, offset, length, true);
}

void markIntervalUnUsed(int block_size, int bitmap_bytes, char* bitmap, unsigned long long offset,
                        unsigned long long length) {
  mark(positive(block_size), positive(bitmap_bytes), bitmap, offset, length, false);
}

void markBlocksUsed(uint64_t blockSize, uint64_t bitmapBytes, char* bitmap, uint64_t offset, uint64_t length) {
  mark(blockSize, bitmapBytes, bitmap, offset, length, true);
}

void markBlocksUnUsed(uint64_t blockSize, uint64_t bitmapBytes, char* bitmap, uint64_t offset, uint64_t length) {
  mark(blockSize, bitmapBytes, bitmap, offset, length, false);
}

BitmapInfo::BitmapInfo(uint64_t bytes, uint64_t block)
    : byteLength(bytes), blockSize(block), data(new char[bytes == 0 ? 1 : bytes](), std::default_delete<char[]>()) {}

bool BitmapInfo::test(uint64_t block) const {
  if (!data || block >= blockCount()) return false;
  // Reads bit block mod 8 of byte block / 8.
  return (static_cast<unsigned char>(data.get()[block / 8]) >> (block % 8)) & 1u;
}

void BitmapInfo::markUsed(uint64_t offset, uint64_t length) {
  markBlocksUsed(blockSize, byteLength, data.get(), offset, length);
}

void BitmapInfo::markUnUsed(uint64_t offset, uint64_t length) {
  markBlocksUnUsed(blockSize, byteLength, data.get(), offset, length);
}

uint64_t BitmapInfo::countSet(uint64_t first, uint64_t end) const {
  if (!data) return 0;
  if (end > blockCount()) end = blockCount();
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data.get());
  uint64_t count = 0;
  uint64_t block = first;
  // Single bits up to a byte boundary, then whole bytes, then the tail.
  for (; block < end && block % 8 != 0; ++block) count += (bytes[block / 8] >> (block % 8)) & 1u;
  // Example: first 5, end 21 counts blocks 5 to 7 one by one, blocks 8 to 15 as one byte, then
  // blocks 16 to 20 one by one. A first at or past end counts nothing.
  for (; block + 8 <= end; block += 8) count += static_cast<uint64_t>(__builtin_popcount(bytes[block / 8]));
  for (; block < end; ++block) count += (bytes[block / 8] >> (block % 8)) & 1u;
  return count;
}
