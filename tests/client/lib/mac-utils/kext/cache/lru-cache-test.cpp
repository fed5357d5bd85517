/*
 * Exercises LRUCache, which keeps each stored range in its own file named start_length under a
 * data folder and lists the ranges newest first. update stores a range and evicts from the oldest
 * end until usage fits the maximum. readRange serves a request only from one candidate range, and
 * write refreshes the bytes of every stored range it overlaps; neither call reorders the list. The
 * index holds 16-byte start-and-length records, checked for a torn end, ranges past the device and
 * a start listed twice, and check compares every data file with a disk image.
 */
#include "mac-utils/kext/cache/lru-cache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/test-hooks.h"
#include "tests/support/file-bytes.h"
#include "tests/support/temp-dir.h"

namespace {

constexpr uint64_t kKiB = 1024;

class LRUCacheTest : public ::testing::Test {
 protected:
  // Creates the data folder that update writes the range files into.
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    std::filesystem::create_directory(folder());
  }
  std::string index() const { return dir_ / "lru_index"; }
  std::string folder() const { return dir_ / "lru_data_folder"; }
  // Matches the cache's file naming; for example, slot(4096, 8192) ends in "/4096_8192".
  std::string slot(uint64_t start, uint64_t length) const {
    return folder() + "/" + std::to_string(start) + "_" + std::to_string(length);
  }
  static std::vector<char> bytes(uint64_t length, char fill) { return std::vector<char>(length, fill); }
  // Lists the starts in the cache's own order, newest first.
  static std::vector<uint64_t> starts(const LRUCache& cache) {
    std::vector<uint64_t> out;
    for (const CacheInterval& interval : cache.intervals()) out.push_back(interval.start);
    return out;
  }
  TempDir dir_{"lru-cache"};
};

// The default maximum is 1 MiB, and 512 KiB + 256 KiB + 256 KiB fill it exactly. Storing 256 KiB
// more needs room, so the 512 KiB range at 0, stored first, is evicted and its file deleted,
// leaving 768 KiB.
TEST_F(LRUCacheTest, EvictsTheOldestStoredFirst) {
  LRUCache cache(index(), folder());
  EXPECT_EQ(cache.toString(), "LRUCache\nm_max_usage: 1048576\n");
  ASSERT_EQ(cache.update(0, 512 * kKiB, bytes(512 * kKiB, 'a').data()), 0);
  ASSERT_EQ(cache.update(1024 * kKiB, 256 * kKiB, bytes(256 * kKiB, 'b').data()), 0);
  ASSERT_EQ(cache.update(2048 * kKiB, 256 * kKiB, bytes(256 * kKiB, 'c').data()), 0);
  EXPECT_EQ(cache.stat().usage, 1024 * 1024);
  // A read does not make a range recent: the first-stored one still goes first.
  std::vector<char> buffer(4096);
  uint64_t out = 0;
  EXPECT_EQ(cache.readRange(0, 4096, 4096, out, buffer.data()), 1);
  ASSERT_EQ(cache.update(4096 * kKiB, 256 * kKiB, bytes(256 * kKiB, 'd').data()), 0);
  EXPECT_EQ(starts(cache), (std::vector<uint64_t>{4096 * kKiB, 2048 * kKiB, 1024 * kKiB}));
  EXPECT_FALSE(std::filesystem::exists(slot(0, 512 * kKiB)));
  EXPECT_EQ(cache.stat().usage, 768 * 1024);
  EXPECT_EQ(cache.toDetailString(), "LRUCache\n4194304 262144\n2097152 262144\n1048576 262144\n");
  // A range longer than the maximum empties the cache and is still stored.
  cache.setMaxUsage(64 * kKiB);
  ASSERT_EQ(cache.update(0, 128 * kKiB, bytes(128 * kKiB, 'e').data()), 0);
  EXPECT_EQ(starts(cache), std::vector<uint64_t>{0});
}

// A second update at the same start replaces the range even when it is shorter, and logs the
// shrink. The old 8192-byte file is removed, and the new 4096-byte one holds the new bytes.
TEST_F(LRUCacheTest, SameStartReplacesAndShrinkingIsLogged) {
  LRUCache cache(index(), folder());
  ASSERT_EQ(cache.update(4096, 8192, bytes(8192, 'a').data()), 0);
  kit::testing::LogCapture capture;
  ASSERT_EQ(cache.update(4096, 4096, bytes(4096, 'b').data()), 0);
  EXPECT_TRUE(capture.contains("shrink interval is impossible"));
  ASSERT_EQ(cache.intervals().size(), 1u);
  EXPECT_EQ(cache.intervals()[0].length, 4096u);
  EXPECT_EQ(readFileBytes(slot(4096, 4096)), std::string(4096, 'b'));
  EXPECT_FALSE(std::filesystem::exists(slot(4096, 8192)));
}

// With [0, 150) and [120, 620) stored, the two ranges together cover [100, 200), yet the read
// misses because no single range holds it whole.
TEST_F(LRUCacheTest, ReadHitsOnlyInsideTheCandidate) {
  LRUCache cache(index(), folder());
  ASSERT_EQ(cache.update(0, 150, bytes(150, 'x').data()), 0);
  ASSERT_EQ(cache.update(120, 500, bytes(500, 'y').data()), 0);
  std::vector<char> buffer(65536);
  uint64_t out = 0;
  // [100, 200): the candidate starts at 0 and ends at 150.
  EXPECT_EQ(cache.readRange(100, 100, 65536, out, buffer.data()), 0);

  // Inside [65536, 89632), a 4096-byte read at 69632 copies up to the range end, 89632 - 69632 =
  // 20000 bytes. hit_length still counts only the 4096 asked for.
  ASSERT_EQ(cache.update(65536, 24096, bytes(24096, 'z').data()), 0);
  EXPECT_EQ(cache.readRange(65536 + 4096, 4096, 65536, out, buffer.data()), 1);
  EXPECT_EQ(out, 20000u);
  EXPECT_EQ(cache.stat().read_stat.hit_length, 4096u);
  // A null buffer is refused with -1.
  EXPECT_EQ(cache.readRange(0, 1, 1, out, nullptr), -1);
  // A data file of the wrong size makes the range forgotten, not read.
  std::ofstream(slot(120, 500), std::ios::trunc) << "short";
  // The 5-byte file no longer matches the length of 500, so the read at 130 misses and the range
  // at 120 leaves the list.
  EXPECT_EQ(cache.readRange(130, 10, 10, out, buffer.data()), 0);
  EXPECT_EQ(starts(cache), (std::vector<uint64_t>{65536, 0}));
}

// The 8192-byte write at 2048 overlaps [0, 4096) in [2048, 4096) and [8192, 12288) in [8192,
// 10240), 2048 bytes each. Only those parts of the two range files change.
TEST_F(LRUCacheTest, DiskWritesRefreshEveryOverlappedRange) {
  LRUCache cache(index(), folder());
  ASSERT_EQ(cache.update(0, 4096, bytes(4096, 'a').data()), 0);
  ASSERT_EQ(cache.update(8192, 4096, bytes(4096, 'b').data()), 0);
  ASSERT_EQ(cache.write(2048, 8192, bytes(8192, 'w').data()), 0);
  EXPECT_EQ(cache.stat().write_stat.hit_count, 2);
  EXPECT_EQ(cache.stat().write_stat.hit_length, 2048u + 2048u);
  EXPECT_EQ(readFileBytes(slot(0, 4096)), std::string(2048, 'a') + std::string(2048, 'w'));
  EXPECT_EQ(readFileBytes(slot(8192, 4096)), std::string(2048, 'w') + std::string(2048, 'b'));
  EXPECT_EQ(starts(cache), (std::vector<uint64_t>{8192, 0}));  // order unchanged
}

// After the flush, a new cache's listDataFile gives each range file as folder name and file name,
// newest first, and usage reads 8192.
TEST_F(LRUCacheTest, IndexRoundTripsAndBadIndexesAreRefused) {
  {
    LRUCache cache(index(), folder());
    ASSERT_EQ(cache.update(0, 4096, bytes(4096, 'a').data()), 0);
    ASSERT_EQ(cache.update(65536, 4096, bytes(4096, 'b').data()), 0);
    ASSERT_EQ(cache.flushIndexFile(), 0);
  }
  LRUCache resumed(index(), folder());
  resumed.setDeviceSize(1 << 20);
  std::vector<std::string> names;
  ASSERT_EQ(resumed.listDataFile(names), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"lru_data_folder/65536_4096", "lru_data_folder/0_4096"}));
  EXPECT_EQ(resumed.stat().usage, 8192);

  struct Case {
    const char* name;
    std::vector<uint64_t> words;
    size_t extra;
    size_t loaded;
    const char* message;
  };
  // Index records are 16 bytes each. In "40 bytes", two records come before the torn 8. In "past
  // the disk end", a start of 1 MiB - 10 with 4096 bytes passes the 1 MiB device. In "start listed
  // twice", the second record at start 0 is refused and the first stays.
  const Case cases[] = {
      {"40 bytes", {0, 4096, 8192, 4096}, 8, 2, "last section size not match"},
      {"past the disk end", {0, 4096, (1 << 20) - 10, 4096}, 0, 1, "off the disk"},
      {"start listed twice", {0, 4096, 0, 8192}, 0, 1, "listed twice"},
  };
  for (const Case& c : cases) {
    std::string raw(c.words.size() * 8 + c.extra, '\0');
    std::memcpy(&raw[0], c.words.data(), c.words.size() * 8);
    std::ofstream(index(), std::ios::binary | std::ios::trunc) << raw;
    LRUCache cache(index(), folder());
    cache.setDeviceSize(1 << 20);
    kit::testing::LogCapture capture;
    EXPECT_EQ(cache.openIndexFile(), -1) << c.name;
    EXPECT_EQ(cache.intervals().size(), c.loaded) << c.name;
    EXPECT_TRUE(capture.contains(c.message)) << c.name;
  }
}

// Byte i of the image is i * 13 as a char, and both stored ranges are copied from it. So check
// passes until the one-byte write of "!" at 65536 changes that range's file, and the log then
// names that range's offset and length.
TEST_F(LRUCacheTest, CheckComparesEveryDataFileWithTheImage) {
  std::string image(1 << 20, '\0');
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 13);
  std::ofstream(dir_ / "image", std::ios::binary) << image;
  LRUCache cache(index(), folder());
  ASSERT_EQ(cache.update(4096, 8192, image.data() + 4096), 0);
  ASSERT_EQ(cache.update(65536, 4096, image.data() + 65536), 0);
  EXPECT_EQ(cache.check(dir_ / "image"), 0);
  ASSERT_EQ(cache.write(65536, 1, "!"), 0);
  kit::testing::LogCapture capture;
  EXPECT_EQ(cache.check(dir_ / "image"), -1);
  EXPECT_TRUE(capture.contains("ERR!!mem not same in image offset 65536, length:4096"));
}

}  // namespace
