// Template sizes, the system container and the free-space verdict.
#include "mac-utils/command-utils/container-checks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "kit/test-hooks.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted-executor.h"

namespace {

// Commands must match what the code sends byte for byte, including the single quotes around the
// argument.
const std::string LIST_ROOT = "diskutil list -plist '/'";
const std::string LIST_DISK3 = "diskutil apfs list -plist 'disk3'";

// "diskutil apfs list -plist" of one container with the given capacities.
std::string containerListing(uint64_t freeBytes, uint64_t totalBytes) {
  // A minimal listing with one container, where CapacityCeiling holds the total and CapacityFree
  // the free bytes.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>Containers</key><array><dict>"
         "<key>ContainerReference</key><string>disk3</string>"
         "<key>CapacityCeiling</key><integer>" +
         std::to_string(totalBytes) + "</integer><key>CapacityFree</key><integer>" + std::to_string(freeBytes) +
         "</integer></dict></array></dict></plist>\n";
}

// Each size class is checked at its inclusive upper limit and one byte past it, from 0 up to
// UINT64_MAX. For example, 0x2000000000 (128 GiB) still maps to 0x2640000000, while 0x2000000001
// moves to the next class.
TEST(TemplateSizeTest, EachClassAtAndPastItsInclusiveLimit) {
  const uint64_t GiB = 1ULL << 30;
  struct Case {
    uint64_t size;
    uint64_t templateSize;
  };
  const Case cases[] = {
      {0, 0x2640000000ULL},
      {1, 0x2640000000ULL},
      {0x2000000000ULL, 0x2640000000ULL},
      {0x2000000001ULL, 0x4CC0000000ULL},
      {0x4000000000ULL, 0x4CC0000000ULL},
      {0x4000000001ULL, 0x9980000000ULL},
      {0x8000000000ULL, 0x9980000000ULL},
      {0x8000000001ULL, 0x13300000000ULL},
      {0x10000000000ULL, 0x13300000000ULL},
      {0x10000000001ULL, 0x26640000000ULL},
      {0x20000000000ULL, 0x26640000000ULL},
      {0x20000000001ULL, 0x4CCC0000000ULL},
      {0x40000000000ULL, 0x4CCC0000000ULL},
      {0x40000000001ULL, 0x99980000000ULL},
      {0x80000000000ULL, 0x99980000000ULL},
      {0x80000000001ULL, 0x266640000000ULL},
      {UINT64_MAX, 0x266640000000ULL},
  };
  // Failure messages print the size in hex so it can be compared with the table.
  for (const Case& c : cases) EXPECT_EQ(containerSizeToTemplateSize(c.size), c.templateSize) << std::hex << c.size;

  // The sizes in whole GiB the restore presents: 1.2 times the limit, rounded down.
  EXPECT_EQ(containerSizeToTemplateSize(128 * GiB) / GiB, 153u);
  EXPECT_EQ(containerSizeToTemplateSize(8192 * GiB) / GiB, 9830u);
  // One GiB past 8 TiB jumps to the largest class: 32 TiB × 1.2 = 39321.6 GiB, which becomes
  // 39321.
  EXPECT_EQ(containerSizeToTemplateSize(8193 * GiB) / GiB, 39321u);
}

// Names are joined with ", " in vector order, and an empty group gives an empty string.
TEST(VolumeNameListTest, JoinsAliasNamesInGroupOrder) {
  APFSVolumeGroup group;
  EXPECT_EQ(getVolumeNameList(group), "");
  APFSVolume system;
  system.alias_name = "Macintosh HD";
  group.apfs_volumes.push_back(system);
  EXPECT_EQ(getVolumeNameList(group), "Macintosh HD");
  APFSVolume data;
  data.alias_name = "Macintosh HD - Data";
  group.apfs_volumes.push_back(data);
  group.apfs_volumes.push_back(APFSVolume());
  // A volume with an empty alias still adds a separator, which leaves the trailing ", ".
  EXPECT_EQ(getVolumeNameList(group), "Macintosh HD, Macintosh HD - Data, ");
}

class CommandTest : public ::testing::Test {
 protected:
  // Fails the test if any scripted command was never requested, so an expected call that was
  // skipped cannot go unnoticed.
  void TearDown() override { EXPECT_TRUE(executor->consumed()) << "commands never run:\n" << executor->pending(); }

  std::shared_ptr<ScriptedExecutor> executor = std::make_shared<ScriptedExecutor>();
  kit::testing::LogCapture logs;
};

using SystemContainerTest = CommandTest;

// Listing "/" yields the whole disk "disk3" from the fixture. The single call uses one try, no
// time-out and logging on.
TEST_F(SystemContainerTest, ReadsTheWholeDiskOfRoot) {
  executor->expect(LIST_ROOT, 0, readFixture("command-utils/list-root.plist"));
  std::string identifier = "before";
  EXPECT_EQ(getSystemContainerIdentifier(identifier, executor), 0);
  EXPECT_EQ(identifier, "disk3");
  const auto calls = executor->calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].tries, 1);
  EXPECT_EQ(calls[0].timeoutSeconds, 0);
  EXPECT_TRUE(calls[0].log);
}

// A non-zero exit returns −1, leaves the identifier untouched and logs the failure.
TEST_F(SystemContainerTest, FailingListingKeepsTheOutText) {
  executor->expect(LIST_ROOT, 1, "", "Could not find disk: /");
  std::string identifier = "before";
  EXPECT_EQ(getSystemContainerIdentifier(identifier, executor), -1);
  EXPECT_EQ(identifier, "before");
  EXPECT_TRUE(logs.contains("failed to list disk on '/'"));
}

// Output that does not parse as a property list also leaves the identifier untouched.
TEST_F(SystemContainerTest, OutputThatIsNoPropertyListFails) {
  executor->expect(LIST_ROOT, 0, "disk3\n");
  std::string identifier = "before";
  EXPECT_EQ(getSystemContainerIdentifier(identifier, executor), -1);
  EXPECT_EQ(identifier, "before");
}

// Unlike the two failures above, a parsed listing without a whole disk clears the identifier to ""
// before returning −1.
TEST_F(SystemContainerTest, ListingWithoutWholeDiskFails) {
  executor->expect(LIST_ROOT, 0, "<plist version=\"1.0\"><dict><key>WholeDisks</key><array/></dict></plist>");
  std::string identifier = "before";
  EXPECT_EQ(getSystemContainerIdentifier(identifier, executor), -1);
  EXPECT_EQ(identifier, "");
  EXPECT_TRUE(logs.contains("get partition '/' disk name failed, create cache volume failed"));
}

using FreeSpaceTest = CommandTest;

// Without marks the minimum is min(total / 100, 5 GiB), and free below it fails. For 1 TB, 1 % is
// 10^10, so the cap of 5368709120 applies. For 1000 bytes the minimum is 10, so 10 is enough and 9
// is not.
TEST_F(FreeSpaceTest, WithoutMarksTheMinimumIsOnePercentCappedAtFiveGiB) {
  struct Case {
    uint64_t freeBytes;
    uint64_t totalBytes;
    int verdict;
  };
  const Case cases[] = {
      // 1 % of 1 TB would be 10 GB: the 5 GiB cap applies.
      {5368709119ULL, 1000000000000ULL, FREE_SPACE_BELOW_MIN},
      {5368709120ULL, 1000000000000ULL, FREE_SPACE_ENOUGH},
      // 1 % of 100 GB is below the cap.
      {999999999ULL, 100000000000ULL, FREE_SPACE_BELOW_MIN},
      {1000000000ULL, 100000000000ULL, FREE_SPACE_ENOUGH},
      // Integer division: 1 % of 199 bytes is 1 byte.
      {1, 199, FREE_SPACE_ENOUGH},
      // Without marks there is no low mark: barely above the minimum is enough.
      {10, 1000, FREE_SPACE_ENOUGH},
      {9, 1000, FREE_SPACE_BELOW_MIN},
  };
  for (const Case& c : cases) {
    executor->expect(LIST_DISK3, 0, containerListing(c.freeBytes, c.totalBytes));
    EXPECT_EQ(doFreeSpaceCheck("disk3", nullptr, executor), c.verdict) << c.freeBytes << " of " << c.totalBytes;
  }
  // Each of the three below-minimum cases logs once, and the line carries the free and total
  // bytes.
  EXPECT_EQ(logs.count("free space not enough on 'disk3'"), 3u);
  EXPECT_TRUE(logs.contains("free space not enough on 'disk3', free_space 5368709119, total space 1000000000000"));
}

// For a total of 1000 the marks are low 100 and minimum 20. Free below 20 is BELOW_MIN, free from
// 20 to 99 is BELOW_LOW, and 100 or more is ENOUGH.
TEST_F(FreeSpaceTest, WithMarksLowAndMinimumComeFromTheCallback) {
  // The prefetch runner's marks: low a tenth, minimum a fiftieth.
  const FreeSpaceMarks marks = [](uint64_t total) { return std::make_pair(total / 10, total / 50); };
  struct Case {
    uint64_t freeBytes;
    int verdict;
  };
  const Case cases[] = {
      {1, FREE_SPACE_BELOW_MIN}, {19, FREE_SPACE_BELOW_MIN}, {20, FREE_SPACE_BELOW_LOW},
      {99, FREE_SPACE_BELOW_LOW}, {100, FREE_SPACE_ENOUGH},   {1000, FREE_SPACE_ENOUGH},
  };
  for (const Case& c : cases) {
    executor->expect(LIST_DISK3, 0, containerListing(c.freeBytes, 1000));
    EXPECT_EQ(doFreeSpaceCheck("disk3", marks, executor), c.verdict) << c.freeBytes;
  }
  // Only the minimum is worth an error line.
  EXPECT_EQ(logs.count("free space not enough"), 2u);
}

// The callback receives the fixture's CapacityCeiling. Returning a low mark above the fixture's
// free count and a minimum of 0 yields BELOW_LOW.
TEST_F(FreeSpaceTest, CallbackReceivesTheTotalCapacity) {
  executor->expect(LIST_DISK3, 0, readFixture("command-utils/apfs-list-disk3.plist"));
  uint64_t seen = 0;
  const FreeSpaceMarks marks = [&seen](uint64_t total) {
    seen = total;
    return std::make_pair(uint64_t{412316860417}, uint64_t{0});
  };
  EXPECT_EQ(doFreeSpaceCheck("disk3", marks, executor), FREE_SPACE_BELOW_LOW);
  EXPECT_EQ(seen, 994662584320ULL);
  const auto calls = executor->calls();
  ASSERT_EQ(calls.size(), 1u);
  // Run once, without time-out, and without logging the listing.
  EXPECT_EQ(calls[0].tries, 1);
  EXPECT_EQ(calls[0].timeoutSeconds, 0);
  EXPECT_FALSE(calls[0].log);
}

// A listing that fails or names no capacity must not read as "enough", and a
// container with no free byte left is full, whatever the marks say.
TEST_F(FreeSpaceTest, UnreadableCapacityIsUnknownAndAFullContainerIsBelowTheMinimum) {
  int called = 0;
  const FreeSpaceMarks marks = [&called](uint64_t) {
    ++called;
    return std::make_pair(uint64_t{0}, uint64_t{0});  // marks that no free count is below
  };
  const std::string noFreeCount =
      "<plist version=\"1.0\"><dict><key>Containers</key><array><dict><key>CapacityCeiling</key>"
      "<integer>1000</integer></dict></array></dict></plist>";
  struct Case {
    const char* what;
    int code;
    std::string output;
    int verdict;
    const char* line;
  };
  const Case cases[] = {
      {"failing diskutil", 1, "", FREE_SPACE_UNKNOWN, "free space on disk 'disk3' error, cannot tell the free space"},
      {"no property list", 0, "Error: -69808", FREE_SPACE_UNKNOWN,
       "free space on disk 'disk3' error, cannot tell the free space"},
      {"no containers", 0, "<plist version=\"1.0\"><dict/></plist>", FREE_SPACE_UNKNOWN,
       "free space 0, total space 0"},
      {"zero total", 0, containerListing(1000, 0), FREE_SPACE_UNKNOWN, "free space 1000, total space 0"},
      {"no free count", 0, noFreeCount, FREE_SPACE_UNKNOWN, "free space 0, total space 1000"},
      {"zero free", 0, containerListing(0, 1000), FREE_SPACE_BELOW_MIN,
       "free space not enough on 'disk3', free_space 0, total space 1000"},
  };
  for (const Case& c : cases) {
    // Each case runs with and without marks, and every run needs its own scripted reply.
    for (const bool withMarks : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (withMarks ? " with marks" : " without marks"));
      executor->expect(LIST_DISK3, c.code, c.output);
      // Captures only this run, so each expected line is checked against its own case.
      kit::testing::LogCapture caseLogs;
      EXPECT_EQ(doFreeSpaceCheck("disk3", withMarks ? marks : FreeSpaceMarks(), executor), c.verdict);
      EXPECT_TRUE(caseLogs.contains(c.line));
    }
  }
  EXPECT_EQ(called, 0);
}

TEST_F(FreeSpaceTest, ContainerNameReachesDiskutilAsOneWord) {
  // The name is passed as a single quoted word: its trailing quote becomes '\'' followed by the
  // closing ''. The failing exit gives UNKNOWN.
  executor->expect("diskutil apfs list -plist 'disk3; touch x'\\'''", 1);
  EXPECT_EQ(doFreeSpaceCheck("disk3; touch x'", nullptr, executor), FREE_SPACE_UNKNOWN);
}

}  // namespace
