/*
 * Exercises ReadCache, which keeps byte intervals in recency order under a usage limit: update
 * inserts an interval and evicts the least recent ones past the limit, read fills a request from a
 * single cached interval and counts hits, and begin to end walks entries most recent first. stat()
 * reports read counts and usage, and setMaxUsage(0) or a limit of 0 turns eviction off.
 */
#include "cache/read-cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/test-hooks.h"

namespace {

// Builds an interval over [start, end) whose end - start bytes all equal fill.
Interval bytesOf(uint64_t start, uint64_t end, char fill) {
  return Interval(start, end, std::string(end - start, fill).data());
}

// Iteration runs from the most recently used entry, so a read hit moves its interval to the front.
std::vector<uint64_t> startsByRecency(const ReadCache& cache) {
  std::vector<uint64_t> starts;
  for (auto it = cache.begin(); it != cache.end(); ++it) starts.push_back(it->startOffset());
  return starts;
}

TEST(ReadCache, HitsNeedOneIntervalCoveringTheWholeRange) {
  ReadCache cache(0);
  ASSERT_EQ(cache.update(bytesOf(0, 150, 'a')), 0);
  ASSERT_EQ(cache.update(bytesOf(120, 620, 'b')), 0);
  Interval read = bytesOf(100, 200, '.');
  // A hit needs one interval containing the whole request: [100, 200) spans [0, 150) and [120,
  // 620), which together cover it, yet it misses.
  EXPECT_EQ(cache.read(read), 0);  // the candidate [0, 150) ends too early
  Interval inside = bytesOf(200, 300, '.');
  EXPECT_EQ(cache.read(inside), 1);
  EXPECT_EQ(std::string(inside.data()->data(), 100), std::string(100, 'b'));
  Interval before = bytesOf(0, 10, '.');
  EXPECT_EQ(cache.read(before), 1);
  const CacheStat stat = cache.stat();
  // Three reads, two hits of 100 and 10 bytes give hit_length 110; usage adds lengths 150 + 500 =
  // 650 with the overlap counted twice.
  EXPECT_EQ(stat.read_stat.total_count, 3);
  EXPECT_EQ(stat.read_stat.hit_count, 2);
  EXPECT_EQ(stat.read_stat.hit_length, 110u);
  EXPECT_EQ(stat.usage, 650);
}

TEST(ReadCache, EvictsLeastRecentlyUsedFirst) {
  ReadCache cache(100);
  ASSERT_EQ(cache.update(bytesOf(0, 40, 'a')), 0);
  ASSERT_EQ(cache.update(bytesOf(100, 140, 'b')), 0);
  Interval hit = bytesOf(0, 10, '.');
  ASSERT_EQ(cache.read(hit), 1);  // [0, 40) is now the most recent
  EXPECT_EQ(startsByRecency(cache), (std::vector<uint64_t>{0, 100}));
  // Usage is 40 + 40 = 80, and adding 30 makes 110 over the limit 100, so the least recent [100,
  // 140) is dropped, leaving 40 + 30 = 70.
  ASSERT_EQ(cache.update(bytesOf(200, 230, 'c')), 0);  // 80 + 30 > 100: [100, 140) goes
  EXPECT_EQ(startsByRecency(cache), (std::vector<uint64_t>{200, 0}));
  EXPECT_EQ(cache.stat().usage, 70);
  // Longer than the limit: everything goes and it is still kept.
  ASSERT_EQ(cache.update(bytesOf(1000, 1200, 'd')), 0);
  EXPECT_EQ(startsByRecency(cache), (std::vector<uint64_t>{1000}));
  // No limit: nothing is evicted.
  cache.setMaxUsage(0);
  for (uint64_t s = 0; s < 5; ++s) ASSERT_EQ(cache.update(bytesOf(s * 10, s * 10 + 10, 'e')), 0);
  EXPECT_EQ(startsByRecency(cache).size(), 6u);
}

TEST(ReadCache, ASameStartIntervalIsReplacedOnlyByALongerOne) {
  ReadCache cache(0);
  ASSERT_EQ(cache.update(bytesOf(0, 100, 'a')), 0);
  kit::testing::LogCapture capture;
  // An interval with the same start and equal length is refused with -1; only a longer one
  // replaces it, and usage then counts 200 rather than 300.
  EXPECT_EQ(cache.update(bytesOf(0, 100, 'b')), -1);
  EXPECT_TRUE(capture.contains("Incoming interval is smaller than existing interval, it doesn't make sense"));
  ASSERT_EQ(cache.update(bytesOf(0, 200, 'c')), 0);
  EXPECT_EQ(cache.stat().usage, 200);
  Interval read = bytesOf(150, 160, '.');
  ASSERT_EQ(cache.read(read), 1);
  EXPECT_EQ(std::string(read.data()->data(), 10), std::string(10, 'c'));
  cache.clear();
  EXPECT_EQ(cache.stat().usage, 0);
  EXPECT_EQ(cache.begin(), cache.end());
}

}  // namespace
