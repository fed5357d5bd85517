// The device cache of fixed byte ranges of a disk, chosen when it is created
// (the cache-backed disk keeps its first 10 MiB in one).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "mac-utils/kext/cache/mac-cache.h"

// One cached range and where its bytes lie in the data file.
struct IntervalInfo {
  uint64_t offset = 0;
  uint64_t length = 0;
  uint64_t cache_offset = 0;
  // offset, length and cache_offset in decimal, tab-separated.
  std::string toString() const;
};

// The ranges lie end to end in the data file in list order; the index file is
// a flat sequence of 24-byte records (offset, length, cache offset; unsigned
// 64-bit little-endian). Created (setIntervals, initDataFile) or resumed
// (openIndexFile, openDataFile); the data file then stays open for update.
// Not thread-safe: the owning disk record serialises the calls. Not copyable.
class IntervalCache final : public MacCache {
 public:
  IntervalCache(const std::string& indexPath, const std::string& dataPath);
  // Closes the data file; does not write the index.
  ~IntervalCache();
  IntervalCache(const IntervalCache&) = delete;
  IntervalCache& operator=(const IntervalCache&) = delete;

  // Appends the ranges of a new cache, each after the previous in the data
  // file; usage becomes the data length. A range past the disk is refused
  // (logged) and left out.
  void setIntervals(const std::vector<std::pair<uint64_t, uint64_t>>& ranges);
  // Creates the data file of the data length (sparse zero bytes), kept open.
  int initDataFile();
  // Loads the ranges from the index file. A record that does not lie on the
  // disk, a cache offset that breaks the end-to-end layout, or lengths whose
  // sum passes the largest file offset fail the load.
  int openIndexFile();
  // Opens the existing data file after checking its size against the ranges.
  int openDataFile();
  // Writes the ranges to the index file, replacing it whole (crash-safe).
  int flushIndexFile();
  int closeDataFile();

  const std::vector<IntervalInfo>& intervals() const { return m_intervals; }
  uint64_t dataLength() const { return m_data_length; }

  int write(uint64_t offset, uint64_t length, const char* data) override;
  int readRange(uint64_t offset, uint64_t length, uint64_t maxLength, uint64_t& outLength, char* buffer) override;
  int update(uint64_t offset, uint64_t length, const char* data) override;
  int check(std::string imagePath) override;
  std::string toString() override;
  std::string toDetailString() override;

 private:
  std::string m_index_path;
  std::string m_data_path;
  FILE* m_data_file = nullptr;
  std::vector<IntervalInfo> m_intervals;
  uint64_t m_data_length = 0;
};
