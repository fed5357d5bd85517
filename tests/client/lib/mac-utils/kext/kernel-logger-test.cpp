/*
 * Exercises the two kernel-extension log writers against files in a temporary directory.
 * KernelLogger takes a buffer of fixed-size text slots and writes the filled slots as lines, each
 * behind a 25-character time stamp. KernelRequestLogger takes a buffer of request records closed
 * by an end-kind record, appends the records to its file, counts reads per 65536-byte slot for
 * getNewCacheMeta, and stops taking records past its bound. Writing needs init, setLogPath and
 * openLog in that order, and closeLog before the file is read back; rotateLog needs only the path.
 * writeLog returns false when the buffer came back full or the bound was passed.
 */
#include "mac-utils/kext/kernel-logger.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "mac-utils/kext/kernel-request-logger.h"
#include "mac-utils/kext/kext-records.h"
#include "tests/support/file-bytes.h"
#include "tests/support/temp-dir.h"

namespace {


void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}


// Copies line i to the start of slot i, at i * kLogSlotBytes, in a zero-filled buffer. A shorter
// line stays terminated by the fill, and every slot past the last line is empty. The lines must
// fit the slot count and the slot size, or memcpy runs past the buffer.
std::vector<char> slots(const std::vector<std::string>& lines) {
  std::vector<char> buffer(kext::kLogBufferBytes, 0);
  for (size_t i = 0; i < lines.size(); ++i)
    std::memcpy(buffer.data() + i * kext::kLogSlotBytes, lines[i].data(), lines[i].size());
  return buffer;
}

class KernelLoggerTest : public ::testing::Test {
 protected:
  // The path is set after init and before openLog; if the open fails, the test stops before its
  // body runs.
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    path_ = dir_ / "kernel_logger.txt";
    logger_.init();
    logger_.setLogPath(path_);
    ASSERT_TRUE(logger_.openLog());
  }
  TempDir dir_{"kernel-logger"};
  std::string path_;
  KernelLogger logger_;
};

TEST_F(KernelLoggerTest, EmptyFirstSlotWritesNothing) {
  // An empty first slot writes nothing and returns true, unlike a full buffer.
  EXPECT_TRUE(logger_.writeLog(slots({}).data()));
  logger_.closeLog();
  EXPECT_EQ(readFileBytes(path_), "");
}

TEST_F(KernelLoggerTest, EachSlotIsOneStampedLine) {
  EXPECT_TRUE(logger_.writeLog(slots({"add device 1", "remove device 1\n"}).data()));
  logger_.closeLog();
  const std::string text = readFileBytes(path_);
  // "Www Mmm dd hh:mm:ss yyyy " then the text.
  ASSERT_EQ(text.size(), 2 * 25 + std::strlen("add device 1\n") + std::strlen("remove device 1\n")) << text;
  // Each line is a 25-byte stamp plus its text: 50 + 13 + 16 = 79 bytes. Byte 24 ends the stamp.
  // The first text gets a newline added, and the second, which already ends in one, gets no second
  // newline.
  EXPECT_EQ(text.substr(24, 1), " ");
  EXPECT_EQ(text.substr(25, 13), "add device 1\n");
  EXPECT_EQ(text.substr(text.size() - 16), "remove device 1\n");
}

TEST_F(KernelLoggerTest, FullFetchAsksForTheNextAtOnce) {
  // Every slot holds text, so the buffer comes back full; each "x" line takes 25 + 2 bytes with
  // its added newline.
  std::vector<std::string> lines(kext::kLogSlotCount, "x");
  // A slot filled to its last byte has no terminator and is cut at 256 bytes.
  lines[0] = std::string(kext::kLogSlotBytes, 'y');
  // A full buffer returns false, so the caller fetches the next one straight away.
  EXPECT_FALSE(logger_.writeLog(slots(lines).data()));
  logger_.closeLog();
  const std::string text = readFileBytes(path_);
  // The first line is the stamp, the 256 bytes the slot holds and an added newline; kLogSlotCount
  // - 1 lines of 27 bytes follow.
  EXPECT_EQ(text.size(), 25 + 256 + 1 + (kext::kLogSlotCount - 1) * (25 + 2));
}

// Packs the records at indices 0 to n - 1 of a zeroed buffer and, when asked, an end-kind record
// at index n. Here false is passed only for a batch of kRequestLogRecordCount records.
std::vector<char> records(const std::vector<kext::KextRequestLogRecord>& list, bool endMarker) {
  std::vector<char> buffer(kext::kRequestLogBufferBytes, 0);
  size_t i = 0;
  for (; i < list.size(); ++i) kext::writeRequestLogRecord(buffer.data(), i, list[i]);
  if (endMarker) {
    kext::KextRequestLogRecord end;
    end.kind = kext::kRequestLogEnd;
    kext::writeRequestLogRecord(buffer.data(), i, end);
  }
  return buffer;
}

kext::KextRequestLogRecord record(int32_t kind, uint64_t offset, int32_t length, uint64_t value = 0) {
  kext::KextRequestLogRecord r;
  r.kind = kind;
  r.offset = offset;
  r.length = length;
  r.value = value;
  return r;
}

class KernelRequestLoggerTest : public ::testing::Test {
 protected:
  void open(KernelRequestLogger& logger) {
    logger.init();
    logger.setLogPath(path_);
    ASSERT_TRUE(logger.openLog());
  }
  TempDir dir_{"kernel-request-logger"};
  // Built from dir_, which is declared first and so constructed first.
  std::string path_ = dir_ / "kernel_request_logger.txt";
};

TEST_F(KernelRequestLoggerTest, EndMarkerFirstWritesNothing) {
  KernelRequestLogger logger;
  open(logger);
  // An end marker at index 0 ends the batch: nothing is written and true is returned.
  EXPECT_TRUE(logger.writeLog(records({}, true).data()));
  logger.closeLog();
  EXPECT_EQ(readFileBytes(path_).size(), 0u);
}

TEST_F(KernelRequestLoggerTest, RecordsInFileFormAndReadSlotsCounted) {
  KernelRequestLogger logger;
  open(logger);
  EXPECT_TRUE(logger.writeLog(records({record(0, 65536, 65536, 7), record(0x0100, 0, 4096)}, true).data()));
  logger.closeLog();
  const std::string bytes = readFileBytes(path_);
  // Two records of 32 bytes each; the end marker itself is not written.
  ASSERT_EQ(bytes.size(), 64u);
  int32_t kind, length;
  uint64_t offset, value;
  // In the file the length sits at byte 16, while the extension's buffer holds it at byte 12 (see
  // KextRequestLogRecordTest).
  std::memcpy(&kind, bytes.data(), 4);
  std::memcpy(&offset, bytes.data() + 8, 8);
  std::memcpy(&length, bytes.data() + 16, 4);
  std::memcpy(&value, bytes.data() + 24, 8);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(offset, 65536u);
  EXPECT_EQ(length, 65536);
  EXPECT_EQ(value, 7u);
  Json::Value meta;
  logger.getNewCacheMeta(meta);
  // Kind 0x0100 is written but not counted; the slot holding offset + length is.
  EXPECT_EQ(meta.size(), 2u);
  // 65536 is the slot holding the offset, and 131072 = 65536 + 65536 the one holding the end, so a
  // read spanning two slots counts once in each.
  EXPECT_EQ(meta["65536"].asUInt64(), 1u);
  EXPECT_EQ(meta["131072"].asUInt64(), 1u);
  // clearStatistic empties the counts, so a later report has no keys.
  logger.clearStatistic();
  Json::Value cleared;
  logger.getNewCacheMeta(cleared);
  EXPECT_EQ(cleared.size(), 0u);
}

TEST_F(KernelRequestLoggerTest, RecordCountBoundsTheFile) {
  KernelRequestLogger logger(2);
  open(logger);
  EXPECT_TRUE(logger.writeLog(records({record(0, 0, 1), record(0, 0, 1)}, true).data()));
  // Two records reach the bound exactly, and writeLog still returns true.
  EXPECT_EQ(logger.recordCount(), 2u);
  // At the bound the next record is still written; the one after it is not.
  EXPECT_FALSE(logger.writeLog(records({record(0, 0, 1), record(0, 0, 1)}, true).data()));
  EXPECT_EQ(logger.recordCount(), 3u);
  logger.closeLog();
  // Three records of 32 bytes: the fourth was dropped and writeLog returned false.
  EXPECT_EQ(readFileBytes(path_).size(), 3u * 32);
}

TEST_F(KernelRequestLoggerTest, ReportsTheMostReadSlots) {
  KernelRequestLogger logger;
  open(logger);
  // Slot s (0-based) is read s + 1 times when s is even, once when odd.
  const uint64_t kSlots = 10000;
  std::vector<kext::KextRequestLogRecord> batch;
  for (uint64_t slot = 0; slot < kSlots; ++slot) {
    // Even slots get two records and odd ones one, 15000 in all. Offset + 100 with length 10 stays
    // inside one slot, so each record counts once.
    for (uint64_t n = 0; n < (slot % 2 == 0 ? 2 : 1); ++n) {
      batch.push_back(record(0, slot * 65536 + 100, 10));
      // A full batch goes out without an end marker; the remainder at the end carries one.
      if (batch.size() == kext::kRequestLogRecordCount) {
        logger.writeLog(records(batch, false).data());
        batch.clear();
      }
    }
  }
  logger.writeLog(records(batch, true).data());
  Json::Value meta;
  logger.getNewCacheMeta(meta);
  // The report is capped at 9600 of the 10000 slots counted.
  ASSERT_EQ(meta.size(), 9600u);
  // All 5000 twice-read slots are kept; the rest are once-read ones.
  size_t twice = 0;
  for (const std::string& key : meta.getMemberNames()) twice += meta[key].asUInt64() == 2;
  EXPECT_EQ(twice, 5000u);
}

TEST_F(KernelRequestLoggerTest, RotationShiftsGenerationsAndDropsTheOldest) {
  // Plants a plain current file, gzip generations _0 to _4, and a stray _7.gz whose bytes are not
  // gzip.
  writeFile(path_, "current");
  for (int n = 0; n <= 4; ++n) {
    gzFile file = gzopen((path_ + "_" + std::to_string(n) + ".gz").c_str(), "wb");
    const std::string text = "generation " + std::to_string(n);
    gzwrite(file, text.data(), static_cast<unsigned>(text.size()));
    gzclose(file);
  }
  writeFile(path_ + "_7.gz", "stale");
  KernelRequestLogger logger;
  logger.setLogPath(path_);
  // After rotation the plain file becomes _0.gz and each _n.gz moves to _(n+1).gz up to _4.gz. The
  // old _4.gz is dropped rather than becoming _5.gz, and the stray _7.gz is removed.
  logger.rotateLog();
  EXPECT_EQ(gunzipFileBytes(path_ + "_0.gz"), "current");
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(gunzipFileBytes(path_ + "_" + std::to_string(n) + ".gz"), "generation " + std::to_string(n - 1));
  EXPECT_FALSE(std::filesystem::exists(path_));
  EXPECT_FALSE(std::filesystem::exists(path_ + "_5.gz"));
  EXPECT_FALSE(std::filesystem::exists(path_ + "_7.gz"));
}

TEST_F(KernelRequestLoggerTest, RotationCompressesALeftOverPlainFile) {
  // A plain, uncompressed _2 is shifted like a generation and comes out gzipped as _3.gz, leaving
  // neither _2 nor _2.gz.
  writeFile(path_ + "_2", "left over");
  KernelRequestLogger logger;
  logger.setLogPath(path_);
  logger.rotateLog();
  EXPECT_EQ(gunzipFileBytes(path_ + "_3.gz"), "left over");
  EXPECT_FALSE(std::filesystem::exists(path_ + "_2"));
  EXPECT_FALSE(std::filesystem::exists(path_ + "_2.gz"));
}

}  // namespace
