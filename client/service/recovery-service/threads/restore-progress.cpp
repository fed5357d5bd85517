/*
 * Builds the restore job's progress and scope documents from the plan and the restore runner's
 * progress, and counts image bytes from used-block bitmaps and maps. The decorator and
 * fillRestoreScopeName read only the plan and their input. The byte counts share one grain rule,
 * bytesPerUsedBlock, so counts from a bitmap and from a map of the same image agree.
 */
#include "threads/restore-progress.h"

#include "base/socket-message-mask.h"
#include "log/log.h"
#include "utils/jwt/agent-records.h"

namespace {

const char* const kComponent = "default_component";

// Set bits per byte value.
struct BitCounts {
  unsigned char of[256];
  BitCounts() {
    for (int value = 0; value < 256; ++value) {
      int bits = 0;
      for (int v = value; v != 0; v >>= 1) bits += v & 1;
      of[value] = static_cast<unsigned char>(bits);
    }
  }
};

// Every entry starts with an empty "status", the same as the progress entries the decorator
// resets.
Json::Value deleteEntry(const APFSVolume& volume) {
  Json::Value entry(Json::objectValue);
  entry["alias_name"] = volume.alias_name;
  entry["identifier"] = volume.identifier;
  entry["mount_path"] = volume.mount_path;
  entry["status"] = "";
  return entry;
}

}  // namespace

Json::Value RestoreProgressDecorator::operator()(const Json::Value& progress, const MappingInfo& plan) const {
  if (!progress.isObject() || !progress.isMember("individual_progress")) return Json::Value();
  const Json::Value& items = progress["individual_progress"];
  if (!items.isArray()) return Json::Value();
  // Every entry is checked before anything is copied, so a bad entry yields null and never a
  // half-changed document.
  for (const Json::Value& item : items) {
    if (!item.isObject()) {
      LOG_WARN(kComponent, "Progress format is wrong, %s", Recovery::maskedCompact(progress).c_str());
      return Json::Value();
    }
  }
  Json::Value result = progress;
  // The old "status" is dropped and replaced by an empty string, whatever kind of value it held.
  for (Json::Value& item : result["individual_progress"]) {
    item.removeMember("status");
    item["status"] = "";
  }
  Json::Value deletes(Json::arrayValue);
  for (const APFSVolumeGroup& group : plan.remove_vgs) {
    for (const APFSVolume& volume : group.apfs_volumes) deletes.append(deleteEntry(volume));
  }
  for (const APFSVolume& volume : plan.remove_volumes) deletes.append(deleteEntry(volume));
  result["delete_volume_status"] = deletes;
  return result;
}

Json::Value fillRestoreScopeName(const MappingInfo& plan) {
  Json::Value scopes(Json::arrayValue);
  for (const auto& entry : plan.asr_vgs) {
    Json::Value scope(Json::objectValue);
    scope["scope_name"] = entry.first.getSystemAliasName();
    scopes.append(scope);
  }
  for (const auto& entry : plan.asr_volumes) {
    Json::Value scope(Json::objectValue);
    scope["scope_name"] = entry.first.alias_name;
    scopes.append(scope);
  }
  return scopes;
}

std::string containerIdOfImage(const std::string& imageName) {
  const std::string base = parseMacUuidAndSequence(imageName).first;
  // When there is no '_', find gives npos and substr keeps the whole uuid part. An empty base
  // stays empty.
  return base.substr(0, base.find('_'));
}

namespace {
// Image bytes one used block counts for: larger images count coarser.
uint64_t bytesPerUsedBlock(uint64_t templateSize) { return templateSize <= 0x26640000000ULL ? 4096 : 16384; }
}  // namespace

uint64_t usedBytesOfMap(const UsedBlockMap& map, uint64_t templateSize) {
  return map.usedBlocks() * bytesPerUsedBlock(templateSize);
}

uint64_t usedBytesOfBitmap(const BitmapInfo& bitmap, uint64_t templateSize) {
  static const BitCounts counts;
  const uint64_t bytesPerBit = bytesPerUsedBlock(templateSize);
  // A bitmap with no data stands for 0 bytes. byteLength is not read in that case.
  if (!bitmap.data) return 0;
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(bitmap.data.get());
  uint64_t set = 0;
  // For example, bytes {0xFF, 0x01} have 9 set bits. With a template at or below the threshold
  // that gives 9 × 4096 = 36864 bytes.
  for (uint64_t i = 0; i < bitmap.byteLength; ++i) set += counts.of[bytes[i]];
  return set * bytesPerBit;
}

namespace Recovery {

namespace {
// A number of 0 or more as a whole count, else 0 (asUInt64 throws on others).
uint64_t countOf(const Json::Value& value) {
  if (!value.isNumeric() || value.asDouble() < 0) return 0;
  // A non-integer double such as 12.7 is truncated to 12. Only a value that isUInt64 accepts is
  // read as an integer.
  return value.isUInt64() ? value.asUInt64() : static_cast<uint64_t>(value.asDouble());
}
}  // namespace

uint64_t transferredBytes(const Json::Value& progress) {
  if (!progress.isObject() || !progress["individual_progress"].isArray()) return 0;
  uint64_t transferred = 0;
  for (const Json::Value& entry : progress["individual_progress"]) {
    if (!entry.isObject()) continue;
    const double percent = entry["progress"].isNumeric() ? entry["progress"].asDouble() : 0.0;
    // For example, an entry needing 1000 bytes at 50 adds 500, and one needing 300 at 33.3 brings
    // the sum to 599.9. The sum is truncated to 599 before the next entry is added.
    const double sum =
        static_cast<double>(transferred) + static_cast<double>(countOf(entry["need_transferd"])) * percent / 100;
    transferred = sum > 0 ? static_cast<uint64_t>(sum) : 0;
  }
  return transferred;
}

uint64_t totalNeedTransfer(const Json::Value& progress) {
  return progress.isObject() ? countOf(progress["total_need_transferd"]) : 0;
}

}  // namespace Recovery
