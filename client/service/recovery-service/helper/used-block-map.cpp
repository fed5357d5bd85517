/*
 * Keeps an image's data ranges as a range list and switches to a block bitmap once the list's
 * memory would pass the bitmap's. addData extends or appends ranges, keeping the list sorted while
 * input comes in order; a list grown too big is sorted and merged and, if still too big, turned
 * into the bitmap. finish sorts, merges and recounts dataBytes_, after which the queries read
 * whichever form is held.
 */
#include "helper/used-block-map.h"

#include <algorithm>
#include <cstring>

namespace {

// One bitmap byte covers 8 blocks of 4096, that is 32768 image bytes.
constexpr uint64_t kBytesPerBitmapByte = UsedBlockMap::kBlockSize * 8;

// Blocks [first, end) that the byte range [start, end) touches.
uint64_t firstBlock(uint64_t start) { return start / UsedBlockMap::kBlockSize; }
// Example: end 4097 gives block 2, so [4096, 4097) touches block 1 only.
uint64_t endBlock(uint64_t end) { return end / UsedBlockMap::kBlockSize + (end % UsedBlockMap::kBlockSize != 0); }

}  // namespace

uint64_t UsedBlockMap::bitmapBytesOf(uint64_t size) {
  // Example: 65536 bytes need 2 bitmap bytes, 65537 need 3.
  return size / kBytesPerBitmapByte + (size % kBytesPerBitmapByte != 0 ? 1 : 0);
}

UsedBlockMap::UsedBlockMap(uint64_t size) : size_(size), bitmapBytes_(bitmapBytesOf(size)) {}

void UsedBlockMap::addData(uint64_t offset, uint64_t length) {
  if (length == 0 || offset >= size_) return;
  // Example: size 10000, offset 8192, length 4096 gives end 10000.
  const uint64_t end = offset + std::min(length, size_ - offset);
  if (bitmapForm_) {
    bitmap_.markUsed(offset, end - offset);
    dataBytes_ += end - offset;
    return;
  }
  const bool inOrder = sortedUpTo_ == ranges_.size();
  // In order, a range starting inside the last one or right at its end just extends it.
  if (inOrder && !ranges_.empty() && offset >= ranges_.back().start && offset <= ranges_.back().end) {
    ranges_.back().end = std::max(ranges_.back().end, end);
    return;
  }
  if (inOrder && (ranges_.empty() || offset > ranges_.back().end)) {
    append({offset, end});
    sortedUpTo_ = ranges_.size();
  } else {
    // Out of order: sortedUpTo_ stays behind, and later ranges are appended unsorted until a sort
    // catches up.
    append({offset, end});
  }
  // A list longer than the bitmap would cost more than the bitmap does.
  if (ranges_.size() * sizeof(Range) <= bitmapBytes_) return;
  if (sortedUpTo_ != ranges_.size()) sortAndMerge();
  if (ranges_.size() * sizeof(Range) > bitmapBytes_) toBitmap();
}

void UsedBlockMap::append(const Range& range) {
  // Grown by hand so that the list never holds more than the bitmap would
  // (the vector's own growth could double it).
  if (ranges_.size() == ranges_.capacity()) {
    // With bitmapBytes_ 1600 and 16-byte ranges this caps capacity at 101, one past the bitmap's
    // worth, so the range that crosses the limit still fits.
    const size_t most = static_cast<size_t>(bitmapBytes_ / sizeof(Range)) + 1;
    ranges_.reserve(std::min(most, std::max<size_t>(16, ranges_.capacity() * 2)));
  }
  ranges_.push_back(range);
}

void UsedBlockMap::sortAndMerge() {
  std::sort(ranges_.begin(), ranges_.end(), [](const Range& a, const Range& b) { return a.start < b.start; });
  size_t kept = 0;
  for (const Range& range : ranges_) {
    // Touching ranges merge too: [0, 10) and [10, 20) become [0, 20).
    if (kept > 0 && range.start <= ranges_[kept - 1].end) {
      ranges_[kept - 1].end = std::max(ranges_[kept - 1].end, range.end);
    } else {
      ranges_[kept++] = range;
    }
  }
  ranges_.resize(kept);
  sortedUpTo_ = kept;
}

void UsedBlockMap::toBitmap() {
  bitmap_ = BitmapInfo(bitmapBytes_, kBlockSize);
  dataBytes_ = 0;
  for (const Range& range : ranges_) {
    bitmap_.markUsed(range.start, range.end - range.start);
    dataBytes_ += range.end - range.start;
  }
  // Swapping with an empty vector frees the list's storage, which clear would keep.
  std::vector<Range>().swap(ranges_);
  sortedUpTo_ = 0;
  bitmapForm_ = true;
}

void UsedBlockMap::finish() {
  if (bitmapForm_) return;
  sortAndMerge();
  ranges_.shrink_to_fit();
  dataBytes_ = 0;
  for (const Range& range : ranges_) dataBytes_ += range.end - range.start;
}

uint64_t UsedBlockMap::usedBlocks() const {
  if (bitmapForm_) return bitmap_.countSet(0, bitmap_.blockCount());
  uint64_t count = 0;
  uint64_t counted = 0;  // blocks below this one are counted
  for (const Range& range : ranges_) {
    // Starting at `counted` keeps a block shared by two ranges from counting twice: [0, 100) and
    // [200, 300) both touch block 0 and give 1.
    const uint64_t first = std::max(firstBlock(range.start), counted);
    const uint64_t end = endBlock(range.end);
    if (end > first) count += end - first;
    counted = std::max(counted, end);
  }
  return count;
}

BitmapInfo UsedBlockMap::usedBitmap() const {
  BitmapInfo bitmap(bitmapBytes_, kBlockSize);
  if (bitmapForm_) {
    std::memcpy(bitmap.data.get(), bitmap_.data.get(), bitmapBytes_);
  } else {
    for (const Range& range : ranges_) bitmap.markUsed(range.start, range.end - range.start);
  }
  return bitmap;
}

BitmapInfo UsedBlockMap::readyBitmap() const {
  BitmapInfo bitmap(bitmapBytes_, kBlockSize);
  char* bytes = bitmap.data.get();
  if (bitmapForm_) {
    const char* used = bitmap_.data.get();
    // Inverting whole bytes also sets the unused bits past the image's end.
    for (uint64_t i = 0; i < bitmapBytes_; ++i) bytes[i] = static_cast<char>(~used[i]);
  } else {
    std::memset(bytes, 0xff, bitmapBytes_);
    for (const Range& range : ranges_) bitmap.markUnUsed(range.start, range.end - range.start);
  }
  return bitmap;
}

uint64_t UsedBlockMap::memoryBytes() const {
  return bitmapForm_ ? bitmapBytes_ : ranges_.capacity() * sizeof(Range);
}
