// An in-memory cache of written disk ranges: an ordered list of intervals that
// never overlap, where a new write replaces the overlapped parts of older ones
// and a read overlays whatever cached bytes fall inside its range.
#pragma once

#include <cstdint>
#include <list>

#include "utility/interval.h"

// Intervals handed in hold their range at buffer index 0 (shift 0, as every
// constructed or copied interval does). Not thread-safe: an owner that shares
// the cache between threads serialises the calls.
class WriteCache {
 public:
  using const_iterator = std::list<Interval>::const_iterator;

  // Stores a copy of the interval, trimming or dropping the cached ranges it
  // overlaps; a range inside a cached one is written into that one's bytes.
  // -1 when the interval has no buffer, else 0.
  int write(const Interval& interval);
  // Copies the cached bytes inside the interval's range into its buffer; bytes
  // no cached range covers keep what the caller put there. -1 when the interval
  // has no buffer, else 0 (also when nothing was cached there).
  int read(Interval& interval);
  size_t size() const { return m_intervals.size(); }
  // Same number of intervals, equal pairwise in list order (range and bytes).
  bool operator==(const WriteCache& other) const { return m_intervals == other.m_intervals; }
  const_iterator begin() const { return m_intervals.begin(); }
  const_iterator end() const { return m_intervals.end(); }
  void clear() { m_intervals.clear(); }
  // Logs every interval in order, then the bytes held.
  void dump() const;

  // How a new range [s, e) meets a cached range [cs, ce).
  static bool leftOverlap(uint64_t s, uint64_t e, uint64_t cs, uint64_t ce) { return s < cs && cs < e && e < ce; }
  static bool rightOverlap(uint64_t s, uint64_t e, uint64_t cs, uint64_t ce) { return cs < s && s < ce && ce < e; }
  static bool isPartOf(uint64_t s, uint64_t e, uint64_t cs, uint64_t ce) { return cs <= s && e <= ce; }
  static bool isCladdingIn(uint64_t s, uint64_t e, uint64_t cs, uint64_t ce) { return s <= cs && ce <= e; }

 private:
  std::list<Interval> m_intervals;  // ascending start, none overlapping
};
