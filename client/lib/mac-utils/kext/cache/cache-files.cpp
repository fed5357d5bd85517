/*
 * File steps shared by the interval and LRU device caches: reading an index file whole with a size
 * cap, decoding and encoding 16-byte range records, and reading or writing pieces at absolute
 * positions of a data file. Every failing step logs and returns -1 or false, and the caller
 * decides whether to drop the cache or the range.
 */
#include "mac-utils/kext/cache/cache-files.h"

#include <sys/types.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "log/log.h"
#include "utility/file-utils.h"

namespace kextcache {

namespace {
constexpr const char* kComponent = "default_component";
// Far above any index a cache writes (a million ranges take 16 MiB): a longer
// file is damaged and is not read into memory.
constexpr off_t kMaxIndexBytes = 1 << 30;
}

int readIndexFile(const std::string& path, std::string& bytes) {
  // The deleter closes the file on every return path.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) {
    LOG_ERROR(kComponent, "openIndexFile: fopen failed, %d\n", errno);
    return -1;
  }
  off_t size = -1;
  // The size comes from seeking to the end and back, so a file that cannot seek is refused.
  if (fseeko(file.get(), 0, SEEK_END) != 0 || (size = ftello(file.get())) < 0 ||
      fseeko(file.get(), 0, SEEK_SET) != 0) {
    LOG_ERROR(kComponent, "openIndexFile: fseek failed, %d\n", errno);
    return -1;
  }
  if (size > kMaxIndexBytes) {
    LOG_ERROR(kComponent, "openIndexFile: index of %lld bytes is too long\n", static_cast<long long>(size));
    return -1;
  }
  bytes.assign(static_cast<size_t>(size), '\0');
  // An empty file yields empty bytes without calling fread, because &bytes[0] cannot be used for
  // an empty read there.
  const size_t got = bytes.empty() ? 0 : std::fread(&bytes[0], 1, bytes.size(), file.get());
  if (got != bytes.size()) {
    LOG_ERROR(kComponent, "openIndexFile: fread failed, rc = %d, errno = %d\n", static_cast<int>(got), errno);
    return -1;
  }
  return 0;
}

bool seekTo(FILE* file, uint64_t position) {
  // off_t is signed, so positions above INT64_MAX are refused instead of being turned negative.
  return position <= static_cast<uint64_t>(INT64_MAX) && fseeko(file, static_cast<off_t>(position), SEEK_SET) == 0;
}

int readRangeIndex(const std::string& path, const std::function<bool(const CacheInterval&)>& accept) {
  std::string bytes;
  if (readIndexFile(path, bytes) != 0) return -1;
  // Records are 16 bytes each. A 40-byte file hands two records to accept, and the 8 bytes left
  // over then fail the read.
  for (size_t at = 0; at < bytes.size(); at += 16) {
    if (bytes.size() - at < 16) {
      LOG_ERROR(kComponent, "openIndexFile: last section size not match\n");
      return -1;
    }
    CacheInterval range;
    // Fields are copied in host byte order, which matches how writeRangeIndex stores them.
    std::memcpy(&range.start, bytes.data() + at, 8);
    std::memcpy(&range.length, bytes.data() + at + 8, 8);
    if (!accept(range)) return -1;
  }
  return 0;
}

int writeRangeIndex(const std::string& path, const std::list<CacheInterval>& ranges) {
  std::string bytes;
  bytes.reserve(ranges.size() * 16);
  for (const CacheInterval& range : ranges) {
    bytes.append(reinterpret_cast<const char*>(&range.start), 8);
    bytes.append(reinterpret_cast<const char*>(&range.length), 8);
  }
  if (replaceFileContents(path, bytes) != 0) {
    // rc is logged as -1 because replaceFileContents gives no byte count.
    LOG_ERROR(kComponent, "flushIndexFile: fwrite failed, rc = %d, errno = %d\n", -1, errno);
    return -1;
  }
  return 0;
}

bool writePiece(FILE* file, uint64_t position, const char* data, uint64_t count) {
  if (!file || !seekTo(file, position)) {
    LOG_ERROR(kComponent, "fseek to %llu failed", static_cast<unsigned long long>(position));
    return false;
  }
  const size_t written = std::fwrite(data, 1, count, file);
  if (written != count) {
    LOG_ERROR(kComponent, "write: fwrite not match %zu %llu, errno = %d\n", written,
              static_cast<unsigned long long>(count), errno);
    return false;
  }
  return true;
}

bool readPiece(FILE* file, uint64_t position, char* buffer, uint64_t count, const char* seekCall) {
  if (!file || !seekTo(file, position)) {
    // seekCall names the failing call in the log text, so callers can keep their own wording.
    LOG_ERROR(kComponent, "%s to %llu failed", seekCall, static_cast<unsigned long long>(position));
    return false;
  }
  const size_t got = std::fread(buffer, 1, count, file);
  if (got != count) {
    LOG_ERROR(kComponent, "read: fread not match %zu %llu, errno = %d\n", got, static_cast<unsigned long long>(count),
              errno);
    return false;
  }
  return true;
}

}  // namespace kextcache
