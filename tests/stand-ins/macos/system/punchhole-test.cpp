/*
 * Checks that fcntl with F_PUNCHHOLE frees the blocks of a range in a written file while keeping
 * its size, so the range reads back as zeros and bytes outside it are unchanged. It also checks
 * that a nonzero flag, a null record or a bad descriptor fail, and that other fcntl commands still
 * work.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "tests/support/temp-dir.h"

namespace {

off_t allocatedBytes(int fd) {
  struct stat st {};
  fstat(fd, &st);
  // st_blocks counts 512-byte units, so 8 blocks give 4096 bytes.
  return static_cast<off_t>(st.st_blocks) * 512;
}

TEST(PunchHole, DeallocatesTheRangeAndKeepsTheSize) {
  TempDir dir("punchhole");
  const int fd = ::open((dir / "f").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  std::vector<char> data(1 << 20, 'x');
  ASSERT_EQ(pwrite(fd, data.data(), data.size(), 0), static_cast<ssize_t>(data.size()));
  // Flushes the write so its blocks are counted before the punch is measured.
  fsync(fd);
  const off_t before = allocatedBytes(fd);

  fpunchhole_t args{};
  args.fp_offset = 4096;
  args.fp_length = 512 * 1024;
  ASSERT_EQ(fcntl(fd, F_PUNCHHOLE, &args), 0);

  EXPECT_LT(allocatedBytes(fd), before);
  struct stat st {};
  fstat(fd, &st);
  EXPECT_EQ(st.st_size, 1 << 20);
  char byte = 1;
  // Offset 8192 lies inside the punched range [4096, 528384), so it reads as zero.
  ASSERT_EQ(pread(fd, &byte, 1, 8192), 1);
  EXPECT_EQ(byte, 0);
  // Offset 4095 is the last byte before the range, so it keeps its 'x'.
  ASSERT_EQ(pread(fd, &byte, 1, 4095), 1);
  EXPECT_EQ(byte, 'x');
  close(fd);
}

TEST(PunchHole, RefusesBadRecordsAndPassesOtherRequestsOn) {
  TempDir dir("punchhole");
  const int fd = ::open((dir / "f").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  fpunchhole_t args{};
  // A nonzero fp_flags is refused with EINVAL.
  args.fp_flags = 1;
  errno = 0;
  EXPECT_EQ(fcntl(fd, F_PUNCHHOLE, &args), -1);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(fcntl(fd, F_PUNCHHOLE, static_cast<fpunchhole_t*>(nullptr)), -1);
  EXPECT_EQ(fcntl(-1, F_PUNCHHOLE, &(args = fpunchhole_t{0, 0, 0, 4096})), -1);
  EXPECT_EQ(errno, EBADF);
  EXPECT_NE(fcntl(fd, F_GETFL), -1) << "the C library's fcntl still answers";
  close(fd);
}

}  // namespace
