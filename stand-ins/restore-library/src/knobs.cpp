#include "knobs.h"

#include <json/json.h>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "quorvex/dedup-exception.h"
#include "quorvex/exception.h"
#include "quorvex/server-exception.h"

namespace DedupAgent {
namespace Restore {

using testing::Fault;
using testing::Stage;

namespace {

// One queued fault. It is thrown `times` times before it leaves its queue, and for the Restore
// stage it waits until afterPieces pieces have been delivered.
struct Injected {
  Fault fault;
  int times;
  int afterPieces;
};

struct Knobs {
  std::mutex mutex;
  std::map<Stage, std::deque<Injected>> faults;
  std::map<Stage, int> faultsThrown;
  // 1 << 20 is 1 MiB. A value of 0 is never kept here, because applyLocked and setPieceSize both
  // put 0 back to 1 MiB.
  uint64_t pieceSize = 1 << 20;
  // 0 leaves the first piece of each data extent at pieceSize.
  uint64_t firstPieceSize = 0;
  uint64_t pieceDelayMs = 0;
  std::atomic<bool> stalled{false};
  // stalled() turns true once the process-wide piece count reaches this value.
  std::atomic<uint64_t> stallAt{0};  // 0: never
  std::atomic<bool> aborted{false};
  std::atomic<int> keepAlives{0};
  std::atomic<uint64_t> pieces{0};
  testing::BlockMapShape blockMap = testing::BlockMapShape::Normal;
  std::deque<testing::BlockMapReply> scriptedBlockMap;
  // When set, the last scripted reply is kept and returned on every later call.
  bool repeatLastBlockMap = false;
  // Passes over each image's block map, by image path.
  std::map<std::string, int> blockMapPasses;
  // Data-size queries by image path.
  std::map<std::string, int> dataSizeQueries;
  std::string mapReadsFile;  // empty: none
};

// The names accepted in the knobs JSON. An unknown name makes applyLocked reject the whole text.
const std::map<std::string, Stage> kStages = {{"wait_init", Stage::WaitInit},
                                              {"restore", Stage::Restore},
                                              {"block_read", Stage::BlockRead},
                                              {"keep_alive", Stage::KeepAlive}};
const std::map<std::string, Fault> kFaults = {
    {"server_busy", Fault::ServerBusy},       {"data_loss", Fault::DataLoss},
    {"job_missing", Fault::JobMissing},       {"bad_link_key", Fault::BadLinkKey},
    {"certificate_failure", Fault::CertificateFailure}, {"bad_password", Fault::BadPassword},
    {"account_suspended", Fault::AccountSuspended},     {"cancel", Fault::Cancel},
    {"network_error", Fault::NetworkError}};
const std::map<std::string, testing::BlockMapShape> kBlockMaps = {{"normal", testing::BlockMapShape::Normal},
                                                                 {"no_advance", testing::BlockMapShape::NoAdvance},
                                                                 {"past_image", testing::BlockMapShape::PastImage}};

// Declared ahead because state() applies the environment knobs before the definition below.
bool applyLocked(Knobs& k, const std::string& json);

// The object is built once on first use and never freed. The environment knobs are applied without
// the mutex because no other thread can see the object yet, and a parse failure there is ignored.
Knobs& state() {
  static Knobs* instance = [] {
    auto* k = new Knobs();
    if (const char* text = std::getenv("CORVESSA_RESTORE_KNOBS")) applyLocked(*k, text);
    return k;
  }();
  return *instance;
}

// Maps each Fault to the kit's exception kind. The final throw covers a value outside the enum.
[[noreturn]] void throwFault(Fault fault) {
  namespace ex = quorvex::exception;
  switch (fault) {
    case Fault::ServerBusy: throw ex::DedupEngine::ServerBusy("server busy, try again later");
    case Fault::DataLoss: throw ex::server::GrpcDataLoss("backed-up data lost");
    case Fault::JobMissing: throw ex::server::JobNotExist("restore job does not exist");
    case Fault::BadLinkKey: throw ex::server::InvalidLinkKey("storage link key changed");
    case Fault::CertificateFailure: throw ex::SslVerifyFailed("server certificate verify failed");
    case Fault::BadPassword: throw ex::InvalidDecryptPassword("wrong encryption password");
    case Fault::AccountSuspended: throw ex::AccountSuspended("account suspended");
    case Fault::Cancel: throw ex::Cancel("transfer cancelled");
    case Fault::NetworkError: throw ex::NetworkError("network unreachable");
  }
  throw ex::Exception("unknown fault");
}

// Checks every fault entry and the block_map name before changing anything, so a bad document, an
// unknown stage or fault, or an unknown block_map leaves the knobs as they were and returns false.
// Faults are appended to the existing queues. block_map is always set, to normal when absent,
// while the size, delay and file keys change only when present. Example:
// {"faults":[{"stage":"restore","fault":"cancel","after_pieces":3}]} queues one Cancel for
// Restore, thrown once 3 pieces have been delivered.
bool applyLocked(Knobs& k, const std::string& json) {
  Json::Value root;
  Json::CharReaderBuilder builder;
  std::string errors;
  std::istringstream in(json);
  if (!Json::parseFromStream(builder, in, &root, &errors) || !root.isObject()) return false;
  std::vector<std::pair<Stage, Injected>> faults;
  // times defaults to 1 and after_pieces to 0.
  for (const Json::Value& f : root.get("faults", Json::arrayValue)) {
    auto stage = kStages.find(f.get("stage", "").asString());
    auto fault = kFaults.find(f.get("fault", "").asString());
    if (stage == kStages.end() || fault == kFaults.end()) return false;
    faults.push_back({stage->second, Injected{fault->second, f.get("times", 1).asInt(), f.get("after_pieces", 0).asInt()}});
  }
  auto blockMap = kBlockMaps.find(root.get("block_map", "normal").asString());
  if (blockMap == kBlockMaps.end()) return false;
  for (auto& [stage, injected] : faults) k.faults[stage].push_back(injected);
  k.blockMap = blockMap->second;
  if (root.isMember("piece_size")) k.pieceSize = root["piece_size"].asUInt64();
  if (root.isMember("first_piece")) k.firstPieceSize = root["first_piece"].asUInt64();
  if (root.isMember("piece_delay_ms")) k.pieceDelayMs = root["piece_delay_ms"].asUInt64();
  if (root.isMember("map_reads_file")) k.mapReadsFile = root["map_reads_file"].asString();
  // A piece_size of 0 falls back to 1 MiB, so a size of 0 is never handed out.
  if (k.pieceSize == 0) k.pieceSize = 1 << 20;
  return true;
}

// Counts a pass in `counts` and appends its line to the knobs' file; mutex held.
void countPass(Knobs& k, std::map<std::string, int>& counts, const char* kind, const std::string& imagePath) {
  ++counts[imagePath];
  // Each pass appends a line "<kind> <path>" to the file, which is opened in append mode and
  // closed again on every call.
  if (k.mapReadsFile.empty()) return;
  std::ofstream(k.mapReadsFile, std::ios::app) << kind << " " << imagePath << "\n";
}

}  // namespace

namespace knobs {

// Only the front of the stage's queue is considered, so an entry with times N is thrown on N calls
// before the next entry gets its turn. Because the decrement comes before the test, a times of 0
// still throws once. The fault is taken under the lock and thrown after the lock is released.
// Example: times 2 and afterPieces 5 for Restore: calls with piecesSoFar 0 to 4 pass, the next two
// calls throw, and then the entry is gone.
void maybeThrow(Stage stage, uint64_t piecesSoFar) {
  Knobs& k = state();
  Fault fault;
  {
    std::lock_guard<std::mutex> lock(k.mutex);
    auto& queue = k.faults[stage];
    if (queue.empty()) return;
    // Only a restore call delivers pieces; the other stages strike at once.
    if (stage == Stage::Restore && piecesSoFar < static_cast<uint64_t>(queue.front().afterPieces)) return;
    fault = queue.front().fault;
    if (--queue.front().times <= 0) queue.pop_front();
    ++k.faultsThrown[stage];
  }
  throwFault(fault);
}

uint64_t pieceSize() {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  return k.pieceSize;
}

uint64_t firstPieceSize() {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  return k.firstPieceSize;
}

uint64_t pieceDelayMs() {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  return k.pieceDelayMs;
}

// True when set by hand, or once the delivered-piece count reaches stallAt. A stallAt of 0 turns
// the second test off.
bool stalled() {
  Knobs& k = state();
  const uint64_t at = k.stallAt;
  return k.stalled || (at != 0 && k.pieces >= at);
}
bool transferAborted() { return state().aborted; }
void setTransferAborted() { state().aborted = true; }
void countKeepAlive() { ++state().keepAlives; }
void countPiece() { ++state().pieces; }

void countBlockMapPass(const std::string& imagePath) {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  countPass(k, k.blockMapPasses, "block_map", imagePath);
}

void countDataSizeQuery(const std::string& imagePath) {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  countPass(k, k.dataSizeQueries, "data_size", imagePath);
}

testing::BlockMapShape blockMapShape() {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  return k.blockMap;
}

// Without repeatLast each reply is taken once. With it, replies A and B come back as A, B, B, B
// and so on.
bool nextScriptedBlockMap(testing::BlockMapReply& reply) {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  if (k.scriptedBlockMap.empty()) return false;
  reply = k.scriptedBlockMap.front();
  if (k.scriptedBlockMap.size() > 1 || !k.repeatLastBlockMap) k.scriptedBlockMap.pop_front();
  return true;
}

}  // namespace knobs

namespace testing {

// Appends after any faults already queued for the stage.
void injectFault(Stage stage, Fault fault, int times, int afterPieces) {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  k.faults[stage].push_back(Injected{fault, times, afterPieces});
}

// 0 selects the 1 MiB default.
void setPieceSize(uint64_t bytes) {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  k.pieceSize = bytes == 0 ? 1 << 20 : bytes;
}

void setFirstPieceSize(uint64_t bytes) {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  k.firstPieceSize = bytes;
}

void setBlockMapShape(BlockMapShape shape) {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  k.blockMap = shape;
}

// Replaces any scripted replies still left.
void scriptBlockMap(std::vector<BlockMapReply> replies, bool repeatLast) {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  k.scriptedBlockMap.assign(std::make_move_iterator(replies.begin()), std::make_move_iterator(replies.end()));
  k.repeatLastBlockMap = repeatLast;
}

void setStalled(bool stalled) { state().stalled = stalled; }
// Counts pieces across the process since the last reset, not per restore call.
void stallAfterPieces(uint64_t pieces) { state().stallAt = pieces; }

void setPieceDelay(uint64_t ms) {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  k.pieceDelayMs = ms;
}
int keepAliveCount() { return state().keepAlives; }

// Returns 0 for a stage that never threw.
int faultsThrown(Stage stage) {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  const auto found = k.faultsThrown.find(stage);
  return found == k.faultsThrown.end() ? 0 : found->second;
}
uint64_t piecesDelivered() { return state().pieces; }

int blockMapPasses(const std::string& imagePath) {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  const auto found = k.blockMapPasses.find(imagePath);
  return found == k.blockMapPasses.end() ? 0 : found->second;
}

int dataSizeQueries(const std::string& imagePath) {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  const auto found = k.dataSizeQueries.find(imagePath);
  return found == k.dataSizeQueries.end() ? 0 : found->second;
}

// Puts every knob back to the value Knobs starts with. The environment knobs are not read again.
void reset() {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  k.faults.clear();
  k.faultsThrown.clear();
  k.pieceSize = 1 << 20;
  k.firstPieceSize = 0;
  k.pieceDelayMs = 0;
  k.stalled = false;
  k.stallAt = 0;
  k.aborted = false;
  k.keepAlives = 0;
  k.pieces = 0;
  k.blockMap = BlockMapShape::Normal;
  k.scriptedBlockMap.clear();
  k.repeatLastBlockMap = false;
  k.blockMapPasses.clear();
  k.dataSizeQueries.clear();
  k.mapReadsFile.clear();
}

// Takes the mutex that applyLocked expects to be held.
bool applyKnobs(const std::string& json) {
  Knobs& k = state();
  std::lock_guard<std::mutex> lock(k.mutex);
  return applyLocked(k, json);
}

}  // namespace testing
}  // namespace Restore
}  // namespace DedupAgent
