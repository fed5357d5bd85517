// The cache-backed mode of a virtual disk record: its folder, image and caches.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/test-hooks.h"
#include "mac-utils/kext/cache/lru-cache.h"
#include "mac-utils/kext/cache/mac-cache.h"
#include "mac-utils/kext/cache/small-write-cache.h"
#include "mac-utils/kext/device.h"
#include "paths/paths.h"
#include "tests/support/file-bytes.h"
#include "tests/support/test-paths.h"

namespace {

constexpr uint64_t kGiB = 1ULL << 30;
constexpr uint64_t kTenMiB = 10ULL << 20;

// Tests KextDevice backed by a folder holding an image and caches. SetUp copies the disk-start
// template from the source tree into the app folder, where initializeCache checks its md5.
class DeviceCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(CORVESSA_SOURCE_DIR "/client/lib/mac-utils/kext/gpt_header",
                               Paths::getInstance()->getAppFolderPath() + "/gpt_header");
  }
  std::string folder() const { return paths_.root() + "/device"; }
  static uint64_t sizeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<uint64_t>(info.st_size) : ~0ull;
  }
  // Blocks times 512 gives the bytes actually allocated, which shows whether a file is sparse.
  static uint64_t allocatedOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<uint64_t>(info.st_blocks) * 512 : ~0ull;
  }
  static bool exists(const std::string& path) { return std::filesystem::exists(path); }
  // A new folder of a `size` disk with its two caches.
  void create(KextDevice& device, uint64_t size) {
    ASSERT_EQ(device.initialize(folder(), size), 0);
    ASSERT_EQ(device.initializeCache(size, "13.4.1", {}), 0);
  }

  corvessa::testing::ScopedTestPaths paths_;
};

// The small-write limit is 1 GiB for 100 GiB, 200 GiB and a zero-size disk, and 5000000000 for a
// 10^12-byte disk. getDefaultIntervalCache appends to the vector: both a tiny disk with 11 and a 1
// TiB disk with 14 add the single range [0, 10 MiB).
TEST(DeviceCacheLimits, SmallWriteLimitAndDefaultRanges) {
  const struct {
    uint64_t disk, limit;
  } cases[] = {{100 * kGiB, kGiB}, {200 * kGiB, kGiB}, {1000000000000ULL, 5000000000ULL}, {0, kGiB}};
  for (const auto& c : cases) EXPECT_EQ(getSmallWriteCacheLimit(c.disk), c.limit) << c.disk;
  std::vector<std::pair<uint64_t, uint64_t>> ranges;
  getDefaultIntervalCache(1, 11, ranges);
  getDefaultIntervalCache(1ULL << 40, 14, ranges);
  EXPECT_EQ(ranges, (std::vector<std::pair<uint64_t, uint64_t>>{{0, kTenMiB}, {0, kTenMiB}}));
}

// A 1 GiB disk gets a 1 GiB image with under 1 MiB allocated, a 10 MiB interval data file and a 1
// GiB small-write data file. No index exists until deinitialize writes one.
TEST_F(DeviceCacheTest, NewFolderHoldsASparseImageAndTheTwoCaches) {
  KextDevice device;
  create(device, kGiB);
  ASSERT_EQ(device.caches().size(), 2u);
  EXPECT_EQ(device.caches()[0]->toString().rfind("IntervalCache\n", 0), 0u);
  EXPECT_EQ(device.caches()[1]->toString().rfind("SmallWriteCache\n", 0), 0u);
  EXPECT_EQ(sizeOf(folder() + "/image"), kGiB);
  EXPECT_LT(allocatedOf(folder() + "/image"), 1u << 20);
  EXPECT_EQ(sizeOf(folder() + "/interval_data"), kTenMiB);
  EXPECT_EQ(sizeOf(folder() + "/small_write_data"), kGiB);
  EXPECT_FALSE(exists(folder() + "/interval_index"));
  EXPECT_FALSE(exists(folder() + "/small_write_index"));

  // The first 10 MiB read as the template and then zeros, through the interval cache.
  std::vector<char> buffer(65536, 'z');
  uint64_t out = 0;
  ASSERT_EQ(device.readContent(0, 512, buffer.size(), out, buffer.data()), 1);
  EXPECT_EQ(out, 65536u);
  const std::string diskStart = readFileBytes(CORVESSA_SOURCE_DIR "/client/lib/mac-utils/kext/gpt_header");
  EXPECT_EQ(std::string(buffer.data(), 4096), diskStart);
  EXPECT_EQ(std::string(buffer.data() + 4096, 4096), std::string(4096, '\0'));
  // The device stat counts the 512 bytes asked for as total_length but the 65536 bytes returned as
  // hit_length.
  EXPECT_EQ(device.getStat().total_count, 1);
  EXPECT_EQ(device.getStat().total_length, 512u);
  EXPECT_EQ(device.getStat().hit_count, 1);
  EXPECT_EQ(device.getStat().hit_length, 65536u);

  // deinitialize writes both indexes and releases every cache.
  ASSERT_EQ(device.deinitialize(), 0);
  EXPECT_TRUE(exists(folder() + "/interval_index"));
  EXPECT_TRUE(exists(folder() + "/small_write_index"));
  EXPECT_TRUE(device.caches().empty());
}

TEST_F(DeviceCacheTest, ATemplateThatIsMissingOrChangedIsRefused) {
  const std::string diskStart = Paths::getInstance()->getAppFolderPath() + "/gpt_header";
  // The template is either deleted or replaced by 4096 'q' bytes. In both cases initializeCache
  // fails and keeps no cache, and the log quotes the md5 it found, empty for the missing file;
  // deinitialize still returns 0.
  for (bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "missing" : "changed");
    if (missing) {
      std::filesystem::remove(diskStart);
    } else {
      std::ofstream(diskStart, std::ios::binary | std::ios::trunc) << std::string(4096, 'q');
    }
    KextDevice device;
    ASSERT_EQ(device.initialize(folder(), kGiB), 0);
    kit::testing::LogCapture capture;
    EXPECT_EQ(device.initializeCache(kGiB, "14.0", {}), -1);
    EXPECT_TRUE(capture.contains(missing ? "template file md5 not correct ''" : "template file md5 not correct '"));
    EXPECT_TRUE(device.caches().empty());
    EXPECT_EQ(device.deinitialize(), 0);
  }
}

TEST_F(DeviceCacheTest, ResumeOpensOnlyTheCachesWhoseFilesAreAllThere) {
  {
    // The first device stores two 4096-byte writes, one at 1 MiB inside the 10 MiB interval range
    // and one at 100 MiB outside it, and saves both indexes.
    KextDevice device;
    create(device, kGiB);
    std::vector<char> bytes(4096, 'w');
    ASSERT_EQ(device.writeContent(1 << 20, bytes.size(), bytes.data()), 0);
    ASSERT_EQ(device.writeContent(100 << 20, bytes.size(), bytes.data()), 0);
    ASSERT_EQ(device.deinitialize(), 0);
  }
  // Without its data file the interval cache is left out; an LRU cache found
  // in the folder is resumed with the on-device limit.
  std::filesystem::remove(folder() + "/interval_data");
  std::ofstream(folder() + "/lru_index", std::ios::binary);
  std::filesystem::create_directory(folder() + "/lru_data_folder");
  // initializeCbt puts the small-write cache first and the LRU cache second. With 1 GiB given, the
  // LRU maximum is 1 GiB, and the small-write disk size and limit follow that size. The read at
  // 100 MiB hits the small-write cache and returns the bytes saved before.
  KextDevice device;
  ASSERT_EQ(device.initializeCbt(folder(), kGiB), 0);
  ASSERT_EQ(device.caches().size(), 2u);
  EXPECT_EQ(static_cast<LRUCache*>(device.caches()[1])->maxUsage(), kGiB);
  auto* smallWrites = static_cast<SmallWriteCache*>(device.caches()[0]);
  EXPECT_EQ(smallWrites->getDiskSize(), kGiB);
  EXPECT_EQ(smallWrites->maxUsage(), getSmallWriteCacheLimit(kGiB));
  std::vector<char> buffer(4096);
  uint64_t out = 0;
  ASSERT_EQ(device.readContent(100 << 20, 4096, 4096, out, buffer.data()), 1);
  EXPECT_EQ(std::string(buffer.data(), 4096), std::string(4096, 'w'));
  ASSERT_EQ(device.deinitialize(), 0);
}

// initialize given only a size makes a pass-through record, and every cache operation on it
// returns -1 without touching the counts.
TEST_F(DeviceCacheTest, PassThroughRecordsRefuseEveryCacheOperation) {
  KextDevice device;
  ASSERT_EQ(device.initialize(kGiB), 0);
  std::vector<char> buffer(512);
  uint64_t out = 0;
  EXPECT_EQ(device.initializeCache(kGiB, "14.0", {}), -1);
  EXPECT_EQ(device.resumeCache(), -1);
  EXPECT_EQ(device.readContent(0, 512, 512, out, buffer.data()), -1);
  EXPECT_EQ(device.writeContent(0, 512, buffer.data()), -1);
  EXPECT_EQ(device.updateContent(0, 512, buffer.data()), -1);
  EXPECT_EQ(device.checkCache(), -1);
  EXPECT_EQ(device.getStat().total_count, 0);
}

// A non-empty directory at the small-write index path makes that index write fail. deinitialize
// returns -1 yet still releases every cache, and the interval index is still written.
TEST_F(DeviceCacheTest, AFailedIndexWriteStillDeletesEveryCache) {
  KextDevice device;
  create(device, kGiB);
  // A folder where the index should go: the index cannot be written.
  std::filesystem::create_directory(folder() + "/small_write_index");
  std::filesystem::create_directory(folder() + "/small_write_index/x");
  EXPECT_EQ(device.deinitialize(), -1);
  EXPECT_TRUE(device.caches().empty());
  EXPECT_TRUE(exists(folder() + "/interval_index"));
}

// checkCache compares the caches with the image, which starts sparse. It passes once the first
// 4096 bytes, read through the caches, and the 'c' write are both copied into the image with
// writeImage. readImage then returns the written bytes.
TEST_F(DeviceCacheTest, ChecksCompareTheCachesWithTheImage) {
  KextDevice device;
  create(device, kGiB);
  std::vector<char> bytes(4096, 'c');
  ASSERT_EQ(device.writeContent(8192, bytes.size(), bytes.data()), 0);
  EXPECT_EQ(device.checkCache(), -1);  // the image does not hold the template or the write yet
  std::vector<char> diskStart(4096);
  uint64_t out = 0;
  ASSERT_EQ(device.readContent(0, 4096, 4096, out, diskStart.data()), 1);
  device.writeImage(0, diskStart.size(), diskStart.data());
  device.writeImage(8192, bytes.size(), bytes.data());
  EXPECT_EQ(device.checkCache(), 0);
  std::vector<char> back(4096);
  device.readImage(8192, back.size(), back.data());
  EXPECT_EQ(back, bytes);
  ASSERT_EQ(device.deinitialize(), 0);
}

}  // namespace
