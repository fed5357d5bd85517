/*
 * Tests the stream helper against a restore library served from a temporary folder, with faults
 * injected or block-map replies scripted through global test hooks. Each test builds a stream with
 * createStream and create, then checks reads, waits, used-block bitmaps and the calls whose
 * failures are only logged. Reads come back through the write callback as Data, Zero and FileEnd
 * pieces, and the test rebuilds the image from them. The hooks are global, so the fixture clears
 * them both before and after each test. The server address comes from an environment variable that
 * the fixture sets and later removes.
 */
#include "helper/stream-helper.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "dedup-agent/restore/test-hooks.h"
#include "kit/test-hooks.h"
#include "protocol/exception/nimbra-recovery-exception.h"
#include "quorvex/exception.h"
#include "quorvex/server-exception.h"
#include "tests/support/sparse-image.h"
#include "tests/support/temp-dir.h"

namespace {

namespace hooks = DedupAgent::Restore::testing;
using DedupAgent::Restore::ReadResult;

// 1 << 20 is an int shift, which is fine here because 2^20 fits in 32 bits; the constant is
// 1048576.
constexpr uint64_t MiB = 1 << 20;

class StreamHelperTest : public ::testing::Test {
 protected:
  // Faults left over from an earlier test would otherwise fire here. The last argument 1
  // overwrites any earlier value, and getAuthInfo later reports this address.
  void SetUp() override {
    hooks::reset();
    setenv("DEDUP_SERVER_ADDRESS", ("file://" + dir_.path()).c_str(), 1);
  }
  void TearDown() override {
    hooks::reset();
    unsetenv("DEDUP_SERVER_ADDRESS");
  }
  // Every test except the no-stream wait case starts from a created stream with key "PEM" and
  // connection id "connection-1". The second create test expects those first values to be kept.
  std::shared_ptr<Helper::Stream> created() {
    std::shared_ptr<Helper::Stream> stream(Helper::createStream("42", "private_key", "token", "pw"));
    stream->create("PEM", "connection-1");
    return stream;
  }

  // Members are built before SetUp runs, so dir_.path() is already valid when SetUp puts it into
  // the environment.
  TempDir dir_{"stream-helper"};
  kit::testing::LogCapture log_;
};

// An 8 MiB image has 1 MiB of data at MiB+100 and is read for 10 MiB, which runs 2 MiB past its
// end.
TEST_F(StreamHelperTest, ReadsTheOpenImageInPiecesEndingWithFileEnd) {
  SparseImage image(dir_ / "v/disk.img", 8 * MiB);
  image.addData(MiB + 100, MiB);
  auto stream = created();
  EXPECT_TRUE(stream->waitStream(1000, -1));
  EXPECT_FALSE(stream->isOpen());
  stream->open("v/disk.img");
  EXPECT_TRUE(stream->isOpen());
  // The buffer is pre-filled with 'X', so any byte that no Data or Zero piece covers shows up as a
  // mismatch against image.read.
  std::vector<char> rebuilt(10 * MiB, 'X');
  std::vector<uint8_t> types;
  stream->setWriteCallback([&](const ReadResult& piece) {
    types.push_back(piece.type);
    if (piece.type == ReadResult::Data) std::copy(piece.data, piece.data + piece.length, rebuilt.begin() + piece.offset);
    if (piece.type == ReadResult::Zero)
      std::fill(rebuilt.begin() + piece.offset, rebuilt.begin() + piece.offset + piece.length, 0);
  });
  // The checks right after this call rely on every piece, FileEnd included, having reached the
  // callback by the time read returns.
  stream->read(0, 10 * MiB);
  ASSERT_FALSE(types.empty());
  EXPECT_EQ(types.back(), ReadResult::FileEnd);
  EXPECT_TRUE(rebuilt == image.read(0, 10 * MiB));
  // The image's data extents are whole file-system blocks.
  EXPECT_GE(stream->getDataSize(0, 10 * MiB), MiB);
  // Here is an example with 4096-byte blocks: the data [MiB+100, 2MiB+100) rounds out to [MiB,
  // 2MiB+4096), which is 1052672 bytes and within both bounds.
  EXPECT_LE(stream->getDataSize(0, 10 * MiB), MiB + 8192);
  EXPECT_EQ(stream->getAuthInfo().getToken(), "token");
  EXPECT_EQ(stream->getAuthInfo().getServerAddress(), "file://" + dir_.path());
  stream->close();
  EXPECT_FALSE(stream->isOpen());
}

// An empty address is reported as empty and not replaced. The second create, with another key and
// connection, changes nothing.
TEST_F(StreamHelperTest, CreateTwiceKeepsTheFirstStreamAndAnEmptyAddressIsKept) {
  setenv("DEDUP_SERVER_ADDRESS", "", 1);
  auto stream = created();
  stream->create("OTHER", "connection-2");
  EXPECT_EQ(stream->getAuthInfo().getKey(), "PEM");
  EXPECT_EQ(stream->getAuthInfo().getServerAddress(), "");
  EXPECT_TRUE(log_.contains("connection_id: connection-1"));
}

// This stream was never created, so waitStream returns false without raising the injected
// DataLoss.
TEST_F(StreamHelperTest, WaitingHonoursBusyServersAndTheInterruptCondition) {
  std::shared_ptr<Helper::Stream> none(Helper::createStream("42", "private_key", "token", "pw"));
  hooks::injectFault(hooks::Stage::WaitInit, hooks::Fault::DataLoss);
  EXPECT_FALSE(none->waitStream(1000, -1)) << "no library stream: no wait";

  auto stream = created();
  hooks::reset();
  // The count argument queues five ServerBusy answers. With only one try allowed, the wait still
  // succeeds, so busy answers are retried without using up tries. Each one is logged.
  hooks::injectFault(hooks::Stage::WaitInit, hooks::Fault::ServerBusy, 5);
  EXPECT_TRUE(stream->waitStream(1000, 1)) << "busy answers are not tries";
  EXPECT_EQ(log_.count("Failed to wait stream init"), 5u);

  hooks::injectFault(hooks::Stage::WaitInit, hooks::Fault::DataLoss);
  // While the condition holds, waitStream throws before it asks the library. The DataLoss fault
  // therefore stays queued and is what the next wait throws.
  stream->setInterruptCondition([] { return true; });
  EXPECT_THROW(stream->waitStream(1000, -1), Nimbra::Recovery::StopConditionMet);
  stream->setInterruptCondition({});
  EXPECT_THROW(stream->waitStream(1000, -1), quorvex::exception::server::GrpcDataLoss)
      << "the library was not asked while interrupted";
}

// Opening a missing image leaves getDataSize returning 0 with a log line instead of an exception.
// keepAlive likewise only logs its network error.
TEST_F(StreamHelperTest, FailuresOfKeepAliveAndDataSizeAreSwallowed) {
  auto stream = created();
  stream->open("missing.img");
  EXPECT_EQ(stream->getDataSize(0, MiB), 0u);
  EXPECT_TRUE(log_.contains("Get data size in range [0, 1048576] threw exception"));
  hooks::injectFault(hooks::Stage::KeepAlive, hooks::Fault::NetworkError);
  EXPECT_NO_THROW(stream->keepAlive());
  EXPECT_TRUE(log_.contains("Keep alive threw exception"));
}

// Each bit covers one 4096-byte block, so one byte covers 32768 bytes. An image of 64 MiB + 1
// needs 2048 bytes plus one byte for its 1-byte last block. The range [12298, 16394) spans blocks
// 3 and 4. The 2 MiB extent adds 512 blocks.
TEST_F(StreamHelperTest, UsedBitmapMarksDataBlocksOnly) {
  SparseImage image(dir_ / "v/disk.img", 64 * MiB + 1);
  image.addData(4096 * 3 + 10, 4096);  // touches blocks 3 and 4
  image.addData(40 * MiB, 2 * MiB);
  auto stream = created();
  BitmapInfo bitmap;
  Recovery::ClientError error = Recovery::ClientError::Success;
  ASSERT_EQ(Helper::getImageUsedBitmap(64 * MiB + 1, "v/disk.img", stream, bitmap, error), 0);
  EXPECT_EQ(bitmap.byteLength, 64 * MiB / 32768 + 1);
  EXPECT_EQ(bitmap.blockSize, 4096u);
  EXPECT_FALSE(bitmap.test(2));
  EXPECT_TRUE(bitmap.test(3));
  EXPECT_TRUE(bitmap.test(4));
  EXPECT_FALSE(bitmap.test(5));
  EXPECT_EQ(bitmap.countSet(0, bitmap.blockCount()), 2u + 2 * MiB / 4096);

  // A size of 0 gives an empty bitmap. A size of 32769 needs a second byte for its last single
  // byte.
  ASSERT_EQ(Helper::getImageUsedBitmap(0, "v/disk.img", stream, bitmap, error), 0);
  EXPECT_EQ(bitmap.byteLength, 0u);
  ASSERT_EQ(Helper::getImageUsedBitmap(32769, "v/disk.img", stream, bitmap, error), 0);
  EXPECT_EQ(bitmap.byteLength, 2u);

  // Each injected block-read fault makes the call return -1 and sets the ClientError listed beside
  // it.
  struct Case {
    hooks::Fault fault;
    Recovery::ClientError error;
  } cases[] = {{hooks::Fault::CertificateFailure, Recovery::ClientError::SslVerifyFailed},
               {hooks::Fault::DataLoss, Recovery::ClientError::GrpcDataLoss},
               {hooks::Fault::NetworkError, Recovery::ClientError::GeneralError}};
  for (const Case& c : cases) {
    hooks::injectFault(hooks::Stage::BlockRead, c.fault);
    EXPECT_EQ(Helper::getImageUsedBitmap(64 * MiB, "v/disk.img", stream, bitmap, error), -1);
    EXPECT_EQ(error, c.error);
  }
}

// Replies of a damaged or hostile server: each must end the map, never loop
// on it or mark bits outside the image.
TEST_F(StreamHelperTest, UsedBitmapRefusesRepliesThatDoNotAdvanceOrLeaveTheImage) {
  // A 36864-byte image has 9 blocks, rounded up to 2 bitmap bytes of 8 bits each.
  constexpr uint64_t kSize = 32768 + 4096;  // 9 blocks in a bitmap of 16
  auto stream = created();
  BitmapInfo bitmap;
  Recovery::ClientError error = Recovery::ClientError::Success;
  using Reply = hooks::BlockMapReply;
  // As the cases read, each reply lists extents and the offset it says it has reached. A reply
  // that does not move past where it was asked, or moves back, fails with ImageReadFailed. Bits
  // that earlier replies set stay set.
  struct Case {
    const char* what;
    std::vector<Reply> replies;
    int result;
    Recovery::ClientError error;
    std::vector<uint64_t> set;  // the blocks set afterwards, all others clear
  } cases[] = {
      {"continues where it was asked", {{{{4096, 4096, false}}, 0}}, -1, Recovery::ClientError::ImageReadFailed, {1}},
      {"steps back", {{{{0, 4096, false}}, 8192}, {{{8192, 4096, false}}, 4096}},
       -1, Recovery::ClientError::ImageReadFailed, {0, 2}},
      {"a data range whose end wraps round 64 bits",
       {{{{8 * 4096, 0 - 8 * 4096ULL, false}}, kSize}}, 0, Recovery::ClientError::Success, {8}},
      {"data past the image's end", {{{{7 * 4096, 3 * 4096, false}, {kSize, 4096, false}}, kSize}},
       0, Recovery::ClientError::Success, {7, 8}},
      {"a range far past every bitmap", {{{{1ULL << 62, 1ULL << 62, false}, {0, 1, false}}, kSize}},
       0, Recovery::ClientError::Success, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hooks::scriptBlockMap(c.replies);
    // This is reset so that a success case is not judged by the error an earlier case left behind.
    error = Recovery::ClientError::Success;
    EXPECT_EQ(Helper::getImageUsedBitmap(kSize, "v/disk.img", stream, bitmap, error), c.result);
    EXPECT_EQ(error, c.error);
    std::vector<uint64_t> set;
    for (uint64_t block = 0; block < bitmap.blockCount(); ++block)
      if (bitmap.test(block)) set.push_back(block);
    EXPECT_EQ(set, c.set);
  }
}

// Six one-block replies are scripted. The condition turns true on its third check, so only blocks
// 0 and 1 get set before the call ends with Canceled.
TEST_F(StreamHelperTest, UsedBitmapStopsOnTheStreamsInterruptCondition) {
  SparseImage image(dir_ / "v/disk.img", 8 * MiB);
  auto stream = created();
  std::vector<hooks::BlockMapReply> replies;
  for (uint64_t i = 0; i < 6; ++i) replies.push_back({{{i * 4096, 4096, false}}, (i + 1) * 4096});
  hooks::scriptBlockMap(replies);
  int asked = 0;
  stream->setInterruptCondition([&asked] { return ++asked > 2; });  // a cancel after two replies
  BitmapInfo bitmap;
  Recovery::ClientError error = Recovery::ClientError::Success;
  EXPECT_EQ(Helper::getImageUsedBitmap(8 * MiB, "v/disk.img", stream, bitmap, error), -1);
  EXPECT_EQ(error, Recovery::ClientError::Canceled);
  EXPECT_EQ(bitmap.countSet(0, bitmap.blockCount()), 2u) << "no reply is asked for once interrupted";
  EXPECT_TRUE(log_.contains("Stop reading used blocks because service stopped or recovery cancel"));
}

}  // namespace
