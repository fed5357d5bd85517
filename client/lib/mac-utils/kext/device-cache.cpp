// The cache-backed mode of KextDevice: a device folder with the disk's image
// and the caches that answer its reads.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "crypto/crypto.h"
#include "log/log.h"
#include "mac-utils/kext/cache/cache-files.h"
#include "mac-utils/kext/cache/interval-cache.h"
#include "mac-utils/kext/cache/lru-cache.h"
#include "mac-utils/kext/cache/small-write-cache.h"
#include "mac-utils/kext/device.h"
#include "paths/paths.h"
#include "utility/path-utils.h"

namespace {
constexpr const char* kComponent = "default_component";
constexpr uint64_t kTemplateBytes = 4096;
constexpr uint64_t kDefaultIntervalBytes = 10ULL * 1024 * 1024;
constexpr uint64_t kMinSmallWriteLimit = 1024ULL * 1024 * 1024;
constexpr uint64_t kLruLimit = 1024ULL * 1024 * 1024;
// The MD5 of the disk-start template shipped beside the service ("gpt_header").
constexpr const char* kTemplateMd5 = "46ea4f569e3d3832863bd8a7a5c00201";

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// Deletes through the concrete type, needed because MacCache has no virtual destructor, and nulls
// the member so a later deinitialize skips it.
template <typename Cache>
void dropCache(Cache*& cache) {
  delete cache;
  cache = nullptr;
}
}  // namespace

// Ignores the disk size and OS version: the default is always the one range [0, 10 MiB).
void getDefaultIntervalCache(uint64_t, int, std::vector<std::pair<uint64_t, uint64_t>>& ranges) {
  ranges.emplace_back(0, kDefaultIntervalBytes);
}

// Half the disk divided by 100, i.e. 0.5%, never below 1 GiB: a 100 GiB disk gives 536870912 and
// so 1 GiB; a 1 TiB disk (1099511627776 bytes) gives 5497558138.
uint64_t getSmallWriteCacheLimit(uint64_t diskSize) {
  const uint64_t half = static_cast<uint64_t>(static_cast<double>(diskSize) * 0.5);
  return std::max(kMinSmallWriteLimit, half / 100);
}

int KextDevice::initialize(const std::string& folder, uint64_t size) {
  m_size = size;
  m_folder = folder;
  if (mkPath(folder, 0755) != 0) {
    LOG_ERROR(kComponent, "create folder '%s' failed", folder.c_str());
    return -1;
  }
  if (openOrResumeImage() != 0) {
    LOG_ERROR(kComponent, "open image file failed");
    return -1;
  }
  return 0;
}

// Unlike initialize, creates no folder: the folder and its cache files are expected to exist, and
// resumeCache skips any cache whose files are missing.
int KextDevice::initializeCbt(const std::string& folder, uint64_t size) {
  m_size = size;
  m_folder = folder;
  if (openOrResumeImage() != 0) {
    LOG_ERROR(kComponent, "open image file for resume failed");
    return -1;
  }
  return resumeCache();
}

// An existing image is opened rb+ so its content is kept; a new one is created wb+ and grown to
// m_size by writing one zero byte at the last offset, and stays empty when m_size is 0.
int KextDevice::openOrResumeImage() {
  const std::string path = m_folder + "/image";
  const bool fresh = !exists(path);
  m_file = std::fopen(path.c_str(), fresh ? "wb+" : "rb+");
  if (!m_file) {
    LOG_ERROR(kComponent, "open file '%s' failed, %d", path.c_str(), errno);
    return -1;
  }
  if (fresh && m_size > 0) {
    const char zero = 0;
    writeImage(m_size - 1, 1, &zero);
    std::fflush(m_file);  // the image has its full size as soon as it exists
  }
  return 0;
}

// Failures of the seek or write are only logged and never returned to the caller.
void KextDevice::writeImage(uint64_t offset, uint64_t length, const char* data) {
  if (!m_file) return;
  if (!kextcache::seekTo(m_file, offset)) {
    LOG_ERROR(kComponent, "seek to %llu failed, %d", static_cast<unsigned long long>(offset), errno);
    return;
  }
  const size_t written = std::fwrite(data, 1, length, m_file);
  if (written != length)
    LOG_ERROR(kComponent, "fwrite return %zu, length is %llu, %d", written, static_cast<unsigned long long>(length),
              errno);
}

// As with writeImage, failures are only logged, so after a short read the buffer's tail keeps
// whatever it held.
void KextDevice::readImage(uint64_t offset, uint64_t length, char* buffer) {
  if (!m_file) return;
  if (!kextcache::seekTo(m_file, offset)) {
    LOG_ERROR(kComponent, "seek to %llu failed, %d", static_cast<unsigned long long>(offset), errno);
    return;
  }
  const size_t got = std::fread(buffer, 1, length, m_file);
  if (got != length)
    LOG_ERROR(kComponent, "fread return %zu, length is %llu, %d", got, static_cast<unsigned long long>(length), errno);
}

int KextDevice::initializeCache(uint64_t size, const std::string& osVersion,
                                const std::vector<std::pair<uint64_t, uint64_t>>&) {
  if (m_pass_through) return -1;
  const std::string templatePath = Paths::getInstance()->getAppFolderPath() + "/gpt_header";
  const std::string md5 = ZadedOdidiz::Utility::Crypto::HashFileMD5(templatePath);
  std::ifstream templateStream(templatePath, std::ios::binary);
  // The MD5 is checked before the read and the buffer is zero-filled, so a short template leaves
  // the rest of the 4096 bytes zero. The ranges argument is not used; intervals come from
  // getDefaultIntervalCache.
  std::vector<char> diskStart(kTemplateBytes, 0);
  if (md5 != kTemplateMd5) {
    LOG_ERROR(kComponent, "template file md5 not correct '%s'", md5.c_str());
    return -1;
  }
  if (!templateStream) {
    LOG_ERROR(kComponent, "cannot open template file while init cache");
    return -1;
  }
  templateStream.read(diskStart.data(), static_cast<std::streamsize>(diskStart.size()));

  // Order in m_caches is the read priority: the interval cache, which receives the template at
  // offset 0, answers first, then the small-write cache.
  m_caches.clear();
  m_interval_cache = new IntervalCache(m_folder + "/interval_index", m_folder + "/interval_data");
  m_interval_cache->setDeviceSize(size);
  std::vector<std::pair<uint64_t, uint64_t>> defaults;
  // strtoull with base 0 accepts decimal, 0x hexadecimal or leading-0 octal; text that is not a
  // number gives 0.
  getDefaultIntervalCache(size, static_cast<int>(std::strtoull(osVersion.c_str(), nullptr, 0)), defaults);
  m_interval_cache->setIntervals(defaults);
  m_interval_cache->initDataFile();
  if (m_interval_cache->write(0, kTemplateBytes, diskStart.data()) < 0) {
    LOG_ERROR(kComponent, "init interval cache failed, check template file?");
    return -1;
  }
  for (const IntervalInfo& range : m_interval_cache->intervals())
    LOG_INFO(kComponent, "=====get interval offset:%llu, length:%llu", static_cast<unsigned long long>(range.offset),
             static_cast<unsigned long long>(range.length));
  m_caches.push_back(m_interval_cache);

  m_small_write_cache = new SmallWriteCache(m_folder + "/small_write_index", m_folder + "/small_write_data");
  m_small_write_cache->setDiskSize(size);
  m_small_write_cache->setMaxUsage(getSmallWriteCacheLimit(size));
  m_small_write_cache->initDataFile();
  m_caches.push_back(m_small_write_cache);
  return 0;
}

int KextDevice::resumeCache() {
  if (m_pass_through) return -1;
  // An index names offsets on this disk: each cache refuses one that does not fit.
  auto resumeInterval = [this](IntervalCache*& cache, const char* prefix, const char* what) {
    const std::string index = m_folder + "/" + prefix + "interval_index";
    const std::string data = m_folder + "/" + prefix + "interval_data";
    if (!exists(index) || !exists(data)) return 0;
    cache = new IntervalCache(index, data);
    cache->setDeviceSize(m_size);
    if (cache->openIndexFile() != 0) {
      LOG_ERROR(kComponent, "openIndexFile %sinteval cache failed", what);
      return -1;
    }
    if (cache->openDataFile() != 0) {
      LOG_ERROR(kComponent, "openDataFile %sinteval cache failed", what);
      return -1;
    }
    m_caches.push_back(cache);
    return 0;
  };
  // The push order fixes the read priority on resume: interval, dynamic interval, small-write,
  // then LRU.
  if (resumeInterval(m_interval_cache, "", "") != 0) return -1;
  if (resumeInterval(m_dynamic_interval_cache, "dynamic_", "dynamic ") != 0) return -1;

  const std::string smallIndex = m_folder + "/small_write_index";
  const std::string smallData = m_folder + "/small_write_data";
  if (exists(smallIndex) && exists(smallData)) {
    // No device size is set before openIndexFile: openDataFile takes it from the data file's size
    // and checks the loaded ranges, and the limit is computed from that size afterwards.
    m_small_write_cache = new SmallWriteCache(smallIndex, smallData);
    if (m_small_write_cache->openIndexFile() != 0) {
      LOG_ERROR(kComponent, "openIndexFile small cache failed");
      return -1;
    }
    if (m_small_write_cache->openDataFile() != 0) {
      LOG_ERROR(kComponent, "openDataFile small cache failed");
      return -1;
    }
    m_small_write_cache->setMaxUsage(getSmallWriteCacheLimit(m_small_write_cache->getDiskSize()));
    m_caches.push_back(m_small_write_cache);
  }

  const std::string lruIndex = m_folder + "/lru_index";
  const std::string lruFolder = m_folder + "/lru_data_folder";
  if (exists(lruIndex) && exists(lruFolder)) {
    // Only the index is loaded here, since its data lives in one file per range inside the folder.
    m_lru_cache = new LRUCache(lruIndex, lruFolder);
    m_lru_cache->setDeviceSize(m_size);
    if (m_lru_cache->openIndexFile() != 0) {
      LOG_ERROR(kComponent, "openIndexFile lru cache failed");
      return -1;
    }
    m_lru_cache->setMaxUsage(kLruLimit);
    m_caches.push_back(m_lru_cache);
  }
  return 0;
}

int KextDevice::writeContent(uint64_t offset, uint64_t length, const char* data) {
  if (m_pass_through) return -1;
  // Every cache sees each write in order; the first failure stops the loop, so later caches miss
  // that write.
  for (MacCache* cache : m_caches)
    if (cache->write(offset, length, data) < 0) return -1;
  return 0;
}

int KextDevice::updateContent(uint64_t offset, uint64_t length, const char* data) {
  if (m_pass_through) return -1;
  for (MacCache* cache : m_caches)
    if (cache->update(offset, length, data) < 0) return -1;
  return 0;
}

int KextDevice::readContent(uint64_t offset, uint64_t length, uint64_t maxLength, uint64_t& outLength,
                            char* buffer) {
  if (m_pass_through) return -1;
  // Every request counts in the totals; the first cache answering 1 serves it, and its outLength,
  // which may exceed length, is added as hit bytes. A result of 0 means no cache holds the whole
  // range.
  m_stat.total_count++;
  m_stat.total_length += length;
  for (MacCache* cache : m_caches) {
    const int served = cache->readRange(offset, length, maxLength, outLength, buffer);
    if (served < 0) {
      LOG_ERROR(kComponent, "cache read %llu %llu failed", static_cast<unsigned long long>(offset),
                static_cast<unsigned long long>(length));
      return -1;
    }
    if (served > 0) {
      m_stat.hit_count++;
      m_stat.hit_length += outLength;
      return 1;
    }
  }
  return 0;
}

int KextDevice::checkCache() {
  if (m_pass_through) return -1;
  // Closing the image flushes its buffered writes, and reopening (rb+, since it now exists) lets
  // each cache compare against what is on disk.
  if (m_file) {
    std::fclose(m_file);
    m_file = nullptr;
  }
  openOrResumeImage();
  for (MacCache* cache : m_caches) {
    if (cache->check(m_folder + "/image") < 0) {
      LOG_ERROR(kComponent, "check cache failed");
      return -1;
    }
  }
  return 0;
}

void KextDevice::deviceStatDump() const {
  const std::string text = "is_remove: " + std::to_string(m_remove ? 1 : 0) +
                           "m_device_id: " + std::to_string(m_device_id) + "m_folder: " + m_folder +
                           "m_size: " + std::to_string(m_size);
  LOG_INFO(kComponent, "%s", text.c_str());
}

int KextDevice::deinitialize() {
  int result = 0;
  // The image is closed first; each file-backed cache then writes its index, closes its data file
  // and is deleted, and a failed flush only marks the result, so every cache is still released.
  if (m_file) {
    std::fclose(m_file);
    m_file = nullptr;
  }
  // A generic lambda, so one body serves both the IntervalCache and SmallWriteCache pointers.
  auto finish = [&result](auto*& cache) {
    if (!cache) return;
    if (cache->flushIndexFile() < 0) result = -1;
    cache->closeDataFile();
    dropCache(cache);
  };
  finish(m_interval_cache);
  finish(m_small_write_cache);
  finish(m_dynamic_interval_cache);
  // The LRU cache has no single data file to close; only its index is written.
  if (m_lru_cache) {
    if (m_lru_cache->flushIndexFile() < 0) result = -1;
    dropCache(m_lru_cache);
  }
  // The list held the pointers just deleted, so it must be emptied.
  m_caches.clear();
  return result;
}
