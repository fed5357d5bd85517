#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "dedup-agent/restore/block-reader.h"
#include "dedup-agent/restore/restorer.h"
#include "dedup-agent/restore/stream-action.h"
#include "dedup-agent/restore/test-hooks.h"
#include "quorvex/dedup-exception.h"
#include "quorvex/exception.h"
#include "quorvex/server-exception.h"
#include "tests/support/temp-dir.h"

namespace {

using namespace DedupAgent::Restore;
namespace hooks = DedupAgent::Restore::testing;

constexpr uint64_t MiB = 1 << 20;
// Small, so that the whole image is cheap to rebuild and compare under the
// sanitizers, yet holes and data alternate more often than a map read holds.
constexpr uint64_t kImageSize = 8 * MiB;

class RestoreLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset before the image is built, so knobs left in the process by an earlier test cannot
    // shape this test's replies.
    hooks::reset();
    // 8 MiB logical: data at [1 MiB, 3 MiB + 100) and [5 MiB, 6 MiB), holes elsewhere.
    const int fd = ::open((dir_ / "image.img").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // Extending the file to kImageSize makes every region that is never written read back as
    // zeros, matching the zero-filled expected_.
    ASSERT_EQ(ftruncate(fd, kImageSize), 0);
    // This extent ends at 3 MiB + 100, off any 64 KiB boundary, so the last data piece of a range
    // is short.
    writeAt(fd, 1 * MiB, 2 * MiB + 100, 'a');
    writeAt(fd, 5 * MiB, 1 * MiB, 'b');
    ::close(fd);
  }
  void TearDown() override { hooks::reset(); }

  void writeAt(int fd, uint64_t offset, uint64_t length, char seed) {
    std::vector<char> bytes(length);
    // The byte at absolute offset o is seed + o % 7, so a piece copied to the wrong offset fails
    // the comparison. For example, 1 MiB = 1048576 and 1048576 % 7 = 4, so with seed 'a' the first
    // byte there is 'e'.
    for (uint64_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(seed + (offset + i) % 7);
    // Growing expected_ to at least kImageSize, zero-filled and never shrunk, keeps bytes from
    // earlier calls and lets unwritten positions stand for holes.
    expected_.resize(std::max<uint64_t>(expected_.size(), kImageSize), 0);
    std::copy(bytes.begin(), bytes.end(), expected_.begin() + offset);
    // A failed ASSERT here returns only from writeAt, and the caller goes on.
    ASSERT_EQ(pwrite(fd, bytes.data(), length, offset), static_cast<ssize_t>(length));
  }
  quorvex::AuthInfo credentials() const {
    // The only argument that names a place is a file URL of the temporary directory that holds
    // image.img.
    return quorvex::AuthInfo::createApplianceAgentAuthInfo("0", "token", "cert", "", "file://" + dir_.path());
  }
  // Each call creates and initialises a fresh stream. The password goes in as the first field of
  // DecryptParams and is empty by default.
  std::shared_ptr<Stream> stream(const std::string& password = "") {
    auto s = StreamAction::create(credentials(), DecryptParams{password, ""}, "conn-1");
    StreamAction::init(s);
    return s;
  }

  TempDir dir_{"restore-library"};
  std::vector<char> expected_;
};

TEST_F(RestoreLibraryTest, PiecesCoverTheRangeWithHolesAsZeroRanges) {
  hooks::setPieceSize(256 * 1024);
  // Past the image's end too: what lies beyond it reads as zeros.
  const uint64_t kRange = kImageSize + 2 * MiB;
  std::vector<ReadResult> pieces;
  // The buffer starts filled with 'X', so any byte that no Data or Zero piece covers stays 'X' and
  // fails the comparison against expected_.
  std::vector<char> rebuilt(kRange, 'X');
  Restorer restorer(stream(), "image.img", 0, kRange,
                    [&](const ReadResult& piece) {
                      pieces.push_back(piece);
                      if (piece.type == ReadResult::Data)
                        std::copy(piece.data, piece.data + piece.length, rebuilt.begin() + piece.offset);
                      if (piece.type == ReadResult::Zero)
                        std::fill(rebuilt.begin() + piece.offset, rebuilt.begin() + piece.offset + piece.length, 0);
                    },
                    {}, nullptr);
  restorer.restore();

  ASSERT_FALSE(pieces.empty());
  // The range is 10 MiB, so a single FileEnd piece must close it at exactly that offset.
  EXPECT_EQ(pieces.back().type, ReadResult::FileEnd);
  EXPECT_EQ(pieces.back().offset, kRange);
  uint64_t next = 0, dataBytes = 0;
  // The loop stops before the trailing FileEnd and checks that each piece starts where the
  // previous one ended.
  for (size_t i = 0; i + 1 < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].offset, next) << "pieces follow each other";
    next += pieces[i].length;
    if (pieces[i].type == ReadResult::Data) {
      EXPECT_LE(pieces[i].length, 256 * 1024u);
      dataBytes += pieces[i].length;
    }
  }
  EXPECT_EQ(next, kRange);
  // The written extents total 3 MiB + 100 bytes. The extra 64 KiB is the most data the test allows
  // beyond them.
  EXPECT_LE(dataBytes, 3 * MiB + 100 + 64 * 1024) << "holes are not sent as bytes";
  // expected_ is padded with zeros to 10 MiB, so the 2 MiB past the image must come back as zeros.
  expected_.resize(kRange, 0);
  EXPECT_TRUE(rebuilt == expected_);
  // A second Restorer with no callbacks is never restored, only queried, and must report exactly
  // the Data bytes the first one delivered.
  EXPECT_EQ(Restorer(stream(), "image.img", 0, kRange, {}, {}, nullptr).getDataSize(), dataBytes);
}

// However many reads are in flight, the pieces are the same and come in
// order on the caller's thread.
TEST_F(RestoreLibraryTest, PiecesAreTheSameWhateverTheReadsInFlight) {
  const int fd = ::open((dir_ / "image.img").c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  // Many small extents besides the two large ones.
  for (uint64_t at = 6 * MiB + 5000; at < kImageSize - 20000; at += 23456) writeAt(fd, at, 3000 + at % 5000, 'c');
  ::close(fd);
  hooks::setPieceSize(64 * 1024);
  // A first piece of 1000 bytes, unlike the 64 KiB pieces that follow, puts an odd boundary at the
  // start of the sequence being compared.
  hooks::setFirstPieceSize(1000);
  const std::thread::id caller = std::this_thread::get_id();
  // Runs one full restore with the given options, checks that both callbacks run on the calling
  // thread, and returns each piece's text so whole sequences can be compared.
  auto piecesWith = [&](const ExtraOpt* options) {
    std::vector<std::string> pieces;
    std::vector<char> rebuilt(kImageSize, 'X');
    Restorer restorer(stream(), "image.img", 0, kImageSize,
                      [&](const ReadResult& piece) {
                        EXPECT_EQ(std::this_thread::get_id(), caller);
                        pieces.push_back(piece.str());
                        if (piece.type == ReadResult::Data)
                          std::copy(piece.data, piece.data + piece.length, rebuilt.begin() + piece.offset);
                        if (piece.type == ReadResult::Zero)
                          std::fill(rebuilt.begin() + piece.offset, rebuilt.begin() + piece.offset + piece.length, 0);
                      },
                      [&] { EXPECT_EQ(std::this_thread::get_id(), caller); }, options);
    restorer.restore();
    EXPECT_TRUE(rebuilt == expected_);
    return pieces;
  };
  const std::vector<std::string> serial = piecesWith(nullptr);
  // The serial run is the baseline. More than 200 pieces keeps the comparison meaningful.
  EXPECT_GT(serial.size(), 200u);
  for (int threads : {1, 2, 8, 0}) {
    ExtraOpt options;
    options.threadNum.first = threads;
    EXPECT_EQ(piecesWith(&options), serial) << threads << " reads in flight";
  }
}

TEST_F(RestoreLibraryTest, BlockMapAlternatesAndIsBoundedPerRead) {
  // With 2 here, the first reply holds exactly two ranges: the hole at 0 and the data extent at 1
  // MiB.
  BlockReader reader(credentials(), "image.img", 2);
  auto [first, next] = reader.read(0);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_TRUE(first[0].isZero);
  EXPECT_EQ(first[0].offset, 0u);
  EXPECT_FALSE(first[1].isZero);
  EXPECT_EQ(first[1].offset, 1 * MiB);
  EXPECT_EQ(next, first[1].endOff());
  uint64_t offset = next;
  uint64_t reads = 1;
  // Each reply's next offset feeds the following read until an empty reply ends the map.
  for (;;) {
    auto [ranges, more] = reader.read(offset);
    if (ranges.empty()) break;
    ++reads;
    offset = more;
  }
  EXPECT_EQ(offset, kImageSize) << "the map ends at the image's end";
  // At least two reads shows the map does not fit in one reply of two ranges.
  EXPECT_GE(reads, 2u);
}

TEST_F(RestoreLibraryTest, BlockMapKnobsShapeTheReplies) {
  BlockReader reader(credentials(), "image.img", 2);
  const auto normal = reader.read(0);

  // With no_advance, the reply's next offset repeats the offset asked for, so a caller looping on
  // it would make no progress.
  ASSERT_TRUE(hooks::applyKnobs(R"({"block_map":"no_advance"})"));
  auto [stuck, next] = reader.read(MiB);
  EXPECT_FALSE(stuck.empty());
  EXPECT_EQ(next, MiB) << "the reply names the asked offset again";
  EXPECT_TRUE(reader.read(kImageSize).first.empty()) << "the end of the map still ends it";

  // PastImage keeps the normal next offset and appends two ranges: one at kImageSize + 4096, then
  // one at kImageSize whose end overflows to 0.
  hooks::setBlockMapShape(hooks::BlockMapShape::PastImage);
  auto [past, after] = reader.read(0);
  EXPECT_EQ(after, normal.second);
  ASSERT_EQ(past.size(), normal.first.size() + 2);
  EXPECT_EQ(past[past.size() - 2].offset, kImageSize + 4096);
  EXPECT_EQ(past.back().offset, kImageSize);
  EXPECT_EQ(past.back().endOff(), 0u) << "its end wraps round 64 bits";

  hooks::setBlockMapShape(hooks::BlockMapShape::Normal);
  // The first scripted reply is one range at offset 5 with next 3, and the second is an empty
  // reply with next 0. After both are used, reads go back to the image.
  hooks::scriptBlockMap({{{{5, 10, false}}, 3}, {{}, 0}});
  auto [scripted, then] = reader.read(0);
  ASSERT_EQ(scripted.size(), 1u);
  EXPECT_EQ(scripted[0].offset, 5u);
  EXPECT_EQ(then, 3u);
  EXPECT_TRUE(reader.read(0).first.empty());
  EXPECT_EQ(reader.read(0).second, normal.second) << "the image answers once the script is used up";
  // With true as the second argument, the last scripted reply repeats instead of handing back to
  // the image.
  hooks::scriptBlockMap({{{}, 1}, {{{7, 1, true}}, 2}}, true);
  EXPECT_EQ(reader.read(0).second, 1u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(reader.read(0).second, 2u) << "the last reply stays";
  EXPECT_FALSE(hooks::applyKnobs(R"({"block_map":"sideways"})"));
}

// The counters a test proves how often a restore walks an image's map with:
// a block-map read from offset 0 starts a pass, a data-size query is one.
TEST_F(RestoreLibraryTest, PassesOverTheBlockMapAreCountedPerImage) {
  const std::string file = dir_ / "passes.txt";
  // The knob names a file that gets one line per counted event.
  ASSERT_TRUE(hooks::applyKnobs("{\"map_reads_file\": \"" + file + "\"}"));
  BlockReader reader(credentials(), "image.img", 2);
  // A full walk from 0 counts as one pass, however many reads it takes. The lone read(0) after it
  // starts a second pass.
  for (uint64_t offset = 0;;) {
    auto [ranges, next] = reader.read(offset);
    if (ranges.empty()) break;
    offset = next;
  }
  reader.read(0);
  // The data-size query is counted on its own and adds no block-map pass, so passes stay at 2.
  EXPECT_GE(Restorer(stream(), "image.img", 0, kImageSize, {}, {}, nullptr).getDataSize(), 3 * MiB + 100);
  EXPECT_EQ(hooks::blockMapPasses("image.img"), 2) << "each pass counted once, whatever its replies";
  EXPECT_EQ(hooks::dataSizeQueries("image.img"), 1);
  EXPECT_EQ(hooks::blockMapPasses("other.img"), 0);
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "block_map image.img\nblock_map image.img\ndata_size image.img\n");
  // reset also clears the counters.
  hooks::reset();
  EXPECT_EQ(hooks::blockMapPasses("image.img"), 0);
}

TEST_F(RestoreLibraryTest, PasswordOfTheBackupIsChecked) {
  // The trailing newline in the file does not stop "secret" from matching.
  std::ofstream(dir_ / ".password") << "secret\n";
  auto noop = [](const ReadResult&) {};
  EXPECT_THROW(Restorer(stream("wrong"), "image.img", 0, MiB, noop, {}, nullptr).restore(),
               quorvex::exception::InvalidDecryptPassword);
  EXPECT_NO_THROW(Restorer(stream("secret"), "image.img", 0, MiB, noop, {}, nullptr).restore());
  // Even with the right password, a name with a parent-directory step fails as ImgNotFound.
  EXPECT_THROW(Restorer(stream("secret"), "../image.img", 0, MiB, noop, {}, nullptr).restore(),
               quorvex::exception::ImgNotFound);
}

TEST_F(RestoreLibraryTest, EachFaultArrivesAsItsKitKind) {
  struct Case {
    hooks::Fault fault;
    std::string kind;
  } cases[] = {
      {hooks::Fault::ServerBusy, quorvex::exception::DedupEngine::ServerBusy::_ExceptionName},
      {hooks::Fault::DataLoss, quorvex::exception::server::GrpcDataLoss::_ExceptionName},
      {hooks::Fault::JobMissing, quorvex::exception::server::JobNotExist::_ExceptionName},
      {hooks::Fault::BadLinkKey, quorvex::exception::server::InvalidLinkKey::_ExceptionName},
      {hooks::Fault::CertificateFailure, quorvex::exception::SslVerifyFailed::_ExceptionName},
      {hooks::Fault::BadPassword, quorvex::exception::InvalidDecryptPassword::_ExceptionName},
      {hooks::Fault::AccountSuspended, quorvex::exception::AccountSuspended::_ExceptionName},
      {hooks::Fault::Cancel, quorvex::exception::Cancel::_ExceptionName},
      {hooks::Fault::NetworkError, quorvex::exception::NetworkError::_ExceptionName},
  };
  auto s = stream();
  // Each fault is injected at WaitInit and must arrive as the exception whose name matches the
  // mapped class.
  for (const Case& c : cases) {
    hooks::injectFault(hooks::Stage::WaitInit, c.fault);
    try {
      StreamAction::waitInit(s, 1000);
      ADD_FAILURE() << c.kind << " not thrown";
    } catch (const quorvex::exception::Exception& e) {
      EXPECT_EQ(e.getExceptionName(), c.kind);
    }
    // The same stream then initialises normally, so an injected fault fires once and leaves the
    // stream usable.
    EXPECT_TRUE(StreamAction::waitInit(s, 1000)) << "a fault strikes once";
  }
}

TEST_F(RestoreLibraryTest, FaultsStrikeMidTransferAndAbortStopsEverything) {
  hooks::setPieceSize(64 * 1024);
  // The test expects this NetworkError after exactly three pieces have been delivered.
  hooks::injectFault(hooks::Stage::Restore, hooks::Fault::NetworkError, 1, 3);
  int pieces = 0;
  Restorer restorer(stream(), "image.img", 0, 8 * MiB, [&](const ReadResult&) { ++pieces; }, {}, nullptr);
  EXPECT_THROW(restorer.restore(), quorvex::exception::NetworkError);
  EXPECT_EQ(pieces, 3);

  // A stall that starts exactly after a count of pieces.
  hooks::stallAfterPieces(hooks::piecesDelivered() + 5);
  pieces = 0;
  Restorer counted(stream(), "image.img", 0, 8 * MiB, [&](const ReadResult&) { ++pieces; },
                   [&] { throw quorvex::exception::Cancel("stalled"); }, nullptr);
  EXPECT_THROW(counted.restore(), quorvex::exception::Cancel);
  EXPECT_EQ(pieces, 5);
  hooks::stallAfterPieces(0);

  int timeouts = 0;
  hooks::setStalled(true);
  Restorer stalled(stream(), "image.img", 0, MiB, [](const ReadResult&) {}, [&] {
    // The abort set on the third time-out is global. It makes this restore throw Cancel, and later
    // streams as well, until hooks::reset().
    if (++timeouts == 3) StreamAction::enableTransferAborted();
  }, nullptr);
  EXPECT_THROW(stalled.restore(), quorvex::exception::Cancel);
  EXPECT_EQ(timeouts, 3) << "an idle server makes the restorer call its time-out";
  EXPECT_THROW(StreamAction::waitInit(stream(), 1000), quorvex::exception::Cancel);
  hooks::reset();
  EXPECT_TRUE(StreamAction::waitInit(stream(), 1000));
}

// A slow server holds each Data piece back, the time-out running meanwhile;
// an abort ends the wait.
TEST_F(RestoreLibraryTest, ASlowServerHoldsEachDataPieceBack) {
  // A 128 KiB range starting at 1 MiB lies inside the first extent, so it comes back as two 64 KiB
  // Data pieces, each held back for 40 ms.
  ASSERT_TRUE(hooks::applyKnobs(R"({"piece_delay_ms":40,"piece_size":65536})"));
  int timeouts = 0;
  int data = 0;
  Restorer slow(stream(), "image.img", MiB, 128 * 1024,
                [&](const ReadResult& piece) { data += piece.type == ReadResult::Data; }, [&] { ++timeouts; },
                nullptr);
  slow.restore();
  EXPECT_EQ(data, 2);
  EXPECT_GE(timeouts, 2) << "the time-out runs while a piece is held back";

  timeouts = 0;
  Restorer aborted(stream(), "image.img", MiB, MiB, [](const ReadResult&) {}, [&] {
    if (++timeouts == 2) StreamAction::enableTransferAborted();
  }, nullptr);
  EXPECT_THROW(aborted.restore(), quorvex::exception::Cancel);
  EXPECT_EQ(timeouts, 2);
}

TEST_F(RestoreLibraryTest, UnreachableServerAndKnobText) {
  auto s = StreamAction::create(quorvex::AuthInfo::createApplianceAgentAuthInfo("0", "t", "c", "", "https://nowhere"),
                                DecryptParams{}, "");
  // Before init, waitInit reports false instead of throwing.
  EXPECT_FALSE(StreamAction::waitInit(s, 1000)) << "not initialised yet";
  StreamAction::init(s);
  EXPECT_THROW(StreamAction::waitInit(s, 1000), quorvex::exception::NetworkError);
  EXPECT_THROW(StreamAction::keepAlive(nullptr), quorvex::exception::InvalidArgument);

  // A fault list naming an unknown stage is refused as a whole.
  EXPECT_FALSE(hooks::applyKnobs(R"({"faults":[{"stage":"nowhere","fault":"cancel"}]})"));
  ASSERT_TRUE(hooks::applyKnobs(R"({"faults":[{"stage":"keep_alive","fault":"data_loss","times":2}]})"));
  EXPECT_THROW(StreamAction::keepAlive(stream()), quorvex::exception::server::GrpcDataLoss);
  EXPECT_THROW(StreamAction::keepAlive(stream()), quorvex::exception::server::GrpcDataLoss);
  EXPECT_NO_THROW(StreamAction::keepAlive(stream()));
  // Four keepAlive calls were made but the count is 3, so the refused nullptr call is not counted,
  // while the two faulted calls are.
  EXPECT_EQ(hooks::keepAliveCount(), 3);
}

}  // namespace
