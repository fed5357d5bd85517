// The intervals of a partitioned disk: partitions in disk order, the free
// gaps between them and the free tail, with the 1 MiB reserve in front of MBR
// partitions and at every disk's end.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/mac/volume-info/volume-info-manager-mac-impl.h"
#include "tests/client/lib/platform/mac/volume-info/fixture-mac.h"

namespace {

constexpr uint64_t KiB = 1024;
constexpr uint64_t MiB = 1024 * KiB;

// Byte offset and byte size of one partition.
struct Partition {
  uint64_t offset;
  uint64_t size;
};

// One expected interval; `partition` is the index into the case's partition
// list, or -1 for a free interval.
struct Range {
  uint64_t start;
  uint64_t end;
  int partition;
};

struct IntervalCase {
  const char* name;
  bool mbr;
  uint64_t diskSize;
  std::vector<Partition> partitions;  // in listing order; partition i is disk9s<i+1>
  std::vector<Range> expected;
};

// Lets gtest print a case by its name in failure messages.
std::ostream& operator<<(std::ostream& out, const IntervalCase& c) { return out << c.name; }

// Index 0 gives "disk9s1".
std::string partitionName(size_t index) { return "disk9s" + std::to_string(index + 1); }

// A whole-disk entry of "diskutil list -plist" for disk9 with the given
// partitions.
PropertyList diskEntry(const IntervalCase& c) {
  // The whole-disk entry lists partitions only by identifier; their offsets and sizes come from
  // the per-partition info answers. The scheme string depends on c.mbr.
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
      "<key>Content</key><string>" +
      std::string(c.mbr ? "FDisk_partition_scheme" : "GUID_partition_scheme") +
      "</string>\n<key>DeviceIdentifier</key><string>disk9</string>\n<key>Partitions</key>\n<array>\n";
  for (size_t i = 0; i < c.partitions.size(); ++i) {
    xml += "<dict><key>DeviceIdentifier</key><string>" + partitionName(i) + "</string></dict>\n";
  }
  xml += "</array>\n<key>Size</key><integer>" + std::to_string(c.diskSize) + "</integer>\n</dict>\n</plist>\n";
  PropertyList entry;
  // EXPECT, not ASSERT, because gtest's fatal assertions need a function that returns void.
  EXPECT_EQ(entry.load(xml), 0) << xml;
  return entry;
}

class VolumeInfoIntervalTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(VolumeInfoIntervalTest, IntervalsCoverTheDiskInOrder) {
  const IntervalCase& c = GetParam();
  auto executor = std::make_shared<FixtureMacExecutor>();
  for (size_t i = 0; i < c.partitions.size(); ++i) {
    // Every other field keeps the fixture's value, so each partition interval is expected to carry
    // the same content and alias name.
    executor->answerOutput(diskInfo(partitionName(i)),
                           PlistEdit(fixtureMacFile("info-disk2s3.plist"))
                               .set({"DeviceIdentifier"}, partitionName(i))
                               .set({"PartitionMapPartitionOffset"}, c.partitions[i].offset)
                               .set({"Size"}, c.partitions[i].size)
                               .xml());
  }
  VolumeInfoManagerImpl impl(executor);
  DiskImage image;
  // The image's scheme and size are set apart from the entry, and both must agree with it.
  image.is_mbr = c.mbr;
  image.size = c.diskSize;

  ASSERT_EQ(impl.insertDiskInterval(diskEntry(c), image), 0);

  ASSERT_EQ(image.disk_intervals.size(), c.expected.size());
  for (size_t i = 0; i < c.expected.size(); ++i) {
    const DiskInterval& got = image.disk_intervals[i];
    const Range& want = c.expected[i];
    EXPECT_EQ(got.disk_start, want.start) << "interval " << i;
    EXPECT_EQ(got.disk_end, want.end) << "interval " << i;
    // Size is always end minus start, whether the interval is free or a partition.
    EXPECT_EQ(got.size, want.end - want.start) << "interval " << i;
    if (want.partition < 0) {
      EXPECT_EQ(got.identifier, "") << "interval " << i;
      // Free intervals carry no identifier or content and a block size of -1.
      EXPECT_EQ(got.block_size, -1) << "interval " << i;
      EXPECT_EQ(got.content, "") << "interval " << i;
    } else {
      EXPECT_EQ(got.identifier, partitionName(static_cast<size_t>(want.partition))) << "interval " << i;
      EXPECT_EQ(got.content, "Apple_HFS") << "interval " << i;
      EXPECT_EQ(got.alias_name, "Media") << "interval " << i;
    }
  }
  // One info query per partition, with no extra commands.
  EXPECT_EQ(executor->commands().size(), c.partitions.size());
}

// S is a 64 MiB disk.
const uint64_t S = 64 * MiB;

// Free space after the last partition is cut off its last MiB on every disk: 60–64 MiB becomes
// 60–63 and 63–64. On MBR disks a gap before a partition also has its last MiB split off. A free
// stretch of 1 MiB or less stays whole: 0–1 MiB stays, but 0–1 MiB+512 becomes 0–512 and 512–1
// MiB+512. Partitions are sorted by offset.
INSTANTIATE_TEST_SUITE_P(
    Cases, VolumeInfoIntervalTest,
    ::testing::Values(
        IntervalCase{"GptPartitionUpToTheReserve", false, S, {{20480, S - MiB - 20480}},
                     {{0, 20480, -1}, {20480, S - MiB, 0}, {S - MiB, S, -1}}},
        IntervalCase{"GptGapIsNeverSplit", false, S, {{4 * MiB, S - 4 * MiB}}, {{0, 4 * MiB, -1}, {4 * MiB, S, 0}}},
        IntervalCase{"MbrGapOf4MiBEndsInTheReserve", true, S, {{4 * MiB, 56 * MiB}},
                     {{0, 3 * MiB, -1}, {3 * MiB, 4 * MiB, -1}, {4 * MiB, 60 * MiB, 0}, {60 * MiB, 63 * MiB, -1},
                      {63 * MiB, S, -1}}},
        IntervalCase{"MbrGapOfExactly1MiBStaysWhole", true, 10 * MiB, {{MiB, 9 * MiB}},
                     {{0, MiB, -1}, {MiB, 10 * MiB, 0}}},
        IntervalCase{"MbrGapJustOver1MiBSplits", true, 10 * MiB, {{MiB + 512, 9 * MiB - 512}},
                     {{0, 512, -1}, {512, MiB + 512, -1}, {MiB + 512, 10 * MiB, 0}}},
        IntervalCase{"MbrGapBetweenPartitionsSplits", true, 16 * MiB, {{MiB, 4 * MiB}, {8 * MiB, 8 * MiB}},
                     {{0, MiB, -1}, {MiB, 5 * MiB, 0}, {5 * MiB, 7 * MiB, -1}, {7 * MiB, 8 * MiB, -1},
                      {8 * MiB, 16 * MiB, 1}}},
        IntervalCase{"TailOfExactly1MiBStaysWhole", false, S, {{0, S - MiB}}, {{0, S - MiB, 0}, {S - MiB, S, -1}}},
        IntervalCase{"TailUnder1MiBStaysWhole", false, S, {{0, S - 4 * KiB}}, {{0, S - 4 * KiB, 0}, {S - 4 * KiB, S, -1}}},
        IntervalCase{"DiskSmallerThanTheReserve", true, 512 * KiB, {{4 * KiB, 4 * KiB}},
                     {{0, 4 * KiB, -1}, {4 * KiB, 8 * KiB, 0}, {8 * KiB, 512 * KiB, -1}}},
        IntervalCase{"PartitionFillingTheDisk", false, S, {{0, S}}, {{0, S, 0}}},
        IntervalCase{"ListingOrderDoesNotMatter", false, 32 * MiB, {{16 * MiB, 8 * MiB}, {2 * MiB, 8 * MiB}},
                     {{0, 2 * MiB, -1}, {2 * MiB, 10 * MiB, 1}, {10 * MiB, 16 * MiB, -1}, {16 * MiB, 24 * MiB, 0},
                      {24 * MiB, 31 * MiB, -1}, {31 * MiB, 32 * MiB, -1}}}),
    [](const ::testing::TestParamInfo<IntervalCase>& info) { return std::string(info.param.name); });

// Offsets near the top of the 64-bit range must not wrap round into free
// intervals that run backwards.
TEST(VolumeInfoIntervalEdgeTest, HugeOffsetsDoNotWrapRound) {
  auto executor = std::make_shared<FixtureMacExecutor>();
  // The 2048-byte partition ends 2048 bytes below UINT64_MAX, so both the gap before it and the
  // tail after it lie at the top of the range.
  const uint64_t top = UINT64_MAX - 4 * KiB;
  executor->answerOutput(diskInfo("disk9s1"), PlistEdit(fixtureMacFile("info-disk2s3.plist"))
                                                  .set({"DeviceIdentifier"}, "disk9s1")
                                                  .set({"PartitionMapPartitionOffset"}, top)
                                                  .set({"Size"}, uint64_t{2048})
                                                  .xml());
  VolumeInfoManagerImpl impl(executor);
  DiskImage image;
  image.is_mbr = true;
  image.size = UINT64_MAX;
  // Nothing is listed as expected; the loop below checks the order instead.
  IntervalCase c{"huge", true, UINT64_MAX, {{top, 2048}}, {}};

  ASSERT_EQ(impl.insertDiskInterval(diskEntry(c), image), 0);

  // Each interval must start where the previous one ended and never run backwards, and the last
  // one must reach UINT64_MAX.
  uint64_t cursor = 0;
  for (const DiskInterval& interval : image.disk_intervals) {
    EXPECT_EQ(interval.disk_start, cursor);
    EXPECT_LE(interval.disk_start, interval.disk_end);
    cursor = interval.disk_end;
  }
  EXPECT_EQ(cursor, UINT64_MAX);
}

TEST(VolumeInfoIntervalEdgeTest, FreeIntervalHasOnlyItsRange) {
  VolumeInfoManagerImpl impl(std::make_shared<FixtureMacExecutor>());
  unsigned long long cursor = 100;
  // createFileInterval builds a free interval from the cursor to the given end and moves the
  // cursor, passed by reference, to that end: 100 to 250 gives size 150.
  const DiskInterval interval = impl.createFileInterval(cursor, 250);
  EXPECT_EQ(cursor, 250u);
  EXPECT_EQ(interval.disk_start, 100u);
  EXPECT_EQ(interval.disk_end, 250u);
  EXPECT_EQ(interval.size, 150u);
  EXPECT_EQ(interval.block_size, -1);
  EXPECT_FALSE(interval.is_primary_partition);
  // The JSON form of a free interval has an empty identifier.
  EXPECT_EQ(interval.toJson()["identifier"].asString(), "");
}

}  // namespace
