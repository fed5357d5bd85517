/*
 * Exercises NimbraSparseFile, a sparse backing file whose per-block readiness lives in a
 * BitmapInfo passed to open; the file sees later changes the test makes to that bitmap. write and
 * markZeroRange mark blocks ready as in-order data covers them, isDataReady checks the bitmap and
 * records the missed range, read records restored ranges, and recycle punches holes for consumed
 * or missed ranges and clears their bits. close deletes the file, and allocation is measured
 * through stat.
 */
#include "file/nimbra-sparse-file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stack>
#include <string>
#include <vector>

#include "kit/test-hooks.h"
#include "tests/support/temp-dir.h"

namespace {

using zadedodidiz::NimbraSparseFile;
using zadedodidiz::RestoredBlock;

// Block size given to every bitmap; bitmap bit n stands for bytes [n * 4096, (n + 1) * 4096).
constexpr uint64_t kBlock = 4096;

class NimbraSparseFileTest : public ::testing::Test {
 protected:
  // A file of `blocks` 4 KiB blocks (plus `tail` bytes) with an all-clear
  // bitmap of `bitmapBytes` bytes.
  void openFile(uint64_t blocks, uint64_t bitmapBytes, uint64_t tail = 0) {
    bitmap_ = BitmapInfo(bitmapBytes, kBlock);
    size_ = blocks * kBlock + tail;
    ASSERT_EQ(file_.open(path(), size_, bitmap_), 0);
  }
  std::string path() const { return dir_ / "quor-sparse.img"; }
  int64_t allocated() const {
    struct stat st {};
    // st_blocks counts 512-byte units, so this is the space actually allocated, which punching
    // holes lowers.
    stat(path().c_str(), &st);
    return static_cast<int64_t>(st.st_blocks) * 512;
  }
  void TearDown() override {
    // Tests that close or never open file_ set closed_ so the file is not closed twice.
    if (!closed_) file_.close();
  }

  TempDir dir_{"nimbra-sparse"};
  NimbraSparseFile file_;
  BitmapInfo bitmap_;
  uint64_t size_ = 0;
  bool closed_ = false;
};

TEST_F(NimbraSparseFileTest, OpenRefusesAnEmptyBitmapAndReplacesAnOldFile) {
  { std::ofstream(path()) << "left over"; }
  kit::testing::LogCapture log;
  NimbraSparseFile other;
  EXPECT_EQ(other.open(path(), 8192, BitmapInfo()), -1);
  EXPECT_TRUE(log.contains("data ready bitmap invalid, block size 0"));
  struct stat st {};
  ASSERT_EQ(stat(path().c_str(), &st), 0) << "the new file stays in place";
  EXPECT_EQ(st.st_size, 8192);
  // file_ was never opened, so the test removes the new file itself and skips TearDown's close.
  unlink(path().c_str());
  closed_ = true;
}

TEST_F(NimbraSparseFileTest, ReadinessFollowsTheBlockSpan) {
  openFile(16, 2);
  // markUsed takes byte offsets, so 16 * kBlock marks bits 0 to 15.
  bitmap_.markUsed(0, 16 * kBlock);
  struct Case {
    const char* what;
    uint64_t offset, length;
    bool ready;
  } cases[] = {
      {"whole bitmap", 0, 16 * kBlock, true},
      {"zero length on a boundary", 4 * kBlock, 0, true},
      {"zero length inside block 0", 100, 0, true},
      {"one block past the bitmap", 15 * kBlock, 2 * kBlock, false},
  };
  for (const Case& c : cases) EXPECT_EQ(file_.isDataReady(c.offset, c.length), c.ready) << c.what;
  // Only ranges inside the bitmap that find a missing block are recorded.
  EXPECT_TRUE(file_.getMissedBlocks().empty()) << "a range past the bitmap is not recorded";

  bitmap_.markUnUsed(0, 1);
  EXPECT_FALSE(file_.isDataReady(100, 0)) << "an empty range inside block 0 tests block 0";
  bitmap_.markUsed(0, 1);
  bitmap_.markUnUsed(3 * kBlock, 1);
  EXPECT_FALSE(file_.isDataReady(kBlock, 4 * kBlock));
  ASSERT_EQ(file_.getMissedBlocks().size(), 2u);
  // The ask of [kBlock, 5 * kBlock) fails on block 3 alone but is kept as the whole range, after
  // the earlier empty ask at offset 100.
  EXPECT_EQ(file_.getMissedBlocks().back(), RestoredBlock(kBlock, 5 * kBlock)) << "recorded whole";
}

TEST_F(NimbraSparseFileTest, WriteMarksOnlyBlocksItCoversWhole) {
  openFile(4, 1, 100);  // the last block holds 100 bytes
  std::vector<char> data(3 * kBlock, 'x');
  // [100, 200) lies inside block 0, and [100, 8292) covers only block 1 whole, so blocks 0 and 2
  // stay unmarked.
  ASSERT_EQ(file_.write(data.data(), 100, 100), 100);
  EXPECT_FALSE(bitmap_.test(0)) << "bytes [100, 200) leave block 0 partly unwritten";
  ASSERT_EQ(file_.write(data.data(), 100, 2 * kBlock), static_cast<int64_t>(2 * kBlock));
  EXPECT_FALSE(bitmap_.test(0));
  EXPECT_TRUE(bitmap_.test(1));
  EXPECT_FALSE(bitmap_.test(2));
  // Block 4 is the 100-byte tail; writing it to the file's end marks it although it is short of
  // 4096.
  ASSERT_EQ(file_.write(data.data(), 4 * kBlock, 100), 100);
  EXPECT_TRUE(bitmap_.test(4)) << "the image's last partial block is whole once written to the end";
}

TEST_F(NimbraSparseFileTest, APieceThatContinuesTheRunCompletesTheBlockLeftOpen) {
  openFile(8, 1);
  std::vector<char> data(3 * kBlock, 'x');
  // [0, 4873) covers block 0 whole and leaves block 1 open; the next piece starts at 4873,
  // continuing the run, so block 1 counts as covered.
  ASSERT_EQ(file_.write(data.data(), 0, kBlock + 777), static_cast<int64_t>(kBlock + 777));
  EXPECT_TRUE(bitmap_.test(0));
  EXPECT_FALSE(bitmap_.test(1)) << "block 1 is only partly written";
  ASSERT_EQ(file_.write(data.data(), kBlock + 777, 2 * kBlock), static_cast<int64_t>(2 * kBlock));
  EXPECT_TRUE(bitmap_.test(1)) << "the next piece of the run completes it";
  EXPECT_TRUE(bitmap_.test(2));
  EXPECT_FALSE(bitmap_.test(3));
  // The zero range starts where the previous write ended (13065), so block 3 completes just as
  // with written bytes.
  ASSERT_EQ(file_.markZeroRange(3 * kBlock + 777, kBlock), static_cast<int64_t>(kBlock));
  EXPECT_TRUE(bitmap_.test(3)) << "a zero range continues the run as well";
  // This write starts at 20580, not at the run's end 17161, so a new run begins inside block 5;
  // the next piece continues it and covers block 6 whole.
  ASSERT_EQ(file_.write(data.data(), 5 * kBlock + 100, kBlock), static_cast<int64_t>(kBlock));
  ASSERT_EQ(file_.write(data.data(), 6 * kBlock + 100, kBlock), static_cast<int64_t>(kBlock));
  EXPECT_FALSE(bitmap_.test(5)) << "a run that began inside block 5 never completes it";
  EXPECT_TRUE(bitmap_.test(6));
}

TEST_F(NimbraSparseFileTest, ZeroRangesAreNeitherWrittenNorAllocated) {
  // 2^18 blocks of 4 KiB make 1 GiB, tracked by 2^15 bitmap bytes of 8 bits each.
  openFile(1 << 18, 1 << 15);  // 1 GiB
  const int64_t before = allocated();
  ASSERT_EQ(file_.markZeroRange(10, (1ULL << 30) - 10), static_cast<int64_t>((1ULL << 30) - 10));
  // The range is marked ready without writing, so allocation is unchanged and reading it gives
  // zeros.
  EXPECT_EQ(allocated(), before);
  EXPECT_FALSE(bitmap_.test(0)) << "block 0 is only partly a zero range";
  EXPECT_TRUE(bitmap_.test(1));
  EXPECT_TRUE(bitmap_.test((1 << 18) - 1)) << "the range reaches the end of the file";
  std::vector<char> out(kBlock, 'q');
  ASSERT_EQ(file_.read(out.data(), 10, kBlock), static_cast<int64_t>(kBlock));
  EXPECT_EQ(out, std::vector<char>(kBlock, 0));
  NimbraSparseFile closed;
  // A file never opened refuses with -1.
  EXPECT_EQ(closed.markZeroRange(0, kBlock), -1);
}

TEST_F(NimbraSparseFileTest, FailedReadIsStillRecorded) {
  openFile(4, 1);
  std::vector<char> out(kBlock);
  // The read runs 10 bytes into the file and past its end, so it fails, yet the whole asked range
  // is recorded.
  EXPECT_EQ(file_.read(out.data(), 4 * kBlock - 10, kBlock), -1);
  ASSERT_EQ(file_.getRestoredBlocks().size(), 1u);
  EXPECT_EQ(file_.getRestoredBlocks()[0], RestoredBlock(4 * kBlock - 10, 5 * kBlock - 10));
}

TEST_F(NimbraSparseFileTest, MergeJoinsTouchingRangesOnly) {
  openFile(4, 1);
  std::vector<char> out(kBlock);
  struct Case {
    std::vector<RestoredBlock> reads;
    std::vector<RestoredBlock> merged;  // lowest first
  } cases[] = {
      {{{4096, 8192}, {0, 4096}}, {{0, 8192}}},
      {{{0, 4096}, {4097, 8192}}, {{0, 4096}, {4097, 8192}}},
      {{{0, 100}, {50, 60}, {10, 200}}, {{0, 200}}},
  };
  for (const Case& c : cases) {
    // Each case's reads are recorded and then consumed by mergeIntervals, which empties the
    // restored list.
    for (const RestoredBlock& r : c.reads) file_.read(out.data(), r.start, r.end - r.start);
    std::stack<RestoredBlock> stack;
    file_.mergeIntervals(stack);
    std::vector<RestoredBlock> got;
    // The stack's top is the highest range, so inserting at the front turns it lowest first;
    // touching or overlapping ranges merge, a one-byte gap keeps them apart.
    for (; !stack.empty(); stack.pop()) got.insert(got.begin(), stack.top());
    EXPECT_EQ(got, c.merged);
    EXPECT_TRUE(file_.getRestoredBlocks().empty());
  }
}

TEST_F(NimbraSparseFileTest, RecycleFreesConsumedRangesAndSparesTheReservedOne) {
  openFile(64, 8);
  std::vector<char> data(64 * kBlock, 'r');
  ASSERT_EQ(file_.write(data.data(), 0, data.size()), static_cast<int64_t>(data.size()));
  EXPECT_EQ(file_.recycle(), 0u) << "nothing consumed yet";
  file_.setReservedBlock({0, 8 * kBlock});
  const int64_t before = allocated();
  std::vector<char> out(16 * kBlock);
  // This range ends one byte past the reserved [0, 8 * kBlock), so it is kept and stays in the
  // list.
  file_.read(out.data(), 8 * kBlock - 1, 2 * kBlock);  // overlaps the reserved range by one byte
  file_.read(out.data(), 20 * kBlock, 16 * kBlock);
  file_.read(out.data(), 36 * kBlock, 4 * kBlock);  // touches the one before: merged

  // [20, 36) and [36, 40) in blocks touch and merge into 20 blocks, so 20 * 4096 bytes are freed
  // and bits 20 to 39 cleared.
  EXPECT_EQ(file_.recycle(), 20 * kBlock);
  EXPECT_LT(allocated(), before);
  EXPECT_FALSE(bitmap_.test(20));
  EXPECT_FALSE(bitmap_.test(39));
  EXPECT_TRUE(bitmap_.test(40));
  EXPECT_TRUE(bitmap_.test(8)) << "the range that overlaps the reserved one is kept";
  ASSERT_EQ(file_.getRestoredBlocks().size(), 1u);
  EXPECT_EQ(file_.getRestoredBlocks()[0], RestoredBlock(8 * kBlock - 1, 10 * kBlock - 1));
}

TEST_F(NimbraSparseFileTest, RecycleFreesMissedRangesOnceTheyHoldReadyBlocks) {
  openFile(32, 4);
  EXPECT_FALSE(file_.isDataReady(16 * kBlock, 8 * kBlock));
  EXPECT_EQ(file_.recycle(), 0u);
  // Without a ready block the missed range frees nothing and is kept for a later recycle.
  EXPECT_EQ(file_.getMissedBlocks().size(), 1u) << "no ready block: stays for a later recycle";
  std::vector<char> data(2 * kBlock, 'm');
  ASSERT_EQ(file_.write(data.data(), 18 * kBlock, data.size()), static_cast<int64_t>(data.size()));
  // Of the 8 missed blocks only the two written ones, 18 and 19, are ready, so 2 * 4096 bytes are
  // freed and their bits cleared.
  EXPECT_EQ(file_.recycle(), 2 * kBlock) << "only the ready bytes count";
  EXPECT_TRUE(file_.getMissedBlocks().empty());
  EXPECT_FALSE(bitmap_.test(18));
}

// Pieces written in order with boundaries off the blocks, ranges asked for
// while not ready, ranges read out, and recycles in between: whatever the
// sequence, every block marked ready must read back the image's bytes.
TEST_F(NimbraSparseFileTest, RecyclingNeverLeavesAReadyBlockWithLostBytes) {
  enum Kind { Write, Zero, Ask, ReadOut, Recycle };
  struct Step {
    Kind kind;
    uint64_t offset = 0, length = 0;
  };
  struct Case {
    const char* what;
    uint64_t size;
    std::vector<std::pair<uint64_t, uint64_t>> zeros;  // ranges of the image that hold zeros
    std::vector<Step> steps;
    std::vector<uint64_t> readyAtEnd;  // blocks that must end ready (and correct)
  } cases[] = {
      {"a missed range over the block the run left open",
       8 * kBlock, {}, {{Write, 0, 6144}, {Ask, 0, 2 * kBlock}, {Recycle}, {Write, 6144, 10240}}, {2, 3}},
      {"a missed range that ends inside the open block",
       8 * kBlock, {}, {{Write, 0, 6144}, {Ask, 0, 5000}, {Recycle}, {Write, 6144, 10240}}, {2, 3}},
      {"a zero piece continues the run after the recycle",
       8 * kBlock, {{6144, 2048}}, {{Write, 0, 6144}, {Ask, 0, 2 * kBlock}, {Recycle}, {Zero, 6144, 2048},
                           {Write, 2 * kBlock, kBlock}}, {2}},
      {"the run reaches the file's partial last block",
       3 * kBlock + 100, {}, {{Write, 0, 3 * kBlock + 50}, {Ask, 2 * kBlock, kBlock + 100}, {Recycle},
                              {Write, 3 * kBlock + 50, 50}}, {0, 1}},
      {"a missed range off the boundaries next to ready blocks",
       8 * kBlock, {}, {{Write, 0, 4 * kBlock}, {Ask, 5000, 5 * kBlock}, {Recycle}, {Write, 4 * kBlock, 4 * kBlock}},
       {0, 4, 5, 6, 7}},
      {"ranges read out, recycled, then the run goes on",
       8 * kBlock, {}, {{Write, 0, 3 * kBlock + 100}, {ReadOut, 100, kBlock}, {ReadOut, kBlock, 2 * kBlock},
               {Recycle}, {Write, 3 * kBlock + 100, 2 * kBlock}}, {3, 4}},
      {"recycles between every piece",
       8 * kBlock, {}, {{Write, 0, 3000}, {Ask, 0, 8 * kBlock}, {Recycle}, {Write, 3000, 3000}, {Ask, 0, 8 * kBlock},
               {Recycle}, {Write, 6000, 3000}, {Ask, 0, 8 * kBlock}, {Recycle}, {Write, 9000, 20000}},
       {2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NimbraSparseFile file;
    BitmapInfo bitmap(1, kBlock);
    const uint64_t size = c.size;
    ASSERT_EQ(file.open(path(), size, bitmap), 0);
    std::vector<char> image(size);
    // Image bytes run from 1 to 251, never 0, so a block punched by mistake reads zeros and fails
    // the comparison unless the case puts zeros there.
    for (uint64_t i = 0; i < size; ++i) image[i] = static_cast<char>(1 + (i * 131) % 251);
    for (const auto& [offset, length] : c.zeros) std::fill_n(image.begin() + offset, length, 0);
    std::vector<char> out(size);
    // Steps run in order on a fresh file with an 8-block bitmap; Ask must find the range not
    // ready, while ReadOut must find it ready before reading it.
    for (const Step& step : c.steps) {
      switch (step.kind) {
        case Write:
          ASSERT_EQ(file.write(image.data() + step.offset, step.offset, step.length),
                    static_cast<int64_t>(step.length));
          break;
        case Zero:
          ASSERT_EQ(file.markZeroRange(step.offset, step.length), static_cast<int64_t>(step.length));
          break;
        case Ask:
          EXPECT_FALSE(file.isDataReady(step.offset, step.length));
          break;
        case ReadOut:
          ASSERT_TRUE(file.isDataReady(step.offset, step.length));
          ASSERT_EQ(file.read(out.data(), step.offset, step.length), static_cast<int64_t>(step.length));
          break;
        case Recycle:
          file.recycle();
          break;
      }
    }
    for (uint64_t block : c.readyAtEnd) EXPECT_TRUE(bitmap.test(block)) << "block " << block;
    // Beyond the listed blocks, every block still marked ready must hold the image's bytes; the
    // tail block is read only up to the file's size.
    for (uint64_t block = 0; block * kBlock < size; ++block) {
      if (!bitmap.test(block)) continue;
      const uint64_t length = std::min(kBlock, size - block * kBlock);
      ASSERT_EQ(file.read(out.data(), block * kBlock, length), static_cast<int64_t>(length));
      EXPECT_TRUE(std::equal(out.begin(), out.begin() + length, image.begin() + block * kBlock))
          << "block " << block << " is ready but does not hold the image's bytes";
    }
    file.close();
  }
  // Each case closed its own file and file_ was never opened, so TearDown has nothing to close.
  closed_ = true;
}

// The platform punches whole blocks only; a range off the boundaries gives back
// the blocks inside it and leaves the bytes of the blocks it covers in part.
TEST_F(NimbraSparseFileTest, RecyclePunchesTheWholeBlocksInsideARange) {
  openFile(16, 2);
  std::vector<char> data(6 * kBlock, 'w');
  ASSERT_EQ(file_.write(data.data(), 0, data.size()), static_cast<int64_t>(data.size()));
  // The ask covers [5000, 29576): blocks 2 to 5 lie wholly inside and are ready, block 6 is not
  // written and block 7 is covered in part.
  EXPECT_FALSE(file_.isDataReady(5000, 6 * kBlock));  // blocks 6 and 7 are not written
  EXPECT_EQ(file_.recycle(), 4 * kBlock) << "blocks 2 to 5; block 1 is covered in part";
  // Blocks 1 and 7, covered in part, also lose their ready bits, but block 1's bytes stay on disk;
  // block 0 lies outside the range.
  for (uint64_t block = 1; block < 8; ++block) EXPECT_FALSE(bitmap_.test(block)) << block;
  EXPECT_TRUE(bitmap_.test(0));
  std::vector<char> out(kBlock);
  ASSERT_EQ(file_.read(out.data(), kBlock, kBlock), static_cast<int64_t>(kBlock));
  EXPECT_EQ(out, std::vector<char>(kBlock, 'w')) << "the partly covered block keeps its bytes";
  ASSERT_EQ(file_.read(out.data(), 2 * kBlock, kBlock), static_cast<int64_t>(kBlock));
  // Block 2 was punched, so it reads back as zeros.
  EXPECT_EQ(out, std::vector<char>(kBlock, 0));
}

TEST_F(NimbraSparseFileTest, CloseDeletesTheFile) {
  openFile(4, 1);
  file_.close();
  closed_ = true;
  // After close the path no longer exists; closed_ stops TearDown from closing again.
  EXPECT_NE(access(path().c_str(), F_OK), 0);
  kit::testing::LogCapture log;
  // A second close logs that the file is invalid and that unlinking failed, and reads then return
  // -1.
  file_.close();
  EXPECT_TRUE(log.contains("File is invalid"));
  EXPECT_TRUE(log.contains("Failed to unlink file '" + path() + "'"));
  std::vector<char> out(10);
  EXPECT_EQ(file_.read(out.data(), 0, 10), -1);
}

}  // namespace
