// Damaged index files of the three device caches: the counts, lengths and
// offsets they name come from disk and are checked before they are summed,
// sized or trusted. The device reads an index before it knows the disk's size,
// so these cases load with no disk bound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/test-hooks.h"
#include "mac-utils/kext/cache/interval-cache.h"
#include "mac-utils/kext/cache/lru-cache.h"
#include "mac-utils/kext/cache/small-write-cache.h"
#include "tests/support/temp-dir.h"

namespace {

constexpr uint64_t k2e62 = 1ULL << 62;
constexpr uint64_t k2e63 = 1ULL << 63;

enum class Kind { SmallWrite, Lru, Interval };

struct Loaded {
  int result;
  int64_t usage;
};

class CacheIndexTest : public ::testing::Test {
 protected:
  std::string index() const { return dir_ / "index"; }
  void writeIndex(const std::vector<uint64_t>& words) {
    std::string bytes(words.size() * 8, '\0');
    if (!words.empty()) std::memcpy(&bytes[0], words.data(), bytes.size());
    std::ofstream(index(), std::ios::binary | std::ios::trunc) << bytes;
  }
  Loaded load(Kind kind) {
    switch (kind) {
      case Kind::SmallWrite: {
        SmallWriteCache cache(index(), dir_ / "data");
        const int result = cache.openIndexFile();
        return {result, cache.stat().usage};
      }
      case Kind::Lru: {
        LRUCache cache(index(), dir_ / "lru_data_folder");
        const int result = cache.openIndexFile();
        return {result, cache.stat().usage};
      }
      case Kind::Interval: {
        IntervalCache cache(index(), dir_ / "data");
        const int result = cache.openIndexFile();
        return {result, cache.stat().usage};
      }
    }
    return {0, 0};
  }
  TempDir dir_{"cache-index"};
};

TEST_F(CacheIndexTest, LengthsWhoseSumPassesTheUsageAreRefused) {
  struct Case {
    const char* what;
    Kind kind;
    std::vector<uint64_t> words;
    const char* message;
  } cases[] = {
      {"small-write: two ranges of 2^62", Kind::SmallWrite, {0, k2e62, 0, k2e62}, "overflows the usage"},
      {"small-write: 2^62 four times", Kind::SmallWrite, {0, k2e62, 8, k2e62 - 1, 16, k2e62, 24, k2e62},
       "overflows the usage"},
      {"small-write: one range longer than the usage holds", Kind::SmallWrite, {0, k2e63}, "overflows the usage"},
      {"LRU: two ranges of 2^62", Kind::Lru, {0, k2e62, 1, k2e62}, "overflows the usage"},
      // 2^63 + 2^63 wraps to a data length of 0: an empty data file would pass.
      {"interval: data length wrapping to 0", Kind::Interval, {0, k2e63, 0, 0, k2e63, k2e63}, "does not fit"},
      {"interval: data length past a file offset", Kind::Interval, {0, k2e62, 0, 0, k2e62, k2e62, 0, k2e62, k2e63},
       "does not fit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeIndex(c.words);
    kit::testing::LogCapture capture;
    const Loaded loaded = load(c.kind);
    EXPECT_EQ(loaded.result, -1);
    EXPECT_GE(loaded.usage, 0);
    EXPECT_TRUE(capture.contains(c.message));
  }
}

TEST_F(CacheIndexTest, AnIndexLongerThanAnyCacheWritesIsNotReadIntoMemory) {
  // A sparse file of a TiB: reading it whole would ask for a TiB of memory.
  writeIndex({});
  ASSERT_EQ(truncate(index().c_str(), (1LL << 40) + 16), 0);
  for (Kind kind : {Kind::SmallWrite, Kind::Lru, Kind::Interval}) {
    kit::testing::LogCapture capture;
    EXPECT_EQ(load(kind).result, -1);
    EXPECT_TRUE(capture.contains("openIndexFile: index of 1099511627792 bytes is too long"));
  }
}

}  // namespace
