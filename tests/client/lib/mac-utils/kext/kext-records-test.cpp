/*
 * Checks the extension's batch and log-record layouts. Batch appends raw KextRequestHeader bytes,
 * with each write followed straight by its data. walk() runs a RequestBatchWalker over the first
 * size bytes, collects offsets and data until next() returns false, then reads truncated(). The
 * walker ends cleanly at an all-zero header or exactly at size, and reports truncation when an
 * entry or its data runs past size. The last test writes a 32-byte request-log record at an index
 * and reads it back, from the raw bytes and through readRequestLogRecord.
 */
#include "mac-utils/kext/kext-records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kext::KextRequestHeader;
using kext::RequestBatchWalker;

namespace {

// Builds a batch the way the extension lays it out.
class Batch {
 public:
  Batch& read(int32_t id, uint64_t offset, uint64_t length) { return add({id, 7, kext::kRequestRead, offset, length}, ""); }
  // The header's length is the data size, and the data bytes follow the header with no gap.
  Batch& write(int32_t id, uint64_t offset, const std::string& data) {
    return add({id, 7, kext::kRequestWrite, offset, data.size()}, data);
  }
  // zeros(28) makes one all-zero header: the cut of 4 + 28 below removes exactly a write's header
  // and its four data bytes.
  Batch& zeros(size_t count) {
    bytes.insert(bytes.end(), count, 0);
    return *this;
  }
  std::vector<char> bytes;

 private:
  // Entries are packed back to back, with nothing between them.
  Batch& add(KextRequestHeader header, const std::string& data) {
    const char* raw = reinterpret_cast<const char*>(&header);
    bytes.insert(bytes.end(), raw, raw + sizeof header);
    bytes.insert(bytes.end(), data.begin(), data.end());
    return *this;
  }
};

struct Walked {
  std::vector<uint64_t> offsets;
  std::vector<std::string> data;
  bool truncated = false;
};

// size may be less than bytes.size(), standing for a shorter return from the extension. A request
// with no data pointer, such as a read, is kept as an empty string.
Walked walk(const std::vector<char>& bytes, size_t size) {
  Walked out;
  RequestBatchWalker walker(bytes.data(), size);
  kext::KextRequest request;
  while (walker.next(request)) {
    out.offsets.push_back(request.offset);
    out.data.push_back(request.data ? std::string(request.data, request.length) : std::string());
  }
  out.truncated = walker.truncated();
  return out;
}

TEST(RequestBatchWalkerTest, WalksReadsAndWritesUpToTheZeroHeader) {
  Batch batch;
  // The zero header ends the walk, so the read at 999 is never reported and the end is not a
  // truncation.
  batch.read(3, 0, 4096).write(3, 8192, "abcd").read(3, 65536, 512).zeros(28).read(3, 999, 1);
  Walked walked = walk(batch.bytes, batch.bytes.size());
  EXPECT_EQ(walked.offsets, (std::vector<uint64_t>{0, 8192, 65536}));
  EXPECT_EQ(walked.data[1], "abcd");
  EXPECT_EQ(walked.data[0], "");
  EXPECT_FALSE(walked.truncated);
}

// The walk never reads a byte past the size the extension returned.
TEST(RequestBatchWalkerTest, StopsWithinTheReturnedSize) {
  struct Case {
    const char* name;
    size_t cut;  // bytes taken away from the end of a batch of two reads and a write
    size_t requests;
    bool truncated;
  };
  // The batch is 28 + 28 + 28 + 4 = 88 bytes. Cutting 1 leaves three of the four data bytes, 4
  // leaves the header without data, and 5 cuts into the header; each drops the write and reports
  // truncation. Cutting 32 ends exactly after the second read, a clean end.
  const Case cases[] = {
      {"whole batch", 0, 3, false},
      {"write data cut short", 1, 2, true},
      {"only the write header left", 4, 2, true},
      {"header cut short", 4 + 1, 2, true},
      {"write header gone entirely", 4 + 28, 2, false},
  };
  for (const Case& c : cases) {
    Batch batch;
    batch.read(1, 0, 512).read(1, 512, 512).write(1, 1024, "wxyz");
    // The buffer goes on with non-zero bytes: a walk past `size` would see them.
    std::vector<char> bytes = batch.bytes;
    const size_t size = bytes.size() - c.cut;
    bytes.resize(size);
    bytes.insert(bytes.end(), 64, '\x5a');
    Walked walked = walk(bytes, size);
    EXPECT_EQ(walked.offsets.size(), c.requests) << c.name;
    EXPECT_EQ(walked.truncated, c.truncated) << c.name;
  }
}

TEST(RequestBatchWalkerTest, AWriteLengthBeyondTheBatchEndsTheWalk) {
  Batch batch;
  // A write length far past the batch end: the walk stops at this header, reporting neither it nor
  // the read after it, and flags truncation.
  KextRequestHeader hostile{1, 0, kext::kRequestWrite, 0, ~0ull - 10};
  const char* raw = reinterpret_cast<const char*>(&hostile);
  batch.read(1, 0, 512);
  batch.bytes.insert(batch.bytes.end(), raw, raw + sizeof hostile);
  batch.read(1, 4096, 512);
  Walked walked = walk(batch.bytes, batch.bytes.size());
  EXPECT_EQ(walked.offsets, (std::vector<uint64_t>{0}));
  EXPECT_TRUE(walked.truncated);
}

TEST(RequestBatchWalkerTest, EmptyOrNullBatchHasNoRequests) {
  EXPECT_TRUE(walk({}, 0).offsets.empty());
  // A null buffer gives no request even with a non-zero size.
  RequestBatchWalker walker(nullptr, 4096);
  kext::KextRequest request;
  EXPECT_FALSE(walker.next(request));
}

TEST(KextRequestLogRecordTest, ReadsTheFieldsAtTheirOffsets) {
  std::vector<char> buffer(kext::kRequestLogBufferBytes, 0);
  kext::KextRequestLogRecord record;
  record.kind = 0x0101;
  record.offset = 0x1122334455667788ull;
  record.length = 65536;
  record.value = 42;
  kext::writeRequestLogRecord(buffer.data(), 2, record);
  int32_t length = 0;
  // Record 2 starts at byte 64, and its length field sits at byte 12 within the record.
  std::memcpy(&length, buffer.data() + 2 * 32 + 12, 4);
  EXPECT_EQ(length, 65536);
  kext::KextRequestLogRecord back = kext::readRequestLogRecord(buffer.data(), 2);
  EXPECT_EQ(back.kind, 0x0101);
  EXPECT_EQ(back.offset, record.offset);
  EXPECT_EQ(back.value, 42u);
}

}  // namespace
