/*
 * Exercises a new KextDevice's defaults and its switch to pass-through on initialize, then the
 * media-name rules: uniqueMediaName starts from a candidate and steps past every name the
 * predicate reports as taken, always giving six digits. It also pins the exact text that Stat and
 * CacheStat print, including the hit-rate line and how CacheStat compares for equality. Finally it
 * checks that a pass-through device's cache dump logs only its overall statistics.
 */
#include "mac-utils/kext/device.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "kit/test-hooks.h"
#include "mac-utils/kext/cache-stat.h"

namespace {

// True only for exactly six ASCII digits; the cast to unsigned char keeps std::isdigit defined for
// bytes above 127.
bool isSixDigits(const std::string& name) {
  if (name.size() != 6) return false;
  for (char c : name)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// A default device has id -1 and size 0 until initialize, which sets the size and leaves it in
// pass-through mode.
TEST(KextDeviceTest, NewRecordThenPassThrough) {
  KextDevice device;
  EXPECT_EQ(device.getDeviceId(), -1);
  EXPECT_EQ(device.getSize(), 0u);
  EXPECT_FALSE(device.isRemove());
  EXPECT_TRUE(isSixDigits(device.getMediaName())) << device.getMediaName();
  EXPECT_EQ(device.initialize(4096), 0);
  EXPECT_TRUE(device.isPassThrough());
  EXPECT_EQ(device.getSize(), 4096u);
}

TEST(KextDeviceTest, MediaNamesStayUniqueAmongTakenOnes) {
  std::set<std::string> taken = {"101010", "101011", "999999", "000000"};
  auto isTaken = [&taken](const std::string& name) { return taken.count(name) != 0; };
  EXPECT_EQ(uniqueMediaName("101009", isTaken), "101009");
  // "101010" and "101011" are both taken, so the search steps twice and lands on "101012".
  EXPECT_EQ(uniqueMediaName("101010", isTaken), "101012");
  // After "999999" comes "000000", which is also taken, so the result is "000001".
  EXPECT_EQ(uniqueMediaName("999999", isTaken), "000001");  // wraps, keeps six digits
  // Many disks added within one second still get distinct names.
  std::set<std::string> names;
  auto inNames = [&names](const std::string& name) { return names.count(name) != 0; };
  const std::string now = newName();
  // Each call sees the names inserted so far, so five calls from the same starting name must step
  // past one another.
  for (int i = 0; i < 5; ++i) names.insert(uniqueMediaName(now, inNames));
  EXPECT_EQ(names.size(), 5u);
  for (const std::string& name : names) EXPECT_TRUE(isSixDigits(name)) << name;
}

TEST(StatTest, PrintsTwoTabbedLines) {
  Stat stat;
  stat.total_count = 2;
  stat.total_length = 8192;
  stat.hit_count = 1;
  stat.hit_length = 4096;
  EXPECT_EQ(stat.toString(), "\t(total_count, total_length): (2, 8192)\n\t(hit_count, hit_length): (1, 4096)\n");
}

TEST(CacheStatTest, HitRateLine) {
  struct Case {
    int reads;
    int hits;
    const char* line;
  };
  // The rate is hits divided by reads: zero reads prints 0 instead of dividing, and 1/3 prints
  // with six significant digits.
  const Case cases[] = {{0, 0, "hit rate: 0\n"}, {4, 3, "hit rate: 0.75\n"}, {3, 1, "hit rate: 0.333333\n"},
                        {2, 2, "hit rate: 1\n"}};
  for (const Case& c : cases) {
    CacheStat stat;
    stat.read_stat.total_count = c.reads;
    stat.read_stat.hit_count = c.hits;
    const std::string text = stat.toString();
    const std::string line = c.line;
    ASSERT_GE(text.size(), line.size());
    // The hit-rate line is the last line of the text, so only the tail is compared.
    EXPECT_EQ(text.substr(text.size() - line.size()), line) << c.reads << "/" << c.hits;
  }
}

TEST(CacheStatTest, FreshTextAndEquality) {
  CacheStat fresh;
  const std::string zero = "\t(total_count, total_length): (0, 0)\n\t(hit_count, hit_length): (0, 0)\n";
  EXPECT_EQ(fresh.toString(), "write_stat:\n" + zero + "read_stat:\n" + zero + "update_stat:\n" + zero +
                                  "usage: 0\nhit rate: 0\n");
  CacheStat other;
  EXPECT_TRUE(fresh.equal(other));
  // equal also compares usage, so changing only usage makes the two stats differ.
  other.usage = -5;
  EXPECT_FALSE(fresh.equal(other));
  EXPECT_NE(other.toString().find("usage: -5\n"), std::string::npos);
}

TEST(KextDeviceTest, PassThroughDumpHasOnlyTheOverallStat) {
  kit::testing::LogCapture capture;
  KextDevice device("123456");
  device.initialize(1 << 20);
  device.cacheStatDump();
  EXPECT_TRUE(capture.contains("Overall stat:\t(total_count, total_length): (0, 0)\n\t(hit_count, hit_length): (0, 0)\n"));
  EXPECT_FALSE(capture.contains("***"));
}

}  // namespace
