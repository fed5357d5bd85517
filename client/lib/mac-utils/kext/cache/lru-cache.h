// The least-recently-stored cache of a cache-backed disk: copies of byte
// ranges, one file per range in a data folder, listed by an index file; the
// oldest-stored ranges go when the usage would pass the maximum.
#pragma once

#include <cstdint>
#include <cstdio>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "mac-utils/kext/cache/cache-files.h"
#include "mac-utils/kext/cache/mac-cache.h"

// Index file: 16-byte records (start, length; unsigned 64-bit little-endian),
// most recently stored first. Data file of a range: "<folder>/<start>_<length>"
// holding exactly its bytes. Only update() makes a range most recent; reads
// and writes do not move it. Not thread-safe: the owning disk record
// serialises the calls. Not copyable.
class LRUCache final : public MacCache {
 public:
  static constexpr uint64_t kDefaultMaxUsage = 1024 * 1024;

  LRUCache(const std::string& indexPath, const std::string& dataFolder);
  LRUCache(const LRUCache&) = delete;
  LRUCache& operator=(const LRUCache&) = delete;

  // Nothing is evicted until the next update.
  void setMaxUsage(uint64_t bytes) { m_max_usage = bytes; }
  uint64_t maxUsage() const { return m_max_usage; }
  // Replaces the in-memory index by the index file. A record that does not lie
  // on the disk, a start listed twice, or lengths whose sum passes the signed
  // usage fail the load (records before it stay).
  int openIndexFile();
  // Writes the index file, replacing it whole (crash-safe).
  int flushIndexFile();
  // Reloads the index and appends "lru_data_folder/<start>_<length>" per range.
  int listDataFile(std::vector<std::string>& out);
  // The ranges, most recently stored first.
  std::vector<CacheInterval> intervals() const { return {m_intervals.begin(), m_intervals.end()}; }

  int write(uint64_t offset, uint64_t length, const char* data) override;
  int readRange(uint64_t offset, uint64_t length, uint64_t maxLength, uint64_t& outLength, char* buffer) override;
  int update(uint64_t offset, uint64_t length, const char* data) override;
  int check(std::string imagePath) override;
  std::string toString() override;
  std::string toDetailString() override;

 private:
  using Position = std::list<CacheInterval>::iterator;

  std::string getSlotPath(const CacheInterval& interval) const;
  // The range's data file in `mode`; "w"/"wb" remove it first, the read modes
  // require its size to match. Null (logged) on failure.
  FILE* openDataFile(const CacheInterval& interval, const char* mode);
  // Forgets the range and removes its file; the look-up position after it.
  std::map<uint64_t, Position>::iterator removeInterval(CacheInterval interval);
  // Evicts the oldest-stored ranges until `length` more bytes fit.
  void rotate(uint64_t length);

  std::string m_index_path;
  std::string m_data_folder;
  uint64_t m_max_usage = kDefaultMaxUsage;
  std::list<CacheInterval> m_intervals;  // most recently stored first
  std::map<uint64_t, Position> m_lookup;  // start → position in m_intervals
};
