/*
 * Checks the digest helpers against known values: MD5 and SHA-256 of short texts, CRC-32 of fixed
 * buffers, and MD5 of a file, either whole or as a list of byte intervals. The FileDigest fixture
 * writes a 10000-byte file before each test, and every file digest is compared with HashMD5 of the
 * same bytes held in memory. An empty string is what the file functions return on failure.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "crypto/crypto.h"
#include "tests/support/temp-dir.h"

namespace {

namespace C = ZadedOdidiz::Utility::Crypto;

const std::string kMd5OfNothing = "d41d8cd98f00b204e9800998ecf8427e";

TEST(Digest, PublishedMd5AndSha256) {
  EXPECT_EQ(C::HashMD5(""), kMd5OfNothing);
  EXPECT_EQ(C::HashMD5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  // The length keeps the embedded NUL that the bare literal would stop at.
  EXPECT_EQ(C::HashMD5("a\0b", 3, true), C::HashMD5(std::string("a\0b", 3)));
  const std::string raw = C::HashMD5("", 0, false);
  // With the flag false the digest comes back as 16 raw bytes, and its first and last bytes match
  // the first and last hex pairs of kMd5OfNothing.
  ASSERT_EQ(raw.size(), 16u);
  EXPECT_EQ(static_cast<unsigned char>(raw[0]), 0xd4);
  EXPECT_EQ(static_cast<unsigned char>(raw[15]), 0x7e);
  EXPECT_EQ(C::SHA256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(C::SHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Digest, Crc32CheckValue) {
  unsigned char check[] = "123456789";
  EXPECT_EQ(C::CRC32(check, 9), 0xCBF43926u);
  EXPECT_EQ(C::CRC32(check, 0), 0u);
  unsigned char fox[] = "The quick brown fox jumps over the lazy dog";
  EXPECT_EQ(C::CRC32(fox, 43), 0x414FA339u);
}

class FileDigest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    // 131 is odd, so every 256 consecutive bytes hold each byte value once, NUL and newline
    // included; binary mode keeps them unchanged on disk.
    for (size_t i = 0; i < 10000; ++i) content_.push_back(static_cast<char>((i * 131 + 7) % 256));
    path_ = dir_ / "image";
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // test body reads them.
    std::ofstream(path_, std::ios::binary) << content_;
  }

  TempDir dir_{"crypto-digest"};
  std::string path_;
  std::string content_;
};

TEST_F(FileDigest, WholeFileAcrossSeveralBlocks) {
  EXPECT_EQ(C::HashFileMD5(path_), C::HashMD5(content_));
  EXPECT_EQ(C::HashFileMD5(dir_ / "missing"), "");
}

// fopen succeeds on a directory but every read fails; that used to pass for an
// empty file and give the MD5 of no bytes.
TEST_F(FileDigest, ReadErrorIsAFailureNotEndOfFile) {
  EXPECT_EQ(C::HashFileMD5(dir_.path()), "");
  EXPECT_EQ(C::HashFileMD5WithIntervals(dir_.path(), {{0, 1}}), "");
}

TEST_F(FileDigest, IntervalsInListOrder) {
  EXPECT_EQ(C::HashFileMD5WithIntervals(path_, {}), kMd5OfNothing);
  // Intervals are hashed in the order given, not sorted by offset.
  EXPECT_EQ(C::HashFileMD5WithIntervals(path_, {{5000, 4200}, {0, 3}, {9999, 1}}),
            C::HashMD5(content_.substr(5000, 4200) + content_.substr(0, 3) + content_.substr(9999, 1)));
  EXPECT_EQ(C::HashFileMD5WithIntervals(path_, {{0, 10000}}), C::HashMD5(content_));
  EXPECT_EQ(C::HashFileMD5WithIntervals(path_, {{10000, 0}}), kMd5OfNothing);
}

TEST_F(FileDigest, IntervalsPastTheEndOrUnopenableFail) {
  // 9990 + 11 ends one byte past the file, and that fails the whole call even though the first
  // interval is valid.
  EXPECT_EQ(C::HashFileMD5WithIntervals(path_, {{0, 3}, {9990, 11}}), "");
  // The offset plus the length wraps to zero in 64 bits, and the call must still fail.
  EXPECT_EQ(C::HashFileMD5WithIntervals(path_, {{~0ull, 1}}), "");
  // An empty list on an existing file gives a digest, but an unopenable file fails before any
  // interval is looked at.
  EXPECT_EQ(C::HashFileMD5WithIntervals(dir_ / "missing", {}), "");
}

}  // namespace
