// The stand-in's process-wide knobs, as the library's own code reads them.
#pragma once

#include <cstdint>
#include <string>

#include "dedup-agent/restore/test-hooks.h"

namespace DedupAgent {
namespace Restore {
namespace knobs {

// Throws the fault injected for `stage`, if one is due; `piecesSoFar` counts
// the pieces a restore call delivered (only Stage::Restore compares it).
void maybeThrow(testing::Stage stage, uint64_t piecesSoFar = 0);
uint64_t pieceSize();
uint64_t firstPieceSize();
// How long a slow server takes to send each Data piece (0: no delay).
uint64_t pieceDelayMs();
bool stalled();
bool transferAborted();
void setTransferAborted();
void countKeepAlive();
void countPiece();
// A pass over the image's block map: a block-map read from offset 0, or a
// data-size query.
void countBlockMapPass(const std::string& imagePath);
void countDataSizeQuery(const std::string& imagePath);
testing::BlockMapShape blockMapShape();
// Takes the next scripted block-map reply; false when none is left.
bool nextScriptedBlockMap(testing::BlockMapReply& reply);

}  // namespace knobs
}  // namespace Restore
}  // namespace DedupAgent
