#include "dedup-agent/restore/block-reader.h"

#include <algorithm>

#include "image-source.h"
#include "knobs.h"

namespace DedupAgent {
namespace Restore {

BlockReader::BlockReader(const quorvex::AuthInfo& credentials, const quorvex::Path& imagePath, int maxEntries)
    : credentials_(credentials), imagePath_(imagePath.str()), maxEntries_(std::max(maxEntries, 1)) {}

std::pair<std::vector<BlockReader::Info>, uint64_t> BlockReader::read(uint64_t offset) {
  knobs::maybeThrow(testing::Stage::BlockRead);
  // The map carries no secret, so it needs no password.
  auto image = makeImageSource(credentials_)->open(imagePath_, std::string(), false);
  std::vector<Info> ranges;
  uint64_t pos = offset;
  while (pos < image->size() && ranges.size() < static_cast<size_t>(maxEntries_)) {
    const Extent extent = image->extentAt(pos);
    ranges.push_back(Info{pos, extent.offset + extent.length - pos, !extent.data});
    pos = extent.offset + extent.length;
  }
  return {ranges, ranges.empty() ? offset : pos};
}

}  // namespace Restore
}  // namespace DedupAgent
