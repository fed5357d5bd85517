// The read/write stage's reply assembly, its widening and its failure codes.
#include "pipeline/read-reply.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "mac-utils/kext/kext-records.h"
#include "pipeline/read-failure.h"
#include "protocol/exception/nimbra-recovery-exception.h"
#include "quorvex/exception.h"
#include "quorvex/server-exception.h"

namespace {

// 1024 * 1024 is 1048576. The int product is converted to uint64_t.
constexpr uint64_t kMiB = 1024 * 1024;

// Cases with small reads: a 4096-byte read widens to 2 MiB when the image has room, and is cut at
// the image's end when it does not. Reads of 3 MiB keep their length. At or past the end, and when
// less than the asked length remains, the asked length is returned, with no subtraction below
// zero.
TEST(WidenReadLength, Cases) {
  struct Case {
    const char* name;
    uint64_t offset, length, image, widened;
  };
  const std::vector<Case> cases = {
      {"short read at the start", 0, 4096, 100 * 1024 * kMiB, 2 * kMiB},
      {"1 MiB before the end", 99 * kMiB, 4096, 100 * kMiB, 1 * kMiB},
      {"3 MiB read keeps its length", 0, 3 * kMiB, 100 * kMiB, 3 * kMiB},
      {"at the end: no underflow", 100 * kMiB, 4096, 100 * kMiB, 4096},
      {"past the end: no underflow", 200 * kMiB, 4096, 100 * kMiB, 4096},
      {"never shorter than asked", 100 * kMiB - 512, 4096, 100 * kMiB, 4096},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(widenReadLength(c.offset, c.length, c.image), c.widened);
  }
}

// The packed header unpacked, so its fields can be compared by reference.
struct Header {
  int32_t deviceId;
  uint64_t offset;
  uint64_t length;
};

// The packed header is copied out with memcpy rather than cast, because the reply buffer gives it
// no alignment.
Header headerOf(const char* reply) {
  kext::ReadResponseHeader packed;
  std::memcpy(&packed, reply, sizeof(packed));
  return Header{packed.deviceId, packed.offset, packed.length};
}

// Pieces are placed by absolute offset, whatever order they arrive in. The reply is 20 header
// bytes followed by the 10 requested bytes.
TEST(ReadReply, PiecesOutOfOrderAndGapsReadAsZero) {
  ReadReply reply;
  ASSERT_TRUE(reply.begin(3, 1000, 10));
  EXPECT_TRUE(reply.copy(1006, "ghij", 4));
  EXPECT_TRUE(reply.copy(1000, "ab", 2));
  EXPECT_TRUE(reply.zero(1002, 1));  // byte 1003..1005 never arrives
  auto [data, size] = reply.finish();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(size, 30u);
  const Header header = headerOf(data);
  EXPECT_EQ(header.deviceId, 3);
  EXPECT_EQ(header.offset, 1000u);
  EXPECT_EQ(header.length, 10u);
  // Bytes 0-1 are "ab", byte 2 was zeroed, bytes 3-5 had no piece and read as zero, and bytes 6-9
  // are "ghij".
  EXPECT_EQ(std::string(data + 20, 10), std::string("ab\0\0\0\0ghij", 10));
}

// With no piece at all, the whole 4096-byte body is zeros.
TEST(ReadReply, OnlyFileEndGivesZeros) {
  ReadReply reply;
  ASSERT_TRUE(reply.begin(1, 0, 4096));
  auto [data, size] = reply.finish();
  EXPECT_EQ(size, 4096u + 20);
  EXPECT_EQ(std::string(data + 20, 4096), std::string(4096, '\0'));
}

// A piece must start in [offset, offset+length] and end no later than offset+length. An empty
// piece exactly at the end is accepted. The max offset plus 2 wraps round and is refused.
TEST(ReadReply, PieceOutsideTheRequestIsRefused) {
  ReadReply reply;
  ASSERT_TRUE(reply.begin(1, 4096, 100));
  const char bytes[200] = {};
  EXPECT_FALSE(reply.copy(4000, bytes, 10));       // before
  EXPECT_FALSE(reply.copy(4096 + 90, bytes, 20));  // runs past the end
  EXPECT_FALSE(reply.copy(4096 + 101, bytes, 0));  // starts past the end
  EXPECT_FALSE(reply.zero(std::numeric_limits<uint64_t>::max(), 2));
  EXPECT_TRUE(reply.copy(4096 + 100, bytes, 0));   // empty, at the end
  EXPECT_TRUE(reply.copy(4096, bytes, 100));
}

TEST(ReadReply, SizesAre64Bit) {
  ReadReply reply;
  // More than a signed 32-bit total, less than memory would hold: the header
  // carries the whole length.
  EXPECT_FALSE(reply.begin(1, 0, std::numeric_limits<uint64_t>::max() - 4));
  // A refused begin leaves no buffer held.
  EXPECT_FALSE(reply.held());
  // 5 << 32 needs more than 32 bits, so the header must carry the offset whole.
  ASSERT_TRUE(reply.begin(1, 5ull << 32, 3 * kMiB));
  auto [data, size] = reply.finish();
  EXPECT_EQ(size, 3 * kMiB + 20);
  EXPECT_EQ(headerOf(data).offset, 5ull << 32);
}

// After drop, both finish and place give nullptr rather than touching freed memory.
TEST(ReadReply, DropReleasesTheBuffer) {
  ReadReply reply;
  ASSERT_TRUE(reply.begin(1, 0, 10));
  reply.drop();
  EXPECT_FALSE(reply.held());
  EXPECT_EQ(reply.finish().first, nullptr);
  EXPECT_EQ(reply.place(0, 1), nullptr);
}

// The buffer goes on from reply to reply: a reply after a larger one carries
// none of its bytes where no piece of its own came.
TEST(ReadReply, AReplyAfterAnotherHoldsNoneOfItsBytes) {
  // The first reply fills 64 bytes with 'x'. The second, shorter reply reuses the buffer and must
  // show zeros, not 'x', wherever it received no piece.
  ReadReply reply;
  ASSERT_TRUE(reply.begin(1, 0, 64));
  ASSERT_TRUE(reply.copy(0, std::string(64, 'x').data(), 64));
  reply.finish();
  reply.drop();
  ASSERT_TRUE(reply.begin(2, 4096, 16));
  EXPECT_TRUE(reply.copy(4096 + 4, "abcd", 4));
  auto [data, size] = reply.finish();
  ASSERT_EQ(size, 36u);
  EXPECT_EQ(headerOf(data).deviceId, 2);
  EXPECT_EQ(headerOf(data).length, 16u);
  EXPECT_EQ(std::string(data + 20, 16), std::string("\0\0\0\0abcd\0\0\0\0\0\0\0\0", 16));
}

// The failure-code table of a failed stream read.
TEST(ReadFailureTable, CodesAndCancels) {
  namespace qe = quorvex::exception;
  // Job-gone, stop and kit-cancel failures all give code 3 with cancel set. Every other kind gives
  // its own code with cancel clear, and 0x4003 is the fallback for anything unlisted.
  struct Case {
    const char* name;
    std::function<void()> raise;
    uint64_t code;
    bool cancel;
  };
  const std::vector<Case> cases = {
      {"job gone", [] { throw qe::server::JobNotExist("gone"); }, 3, true},
      {"stop condition", [] { throw Nimbra::Recovery::StopConditionMet("stop"); }, 3, true},
      {"restore error", [] { throw Nimbra::Recovery::RestoreError("bad"); }, 0x4003, false},
      {"kit cancel", [] { throw qe::Cancel("c"); }, 3, true},
      {"request time-out", [] { throw qe::RequestTimeout("t"); }, 0x3000, false},
      {"resource busy", [] { throw qe::ResourceBusy("b"); }, 0x3000, false},
      {"network", [] { throw qe::NetworkError("n"); }, 0x3000, false},
      {"connection lost", [] { throw qe::server::ConnectionLost("l"); }, 0x3000, false},
      {"password", [] { throw qe::InvalidDecryptPassword("p"); }, 0x3003, false},
      {"suspended", [] { throw qe::AccountSuspended("s"); }, 6, false},
      {"certificate", [] { throw qe::SslVerifyFailed("v"); }, 0x300b, false},
      {"data loss", [] { throw qe::server::GrpcDataLoss("d"); }, 0x300c, false},
      {"other kit kind", [] { throw qe::IOError("io"); }, 0x4003, false},
      {"std exception", [] { throw std::runtime_error("x"); }, 0x4003, false},
      {"anything", [] { throw 7; }, 0x4003, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::exception_ptr caught;
    try {
      // throw 7 is not a std::exception. catch (...) still captures it, so classifyReadFailure
      // must handle any type the exception pointer carries.
      c.raise();
    } catch (...) {
      caught = std::current_exception();
    }
    const ReadFailure failure = classifyReadFailure(caught);
    EXPECT_EQ(failure.code, c.code);
    EXPECT_EQ(failure.cancel, c.cancel);
  }
}

}  // namespace
