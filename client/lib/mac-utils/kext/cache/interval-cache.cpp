/*
 * Keeps fixed disk ranges in one data file, stored end to end. Each IntervalInfo maps a disk
 * offset to the position of its bytes in the data file (cache_offset), and m_data_length is both
 * the running total of lengths and the next free cache_offset. A new cache uses setIntervals, then
 * initDataFile, then flushIndexFile. A resumed cache uses openIndexFile, which rebuilds the ranges
 * and m_data_length, then openDataFile, which checks the file size against that length. write
 * updates the cached copy of every overlapping range in place, while readRange serves a read only
 * when a single range holds all of it. update does nothing because the ranges never change.
 */
#include "mac-utils/kext/cache/interval-cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "log/log.h"
#include "mac-utils/kext/cache/cache-files.h"
#include "utility/file-utils.h"

using kextcache::seekTo;

namespace {
constexpr const char* kComponent = "default_component";
// One record holds three 8-byte fields: offset, length and cache_offset.
constexpr size_t kRecordBytes = 24;
// check compares the cache with the image in 2 MiB pieces, so memory use does not depend on range
// length.
constexpr uint64_t kCheckChunk = 2 * 1024 * 1024;
// The longest data file: its length must fit a file offset and the usage.
constexpr uint64_t kMaxDataLength = static_cast<uint64_t>(INT64_MAX);

}  // namespace

std::string IntervalInfo::toString() const {
  return std::to_string(offset) + "\t" + std::to_string(length) + "\t" + std::to_string(cache_offset);
}

IntervalCache::IntervalCache(const std::string& indexPath, const std::string& dataPath)
    : m_index_path(indexPath), m_data_path(dataPath) {}

IntervalCache::~IntervalCache() { closeDataFile(); }

// m_data_length is recomputed from the ranges already held, so new ranges are appended after them.
// With one 10 MiB range present, a new 4096-byte range gets cache_offset 10485760.
void IntervalCache::setIntervals(const std::vector<std::pair<uint64_t, uint64_t>>& ranges) {
  m_data_length = 0;
  for (const IntervalInfo& interval : m_intervals) m_data_length += interval.length;
  for (const auto& range : ranges) {
    // The overflow test subtracts instead of adding, so a sum near 2^63 cannot wrap.
    if (!onDisk(range.first, range.second) || range.second > kMaxDataLength - m_data_length) {
      LOG_ERROR(kComponent, "interval %llu %llu is past the disk end or the data file's, left out",
                static_cast<unsigned long long>(range.first), static_cast<unsigned long long>(range.second));
      continue;
    }
    m_intervals.push_back(IntervalInfo{range.first, range.second, m_data_length});
    m_data_length += range.second;
  }
  m_stat.usage = static_cast<int64_t>(m_data_length);
}

// Any old data file is discarded. The "wb" open creates an empty file, and the "rb+" reopen gives
// read-write access without truncating it.
int IntervalCache::initDataFile() {
  closeDataFile();
  ::unlink(m_data_path.c_str());
  FILE* created = std::fopen(m_data_path.c_str(), "wb");
  if (created) std::fclose(created);
  m_data_file = created ? std::fopen(m_data_path.c_str(), "rb+") : nullptr;
  if (!m_data_file) {
    LOG_ERROR(kComponent, "openFile: data file failed, %d\n", errno);
    return -1;
  }
  // Writing one zero byte at the last position extends the file to m_data_length; for 10485760
  // bytes the write goes at 10485759. With no ranges, the length is 0, there is no last byte, and
  // the call fails.
  if (m_data_length == 0 || !seekTo(m_data_file, m_data_length - 1)) {
    LOG_ERROR(kComponent, "openFile: fseek failed, errno = %d\n", errno);
    return -1;
  }
  const char zero = 0;
  if (std::fwrite(&zero, 1, 1, m_data_file) != 1) {
    LOG_ERROR(kComponent, "openFile: fwrite failed, errno = %d\n", errno);
    return -1;
  }
  // Flushed so the file size is visible through stat before openDataFile compares it.
  std::fflush(m_data_file);
  return 0;
}

// Clearing first means a failed load keeps only the records accepted before the bad one.
int IntervalCache::openIndexFile() {
  m_intervals.clear();
  m_data_length = 0;
  std::string bytes;
  if (kextcache::readIndexFile(m_index_path, bytes) != 0) return -1;
  for (size_t at = 0; at < bytes.size(); at += kRecordBytes) {
    if (bytes.size() - at < kRecordBytes) {
      LOG_ERROR(kComponent, "openIndexFile: last section size not match\n");
      return -1;
    }
    IntervalInfo interval;
    std::memcpy(&interval.offset, bytes.data() + at, 8);
    std::memcpy(&interval.length, bytes.data() + at + 8, 8);
    std::memcpy(&interval.cache_offset, bytes.data() + at + 16, 8);
    // An index names positions in the disk and the data file: a record that
    // leaves either is refused rather than read or written through.
    // The data file's length must fit a file offset: a sum of lengths past it
    // (or one that wraps) would place ranges where the file has no bytes.
    if (!onDisk(interval.offset, interval.length) || interval.cache_offset != m_data_length ||
        interval.length > kMaxDataLength - m_data_length) {
      LOG_ERROR(kComponent, "openIndexFile: interval %s does not fit the disk or the data file\n",
                interval.toString().c_str());
      return -1;
    }
    // Because m_data_length is the expected cache_offset of the next record, records (0, 4096, 0)
    // then (8192, 512, 4096) load, but a second record with cache_offset 0 is refused.
    m_intervals.push_back(interval);
    m_data_length += interval.length;
  }
  // usage reports the bytes the data file holds for all ranges.
  m_stat.usage = static_cast<int64_t>(m_data_length);
  return 0;
}

int IntervalCache::openDataFile() {
  closeDataFile();
  struct stat info {};
  if (::stat(m_data_path.c_str(), &info) != 0) {
    LOG_ERROR(kComponent, "openDataFile: stat failed\n");
    return -1;
  }
  // The size must equal the total that openIndexFile computed, so openIndexFile has to run first.
  // A different size means the index and data file do not belong together.
  if (static_cast<uint64_t>(info.st_size) != m_data_length) {
    LOG_ERROR(kComponent, "openDataFile: data file length not match. st_size %llu, m_data_length %llu\n",
              static_cast<unsigned long long>(info.st_size), static_cast<unsigned long long>(m_data_length));
    return -1;
  }
  m_data_file = std::fopen(m_data_path.c_str(), "rb+");
  if (!m_data_file) {
    LOG_ERROR(kComponent, "openDataFile: data file failed, %d\n", errno);
    return -1;
  }
  return 0;
}

// Uses the same 24-byte layout and host byte order that openIndexFile reads.
int IntervalCache::flushIndexFile() {
  std::string bytes(m_intervals.size() * kRecordBytes, '\0');
  for (size_t i = 0; i < m_intervals.size(); ++i) {
    std::memcpy(&bytes[i * kRecordBytes], &m_intervals[i].offset, 8);
    std::memcpy(&bytes[i * kRecordBytes + 8], &m_intervals[i].length, 8);
    std::memcpy(&bytes[i * kRecordBytes + 16], &m_intervals[i].cache_offset, 8);
  }
  if (replaceFileContents(m_index_path, bytes) != 0) {
    LOG_ERROR(kComponent, "flushIndexFile: fwrite failed, rc = %d, errno = %d\n", -1, errno);
    return -1;
  }
  return 0;
}

// Safe to call more than once; the pointer is cleared so the destructor does not close the file
// twice.
int IntervalCache::closeDataFile() {
  if (m_data_file) std::fclose(m_data_file);
  m_data_file = nullptr;
  return 0;
}

int IntervalCache::write(uint64_t offset, uint64_t length, const char* data) {
  // A write refused by acceptWrite is an error (-1). A write off the disk is not an error; it
  // simply touches no range.
  if (!acceptWrite(data, length)) return -1;
  if (!onDisk(offset, length)) return 0;  // nothing of it can lie in a range
  // Every range overlapping the write gets its piece. For a range at offset 4096 with length 8192
  // and cache_offset 0, a write at 8192 of 8192 bytes clips to 8192..12288 and writes 4096 bytes
  // from data + 0 at position 4096.
  for (const IntervalInfo& interval : m_intervals) {
    const uint64_t start = std::max(interval.offset, offset);
    const uint64_t end = std::min(interval.offset + interval.length, offset + length);
    if (start >= end) continue;
    const uint64_t position = interval.cache_offset + (start - interval.offset);
    if (!kextcache::writePiece(m_data_file, position, data + (start - offset), end - start)) return -1;
    // Hits are counted per piece written; total_count is not changed here.
    m_stat.write_stat.hit_count++;
    m_stat.write_stat.hit_length += end - start;
  }
  return 0;
}

int IntervalCache::readRange(uint64_t offset, uint64_t length, uint64_t maxLength, uint64_t& outLength,
                             char* buffer) {
  if (!acceptRead(buffer, length)) return -1;
  if (!onDisk(offset, length)) return 0;
  // Only a range containing the whole read counts as a hit. A read split across two adjacent
  // ranges is a miss (0).
  auto holder = std::find_if(m_intervals.begin(), m_intervals.end(), [&](const IntervalInfo& interval) {
    return interval.offset <= offset && interval.offset + interval.length >= offset + length;
  });
  if (holder == m_intervals.end()) return 0;
  // The reply may go past length, up to the range end, capped by maxLength. For a range at 0 of 10
  // MiB, a read at 4096 with length 512 and maxLength 65536 returns 65536 bytes from position
  // 4096.
  const uint64_t count = std::min(maxLength, holder->offset + holder->length - offset);
  const uint64_t position = holder->cache_offset + (offset - holder->offset);
  if (!kextcache::readPiece(m_data_file, position, buffer, count)) return -1;
  outLength = count;
  m_stat.read_stat.hit_count++;
  // hit_length adds the requested length, not the possibly larger count returned.
  m_stat.read_stat.hit_length += length;
  return 1;
}

int IntervalCache::update(uint64_t, uint64_t, const char*) { return 0; }

// Reads each range from the data file and from the image at its disk offset, 2 MiB at a time, and
// stops at the first difference or failed read.
int IntervalCache::check(std::string imagePath) {
  LOG_INFO(kComponent, "start check interval cache\n");
  std::unique_ptr<FILE, int (*)(FILE*)> image(std::fopen(imagePath.c_str(), "r"), std::fclose);
  if (!image) {
    LOG_ERROR(kComponent, "cannot open image file\n");
    return -1;
  }
  std::vector<char> cached(kCheckChunk), original(kCheckChunk);
  for (const IntervalInfo& interval : m_intervals) {
    const uint64_t end = interval.offset + interval.length;
    for (uint64_t p = interval.offset; p < end; p += kCheckChunk) {
      // The last piece of a range can be shorter, for example 1 MiB of a 5 MiB range.
      const uint64_t chunk = std::min(kCheckChunk, end - p);
      // Both buffers are zeroed for each piece, so leftover bytes from the previous piece never
      // reach memcmp.
      std::fill(cached.begin(), cached.end(), 0);
      std::fill(original.begin(), original.end(), 0);
      const uint64_t position = interval.cache_offset + (p - interval.offset);
      if (!m_data_file || !seekTo(m_data_file, position)) {
        LOG_ERROR(kComponent, "seek set to interval cache failed\n");
        return -1;
      }
      // This moves the data file position; write and readRange both seek before every access, so
      // that does not affect them.
      size_t got = std::fread(cached.data(), 1, chunk, m_data_file);
      if (got != chunk) {
        LOG_ERROR(kComponent, "read: fread cache not match %zu %llu, errno = %d\n", got,
                  static_cast<unsigned long long>(chunk), errno);
        return -1;
      }
      if (!seekTo(image.get(), p)) {
        LOG_ERROR(kComponent, "seek set to image failed\n");
        return -1;
      }
      got = std::fread(original.data(), 1, chunk, image.get());
      if (got != chunk) {
        LOG_ERROR(kComponent, "read: fread image not match %zu %llu, errno = %d\n", got,
                  static_cast<unsigned long long>(chunk), errno);
        return -1;
      }
      if (std::memcmp(cached.data(), original.data(), chunk) != 0) {
        LOG_ERROR(kComponent,
                  "ERR!!mem not same in image in interval offset %llu, length %llu, cache_offset %llu, read offset "
                  "%llu, read length:%llu, read cache_offset:%llu\n",
                  static_cast<unsigned long long>(interval.offset), static_cast<unsigned long long>(interval.length),
                  static_cast<unsigned long long>(interval.cache_offset), static_cast<unsigned long long>(p),
                  static_cast<unsigned long long>(chunk), static_cast<unsigned long long>(position));
        return -1;
      }
    }
  }
  LOG_INFO(kComponent, "check interval cache success\n");
  return 0;
}

std::string IntervalCache::toString() {
  std::string text = "IntervalCache\n";
  for (const IntervalInfo& interval : m_intervals) text += interval.toString() + "\n";
  return text;
}

// Gives no detail; toString already lists every range.
std::string IntervalCache::toDetailString() { return ""; }
