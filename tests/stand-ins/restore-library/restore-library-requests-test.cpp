// The restore library stand-in's requests to the backup-server stand-in: a
// batch of extents or a frame of small extents per request, connections kept
// for every request of a stream, and the restorer's reads in flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "dedup-agent/restore/block-reader.h"
#include "dedup-agent/restore/restorer.h"
#include "dedup-agent/restore/stream-action.h"
#include "dedup-agent/restore/test-hooks.h"
#include "quorvex/exception.h"
#include "stand-ins/restore-library/image-routes.h"
#include "tests/support/backup-server-fixture.h"
#include "tests/support/file-bytes.h"
#include "tests/support/sparse-image.h"
#include "tests/support/wait.h"

namespace {

using namespace DedupAgent::Restore;
namespace hooks = DedupAgent::Restore::testing;
constexpr uint64_t MiB = 1 << 20;
constexpr uint64_t kScatteredSize = 4200 * 1024;
constexpr int kScatteredRuns = 200;
constexpr uint64_t kWideSize = 16 * MiB;

size_t requestsTo(const std::vector<StandIn::Exchange>& exchanges, const std::string& route) {
  return std::count_if(exchanges.begin(), exchanges.end(),
                       [&](const StandIn::Exchange& e) { return e.path == "/stand-in/images/" + route; });
}

// The connections the requests came over (a client port each).
std::set<int> connectionsOf(const std::vector<StandIn::Exchange>& exchanges) {
  std::set<int> ports;
  for (const StandIn::Exchange& e : exchanges) ports.insert(e.remotePort);
  return ports;
}

uint64_t queryNumber(const std::string& query, const std::string& key) {
  const std::string wanted = "&" + key + "=";
  const size_t at = ("&" + query).find(wanted);
  return at == std::string::npos ? 0 : std::stoull(query.substr(at + wanted.size() - 1));
}

// Holds each data request until `release` of them are held at once (0: until
// open()), for at most the suite's limit for a hung test, and counts the most
// held at once.
class Gate {
 public:
  void pass() {
    std::unique_lock<std::mutex> lock(mutex_);
    most_ = std::max(most_, ++held_);
    if (release_ > 0 && held_ >= release_) opened_ = true;
    changed_.notify_all();
    if (!changed_.wait_for(lock, corvessa::testing::kHangLimit, [&] { return opened_; })) timedOut_ = true;
    --held_;
    changed_.notify_all();
  }
  void open() {
    std::lock_guard<std::mutex> lock(mutex_);
    opened_ = true;
    changed_.notify_all();
  }
  // Once the requests held before are through (at most the suite's limit for a
  // hung test), closes it
  // again for `release` requests at once and forgets what it counted.
  void reset(int release) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, corvessa::testing::kHangLimit, [&] { return held_ == 0; });
    release_ = release;
    opened_ = false;
    timedOut_ = false;
    most_ = 0;
  }
  int held() {
    std::lock_guard<std::mutex> lock(mutex_);
    return held_;
  }
  int most() {
    std::lock_guard<std::mutex> lock(mutex_);
    return most_;
  }
  bool timedOut() {
    std::lock_guard<std::mutex> lock(mutex_);
    return timedOut_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int release_ = 0;
  int held_ = 0;
  int most_ = 0;
  bool opened_ = false;
  bool timedOut_ = false;
};

class RestoreLibraryRequestsTest : public BackupServerFixture {
 protected:
  void SetUp() override {
    BackupServerFixture::SetUp();
    hooks::reset();
    images_ = dir() / "images";
    // Small runs at odd places, at least two blocks apart: each an extent of its own.
    scattered_ = std::make_unique<SparseImage>(images_ + "/dev/scattered.img", kScatteredSize);
    for (int i = 0; i < kScatteredRuns; ++i)
      scattered_->addData(4096 + i * 20480 + (i * 131) % 2000, 700 + (i * 1237) % 9000);
    wide_ = std::make_unique<SparseImage>(images_ + "/dev/wide.img", kWideSize);
    wide_->addData(0, kWideSize);
    StandIn::addImageRoutes(server(), images_, "device-token");
  }
  void TearDown() override {
    gate_.open();
    hooks::reset();
    BackupServerFixture::TearDown();
  }

  std::shared_ptr<Stream> stream() {
    auto s = StreamAction::create(quorvex::AuthInfo::createApplianceAgentAuthInfo(
                                      "0", "device-token", readFileBytes(identity().certPath), "",
                                      "https://127.0.0.1:" + port()),
                                  DecryptParams{}, "c");
    StreamAction::init(s);
    return s;
  }
  quorvex::AuthInfo credentials() { return StreamAction::getAuthInfo(stream()); }

  // From now on data requests pass the gate, answered with the wide image's
  // bytes (only the wide image may be restored then).
  void gateDataRequests(int release) {
    gate_.reset(release);
    server().routeResponder("GET", "/stand-in/images/data", [this](const StandIn::Exchange& exchange) {
      gate_.pass();
      const uint64_t offset = queryNumber(exchange.query, "offset");
      const uint64_t length = queryNumber(exchange.query, "length");
      const std::vector<char> bytes = wide_->read(offset, length);
      return StandIn::Reply::text(200, std::string(bytes.begin(), bytes.end()), "application/octet-stream");
    });
  }

  // Restores [0, size) of `path`, checking that the pieces follow each other
  // to a FileEnd and that both callbacks run on this thread; the bytes, holes
  // as zeros. `data` gets the Data pieces.
  std::vector<char> restore(const std::shared_ptr<Stream>& s, const std::string& path, uint64_t size,
                            const ExtraOpt* options, std::vector<ReadResult>* data = nullptr,
                            std::function<void()> timeout = {}) {
    std::vector<char> bytes(size, 'X');
    uint64_t next = 0;
    bool ended = false;
    const std::thread::id caller = std::this_thread::get_id();
    Restorer restorer(s, path, 0, size,
                      [&](const ReadResult& piece) {
                        EXPECT_EQ(std::this_thread::get_id(), caller) << "pieces come on the caller's thread";
                        EXPECT_FALSE(ended);
                        EXPECT_EQ(piece.offset, next) << "pieces follow each other";
                        next += piece.length;
                        if (piece.type == ReadResult::Data) {
                          std::copy(piece.data, piece.data + piece.length, bytes.begin() + piece.offset);
                          if (data) data->push_back(piece);
                        }
                        if (piece.type == ReadResult::Zero)
                          std::fill(bytes.begin() + piece.offset, bytes.begin() + piece.offset + piece.length, 0);
                        ended = piece.type == ReadResult::FileEnd;
                      },
                      [&] {
                        EXPECT_EQ(std::this_thread::get_id(), caller) << "so does the time-out";
                        if (timeout) timeout();
                      },
                      options);
    restorer.restore();
    EXPECT_TRUE(ended);
    EXPECT_EQ(next, size);
    return bytes;
  }

  std::string images_;
  std::unique_ptr<SparseImage> scattered_;
  std::unique_ptr<SparseImage> wide_;
  Gate gate_;
};

TEST_F(RestoreLibraryRequestsTest, ARequestBringsABatchOfExtentsOrAFrameOfSmallOnes) {
  // The whole map in one reply, then in replies of at most 50 ranges, one request each.
  server().clearExchanges();
  BlockReader reader(credentials(), "dev/scattered.img", 10000);
  const auto [map, end] = reader.read(0);
  EXPECT_EQ(end, kScatteredSize);
  EXPECT_GE(map.size(), 2u * kScatteredRuns);
  EXPECT_EQ(requestsTo(server().exchanges(), "extents"), 1u);
  EXPECT_EQ(requestsTo(server().exchanges(), "extent"), 0u);

  server().clearExchanges();
  BlockReader paged(credentials(), "dev/scattered.img", 50);
  size_t reads = 0;
  std::vector<BlockReader::Info> pagedMap;
  for (uint64_t offset = 0; offset < kScatteredSize; ++reads) {
    auto [ranges, next] = paged.read(offset);
    ASSERT_FALSE(ranges.empty());
    EXPECT_LE(ranges.size(), 50u);
    pagedMap.insert(pagedMap.end(), ranges.begin(), ranges.end());
    offset = next;
  }
  EXPECT_EQ(requestsTo(server().exchanges(), "extents"), reads);
  ASSERT_EQ(pagedMap.size(), map.size());
  for (size_t i = 0; i < map.size(); ++i) {
    EXPECT_EQ(pagedMap[i].offset, map[i].offset);
    EXPECT_EQ(pagedMap[i].isZero, map[i].isZero);
  }

  // The restore asks for the extents in one batch and for the data of all
  // the small extents in one frame; each piece stays inside its extent.
  server().clearExchanges();
  ExtraOpt options;
  options.threadNum.first = 4;
  std::vector<ReadResult> pieces;
  EXPECT_TRUE(restore(stream(), "dev/scattered.img", kScatteredSize, &options, &pieces) ==
              scattered_->read(0, kScatteredSize));
  const auto exchanges = server().exchanges();
  EXPECT_EQ(requestsTo(exchanges, "extents"), 1u);
  EXPECT_EQ(requestsTo(exchanges, "data"), 1u);
  EXPECT_EQ(requestsTo(exchanges, "extent") + requestsTo(exchanges, "read"), 0u);
  EXPECT_GE(pieces.size(), static_cast<size_t>(kScatteredRuns));
  for (const ReadResult& piece : pieces) {
    const auto inside = std::find_if(map.begin(), map.end(), [&](const BlockReader::Info& range) {
      return !range.isZero && range.offset <= piece.offset && piece.offset + piece.length <= range.endOff();
    });
    EXPECT_NE(inside, map.end()) << piece.str();
  }
}

TEST_F(RestoreLibraryRequestsTest, ABrokenExtentListFailsRatherThanLoops) {
  server().route("GET", "/stand-in/images/extents", StandIn::Reply::json(200, R"({"extents":[[0,0,1]]})"));
  BlockReader reader(credentials(), "dev/scattered.img", 100);
  EXPECT_THROW(reader.read(0), quorvex::exception::InvalidDataStructure);
  auto noop = [](const ReadResult&) {};
  EXPECT_THROW(Restorer(stream(), "dev/scattered.img", 0, MiB, noop, {}, nullptr).restore(),
               quorvex::exception::InvalidDataStructure);
  EXPECT_THROW(Restorer(stream(), "dev/scattered.img", 0, MiB, noop, {}, nullptr).getDataSize(),
               quorvex::exception::InvalidDataStructure);
}

// A stream's connections serve all its restorers; a block reader keeps one.
TEST_F(RestoreLibraryRequestsTest, ConnectionsAreKeptForTheRequestsThatFollow) {
  auto s = stream();
  ASSERT_TRUE(StreamAction::waitInit(s, 1000));
  ExtraOpt options;
  options.threadNum.first = 3;
  server().clearExchanges();
  EXPECT_TRUE(restore(s, "dev/wide.img", kWideSize, &options) == wide_->read(0, kWideSize));
  const auto first = server().exchanges();
  const std::set<int> kept = connectionsOf(first);
  EXPECT_GE(first.size(), 8u) << "a frame a request, besides the size and the extents";
  EXPECT_LE(kept.size(), 4u) << "at most threadNum reads and the extents at once";

  server().clearExchanges();
  EXPECT_TRUE(restore(s, "dev/scattered.img", kScatteredSize, &options) == scattered_->read(0, kScatteredSize));
  for (int port : connectionsOf(server().exchanges())) EXPECT_EQ(kept.count(port), 1u) << "a new connection";

  server().clearExchanges();
  BlockReader reader(credentials(), "dev/scattered.img", 20);
  for (uint64_t offset = 0; offset < kScatteredSize;) offset = reader.read(offset).second;
  EXPECT_GT(server().exchangeCount(), 10u);
  EXPECT_EQ(connectionsOf(server().exchanges()).size(), 1u);
}

TEST_F(RestoreLibraryRequestsTest, ThreadNumReadsAreInFlightAndPiecesComeInOrder) {
  hooks::setPieceSize(256 * 1024);
  hooks::setFirstPieceSize(1000);
  gateDataRequests(4);
  ExtraOpt options;
  options.threadNum.first = 4;
  EXPECT_TRUE(restore(stream(), "dev/wide.img", kWideSize, &options) == wide_->read(0, kWideSize));
  EXPECT_FALSE(gate_.timedOut()) << "four reads were never in flight at once";
  EXPECT_EQ(gate_.most(), 4) << "never more than threadNum";
}

// An abort, or a callback's exception, while reads are in flight ends them at
// once: restore() does not wait for the server to answer them.
TEST_F(RestoreLibraryRequestsTest, AnAbortEndsTheReadsInFlight) {
  struct Case {
    const char* what;
    bool throwFromTimeout;
  } cases[] = {{"the time-out callback throws", true}, {"the transfer is aborted", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hooks::reset();
    gateDataRequests(0);
    ExtraOpt options;
    options.threadNum.first = 4;
    int timeouts = 0;
    auto s = stream();
    auto stopOnceHeld = [&] {
      ++timeouts;
      if (gate_.held() < 4) return;
      if (c.throwFromTimeout) throw std::runtime_error("stop");
      StreamAction::enableTransferAborted();
    };
    if (c.throwFromTimeout)
      EXPECT_THROW(restore(s, "dev/wide.img", kWideSize, &options, nullptr, stopOnceHeld), std::runtime_error);
    else
      EXPECT_THROW(restore(s, "dev/wide.img", kWideSize, &options, nullptr, stopOnceHeld),
                   quorvex::exception::Cancel);
    EXPECT_FALSE(gate_.timedOut()) << "restore() waited for the held reads";
    EXPECT_GT(timeouts, 0) << "the time-out runs while the reads are awaited";
    gate_.open();

    // The stream serves on.
    hooks::reset();
    EXPECT_TRUE(restore(s, "dev/wide.img", kWideSize, &options) == wide_->read(0, kWideSize));
  }
}

}  // namespace
