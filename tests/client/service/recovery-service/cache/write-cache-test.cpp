/*
 * Exercises WriteCache, which holds written intervals sorted by start without overlap. A write
 * trims or drops the parts of older intervals it overlaps, or overwrites bytes in place when it
 * lies inside one, so reads always see the newest bytes. read lays only cached bytes over the
 * caller's buffer and leaves the rest as passed in. Also checks the buffer shift of a trimmed
 * front, equality, clear and dump.
 */
#include "cache/write-cache.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kit/test-hooks.h"

namespace {

// An interval whose byte at disk offset p is `fill` + p % 7, so bytes show
// where they came from.
Interval filled(uint64_t start, uint64_t end, char fill) {
  std::string bytes;
  for (uint64_t p = start; p < end; ++p) bytes.push_back(static_cast<char>(fill + p % 7));
  return Interval(start, end, bytes.data());
}

// Collects each cached interval as a start/end pair in iteration order, which is ascending start.
std::vector<std::pair<uint64_t, uint64_t>> ranges(const WriteCache& cache) {
  std::vector<std::pair<uint64_t, uint64_t>> out;
  for (auto it = cache.begin(); it != cache.end(); ++it) out.emplace_back(it->startOffset(), it->endOffset());
  return out;
}

// What the cache answers for [start, end), '.' where nothing is cached.
std::string readBack(WriteCache& cache, uint64_t start, uint64_t end) {
  Interval out(start, end, std::string(end - start, '.').data());
  EXPECT_EQ(cache.read(out), 0);
  return std::string(out.data()->data(), end - start);
}

struct WriteCase {
  const char* name;
  std::vector<std::pair<uint64_t, uint64_t>> cached;  // written first, with 'a'
  std::pair<uint64_t, uint64_t> incoming;             // written last, with 'A'
  // Expected ranges after the incoming write, in ascending start order.
  std::vector<std::pair<uint64_t, uint64_t>> after;
};

TEST(WriteCache, NewWritesReplaceTheOverlappedPartsOfOldOnes) {
  const std::vector<WriteCase> cases = {
      {"covers the back", {{0, 100}}, {50, 150}, {{0, 50}, {50, 150}}},
      {"covers the front", {{20, 100}}, {0, 50}, {{0, 50}, {50, 100}}},
      {"inside", {{0, 100}}, {20, 40}, {{0, 100}}},
      {"equal", {{0, 100}}, {0, 100}, {{0, 100}}},
      {"covers two", {{50, 100}, {120, 150}}, {0, 200}, {{0, 200}}},
      {"fills a gap", {{0, 10}, {20, 30}}, {10, 20}, {{0, 10}, {10, 20}, {20, 30}}},
      {"before all", {{100, 200}}, {0, 50}, {{0, 50}, {100, 200}}},
      {"after all", {{0, 50}}, {100, 200}, {{0, 50}, {100, 200}}},
      {"back of one, front of next", {{0, 100}, {150, 250}}, {80, 200}, {{0, 80}, {80, 200}, {200, 250}}},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteCache cache;
    // first and last span every range touched, so read-back also covers gaps, e.g. "fills a gap"
    // reads [0, 30).
    uint64_t first = UINT64_MAX, last = 0;
    for (const auto& r : c.cached) {
      ASSERT_EQ(cache.write(filled(r.first, r.second, 'a')), 0);
      first = std::min(first, r.first);
      last = std::max(last, r.second);
    }
    ASSERT_EQ(cache.write(filled(c.incoming.first, c.incoming.second, 'A')), 0);
    EXPECT_EQ(ranges(cache), c.after);
    // Every byte reads back from the newest write that covers it.
    first = std::min(first, c.incoming.first);
    last = std::max(last, c.incoming.second);
    const std::string got = readBack(cache, first, last);
    // Later assignments override earlier ones, so the incoming 'A' byte wins over any cached 'a';
    // the p % 7 offset in each byte shows a byte copied from the wrong offset.
    for (uint64_t p = first; p < last; ++p) {
      char want = '.';
      for (const auto& r : c.cached)
        if (r.first <= p && p < r.second) want = static_cast<char>('a' + p % 7);
      if (c.incoming.first <= p && p < c.incoming.second) want = static_cast<char>('A' + p % 7);
      ASSERT_EQ(got[p - first], want) << "at " << p;
    }
  }
}

// Writing [0, 50) over [20, 100) leaves the old entry as [50, 100) still holding its 80-byte
// buffer, read from shift 50 - 20 = 30.
TEST(WriteCache, ACutFrontKeepsItsBufferAndMovesItsShift) {
  WriteCache cache;
  ASSERT_EQ(cache.write(filled(20, 100, 'a')), 0);
  ASSERT_EQ(cache.write(filled(0, 50, 'A')), 0);
  auto second = std::next(cache.begin());
  EXPECT_EQ(second->bufferShift(), 30);
  EXPECT_EQ(second->data()->size(), 80u);
}

TEST(WriteCache, ReadsOverlayOnlyCachedBytes) {
  WriteCache cache;
  ASSERT_EQ(cache.write(Interval(10, 20, std::string(10, 'x').data())), 0);
  ASSERT_EQ(cache.write(Interval(30, 40, std::string(10, 'y').data())), 0);
  EXPECT_EQ(readBack(cache, 0, 100),
            std::string(10, '.') + std::string(10, 'x') + std::string(10, '.') + std::string(10, 'y') +
                std::string(60, '.'));
  // [15, 35) gives the last 5 x bytes, the 10-byte gap as dots and the first 5 y bytes.
  EXPECT_EQ(readBack(cache, 15, 35), "xxxxx" + std::string(10, '.') + "yyyyy");
  WriteCache empty;
  EXPECT_EQ(readBack(empty, 0, 4), "....");
}

// One byte written inside [0, 10) leaves the ranges alike but makes the caches differ, so ==
// compares bytes, not only ranges; dump reports usage as the 10 cached bytes.
TEST(WriteCache, ComparesAndClears) {
  WriteCache one, other;
  ASSERT_EQ(one.write(filled(0, 10, 'a')), 0);
  ASSERT_EQ(other.write(filled(0, 10, 'a')), 0);
  EXPECT_TRUE(one == other);
  ASSERT_EQ(other.write(filled(5, 6, 'z')), 0);
  EXPECT_FALSE(one == other);
  other.clear();
  EXPECT_EQ(other.size(), 0u);
  kit::testing::LogCapture capture;
  one.dump();
  EXPECT_TRUE(capture.contains("Write cache usage: 10"));
}

}  // namespace
