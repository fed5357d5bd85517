/*
 * Keeps recently updated disk ranges, one slot file per range, named "<start>_<length>" in the
 * data folder. m_intervals orders ranges newest first, and m_lookup maps each start to its list
 * node, so lookups by start and evictions from the back both work. update adds or replaces a range
 * at the front after rotate has evicted from the back to keep usage within m_max_usage. write
 * patches overlapping slot files in place, and readRange serves reads wholly inside one range. Any
 * slot file that fails to open, seek, read or write is removed with its range, so later calls see
 * a miss instead of an error. The index file stores the list in order, so a reload with
 * openIndexFile keeps the recency order.
 */
#include "mac-utils/kext/cache/lru-cache.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <memory>

#include "log/log.h"
#include "mac-utils/kext/cache/cache-files.h"
#include "utility/file-utils.h"

using kextcache::seekTo;

namespace {
constexpr const char* kComponent = "default_component";
constexpr size_t kCheckChunk = 2 * 1024 * 1024;

using FilePtr = std::unique_ptr<FILE, int (*)(FILE*)>;

}  // namespace

LRUCache::LRUCache(const std::string& indexPath, const std::string& dataFolder)
    : m_index_path(indexPath), m_data_folder(dataFolder) {}

// With data folder "/c", a range at 4096 of length 512 maps to "/c/4096_512".
std::string LRUCache::getSlotPath(const CacheInterval& interval) const {
  char path[1000];
  std::snprintf(path, sizeof path, "%s/%llu_%llu", m_data_folder.c_str(),
                static_cast<unsigned long long>(interval.start), static_cast<unsigned long long>(interval.length));
  return path;
}

FILE* LRUCache::openDataFile(const CacheInterval& interval, const char* mode) {
  const std::string path = getSlotPath(interval);
  const std::string how = mode;
  // Write modes first unlink the old file, so a new one is created. Other modes open only an
  // existing file whose size equals the range length, and return null otherwise.
  if (how == "w" || how == "wb") {
    ::unlink(path.c_str());
  } else {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
      LOG_ERROR(kComponent, "Failed to stat '%s', errno = %d\n", path.c_str(), errno);
      return nullptr;
    }
    if (static_cast<uint64_t>(info.st_size) != interval.length) {
      LOG_ERROR(kComponent, "openDataFile for '%s' length not match %llu != %llu\n", path.c_str(),
                static_cast<unsigned long long>(info.st_size), static_cast<unsigned long long>(interval.length));
      return nullptr;
    }
  }
  return std::fopen(path.c_str(), mode);
}

// When the start is known, the stored range supplies the length used for usage and for the file
// name. The slot file is unlinked even when the range is unknown. Returns the map entry after the
// erased one, or end(), so write's loop can continue.
std::map<uint64_t, LRUCache::Position>::iterator LRUCache::removeInterval(CacheInterval interval) {
  auto found = m_lookup.find(interval.start);
  auto next = found;
  if (found != m_lookup.end()) {
    interval = *found->second;
    m_intervals.erase(found->second);
    next = m_lookup.erase(found);
    m_stat.usage -= static_cast<int64_t>(interval.length);
  }
  ::unlink(getSlotPath(interval).c_str());
  return next;
}

// Evicts from the back, the range least recently added or updated, until `length` more bytes fit
// under m_max_usage. With max 100, usage 80 and length 30, evicting a 20-byte range leaves 60, and
// 30 now fits. An empty list stops the loop even if `length` alone exceeds the limit.
void LRUCache::rotate(uint64_t length) {
  // Compared without the sum, which could wrap.
  auto over = [&] {
    // Negative usage counts as 0, so the cast to unsigned cannot produce a huge value.
    const uint64_t held = m_stat.usage > 0 ? static_cast<uint64_t>(m_stat.usage) : 0;
    return held > m_max_usage || length > m_max_usage - held;
  };
  while (!m_intervals.empty() && over()) {
    const CacheInterval oldest = m_intervals.back();
    m_stat.usage -= static_cast<int64_t>(oldest.length);
    ::unlink(getSlotPath(oldest).c_str());
    m_lookup.erase(oldest.start);
    m_intervals.pop_back();
  }
}

int LRUCache::openIndexFile() {
  m_stat.usage = 0;
  m_intervals.clear();
  m_lookup.clear();
  // Records are pushed to the back in file order, which restores newest-first order. If a record
  // is refused, the records accepted before it stay loaded.
  return kextcache::readRangeIndex(m_index_path, [this](const CacheInterval& interval) {
    // Ranges named by a file are checked before any is read or written through.
    if (!onDisk(interval.start, interval.length) || m_lookup.count(interval.start) != 0) {
      LOG_ERROR(kComponent, "openIndexFile: interval %llu %llu is off the disk or listed twice\n",
                static_cast<unsigned long long>(interval.start), static_cast<unsigned long long>(interval.length));
      return false;
    }
    if (!addUsage(interval.length)) {
      LOG_ERROR(kComponent, "openIndexFile: interval %llu %llu overflows the usage\n",
                static_cast<unsigned long long>(interval.start), static_cast<unsigned long long>(interval.length));
      return false;
    }
    m_intervals.push_back(interval);
    m_lookup[interval.start] = std::prev(m_intervals.end());
    return true;
  });
}

// The list is written in order, newest first, so openIndexFile restores the same recency.
int LRUCache::flushIndexFile() { return kextcache::writeRangeIndex(m_index_path, m_intervals); }

// Reloads the index from disk, replacing the in-memory ranges, then lists slot names relative to
// the cache, such as "lru_data_folder/4096_512".
int LRUCache::listDataFile(std::vector<std::string>& out) {
  if (openIndexFile() != 0) {
    LOG_ERROR(kComponent, "Cannot reload index in '%s'", m_index_path.c_str());
    return -1;
  }
  for (const CacheInterval& interval : m_intervals)
    out.push_back("lru_data_folder/" + std::to_string(interval.start) + "_" + std::to_string(interval.length));
  return 0;
}

int LRUCache::update(uint64_t offset, uint64_t length, const char* data) {
  if (!data) {
    LOG_ERROR(kComponent, "Get update for cache but buffer is null, please check usage");
    return -1;
  }
  // Every update counts as both a request and a hit, even one later left out.
  m_stat.update_stat.total_count++;
  m_stat.update_stat.total_length += length;
  m_stat.update_stat.hit_count++;
  m_stat.update_stat.hit_length += length;
  if (!onDisk(offset, length)) return 0;  // nothing off the disk is kept
  auto same = m_lookup.find(offset);
  // A range with the same start is replaced, and its old file is removed. A replacement that is
  // not longer is logged but still takes place.
  if (same != m_lookup.end()) {
    if (same->second->length >= length) LOG_ERROR(kComponent, "shrink interval is impossible\n");
    removeInterval(*same->second);
  }
  // Evicting after removing the replaced range means its old length does not push out others.
  rotate(length);
  // Only a range longer than the signed usage can hold is left out here.
  if (!addUsage(length)) return 0;
  const CacheInterval interval{offset, length};
  // The front is the newest position; rotate evicts from the back.
  m_intervals.push_front(interval);
  m_lookup[offset] = m_intervals.begin();
  // A failed open or short write undoes the range. update still returns 0, so the caller sees
  // success.
  FilePtr file(openDataFile(interval, "wb"), std::fclose);
  if (!file) {
    LOG_ERROR(kComponent, "openDataFile failed with modev wb, errno = %d\n", errno);
    removeInterval(interval);
    return 0;
  }
  const size_t written = std::fwrite(data, 1, length, file.get());
  if (written != length) {
    LOG_ERROR(kComponent, "write: fwrite not match %zu %llu, errno = %d\n", written,
              static_cast<unsigned long long>(length), errno);
    file.reset();
    removeInterval(interval);
  }
  return 0;
}

int LRUCache::readRange(uint64_t offset, uint64_t length, uint64_t maxLength, uint64_t& outLength, char* buffer) {
  if (!acceptRead(buffer, length)) return -1;
  if (m_lookup.empty() || !onDisk(offset, length)) return 0;
  // upper_bound finds the first start past offset, so the entry before it has the greatest start
  // at or below offset. Only that one range can hold the read.
  auto candidate = m_lookup.upper_bound(offset);
  if (candidate == m_lookup.begin()) return 0;
  --candidate;
  const CacheInterval interval = *candidate->second;
  const uint64_t end = interval.start + interval.length;
  // With ranges at 0 and 8192, each 4096 long, a read at 8300 of 100 bytes lands in the second
  // range (ends 12288) and returns up to 3988 bytes. A read at 4000 of 200 bytes is a miss.
  if (interval.start > offset || end < offset + length) return 0;
  const uint64_t count = std::min(maxLength, end - offset);
  FilePtr file(openDataFile(interval, "rb"), std::fclose);
  if (!file) {
    LOG_ERROR(kComponent, "openDataFile failed with mode rb, errno = %d\n", errno);
    // A slot that cannot be opened, seeked or read is dropped, and the read is reported as a miss
    // (0) rather than an error.
    removeInterval(interval);
    return 0;
  }
  if (!seekTo(file.get(), offset - interval.start)) {
    LOG_ERROR(kComponent, "fseek to %llu failed", static_cast<unsigned long long>(offset - interval.start));
    file.reset();
    removeInterval(interval);
    return 0;
  }
  const size_t got = std::fread(buffer, 1, count, file.get());
  if (got != count) {
    LOG_ERROR(kComponent, "read: fread not match %zu %llu, errno = %d\n", got, static_cast<unsigned long long>(count),
              errno);
    file.reset();
    removeInterval(interval);
    return 0;
  }
  // A hit does not move the range to the front; only update changes recency.
  m_stat.read_stat.hit_count++;
  m_stat.read_stat.hit_length += length;
  outLength = count;
  return 1;
}

int LRUCache::write(uint64_t offset, uint64_t length, const char* data) {
  if (!acceptWrite(data, length)) return -1;
  if (!onDisk(offset, length)) return 0;
  const uint64_t writeEnd = offset + length;
  // Entries are visited in start order and stop at the first start at or past the write end.
  // Earlier ranges are tested too, since one may reach into the write.
  for (auto it = m_lookup.begin(); it != m_lookup.end() && it->first < writeEnd;) {
    const CacheInterval interval = *it->second;
    // For a range at 4096 of 4096 bytes, a write at 6144 of 4096 bytes clips to 6144..8192, and
    // 2048 bytes from data + 0 go at 2048 in the slot.
    const uint64_t start = std::max(interval.start, offset);
    const uint64_t end = std::min(interval.start + interval.length, writeEnd);
    if (start >= end) {
      ++it;
      continue;
    }
    m_stat.write_stat.hit_count++;
    m_stat.write_stat.hit_length += end - start;
    FilePtr file(openDataFile(interval, "rb+"), std::fclose);
    bool ok = true;
    if (!file) {
      LOG_ERROR(kComponent, "openDataFile failed with mode rb+, errno = %d\n", errno);
      ok = false;
    } else if (!seekTo(file.get(), start - interval.start)) {
      LOG_ERROR(kComponent, "fseek to write offset %llu failed", static_cast<unsigned long long>(start - interval.start));
      ok = false;
    } else {
      const size_t written = std::fwrite(data + (start - offset), 1, end - start, file.get());
      if (written != end - start) {
        LOG_ERROR(kComponent, "write: fwrite not match %zu %llu, errno = %d\n", written,
                  static_cast<unsigned long long>(end - start), errno);
        ok = false;
      }
    }
    // The file is closed before removeInterval unlinks it. A failed range is removed and the loop
    // continues at the entry after it.
    file.reset();
    it = ok ? std::next(it) : removeInterval(interval);
  }
  return 0;
}

// Walks the data folder rather than the index, comparing each parsable "<start>_<length>" file
// with the image at start. Other names are skipped, and a missing folder counts as success.
int LRUCache::check(std::string imagePath) {
  LOG_INFO(kComponent, "start check lru cache\n");
  FilePtr image(std::fopen(imagePath.c_str(), "r"), std::fclose);
  if (!image) {
    LOG_ERROR(kComponent, "cannot open image file\n");
    return -1;
  }
  std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(m_data_folder.c_str()), ::closedir);
  if (folder) {
    while (dirent* entry = ::readdir(folder.get())) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      unsigned long long start = 0, length = 0;
      if (std::sscanf(name.c_str(), "%llu_%llu", &start, &length) != 2) continue;
      const std::string path = m_data_folder + "/" + name;
      FilePtr file(std::fopen(path.c_str(), "rb"), std::fclose);
      if (!file) {
        LOG_ERROR(kComponent, "cannot open cache file '%s', errno %d\n", path.c_str(), errno);
        return -1;
      }
      if (!seekTo(image.get(), start)) {
        LOG_ERROR(kComponent, "seek set to interval cache failed\n");
        return -1;
      }
      // Compared piece by piece, so a file's length never sizes a buffer.
      std::vector<char> cached(kCheckChunk), original(kCheckChunk);
      for (unsigned long long done = 0; done < length;) {
        const size_t piece = static_cast<size_t>(std::min<unsigned long long>(kCheckChunk, length - done));
        size_t got = std::fread(cached.data(), 1, piece, file.get());
        if (got != piece) {
          LOG_ERROR(kComponent, "read: fread cache not match %zu %llu, errno = %d\n", got, length, errno);
          return -1;
        }
        got = std::fread(original.data(), 1, piece, image.get());
        if (got != piece) {
          LOG_ERROR(kComponent, "read: fread image not match %zu %llu, errno = %d\n", got, length, errno);
          return -1;
        }
        if (std::memcmp(cached.data(), original.data(), piece) != 0) {
          LOG_ERROR(kComponent, "ERR!!mem not same in image offset %llu, length:%llu\n", start, length);
          return -1;
        }
        done += piece;
      }
    }
  }
  LOG_INFO(kComponent, "check lru cache success\n");
  return 0;
}

// Shows only the size limit; toDetailString lists the ranges.
std::string LRUCache::toString() { return "LRUCache\nm_max_usage: " + std::to_string(m_max_usage) + "\n"; }

// Lists the ranges newest first, one "start length" pair per line.
std::string LRUCache::toDetailString() {
  std::string text = "LRUCache\n";
  for (const CacheInterval& interval : m_intervals)
    text += std::to_string(interval.start) + " " + std::to_string(interval.length) + "\n";
  return text;
}
