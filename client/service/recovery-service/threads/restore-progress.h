// The restore job's progress and scope documents derived from the restore plan,
// and the bytes an image must transfer.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

#include "disk-layout/mapping-info.h"
#include "helper/used-block-map.h"
#include "utility/bitmap.h"

// Turns the image restore runner's first progress document into the one the
// job keeps: every "individual_progress" entry gets an empty "status", and
// "delete_volume_status" lists the plan's volumes to delete ("remove_vgs"
// volumes first, then "remove_volumes") with an empty "status". Null when the
// document is not an object, has no "individual_progress", or holds an entry
// that is not an object (logged). Stateless; any thread.
struct RestoreProgressDecorator {
  Json::Value operator()(const Json::Value& progress, const MappingInfo& plan) const;
};

// [{"scope_name": alias}] for each "asr_vgs" group (its System volume's alias
// name, empty when none) and then each "asr_volumes" volume.
Json::Value fillRestoreScopeName(const MappingInfo& plan);

// The backed-up container id of an image name: its uuid part up to the first
// "_" (all of it without one); empty for a name that is not an image name.
std::string containerIdOfImage(const std::string& imageName);

// Image bytes a used-block bitmap stands for: its set bits times 4096 for a
// template size up to 0x26640000000 bytes, else times 16384 (the bitmap's
// blocks stay 4096 bytes; larger images count coarser).
uint64_t usedBytesOfBitmap(const BitmapInfo& bitmap, uint64_t templateSize);
// The same count for a used-block map: its used blocks at the same grain.
uint64_t usedBytesOfMap(const UsedBlockMap& map, uint64_t templateSize);

namespace Recovery {

// Bytes transferred so far by the progress document's "individual_progress":
// the sum of "need_transferd" x "progress" / 100 in double precision,
// truncated to a whole number after each entry. Entries or members of the
// wrong kind count 0.
uint64_t transferredBytes(const Json::Value& progress);
// The document's "total_need_transferd" as a whole number; 0 when absent or
// not a number of 0 or more.
uint64_t totalNeedTransfer(const Json::Value& progress);

}  // namespace Recovery
