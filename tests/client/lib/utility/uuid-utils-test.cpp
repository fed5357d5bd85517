/*
 * Checks that BoostUuid yields lowercase version-4 UUID text with no repeats across concurrent
 * callers, and that RetrieveVolumeUuid cuts a fixed-length head and a two-character tail from a
 * volume name.
 */
#include "utility/uuid-utils.h"

#include <gtest/gtest.h>

#include <mutex>
#include <regex>
#include <set>
#include <thread>
#include <vector>

namespace {

TEST(BoostUuid, VersionFourLowerCaseText) {
  // The third group must start with the version digit 4 and the fourth with a variant digit of 8,
  // 9, a or b; any uppercase hex digit fails the match.
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  for (int i = 0; i < 50; ++i) {
    std::string uuid = BoostUuid();
    EXPECT_TRUE(std::regex_match(uuid, form)) << uuid;
  }
}

TEST(BoostUuid, DistinctAcrossThreads) {
  std::mutex lock;
  std::set<std::string> seen;
  std::vector<std::thread> threads;
  // Four threads of 250 calls give 1000 UUIDs, so the set reaches 1000 only if none repeats; the
  // mutex covers only the insert, so the generator itself runs concurrently.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i) {
        std::string uuid = BoostUuid();
        std::lock_guard<std::mutex> guard(lock);
        seen.insert(uuid);
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(seen.size(), 1000u);
}

// The 11-character head and 2-character tail are dropped by position, so "XXXXXXXXXXXabcYY" (16
// characters) keeps characters 11 to 13, giving "abc".
TEST(RetrieveVolumeUuid, Table) {
  struct Case {
    std::string name, expected;
  } cases[] = {
      {"\\\\?\\Volume{1b2c3d4e-0000-1111-2222-333344445555}\\", "1b2c3d4e-0000-1111-2222-333344445555"},
      {"\\\\?\\Volume{a}\\", "a"},
      {"\\\\?\\Volume{}\\", ""},  // 13 characters: not longer than prefix plus 2
      {"", ""},
      {"XXXXXXXXXXXabcYY", "abc"},  // the prefix is not compared
  };
  for (const Case& c : cases) EXPECT_EQ(RetrieveVolumeUuid(c.name), c.expected) << c.name;
}

}  // namespace
