// An in-memory cache of read disk ranges under a usage limit, least recently
// used first out: a read is served only when one cached interval covers its
// whole range.
#pragma once

#include <cstdint>
#include <list>
#include <map>

#include "mac-utils/kext/cache-stat.h"
#include "utility/interval.h"

// Intervals handed in hold their range at buffer index 0. At most one cached
// interval per start (intervals with different starts may overlap). Not
// thread-safe: an owner that shares the cache between threads serialises calls.
class ReadCache {
 public:
  using const_iterator = std::list<Interval>::const_iterator;

  // `maxUsage` bytes at most; 0 means no limit.
  explicit ReadCache(uint64_t maxUsage) : m_max_usage(maxUsage) {}

  // Nothing is evicted until the next update.
  void setMaxUsage(uint64_t maxUsage) { m_max_usage = maxUsage; }
  // 1 with the bytes in the interval's buffer when one cached interval covers
  // it (which becomes the most recently used), 0 on a miss, -1 without a buffer.
  int read(Interval& interval);
  // Stores a copy as the most recently used, evicting the least recently used
  // to stay within the limit (an interval longer than the limit empties the
  // cache and is still kept). -1 without a buffer, or when an equal or longer
  // interval is cached at the same start; else 0.
  int update(const Interval& interval);
  // Evicts least recently used intervals until `length` more bytes fit.
  void rotate(uint64_t length);
  // Most recently used first.
  const_iterator begin() const { return m_intervals.begin(); }
  const_iterator end() const { return m_intervals.end(); }
  // No limit, zeroed statistics, nothing cached.
  void clear();
  CacheStat stat() const { return m_stat; }
  void dump() const;

 private:
  uint64_t m_max_usage;
  CacheStat m_stat;
  std::list<Interval> m_intervals;  // most recently used first
  std::map<uint64_t, std::list<Interval>::iterator> m_lookup;  // start → position
};
