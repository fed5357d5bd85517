/*
 * Exercises SmallWriteCache, which records writes of up to 16384 bytes as ranges merged when they
 * overlap or touch. It keeps their bytes in a data file as large as the disk, each at its own disk
 * offset. Longer writes are not recorded, but they still refresh the bytes of recorded ranges they
 * overlap, and once the usage limit is reached no new range is recorded. A read hits only when one
 * recorded range holds it whole. The index is a run of 16-byte offset-and-length records, and a
 * reopened cache takes its disk size from the data file.
 */
#include "mac-utils/kext/cache/small-write-cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "kit/test-hooks.h"
#include "tests/support/file-bytes.h"
#include "tests/support/temp-dir.h"

namespace {

constexpr uint64_t kDisk = 1 << 20;
using Ranges = std::list<std::pair<uint64_t, uint64_t>>;

class SmallWriteCacheTest : public ::testing::Test {
 protected:
  std::string index() const { return dir_ / "small_write_index"; }
  std::string data() const { return dir_ / "small_write_data"; }
  // A new cache of a 1 MiB disk with its data file.
  std::unique_ptr<SmallWriteCache> fresh(uint64_t limit = SmallWriteCache::kDefaultMaxUsage) {
    auto cache = std::make_unique<SmallWriteCache>(index(), data());
    cache->setDiskSize(kDisk);
    cache->setMaxUsage(limit);
    EXPECT_EQ(cache->initDataFile(), 0);
    return cache;
  }
  static int write(SmallWriteCache& cache, uint64_t offset, uint64_t length, char fill = 'x') {
    std::vector<char> bytes(length, fill);
    return cache.write(offset, length, bytes.data());
  }
  TempDir dir_{"small-write"};
};

// Each case lists the writes as offset and length, then the ranges and usage expected after all of
// them.
struct MergeCase {
  const char* name;
  std::vector<std::pair<uint64_t, uint64_t>> writes;
  Ranges ranges;
  int64_t usage;
};

// In "touching", [0, 4096) and [4096, 8192) join. In "apart by one byte", [0, 8192) and [8193,
// 8293) stay two ranges with usage 8192 + 100 = 8292. In "bridge over three", [5, 45) joins [0,
// 10), [20, 30) and [40, 50) into [0, 50). A 16384-byte write is the largest recorded, and a
// 16385-byte write records nothing.
TEST_F(SmallWriteCacheTest, WritesMergeWhenTheyOverlapOrTouch) {
  const std::vector<MergeCase> cases = {
      {"touching", {{0, 4096}, {4096, 4096}}, {{0, 8192}}, 8192},
      {"gap filled last", {{8192, 4096}, {0, 4096}, {4096, 4096}}, {{0, 12288}}, 12288},
      {"inside", {{0, 4096}, {100, 50}}, {{0, 4096}}, 4096},
      {"same offset, shorter", {{0, 100}, {0, 50}}, {{0, 100}}, 100},
      {"apart by one byte", {{0, 8192}, {8193, 100}}, {{0, 8192}, {8193, 100}}, 8292},
      {"bridge over three", {{0, 10}, {20, 10}, {40, 10}, {5, 40}}, {{0, 50}}, 50},
      {"largest recorded", {{0, 16384}}, {{0, 16384}}, 16384},
      {"too large to record", {{0, 16385}}, {}, 0},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto cache = fresh();
    for (const auto& w : c.writes) ASSERT_EQ(write(*cache, w.first, w.second), 0);
    EXPECT_EQ(cache->getIntervals(), c.ranges);
    EXPECT_EQ(cache->stat().usage, c.usage);
  }
}

// The 16385-byte 'c' write starts inside [0, 4096), so [2048, 4096) is stored and counted as a
// 2048-byte hit. The 'b' write overwrote 'a' at [100, 150), and nothing lands past 4096.
TEST_F(SmallWriteCacheTest, BytesLieAtTheirDiskOffsetsAndLargeWritesRefreshRecordedRanges) {
  auto cache = fresh();
  ASSERT_EQ(write(*cache, 0, 4096, 'a'), 0);
  ASSERT_EQ(write(*cache, 100, 50, 'b'), 0);
  // Not recorded (too large), but the part inside (0, 4096) is stored.
  ASSERT_EQ(write(*cache, 2048, 16385, 'c'), 0);
  EXPECT_EQ(cache->stat().write_stat.total_count, 3);
  EXPECT_EQ(cache->stat().write_stat.hit_count, 3);
  EXPECT_EQ(cache->stat().write_stat.hit_length, 4096u + 50 + 2048);
  cache->closeDataFile();
  const std::string bytes = readFileBytes(data());
  ASSERT_EQ(bytes.size(), kDisk);
  EXPECT_EQ(bytes.substr(0, 100), std::string(100, 'a'));
  EXPECT_EQ(bytes.substr(100, 50), std::string(50, 'b'));
  EXPECT_EQ(bytes.substr(2048, 2048), std::string(2048, 'c'));
  EXPECT_EQ(bytes[4096], '\0');  // past every recorded range
}

// At a limit of 8192 the first write fills the cache, so the 512-byte write at 65536 is neither
// recorded nor stored.
TEST_F(SmallWriteCacheTest, LimitStopsRecordingNewRanges) {
  auto cache = fresh(8192);
  ASSERT_EQ(write(*cache, 0, 8192), 0);
  ASSERT_EQ(write(*cache, 65536, 512), 0);
  EXPECT_EQ(cache->getIntervals(), (Ranges{{0, 8192}}));
  EXPECT_EQ(cache->stat().write_stat.hit_count, 1);  // the second wrote nothing
}

// A 512-byte read at 4096 copies to the end of [0, 8192), 4096 bytes, but counts only 512. The
// read [8000, 8300) crosses the unrecorded byte at 8192, and a 2-byte read at the last byte runs
// past the disk.
TEST_F(SmallWriteCacheTest, ReadsAreServedOnlyInsideOneRange) {
  auto cache = fresh();
  ASSERT_EQ(write(*cache, 0, 8192, 'r'), 0);
  ASSERT_EQ(write(*cache, 8193, 100, 's'), 0);
  std::vector<char> buffer(65536);
  uint64_t out = 0;
  EXPECT_EQ(cache->readRange(4096, 512, buffer.size(), out, buffer.data()), 1);
  EXPECT_EQ(out, 4096u);
  EXPECT_EQ(std::string(buffer.data(), 4096), std::string(4096, 'r'));
  EXPECT_EQ(cache->readRange(8000, 300, buffer.size(), out, buffer.data()), 0);  // spans a gap
  EXPECT_EQ(cache->readRange(kDisk - 1, 2, buffer.size(), out, buffer.data()), 0);  // past the disk
  EXPECT_EQ(cache->stat().read_stat.total_count, 3);
  EXPECT_EQ(cache->stat().read_stat.hit_count, 1);
  EXPECT_EQ(cache->stat().read_stat.hit_length, 512u);
  // A null buffer returns -1 and leaves total_count at 3. Checking against a missing image still
  // returns 0 for this cache.
  EXPECT_EQ(cache->readRange(0, 1, 1, out, nullptr), -1);
  EXPECT_EQ(cache->stat().read_stat.total_count, 3);
  EXPECT_EQ(cache->check(data() + "-nothing-there"), 0);
}

// Two 16-byte records make a 32-byte index. The reopened cache lists [0, 4096) first even though
// [8192, 8292) was written first, and it takes the 1 MiB disk size from the data file with no
// setDiskSize call.
TEST_F(SmallWriteCacheTest, IndexRoundTripsAndResumesWithTheDataFileSize) {
  {
    auto cache = fresh();
    ASSERT_EQ(write(*cache, 8192, 100, 'k'), 0);
    ASSERT_EQ(write(*cache, 0, 4096, 'j'), 0);
    ASSERT_EQ(cache->flushIndexFile(), 0);
  }
  EXPECT_EQ(readFileBytes(index()).size(), 32u);
  SmallWriteCache resumed(index(), data());
  ASSERT_EQ(resumed.openIndexFile(), 0);
  ASSERT_EQ(resumed.openDataFile(), 0);
  EXPECT_EQ(resumed.getDiskSize(), kDisk);
  EXPECT_EQ(resumed.getIntervals(), (Ranges{{0, 4096}, {8192, 100}}));
  EXPECT_EQ(resumed.stat().usage, 4196);
  std::vector<char> buffer(100);
  uint64_t out = 0;
  ASSERT_EQ(resumed.readRange(8192, 100, 100, out, buffer.data()), 1);
  EXPECT_EQ(std::string(buffer.data(), 100), std::string(100, 'k'));
}

TEST_F(SmallWriteCacheTest, DamagedIndexesAreRefused) {
  auto writeIndex = [&](std::vector<uint64_t> words, size_t extra) {
    std::string bytes(words.size() * 8 + extra, '\0');
    std::memcpy(&bytes[0], words.data(), words.size() * 8);
    std::ofstream(index(), std::ios::binary | std::ios::trunc) << bytes;
  };
  // Creates the data file that the caches in the blocks below open; the cache object itself is
  // dropped at once.
  fresh();
  {
    kit::testing::LogCapture capture;
    writeIndex({0, 4096}, 4);  // 20 bytes: one record and a torn one
    SmallWriteCache cache(index(), data());
    EXPECT_EQ(cache.openIndexFile(), -1);
    EXPECT_TRUE(capture.contains("openIndexFile: last section size not match\n"));
    // The refusal still keeps the record read before the torn bytes.
    EXPECT_EQ(cache.getIntervals(), (Ranges{{0, 4096}}));
  }
  {
    // A range past the disk is refused before any read or write goes there.
    writeIndex({kDisk - 10, 4096}, 0);
    SmallWriteCache cache(index(), data());
    // openIndexFile accepts the range past the disk. openDataFile, which learns the 1 MiB size
    // from the data file, then refuses it.
    ASSERT_EQ(cache.openIndexFile(), 0);
    EXPECT_EQ(cache.openDataFile(), -1);
  }
  {
    writeIndex({UINT64_MAX - 10, 4096}, 0);  // wraps round 64 bits
    SmallWriteCache cache(index(), data());
    EXPECT_EQ(cache.openIndexFile(), -1);
  }
}

// 1073741824 is the default limit, the one fresh() passes when given none.
TEST_F(SmallWriteCacheTest, DescribesItself) {
  auto cache = fresh();
  EXPECT_EQ(cache->toString(), "SmallWriteCache\nLimit: 1073741824\nrecord count: 0\n");
  ASSERT_EQ(write(*cache, 0, 8192), 0);
  EXPECT_EQ(cache->toDetailString(), "SmallWriteCache\n0 8192\n");
}

}  // namespace
