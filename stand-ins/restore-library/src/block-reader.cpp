/*
 * Answers block-map reads of one image: each read returns the ranges from an offset on and the
 * offset to continue at. Queued scripted replies answer first; otherwise the image, opened on the
 * first such read and kept, supplies its extents, reshaped by the block-map knob.
 */
#include "dedup-agent/restore/block-reader.h"

#include <algorithm>

#include "image-source.h"
#include "knobs.h"

namespace DedupAgent {
namespace Restore {

// At least one entry per read, even when asked for zero or fewer.
BlockReader::BlockReader(const quorvex::AuthInfo& credentials, const quorvex::Path& imagePath, int maxEntries)
    : credentials_(credentials), imagePath_(imagePath.str()), maxEntries_(std::max(maxEntries, 1)) {}

std::pair<std::vector<BlockReader::Info>, uint64_t> BlockReader::read(uint64_t offset) {
  if (offset == 0) knobs::countBlockMapPass(imagePath_);
  knobs::maybeThrow(testing::Stage::BlockRead);
  testing::BlockMapReply scripted;
  if (knobs::nextScriptedBlockMap(scripted)) {
    std::vector<Info> ranges;
    for (const testing::BlockMapRange& range : scripted.ranges)
      ranges.push_back(Info{range.offset, range.length, range.isZero});
    return {ranges, scripted.next};
  }
  // The map carries no secret, so it needs no password.
  if (!image_) image_ = makeImageSource(credentials_)->open(imagePath_, std::string(), false);
  std::vector<Info> ranges;
  uint64_t pos = offset;
  if (offset < image_->size()) {
    for (const Extent& extent : image_->extents(offset, static_cast<size_t>(maxEntries_))) {
      // Each range starts where the one before ended, and isZero is the inverse of the data flag:
      // extents [0,4096) data and [4096,12288) hole give {0,4096,false}, {4096,8192,true}, next
      // 12288.
      ranges.push_back(Info{pos, extent.offset + extent.length - pos, !extent.data});
      pos = extent.offset + extent.length;
    }
  }
  // No ranges, at or past the end: the asked offset comes back as next.
  if (ranges.empty()) return {ranges, offset};
  switch (knobs::blockMapShape()) {
    case testing::BlockMapShape::Normal:
      break;
    case testing::BlockMapShape::NoAdvance:
      pos = offset;
      break;
    case testing::BlockMapShape::PastImage:
      ranges.push_back(Info{image_->size() + 4096, 1 << 20, false});
      ranges.push_back(Info{image_->size(), ~image_->size() + 1, false});
      break;
  }
  return {ranges, pos};
}

}  // namespace Restore
}  // namespace DedupAgent
