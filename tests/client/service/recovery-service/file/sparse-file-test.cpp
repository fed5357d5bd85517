/*
 * Checks SparseFile: open makes a file of the full size while allocating almost nothing, and fails
 * for size zero with the descriptor left open. read and write act at the current position set by
 * seek, and succeed only when the whole count moves. punchHole gives space back so the range reads
 * as zeros, and after close every call fails with a log.
 */
#include "file/sparse-file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "kit/test-hooks.h"
#include "tests/support/temp-dir.h"

namespace {

using zadedodidiz::SparseFile;

struct stat statOf(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st;
}

TEST(SparseFile, OpenMakesAFullSizeFileWithoutDataBlocks) {
  TempDir dir("sparse-file");
  SparseFile file;
  const uint64_t size = 40ULL << 30;
  ASSERT_EQ(file.open(dir / "img", size, O_RDWR | O_CREAT | O_EXCL, 0600), 0);
  const struct stat st = statOf(dir / "img");
  EXPECT_EQ(static_cast<uint64_t>(st.st_size), size);
  // st_blocks counts 512-byte units, so a 40 GiB file may allocate at most 64 KiB.
  EXPECT_LE(st.st_blocks * 512, 64 * 1024) << "only the last byte is written";
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  file.close();
}

TEST(SparseFile, SizeZeroFails) {
  TempDir dir("sparse-file");
  SparseFile file;
  EXPECT_EQ(file.open(dir / "img", 0, O_RDWR | O_CREAT | O_EXCL, 0600), -1);
  // A failed open still leaves the file valid, so close is needed here too.
  EXPECT_TRUE(file.isValid()) << "the descriptor stays open";
  file.close();
}

TEST(SparseFile, WholeTransfersOnly) {
  TempDir dir("sparse-file");
  SparseFile file;
  ASSERT_EQ(file.open(dir / "img", 8192, O_RDWR | O_CREAT | O_EXCL, 0600), 0);
  std::vector<char> buffer(4096, 'a');
  ASSERT_EQ(file.seek(4096, SEEK_SET), 0);
  EXPECT_EQ(file.write(buffer.data(), buffer.size()), 4096);
  kit::testing::LogCapture log;
  ASSERT_EQ(file.seek(6000, SEEK_SET), 0);
  // At offset 6000 only 8192 - 6000 = 2192 bytes remain, so a 4096-byte read is short and returns
  // -1 instead of the partial count.
  EXPECT_EQ(file.read(buffer.data(), buffer.size()), -1) << "short read at the end";
  EXPECT_TRUE(log.contains("Partial read doesn't support, actual read 2192, expect count 4096"));
  file.close();
  EXPECT_FALSE(file.isValid());
  EXPECT_EQ(file.write(buffer.data(), 1), -1);
  EXPECT_EQ(file.punchHole(0, 4096), -1);
  EXPECT_TRUE(log.contains("File is invalid"));
}

TEST(SparseFile, PunchHoleGivesBackBlocks) {
  TempDir dir("sparse-file");
  SparseFile file;
  ASSERT_EQ(file.open(dir / "img", 1 << 20, O_RDWR | O_CREAT | O_EXCL, 0600), 0);
  std::vector<char> data(1 << 20, 'd');
  ASSERT_EQ(file.seek(0, SEEK_SET), 0);
  ASSERT_EQ(file.write(data.data(), data.size()), 1 << 20);
  const auto before = statOf(dir / "img").st_blocks;
  // Punching the first 512 KiB lowers the allocated blocks, and that range then reads as zero
  // bytes.
  ASSERT_EQ(file.punchHole(0, 1 << 19), 0);
  EXPECT_LT(statOf(dir / "img").st_blocks, before);
  ASSERT_EQ(file.seek(0, SEEK_SET), 0);
  ASSERT_EQ(file.read(data.data(), 4096), 4096);
  EXPECT_EQ(data[0], 0);
  file.close();
}

}  // namespace
