// Test knobs of the restore library stand-in: injected faults, piece shapes,
// a stalled server, and counters. Process-wide and thread-safe.
//
// Whole-program tests set the same knobs through the environment variable
// CORVESSA_RESTORE_KNOBS, read once on first use, e.g.
//   {"faults": [{"stage": "wait_init", "fault": "server_busy", "times": 2}],
//    "piece_size": 65536, "first_piece": 1000, "block_map": "no_advance",
//    "map_reads_file": "/tmp/reads.txt"}
// Stages: "wait_init", "restore", "block_read", "keep_alive". Faults:
// "server_busy", "data_loss", "job_missing", "bad_link_key",
// "certificate_failure", "bad_password", "account_suspended", "cancel",
// "network_error". Block maps: "normal", "no_advance", "past_image".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace DedupAgent {
namespace Restore {
namespace testing {

enum class Stage { WaitInit, Restore, BlockRead, KeepAlive };

// Each fault is thrown as the kit kind a real server's failure arrives as.
enum class Fault {
  ServerBusy,          // quorvex::exception::DedupEngine::ServerBusy
  DataLoss,            // quorvex::exception::server::GrpcDataLoss
  JobMissing,          // quorvex::exception::server::JobNotExist
  BadLinkKey,          // quorvex::exception::server::InvalidLinkKey
  CertificateFailure,  // quorvex::exception::SslVerifyFailed
  BadPassword,         // quorvex::exception::InvalidDecryptPassword
  AccountSuspended,    // quorvex::exception::AccountSuspended
  Cancel,              // quorvex::exception::Cancel
  NetworkError,        // quorvex::exception::NetworkError
};

// The next `times` calls at `stage` throw `fault`; at Stage::Restore the
// fault strikes after `afterPieces` pieces of each such call were delivered.
void injectFault(Stage stage, Fault fault, int times = 1, int afterPieces = 0);
// Longest Data piece (default 1 MiB).
void setPieceSize(uint64_t bytes);
// The first Data piece of each run of data is this long (0: as any other),
// so the later pieces start off the block boundaries.
void setFirstPieceSize(uint64_t bytes);
// Shapes of the block map's replies (BlockReader::read).
enum class BlockMapShape {
  Normal,
  NoAdvance,  // every reply with ranges names the asked offset as the one to continue at
  PastImage,  // every reply with ranges adds data ranges past the image's end, one
              // of them reaching 2^64 (its end wraps to 0)
};
void setBlockMapShape(BlockMapShape shape);

// One scripted reply of the block map: its ranges and the offset to continue at.
struct BlockMapRange {
  uint64_t offset = 0;
  uint64_t length = 0;
  bool isZero = false;
};
struct BlockMapReply {
  std::vector<BlockMapRange> ranges;
  uint64_t next = 0;
};
// The next block-map reads answer these replies in turn, whatever they ask
// and whatever the image holds (no image is opened); once they are used up,
// reads answer from the image again, or, with `repeatLast`, the last reply
// answers every later read (a server stuck on one answer).
void scriptBlockMap(std::vector<BlockMapReply> replies, bool repeatLast = false);

// While stalled, a restorer delivers nothing and calls its time-out callback
// every 10 ms instead.
void setStalled(bool stalled);
// Stalls as above once `pieces` pieces were delivered since the last reset,
// exactly there (0: never).
void stallAfterPieces(uint64_t pieces);
// A slow server: each Data piece comes `ms` later, the time-out callback
// called meanwhile ("piece_delay_ms" in the knobs' JSON text).
void setPieceDelay(uint64_t ms);
// Calls of keepAlive and pieces delivered since the last reset.
int keepAliveCount();
// Injected faults thrown at `stage` since the last reset.
int faultsThrown(Stage stage);
uint64_t piecesDelivered();
// Passes over the block map of the image at `imagePath` since the last reset:
// block-map reads from offset 0 (a used-block map read from its start), and
// data-size queries (Restorer::getDataSize, which walks the map too).
int blockMapPasses(const std::string& imagePath);
int dataSizeQueries(const std::string& imagePath);
// With "map_reads_file" in the knobs' JSON text, each such pass also appends a
// line "block_map <path>" or "data_size <path>" to that file, so that a test
// can count them in another process.
// Forgets every knob and counter and the transfer abort; the environment
// variable is not read again.
void reset();
// Applies knobs given as the JSON text described above. False when the text
// is not of that form (nothing is applied then).
bool applyKnobs(const std::string& json);

}  // namespace testing
}  // namespace Restore
}  // namespace DedupAgent
