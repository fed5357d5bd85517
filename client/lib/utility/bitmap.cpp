#include "utility/bitmap.h"

#include <cstdint>
#include <cstring>

namespace {

// The blocks [first, end) that the byte range touches, cut at the bitmap's
// end; false when there are none.
bool blockRange(int blockSize, int bitmapBytes, const char* bitmap, uint64_t offset, uint64_t length,
                uint64_t& first, uint64_t& end) {
  if (!bitmap || blockSize <= 0 || bitmapBytes <= 0) return false;
  const uint64_t size = static_cast<uint64_t>(blockSize);
  uint64_t stop = offset + length;
  if (stop < offset) stop = UINT64_MAX;
  first = offset / size;
  end = stop / size + (stop % size != 0 ? 1 : 0);
  const uint64_t bits = static_cast<uint64_t>(bitmapBytes) * 8;
  if (end > bits) end = bits;
  return first < end;
}

void mark(int blockSize, int bitmapBytes, char* bitmap, uint64_t offset, uint64_t length, bool used) {
  uint64_t first = 0;
  uint64_t end = 0;
  if (!blockRange(blockSize, bitmapBytes, bitmap, offset, length, first, end)) return;
  unsigned char* bytes = reinterpret_cast<unsigned char*>(bitmap);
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
  if (firstByte == lastByte) {
    apply(firstByte, head & tail);
    return;
  }
  apply(firstByte, head);
  if (lastByte > firstByte + 1) memset(bytes + firstByte + 1, used ? 0xFF : 0x00, lastByte - firstByte - 1);
  apply(lastByte, tail);
}

}  // namespace

void markIntervalUsed(int block_size, int bitmap_bytes, char* bitmap, unsigned long long offset,
                      unsigned long long length) {
  mark(block_size, bitmap_bytes, bitmap, offset, length, true);
}

void markIntervalUnUsed(int block_size, int bitmap_bytes, char* bitmap, unsigned long long offset,
                        unsigned long long length) {
  mark(block_size, bitmap_bytes, bitmap, offset, length, false);
}
