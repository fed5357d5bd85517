/*
 * Exercises IntervalCache, which maps a fixed list of disk ranges end to end into one data file
 * and stores or serves only the bytes that fall inside them. setIntervals gives each range its
 * offset in the data file, and initDataFile sizes the file to their sum; both come before write or
 * readRange. A saved cache is reopened with setDeviceSize, then openIndexFile, then openDataFile.
 * The index is a run of 24-byte records of start, length and data-file offset, checked against the
 * device size, wrap-round and overlap, and check compares the stored bytes with a disk image.
 */
#include "mac-utils/kext/cache/interval-cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "kit/test-hooks.h"
#include "tests/support/file-bytes.h"
#include "tests/support/temp-dir.h"

namespace {

constexpr uint64_t kMiB = 1024 * 1024;

class IntervalCacheTest : public ::testing::Test {
 protected:
  std::string index() const { return dir_ / "interval_index"; }
  std::string data() const { return dir_ / "interval_data"; }
  // Returns ~0 when stat fails, so a missing file never matches an expected size.
  uint64_t fileSize(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<uint64_t>(info.st_size) : ~0ull;
  }
  // Writes the words in host byte order, then extraBytes zero bytes to leave a torn last record.
  void writeIndex(const std::vector<uint64_t>& words, size_t extraBytes = 0) {
    std::string bytes(words.size() * 8 + extraBytes, '\0');
    if (!words.empty()) std::memcpy(&bytes[0], words.data(), words.size() * 8);
    std::ofstream(index(), std::ios::binary | std::ios::trunc) << bytes;
  }
  TempDir dir_{"interval-cache"};
};

// The first range takes data-file bytes [0, 4096), so the second starts at 4096 and usage is 8192.
// toString lists start, length and data-file offset for each range, while toDetailString is empty
// for this cache.
TEST_F(IntervalCacheTest, NewCacheLaysRangesEndToEnd) {
  IntervalCache cache(index(), data());
  cache.setIntervals({{0, 4096}, {8192, 4096}});
  ASSERT_EQ(cache.intervals().size(), 2u);
  EXPECT_EQ(cache.intervals()[1].cache_offset, 4096u);
  EXPECT_EQ(cache.stat().usage, 8192);
  ASSERT_EQ(cache.initDataFile(), 0);
  EXPECT_EQ(fileSize(data()), 8192u);
  EXPECT_EQ(cache.toString(), "IntervalCache\n0\t4096\t0\n8192\t4096\t4096\n");
  EXPECT_EQ(cache.toDetailString(), "");

  IntervalCache empty(index(), data());
  kit::testing::LogCapture capture;
  EXPECT_EQ(empty.initDataFile(), -1);  // nothing to size the file by
  EXPECT_TRUE(capture.contains("openFile: fseek failed"));
}

// The 8192-byte write at 10 MiB - 4096 overlaps the single range only in its first 4096 bytes. So
// total_length counts 8192 but hit_length counts 4096, and the byte just before the write stays
// zero.
TEST_F(IntervalCacheTest, WritesStoreOnlyWhatFallsInARange) {
  IntervalCache cache(index(), data());
  cache.setIntervals({{0, 10 * kMiB}});
  ASSERT_EQ(cache.initDataFile(), 0);
  std::vector<char> bytes(8192, 'w');
  ASSERT_EQ(cache.write(10 * kMiB - 4096, bytes.size(), bytes.data()), 0);
  EXPECT_EQ(cache.stat().write_stat.total_count, 1);
  EXPECT_EQ(cache.stat().write_stat.total_length, 8192u);
  EXPECT_EQ(cache.stat().write_stat.hit_count, 1);
  EXPECT_EQ(cache.stat().write_stat.hit_length, 4096u);
  cache.closeDataFile();
  const std::string stored = readFileBytes(data());
  EXPECT_EQ(stored.substr(10 * kMiB - 4096), std::string(4096, 'w'));
  EXPECT_EQ(stored[10 * kMiB - 4097], '\0');
}

// The 12288 bytes from 0 also cover the gap [4096, 8192). Only [0, 4096) and [8192, 12288) are
// stored, as two hits of 4096 each.
TEST_F(IntervalCacheTest, WriteOverTwoRangesStoresTwoPieces) {
  IntervalCache cache(index(), data());
  cache.setIntervals({{0, 4096}, {8192, 4096}});
  ASSERT_EQ(cache.initDataFile(), 0);
  std::vector<char> bytes(12288, 'x');
  ASSERT_EQ(cache.write(0, bytes.size(), bytes.data()), 0);
  EXPECT_EQ(cache.stat().write_stat.hit_count, 2);
  EXPECT_EQ(cache.stat().write_stat.hit_length, 8192u);
}

// readRange takes the offset, length, buffer size, the count out and the buffer. A 512-byte hit at
// 0 fills the whole 65536-byte buffer from the fresh zero data file, yet hit_length adds only the
// 512 asked for.
TEST_F(IntervalCacheTest, ReadsHitOnlyWhenOneRangeHoldsThemWhole) {
  IntervalCache cache(index(), data());
  cache.setIntervals({{0, 10 * kMiB}});
  ASSERT_EQ(cache.initDataFile(), 0);
  std::vector<char> buffer(65536, 'z');
  uint64_t out = 0;
  EXPECT_EQ(cache.readRange(0, 512, 65536, out, buffer.data()), 1);
  EXPECT_EQ(out, 65536u);
  EXPECT_EQ(buffer[65535], '\0');
  EXPECT_EQ(cache.stat().read_stat.hit_length, 512u);
  // A request from 10 MiB - 512 for 1024 bytes runs past the range end, so it misses.
  EXPECT_EQ(cache.readRange(10 * kMiB - 512, 1024, 65536, out, buffer.data()), 0);
  // A request whose end wraps past 2^64 never matches a range.
  EXPECT_EQ(cache.readRange(4096, ~0ull - 100, 65536, out, buffer.data()), 0);
  // A null buffer fails with -1 and is not counted, so total_count stays at the three earlier
  // reads.
  EXPECT_EQ(cache.readRange(0, 512, 512, out, nullptr), -1);
  EXPECT_EQ(cache.stat().read_stat.total_count, 3);
}

// Two ranges of 4096 and 8192 bytes round-trip through the index with a data length of 12288. Each
// bad case also states how many records stay loaded before the refusal. In "25 bytes", one full
// record comes before a torn byte. In "past the disk end", 1 MiB - 100 + 4096 passes the 1 MiB
// device. In "length wrapping 2^64", 4096 + (2^64 - 11) wraps. In "cache offsets overlap", a
// second record at data offset 0 overlaps the first.
TEST_F(IntervalCacheTest, IndexRoundTripsAndBadIndexesAreRefused) {
  {
    IntervalCache cache(index(), data());
    cache.setIntervals({{0, 4096}, {65536, 8192}});
    ASSERT_EQ(cache.initDataFile(), 0);
    ASSERT_EQ(cache.flushIndexFile(), 0);
  }
  IntervalCache resumed(index(), data());
  resumed.setDeviceSize(1 * kMiB);
  ASSERT_EQ(resumed.openIndexFile(), 0);
  EXPECT_EQ(resumed.dataLength(), 12288u);
  EXPECT_EQ(resumed.openDataFile(), 0);

  struct Case {
    const char* name;
    std::vector<uint64_t> words;
    size_t extra;
    size_t loaded;
    const char* message;
  };
  const Case cases[] = {
      {"25 bytes", {0, 4096, 0}, 1, 1, "last section size not match"},
      {"past the disk end", {0, 4096, 0, 1 * kMiB - 100, 4096, 4096}, 0, 1, "does not fit"},
      {"length wrapping 2^64", {4096, ~0ull - 10, 0}, 0, 0, "does not fit"},
      {"cache offsets overlap", {0, 4096, 0, 8192, 4096, 0}, 0, 1, "does not fit"},
  };
  for (const Case& c : cases) {
    writeIndex(c.words, c.extra);
    IntervalCache cache(index(), data());
    cache.setDeviceSize(1 * kMiB);
    kit::testing::LogCapture capture;
    EXPECT_EQ(cache.openIndexFile(), -1) << c.name;
    EXPECT_EQ(cache.intervals().size(), c.loaded) << c.name;
    EXPECT_TRUE(capture.contains(c.message)) << c.name;
  }
  // An empty index is valid and loads no ranges.
  writeIndex({});
  IntervalCache empty(index(), data());
  EXPECT_EQ(empty.openIndexFile(), 0);
  EXPECT_TRUE(empty.intervals().empty());
}

// The data file must be exactly the sum of the range lengths, so a file one byte short or one byte
// over is refused.
TEST_F(IntervalCacheTest, DataFileOfAnotherSizeIsRefused) {
  IntervalCache cache(index(), data());
  cache.setIntervals({{0, 4096}});
  ASSERT_EQ(cache.initDataFile(), 0);
  cache.closeDataFile();
  for (uint64_t size : {4095ull, 4097ull}) {
    ASSERT_EQ(::truncate(data().c_str(), static_cast<off_t>(size)), 0);
    EXPECT_EQ(cache.openDataFile(), -1) << size;
  }
}

// The index is replaced whole: a stale temporary file left by a crash is
// ignored, and the previous index stays readable until the new one is in place.
TEST_F(IntervalCacheTest, FlushReplacesTheIndexWhole) {
  std::ofstream(index() + ".tmp") << "half-written";
  IntervalCache cache(index(), data());
  cache.setIntervals({{0, 4096}});
  ASSERT_EQ(cache.flushIndexFile(), 0);
  // A single range gives a 24-byte index, and the stale temporary file is gone after the flush.
  EXPECT_EQ(readFileBytes(index()).size(), 24u);
  EXPECT_FALSE(std::filesystem::exists(index() + ".tmp"));
  // A temporary file that cannot be made fails the flush and keeps the old index whole.
  std::filesystem::create_directory(index() + ".tmp");
  cache.setIntervals({{8192, 4096}});
  EXPECT_EQ(cache.flushIndexFile(), -1);
  EXPECT_EQ(readFileBytes(index()).size(), 24u);
}

TEST_F(IntervalCacheTest, CheckComparesInChunks) {
  const std::string image = dir_ / "image";
  std::string bytes(4 * kMiB, '\0');
  // Byte i holds i * 7 as a char, so the bytes vary with their offset.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  std::ofstream(image, std::ios::binary) << bytes;
  IntervalCache cache(index(), data());
  cache.setIntervals({{kMiB / 2, 3 * kMiB}});
  ASSERT_EQ(cache.initDataFile(), 0);
  ASSERT_EQ(cache.write(0, bytes.size(), bytes.data()), 0);
  EXPECT_EQ(cache.check(image), 0);
  bytes[3 * kMiB] ^= 1;  // in the second chunk
  std::ofstream(image, std::ios::binary | std::ios::trunc) << bytes;
  kit::testing::LogCapture capture;
  EXPECT_EQ(cache.check(image), -1);
  EXPECT_TRUE(capture.contains("read offset 2621440, read length:1048576"));
  EXPECT_EQ(cache.check(dir_ / "missing"), -1);
}

}  // namespace
