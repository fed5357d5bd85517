/*
 * Keeps a sparse mirror of the disk in which only the recorded ranges hold valid bytes. write
 * records small writes into an offset-ordered, merged list and copies each write's overlap with
 * recorded ranges to the same offsets in the data file. readRange answers when one range covers
 * the request. Each record adds its length to m_stat.usage and each merge subtracts the overlap,
 * so usage tracks the bytes the list covers.
 */
#include "mac-utils/kext/cache/small-write-cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "log/log.h"
#include "mac-utils/kext/cache/cache-files.h"

using kextcache::seekTo;

namespace {
constexpr const char* kComponent = "default_component";

uint64_t endOf(const CacheInterval& range) { return range.start + range.length; }
}  // namespace

SmallWriteCache::SmallWriteCache(const std::string& indexPath, const std::string& dataPath)
    : m_index_path(indexPath), m_data_path(dataPath) {}

SmallWriteCache::~SmallWriteCache() { closeDataFile(); }

void SmallWriteCache::setDiskSize(uint64_t size) {
  m_disk_size = size;
  setDeviceSize(size);
}

std::list<std::pair<uint64_t, uint64_t>> SmallWriteCache::getIntervals() const {
  std::list<std::pair<uint64_t, uint64_t>> ranges;
  for (const CacheInterval& range : m_intervals) ranges.emplace_back(range.start, range.length);
  return ranges;
}

// Any open handle is closed and the old file unlinked, so no earlier bytes survive; a zero disk
// size fails because there is no last byte to write.
int SmallWriteCache::initDataFile() {
  closeDataFile();
  ::unlink(m_data_path.c_str());
  FILE* created = std::fopen(m_data_path.c_str(), "wb");
  if (!created || m_disk_size == 0 || !seekTo(created, m_disk_size - 1)) {
    LOG_ERROR(kComponent, "openFile: fseek to %llu failed, errno = %d\n",
              static_cast<unsigned long long>(m_disk_size - 1), errno);
    if (created) std::fclose(created);
    return -1;
  }
  // One zero byte at the last offset gives the file the disk's full length without writing the
  // rest; for a 1 GiB disk the seek goes to 1073741823 and the file ends at 1073741824.
  const char zero = 0;
  const bool written = std::fwrite(&zero, 1, 1, created) == 1;
  if (std::fclose(created) != 0 || !written) {
    LOG_ERROR(kComponent, "openFile: fwrite failed, errno = %d\n", errno);
    return -1;
  }
  m_data_file = std::fopen(m_data_path.c_str(), "rb+");
  if (!m_data_file) {
    LOG_ERROR(kComponent, "openFile: data file failed, %d\n", errno);
    return -1;
  }
  return 0;
}

int SmallWriteCache::openIndexFile() {
  m_intervals.clear();
  m_stat.usage = 0;
  return kextcache::readRangeIndex(m_index_path, [this](const CacheInterval& range) {
    // On resume the disk size is not known yet, so the bound is the default UINT64_MAX and only a
    // range that wraps past 2^64 is refused here; openDataFile checks the real size.
    if (!onDisk(range.start, range.length)) {
      LOG_ERROR(kComponent, "openIndexFile: interval %llu %llu is off the disk\n",
                static_cast<unsigned long long>(range.start), static_cast<unsigned long long>(range.length));
      return false;
    }
    // The records need not be merged, so their lengths may add up past the
    // disk; a sum past the signed usage is a damaged index.
    if (!addUsage(range.length)) {
      LOG_ERROR(kComponent, "openIndexFile: interval %llu %llu overflows the usage\n",
                static_cast<unsigned long long>(range.start), static_cast<unsigned long long>(range.length));
      return false;
    }
    m_intervals.push_back(range);
    return true;
  });
}

int SmallWriteCache::openDataFile() {
  closeDataFile();
  struct stat info {};
  if (::stat(m_data_path.c_str(), &info) != 0) {
    LOG_ERROR(kComponent, "openDataFile: stat failed\n");
    return -1;
  }
  setDiskSize(static_cast<uint64_t>(info.st_size));
  // The index was read before the disk size was known: check it now, before a
  // range sends a read or write past the disk.
  for (const CacheInterval& range : m_intervals) {
    if (!onDisk(range.start, range.length)) {
      LOG_ERROR(kComponent, "openDataFile: interval %llu %llu is past the disk end %llu\n",
                static_cast<unsigned long long>(range.start), static_cast<unsigned long long>(range.length),
                static_cast<unsigned long long>(m_disk_size));
      return -1;
    }
  }
  m_data_file = std::fopen(m_data_path.c_str(), "rb+");
  if (!m_data_file) {
    LOG_ERROR(kComponent, "openDataFile: data file failed, %d\n", errno);
    return -1;
  }
  return 0;
}

int SmallWriteCache::flushIndexFile() { return kextcache::writeRangeIndex(m_index_path, m_intervals); }

int SmallWriteCache::closeDataFile() {
  if (m_data_file) std::fclose(m_data_file);
  m_data_file = nullptr;
  return 0;
}

// Usage is added before anything changes, so a refused sum leaves the list untouched; the new
// range goes before the first one starting at or after it, keeping the list sorted.
void SmallWriteCache::record(uint64_t offset, uint64_t length) {
  if (!addUsage(length)) return;
  auto at = std::find_if(m_intervals.begin(), m_intervals.end(),
                         [&](const CacheInterval& range) { return range.start >= offset; });
  m_intervals.insert(at, CacheInterval{offset, length});
  if (m_intervals.size() < 2) return;
  auto previous = m_intervals.begin();
  // One pass merges each range into the one before it when they overlap or touch (start equals
  // end), subtracting the shared bytes from usage. Example: [0,10) and [20,30) with (8,14)
  // recorded gives usage 34; [8,22) merges into [0,22) with usage 32, then [20,30) into [0,30)
  // with usage 30, the size of the union.
  for (auto current = std::next(previous); current != m_intervals.end();) {
    const uint64_t start = std::max(previous->start, current->start);
    const uint64_t end = std::min(endOf(*previous), endOf(*current));
    if (start > end) {
      previous = current++;
      continue;
    }
    previous->length = std::max(endOf(*current) - previous->start, previous->length);
    m_stat.usage -= static_cast<int64_t>(end - start);
    current = m_intervals.erase(current);
  }
}

int SmallWriteCache::write(uint64_t offset, uint64_t length, const char* data) {
  if (!acceptWrite(data, length)) return -1;
  // A range off the disk returns 0 rather than failing, so the disk still offers the write to its
  // other caches.
  if (!onDisk(offset, length)) {
    LOG_ERROR(kComponent, "write %llu %llu is past the disk end, not cached", static_cast<unsigned long long>(offset),
              static_cast<unsigned long long>(length));
    return 0;
  }
  // The limit is checked before recording, so usage can pass it by the last recorded write; once
  // it is reached, only the bytes of ranges already recorded stay fresh.
  if (length <= kMaxRecordedWrite && m_stat.usage >= 0 && static_cast<uint64_t>(m_stat.usage) < m_max_usage)
    record(offset, length);
  // Runs after recording, so a just-recorded write is copied through its own merged range.
  // Example: range [100,200) and an unrecorded write of 20000 bytes at 50 store 100 bytes from
  // data + 50 at offset 100.
  for (const CacheInterval& range : m_intervals) {
    const uint64_t start = std::max(range.start, offset);
    const uint64_t end = std::min(endOf(range), offset + length);
    if (start >= end) continue;
    // The data file mirrors the disk: a range's bytes lie at their own offset.
    if (!kextcache::writePiece(m_data_file, start, data + (start - offset), end - start)) return -1;
    m_stat.write_stat.hit_count++;
    m_stat.write_stat.hit_length += end - start;
  }
  return 0;
}

int SmallWriteCache::readRange(uint64_t offset, uint64_t length, uint64_t maxLength, uint64_t& outLength,
                               char* buffer) {
  if (!acceptRead(buffer, length)) return -1;
  if (!onDisk(offset, length)) return 0;
  // Only a single range holding the whole request serves it; a request spanning several loaded
  // ranges answers 0.
  auto holder = std::find_if(m_intervals.begin(), m_intervals.end(), [&](const CacheInterval& range) {
    return range.start <= offset && endOf(range) >= offset + length;
  });
  if (holder == m_intervals.end()) return 0;
  // The answer may run past `length` up to maxLength or the range end: range [0,100), offset 40,
  // length 10, maxLength 200 gives 60 bytes.
  const uint64_t count = std::min(maxLength, endOf(*holder) - offset);
  if (!kextcache::readPiece(m_data_file, offset, buffer, count, "xfseek")) return -1;
  outLength = count;
  m_stat.read_stat.hit_count++;
  m_stat.read_stat.hit_length += length;
  return 1;
}

int SmallWriteCache::update(uint64_t, uint64_t, const char*) { return 0; }

int SmallWriteCache::check(std::string) { return 0; }

std::string SmallWriteCache::toString() {
  return "SmallWriteCache\nLimit: " + std::to_string(m_max_usage) + "\nrecord count: " +
         std::to_string(m_intervals.size()) + "\n";
}

std::string SmallWriteCache::toDetailString() {
  std::string text = "SmallWriteCache\n";
  for (const CacheInterval& range : m_intervals)
    text += std::to_string(range.start) + " " + std::to_string(range.length) + "\n";
  return text;
}
