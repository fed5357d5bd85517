// The device cache of a cache-backed disk that keeps its small writes: the
// byte ranges of writes of at most 16 KiB, merged when they overlap or touch,
// until the bytes held reach a limit. The bytes lie at their own disk offsets
// in a sparse data file as large as the disk, so a read inside one recorded
// range is answered from there.
#pragma once

#include <cstdint>
#include <cstdio>
#include <list>
#include <string>
#include <utility>

#include "mac-utils/kext/cache/cache-files.h"
#include "mac-utils/kext/cache/mac-cache.h"

// Index file: 16-byte records (offset, length; unsigned 64-bit little-endian)
// in list order, no header. Data file: exactly the disk's size, sparse.
// Created (setDiskSize, setMaxUsage, initDataFile) or resumed (openIndexFile,
// openDataFile, setMaxUsage); the data file then stays open for update and the
// index is written only by flushIndexFile. Not thread-safe: the owning disk
// record serialises the calls. Not copyable.
class SmallWriteCache final : public MacCache {
 public:
  static constexpr uint64_t kDefaultMaxUsage = 1024ULL * 1024 * 1024;
  // A write of more bytes than this is not recorded (its bytes still refresh
  // the recorded ranges it touches).
  static constexpr uint64_t kMaxRecordedWrite = 16 * 1024;

  SmallWriteCache(const std::string& indexPath, const std::string& dataPath);
  // Closes the data file; does not write the index.
  ~SmallWriteCache();
  SmallWriteCache(const SmallWriteCache&) = delete;
  SmallWriteCache& operator=(const SmallWriteCache&) = delete;

  // No new range is recorded once the bytes held reach `limit`.
  void setMaxUsage(uint64_t limit) { m_max_usage = limit; }
  uint64_t maxUsage() const { return m_max_usage; }
  // The disk's size, which is also the data file's; ranges past it are refused.
  void setDiskSize(uint64_t size);
  uint64_t getDiskSize() const { return m_disk_size; }
  // The recorded ranges as (offset, length), in list order.
  std::list<std::pair<uint64_t, uint64_t>> getIntervals() const;

  // Creates the data file of the disk's size (replacing any) and keeps it open.
  int initDataFile();
  // Replaces the ranges by the index file's, in file order, neither sorted nor
  // merged. A trailing partial record fails the load (the records before it
  // stay), as does a record that cannot lie on any disk (64-bit wrap) or whose
  // length, added to those before, passes the signed usage.
  int openIndexFile();
  // Opens the existing data file and takes the disk size from its size. Fails
  // when a loaded range lies past that size: it would be read from beyond the disk.
  int openDataFile();
  // Writes the ranges to the index file, replacing it whole (crash-safe).
  int flushIndexFile();
  int closeDataFile();

  int write(uint64_t offset, uint64_t length, const char* data) override;
  int readRange(uint64_t offset, uint64_t length, uint64_t maxLength, uint64_t& outLength, char* buffer) override;
  // Neither keeps anything nor reads the image: 0.
  int update(uint64_t offset, uint64_t length, const char* data) override;
  int check(std::string imagePath) override;
  std::string toString() override;
  std::string toDetailString() override;

 private:
  // Inserts the range in offset order and merges it with its neighbours.
  void record(uint64_t offset, uint64_t length);

  std::string m_index_path;
  std::string m_data_path;
  FILE* m_data_file = nullptr;
  uint64_t m_max_usage = kDefaultMaxUsage;
  uint64_t m_disk_size = 0;
  std::list<CacheInterval> m_intervals;  // by offset; none overlap or touch once written
};
