/*
 * Checks the block bitmap helpers, which set or clear one bit per block of blockSize bytes for
 * every block that a byte range [offset, offset + length) touches. Block b lives in byte b / 8 at
 * bit b % 8, low bit first. A table of edge cases, a random comparison against referenceMark, a 10
 * GiB range between guard bytes, BitmapInfo copies sharing one set of bits, countSet, and the
 * markBlocks forms all run against these rules.
 */
#include "utility/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The marking rule block by block, to check the whole-byte filling against.
void referenceMark(int blockSize, Bytes& bitmap, uint64_t offset, uint64_t length, bool used) {
  // When offset + length overflows, the end saturates at UINT64_MAX. For example, offset 4096 * 9
  // with length ~0 marks block 9 onward.
  uint64_t stop = offset + length < offset ? UINT64_MAX : offset + length;
  uint64_t first = offset / blockSize;
  // The end rounds up, so a partly covered block counts. With block 4096, offset 4095 and length
  // 2, stop is 4097, first is 0 and end is 2, which gives bits 0 and 1, that is 0x03. With length
  // 0 at offset 8193, end is 3 and bit 2 is set, giving 0x04.
  uint64_t end = stop / blockSize + (stop % blockSize ? 1 : 0);
  // The end is clamped to the bitmap's bit count. For offset 4096 * 5 in one byte, blocks 5 to 7
  // are marked (0xE0), and a range starting at block 8 or later marks nothing.
  end = std::min<uint64_t>(end, bitmap.size() * 8);
  for (uint64_t b = first; b < end; ++b) {
    if (used)
      bitmap[b / 8] |= static_cast<unsigned char>(1u << (b % 8));
    else
      bitmap[b / 8] &= static_cast<unsigned char>(~(1u << (b % 8)));
  }
}

// Passes the vector's storage to the helpers, which take a char pointer.
char* raw(Bytes& b) { return reinterpret_cast<char*>(b.data()); }

TEST(MarkIntervalUsed, Table) {
  struct Case {
    const char* what;
    int blockSize;
    int bytes;
    unsigned long long offset, length;
    Bytes expected;
  } cases[] = {
      {"range across a block boundary", 4096, 2, 4095, 2, {0x03, 0x00}},
      {"length 0 on a boundary", 4096, 2, 8192, 0, {0x00, 0x00}},
      {"length 0 inside a block", 4096, 2, 8193, 0, {0x04, 0x00}},
      {"past the end of a 1-byte bitmap", 4096, 1, 4096 * 5, 4096 * 100, {0xE0}},
      {"starting past the end", 4096, 1, 4096 * 8, 4096, {0x00}},
      {"exactly the whole bitmap", 512, 2, 0, 512 * 16, {0xFF, 0xFF}},
      {"inside one byte", 1, 2, 2, 3, {0x1C, 0x00}},
      {"head, middle and tail", 1, 5, 5, 22, {0xE0, 0xFF, 0xFF, 0x07, 0x00}},
      {"end offset wraps around 64 bits", 4096, 2, 4096 * 9, ~0ULL, {0x00, 0xFE}},
      {"zero block size", 0, 2, 0, 100, {0x00, 0x00}},
      {"negative block size", -4096, 2, 0, 100, {0x00, 0x00}},
      {"negative byte count", 4096, -1, 0, 100, {0x00, 0x00}},
  };
  for (const Case& c : cases) {
    Bytes bitmap(c.expected.size(), 0);
    // The byte count comes from the case rather than the vector's size. A zero or negative block
    // size, or a negative byte count, must leave the bitmap untouched.
    markIntervalUsed(c.blockSize, c.bytes, raw(bitmap), c.offset, c.length);
    EXPECT_EQ(bitmap, c.expected) << c.what;
    // Clearing the same range of a full bitmap leaves exactly the complement.
    Bytes full(c.expected.size(), 0xFF);
    markIntervalUnUsed(c.blockSize, c.bytes, raw(full), c.offset, c.length);
    for (size_t i = 0; i < full.size(); ++i)
      EXPECT_EQ(full[i], static_cast<unsigned char>(~c.expected[i])) << c.what << " byte " << i;
  }
  markIntervalUsed(4096, 8, nullptr, 0, 4096);  // a null bitmap is left alone
}

TEST(MarkIntervalUsed, MatchesBlockByBlockRuleOnRandomRanges) {
  // A fixed seed makes every run check the same ranges.
  std::mt19937_64 random(20240607);
  for (int blockSize : {1, 3, 512, 4096}) {
    Bytes fast(37, 0), slow(37, 0);
    // span is the number of bytes the 37-byte bitmap covers. Offsets reach 1.25 times span, so
    // some ranges start past the end and must change nothing.
    const uint64_t span = static_cast<uint64_t>(blockSize) * fast.size() * 8;
    for (int i = 0; i < 2000; ++i) {
      uint64_t offset = random() % (span + span / 4);
      uint64_t length = random() % (span / 2 + 1);
      // About two steps in three mark and one clears, so both operations act on bitmaps already
      // partly set.
      bool used = random() % 3 != 0;
      if (used)
        markIntervalUsed(blockSize, static_cast<int>(fast.size()), raw(fast), offset, length);
      else
        markIntervalUnUsed(blockSize, static_cast<int>(fast.size()), raw(fast), offset, length);
      referenceMark(blockSize, slow, offset, length, used);
      // ASSERT stops at the first mismatch, and the message names the range that caused it.
      ASSERT_EQ(fast, slow) << "block " << blockSize << " offset " << offset << " length " << length;
    }
  }
}

TEST(MarkIntervalUsed, LargeRangeLeavesNeighboursUntouched) {
  // 10 GiB of 4 KiB blocks, preceded and followed by guard bytes.
  const int bytes = 327680;
  // 327680 bytes give 2621440 blocks of 4096, exactly 10 GiB. The guard byte on each side starts
  // as 0x5A and must stay so.
  Bytes bitmap(bytes + 2, 0x5A);
  char* inner = raw(bitmap) + 1;
  markIntervalUnUsed(4096, bytes, inner, 0, 10ULL << 30);
  // The range runs from block 3 to three blocks before the end. The first inner byte keeps bits 3
  // to 7 (0xF8), and the last keeps bits 0 to 4 (0x1F).
  markIntervalUsed(4096, bytes, inner, 4096 * 3, (10ULL << 30) - 4096 * 6);
  EXPECT_EQ(bitmap.front(), 0x5A);
  EXPECT_EQ(bitmap.back(), 0x5A);
  EXPECT_EQ(bitmap[1], 0xF8);
  EXPECT_EQ(bitmap[bytes], 0x1F);
  for (int i = 2; i < bytes; ++i) ASSERT_EQ(bitmap[i], 0xFF) << i;
}

TEST(BitmapInfo, CopiesShareTheBits) {
  // The copy marks blocks 1 and 2, and the change is seen through the original, so both objects
  // use the same bits.
  BitmapInfo bitmap(2, 4096);
  BitmapInfo copy = bitmap;
  copy.markUsed(4096, 4096 * 2);
  EXPECT_TRUE(bitmap.test(1));
  EXPECT_TRUE(bitmap.test(2));
  EXPECT_FALSE(bitmap.test(0));
  EXPECT_FALSE(bitmap.test(16)) << "past the bitmap";
  EXPECT_EQ(bitmap.countSet(0, 16), 2u);
  // A single byte at offset 4096 touches block 1, so block 1 is cleared, and the copy sees that.
  bitmap.markUnUsed(4096, 1);
  EXPECT_FALSE(copy.test(1));
}

TEST(BitmapInfo, CountsSetBitsOverAnySpan) {
  BitmapInfo bitmap(64, 512);
  std::mt19937_64 random(7);
  std::vector<bool> reference(bitmap.blockCount());
  for (uint64_t block = 0; block < bitmap.blockCount(); ++block) {
    if (random() % 2) {
      bitmap.markUsed(block * 512, 512);
      reference[block] = true;
    }
  }
  for (int i = 0; i < 500; ++i) {
    uint64_t first = random() % (bitmap.blockCount() + 1);
    // The end may run up to nine blocks past blockCount. The expected count stops at blockCount,
    // so countSet must ignore the overhang.
    uint64_t end = first + random() % (bitmap.blockCount() + 10 - first);
    uint64_t expected = 0;
    for (uint64_t b = first; b < std::min<uint64_t>(end, bitmap.blockCount()); ++b) expected += reference[b];
    ASSERT_EQ(bitmap.countSet(first, end), expected) << first << ".." << end;
  }
}

TEST(BitmapInfo, WideFormsMarkLikeTheIntForms) {
  std::mt19937_64 random(11);
  Bytes narrow(37, 0), wide(37, 0);
  for (int i = 0; i < 1000; ++i) {
    uint64_t offset = random() % (37 * 8 * 700);
    uint64_t length = random() % 9000;
    bool used = random() % 3 != 0;
    if (used) {
      // A block size of 700 is not a power of two, so the narrow and wide forms are checked on
      // block edges that fall inside bytes.
      markIntervalUsed(700, 37, raw(narrow), offset, length);
      markBlocksUsed(700, 37, raw(wide), offset, length);
    } else {
      markIntervalUnUsed(700, 37, raw(narrow), offset, length);
      markBlocksUnUsed(700, 37, raw(wide), offset, length);
    }
    ASSERT_EQ(narrow, wide);
  }
}

}  // namespace
