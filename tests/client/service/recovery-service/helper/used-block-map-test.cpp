// The used-block map kept for an image's restore: the same blocks, counts and
// bitmaps in either of its forms, and never more memory than its bitmap.
#include "helper/used-block-map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr uint64_t kBlock = 4096;

// The blocks whose bits are set.
std::vector<uint64_t> setBlocks(const BitmapInfo& bitmap) {
  std::vector<uint64_t> blocks;
  for (uint64_t block = 0; block < bitmap.blockCount(); ++block)
    if (bitmap.test(block)) blocks.push_back(block);
  return blocks;
}

TEST(UsedBlockMapTest, RangesInAnyOrderGiveTheBlocksTheyTouch) {
  constexpr uint64_t kSize = (1ULL << 30) + 100;  // a bitmap of 32769 bytes: the list form holds 2048 ranges
  constexpr uint64_t kLast = kSize / kBlock;      // its last block, 100 bytes long
  struct Case {
    const char* what;
    std::vector<std::pair<uint64_t, uint64_t>> ranges;  // offset, length
    std::vector<uint64_t> blocks;
    uint64_t dataBytes;
  } cases[] = {
      {"in order, apart", {{0, kBlock}, {3 * kBlock, 2 * kBlock}}, {0, 3, 4}, 3 * kBlock},
      {"touching and overlapping", {{kBlock, kBlock}, {2 * kBlock, kBlock}, {2 * kBlock + 5, kBlock}},
       {1, 2, 3}, 2 * kBlock + 5},
      {"two ranges inside one block", {{10, 20}, {100, 20}}, {0}, 40},
      {"out of order", {{9 * kBlock, 10}, {kBlock + 1, 10}, {5 * kBlock, kBlock}, {kBlock, 5}},
       {1, 5, 9}, 10 + 11 + kBlock},
      {"cut at the end, nothing past it, nothing empty",
       {{kLast * kBlock, 10 * kBlock}, {kSize, kBlock}, {7 * kBlock, 0}, {0 - kBlock, 2 * kBlock}}, {kLast}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UsedBlockMap map(kSize);
    BitmapInfo expected(UsedBlockMap::bitmapBytesOf(kSize), kBlock);
    for (const auto& range : c.ranges) map.addData(range.first, range.second);
    map.finish();
    EXPECT_FALSE(map.isBitmap());
    EXPECT_EQ(setBlocks(map.usedBitmap()), c.blocks);
    EXPECT_EQ(map.usedBlocks(), c.blocks.size());
    EXPECT_EQ(map.dataBytes(), c.dataBytes);
    // The prefetch file's ready blocks: every other one, past the end too.
    const BitmapInfo ready = map.readyBitmap();
    EXPECT_EQ(ready.byteLength, 32769u);
    EXPECT_EQ(ready.countSet(0, ready.blockCount()), ready.blockCount() - c.blocks.size());
    for (uint64_t block : c.blocks) EXPECT_FALSE(ready.test(block)) << block;
  }
}

// A scattered map turns into its bitmap once the list would take more memory:
// the same answers either way.
TEST(UsedBlockMapTest, AScatteredMapIsKeptAsItsBitmap) {
  constexpr uint64_t kSize = 1024 * kBlock;  // a bitmap of 128 bytes, the size of 8 ranges
  UsedBlockMap list(kSize);
  UsedBlockMap scattered(kSize);
  for (uint64_t block = 0; block < 8; ++block) list.addData(block * 2 * kBlock, 100);
  for (uint64_t block = 0; block < 500; block += 2) scattered.addData((999 - block) * kBlock, 100);
  list.finish();
  scattered.finish();
  EXPECT_FALSE(list.isBitmap());
  EXPECT_EQ(list.rangeCount(), 8u);
  EXPECT_EQ(list.memoryBytes(), 128u);
  ASSERT_TRUE(scattered.isBitmap());
  EXPECT_EQ(scattered.memoryBytes(), 128u);
  EXPECT_EQ(scattered.usedBlocks(), 250u);
  EXPECT_EQ(scattered.dataBytes(), 250u * 100);
  const std::vector<uint64_t> blocks = setBlocks(scattered.usedBitmap());
  ASSERT_EQ(blocks.size(), 250u);
  EXPECT_EQ(blocks.front(), 501u);
  EXPECT_EQ(blocks.back(), 999u);
  const BitmapInfo ready = scattered.readyBitmap();
  EXPECT_FALSE(ready.test(999));
  EXPECT_TRUE(ready.test(998));
  EXPECT_EQ(ready.countSet(0, ready.blockCount()), 1024u - 250);
}

// The figure of a large image: 10,000 data extents of a 2 TiB image keep 160 KB
// where its bitmap would take 64 MiB.
TEST(UsedBlockMapTest, ALargeImageOfFewExtentsKeepsItsList) {
  constexpr uint64_t kTwoTiB = 2ULL << 40;
  UsedBlockMap map(kTwoTiB);
  const uint64_t stride = kTwoTiB / 10000 / kBlock * kBlock;
  for (uint64_t extent = 0; extent < 10000; ++extent) map.addData(extent * stride, 64 * kBlock);
  map.finish();
  EXPECT_FALSE(map.isBitmap());
  EXPECT_EQ(map.memoryBytes(), 10000u * 16);
  EXPECT_EQ(UsedBlockMap::bitmapBytesOf(kTwoTiB), 64ULL << 20);
  EXPECT_EQ(map.usedBlocks(), 10000u * 64);
}

}  // namespace
