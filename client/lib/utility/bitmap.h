// Block bitmaps: bit i of the array stands for block i (byte i / 8, bit
// i mod 8, least significant bit first); a set bit means the block holds data.
// The caller owns the array and knows its length in bytes.
#pragma once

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
