#include "file/nimbra-sparse-file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "log/log.h"

namespace zadedodidiz {

namespace {

constexpr const char* kComponent = "default_component";
// Ranges read out are folded together once this many pile up, so a long
// restore without space pressure keeps the list small.
constexpr size_t kCompactAt = 1 << 16;

}  // namespace

int NimbraSparseFile::open(const std::string& path, uint64_t size, const BitmapInfo& bitmap) {
  ::unlink(path.c_str());
  if (file_.open(path, size, O_RDWR | O_CREAT | O_EXCL, 0600) != 0) return -1;
  if (bitmap.byteLength == 0 || bitmap.blockSize == 0 || !bitmap.data) {
    LOG_ERROR(kComponent, "data ready bitmap invalid, block size 0\n");
    return -1;
  }
  path_ = path;
  size_ = size;
  readyBitmap_ = bitmap;
  return 0;
}

int64_t NimbraSparseFile::read(char* buffer, uint64_t offset, uint64_t length) {
  restoredBlocks_.emplace_back(offset, offset + length);
  if (restoredBlocks_.size() >= kCompactAt) {
    std::stack<RestoredBlock> merged;
    mergeIntervals(merged);
    restoredBlocks_.reserve(merged.size());
    for (; !merged.empty(); merged.pop()) restoredBlocks_.push_back(merged.top());
  }
  if (file_.seek(offset, SEEK_SET) != 0) return -1;
  return file_.read(buffer, length);
}

int64_t NimbraSparseFile::write(const char* buffer, uint64_t offset, uint64_t length) {
  if (file_.seek(offset, SEEK_SET) != 0) return -1;
  const int64_t written = file_.write(buffer, length);
  if (written < 0) return -1;
  markCovered(offset, length);
  return written;
}

int64_t NimbraSparseFile::markZeroRange(uint64_t offset, uint64_t length) {
  if (!file_.isValid()) {
    LOG_DEBUG(kComponent, "File is invalid");
    return -1;
  }
  markCovered(offset, length);
  return static_cast<int64_t>(length);
}

void NimbraSparseFile::markCovered(uint64_t offset, uint64_t length) {
  const uint64_t block = readyBitmap_.blockSize;
  if (block == 0 || length == 0) return;
  const uint64_t end = offset + length;
  // Pieces arrive in order: one that continues the run written so far
  // completes the block the previous piece left partly written, as long as
  // that run began at or before the block's start.
  const uint64_t blockStart = offset / block * block;
  const bool continues = offset == runEnd_ && runStart_ <= blockStart;
  const uint64_t covered = continues ? blockStart : offset;
  if (offset != runEnd_) runStart_ = offset;
  runEnd_ = end;
  const uint64_t first = (covered + block - 1) / block;
  // The file's last block is whole once the range reaches the end of the file.
  const uint64_t last = end >= size_ ? (end + block - 1) / block : end / block;
  if (first < last) readyBitmap_.markUsed(first * block, (last - first) * block);
}

void NimbraSparseFile::close() {
  file_.close();
  if (::unlink(path_.c_str()) != 0) LOG_ERROR(kComponent, "Failed to unlink file '%s', error: %d", path_.c_str(), errno);
}

bool NimbraSparseFile::blockSpan(uint64_t start, uint64_t end, uint64_t& first, uint64_t& last) const {
  const uint64_t block = readyBitmap_.blockSize;
  if (block == 0) return false;
  first = start / block;
  last = end / block + (end % block != 0 ? 1 : 0);
  return last <= readyBitmap_.blockCount();
}

bool NimbraSparseFile::isDataReady(uint64_t offset, uint64_t length) {
  uint64_t first = 0;
  uint64_t last = 0;
  if (!blockSpan(offset, offset + length, first, last)) {
    LOG_INFO(kComponent, "request block offset: %llu, length: %llu is greater than that in bitmap (length: %llu)",
             static_cast<unsigned long long>(offset), static_cast<unsigned long long>(length),
             static_cast<unsigned long long>(readyBitmap_.byteLength));
    return false;
  }
  if (first < last && readyBitmap_.countSet(first, last) != last - first) {
    missedBlocks_.emplace_back(offset, offset + length);
    return false;
  }
  return true;
}

uint64_t NimbraSparseFile::getUsedLength(const RestoredBlock& range) const {
  uint64_t first = 0;
  uint64_t last = 0;
  if (!blockSpan(range.start, range.end, first, last)) {
    LOG_INFO(kComponent, "request block start: %llu, end: %llu is greater than that in bitmap (length: %llu)",
             static_cast<unsigned long long>(range.start), static_cast<unsigned long long>(range.end),
             static_cast<unsigned long long>(readyBitmap_.byteLength));
    return 0;
  }
  return first < last ? readyBitmap_.countSet(first, last) * readyBitmap_.blockSize : 0;
}

void NimbraSparseFile::mergeIntervals(std::stack<RestoredBlock>& stack) {
  if (restoredBlocks_.empty()) return;
  std::stable_sort(restoredBlocks_.begin(), restoredBlocks_.end());
  for (const RestoredBlock& current : restoredBlocks_) {
    if (stack.empty() || stack.top().end < current.start)
      stack.push(current);
    else if (stack.top().end < current.end)
      stack.top().end = current.end;
  }
  restoredBlocks_.clear();
}

bool NimbraSparseFile::overlapsReserved(const RestoredBlock& range) const {
  return std::max(range.start, reservedBlock_.start) < std::min(range.end, reservedBlock_.end);
}

void NimbraSparseFile::resetRunTouchedBy(const RestoredBlock& range) {
  const uint64_t block = readyBitmap_.blockSize;
  if (runEnd_ == UINT64_MAX || block == 0 || runEnd_ % block == 0) return;
  // The block the run left partly written: the next piece of the run would
  // mark it ready trusting the bytes before it, which this range may zero.
  const uint64_t openStart = std::max(runEnd_ / block * block, runStart_);
  if (range.start < runEnd_ && range.end > openStart) {
    runStart_ = 0;
    runEnd_ = UINT64_MAX;
  }
}

int64_t NimbraSparseFile::release(const RestoredBlock& range) {
  const uint64_t block = readyBitmap_.blockSize;
  if (block == 0) return -1;  // not open
  resetRunTouchedBy(range);
  // Only the whole blocks inside the range are punched: a punch there zeroes
  // nothing outside it, and the platform refuses punches off its block
  // boundaries. The file's last block is whole up to the file's end.
  const uint64_t start = (range.start + block - 1) / block * block;
  const uint64_t end = range.end >= size_ ? size_ : range.end / block * block;
  int64_t freed = 0;
  if (start < end) {
    const uint64_t ready = readyBitmap_.countSet(start / block, (end + block - 1) / block) * block;
    freed = file_.punchHole(start, end - start) == 0 ? static_cast<int64_t>(std::min(ready, end - start)) : -1;
  }
  // Every block the range touches is cleared, the partly covered ones too:
  // they are fetched again rather than trusted.
  readyBitmap_.markUnUsed(range.start, range.end - range.start);
  return freed;
}

uint64_t NimbraSparseFile::recycle() {
  uint64_t freed = 0;
  std::stack<RestoredBlock> merged;
  mergeIntervals(merged);
  for (; !merged.empty(); merged.pop()) {
    const RestoredBlock range = merged.top();
    if (overlapsReserved(range)) {
      LOG_DEBUG(kComponent, "Keep restored block [%llu, %llu] and push back to RestoredBlock list",
                static_cast<unsigned long long>(range.start), static_cast<unsigned long long>(range.end));
      restoredBlocks_.push_back(range);
      continue;
    }
    const int64_t released = release(range);
    if (released > 0) freed += static_cast<uint64_t>(released);
  }
  for (auto it = missedBlocks_.begin(); it != missedBlocks_.end();) {
    const uint64_t used = getUsedLength(*it);
    if (used == 0) {
      ++it;
      continue;
    }
    if (overlapsReserved(*it)) {
      LOG_DEBUG(kComponent, "Keep restored block [%llu, %llu]", static_cast<unsigned long long>(it->start),
                static_cast<unsigned long long>(it->end));
      ++it;
      continue;
    }
    const int64_t released = release(*it);
    if (released > 0) freed += static_cast<uint64_t>(released);
    it = missedBlocks_.erase(it);
  }
  return freed;
}

void NimbraSparseFile::setReservedBlock(const RestoredBlock& block) {
  LOG_INFO(kComponent, "Set reserved block [%llu, %llu], recycle precedure will skip this segment",
           static_cast<unsigned long long>(block.start), static_cast<unsigned long long>(block.end));
  reservedBlock_ = block;
}

}  // namespace zadedodidiz
