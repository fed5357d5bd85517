/*
 * Keeps read disk ranges in a list ordered by recency, with a map from start offset to list
 * position. A read finds its candidate by start in the map. An update or an eviction edits the
 * list and the map together. read() counts every request, update() counts every store as a hit,
 * and rotate() evicts from the back of the list before each insert.
 */
#include "cache/read-cache.h"

#include <cstring>

#include "log/log.h"

namespace {
constexpr const char* kComponent = "default_component";

uint64_t lengthOf(const Interval& interval) { return interval.endOffset() - interval.startOffset(); }
}  // namespace

int ReadCache::read(Interval& r) {
  if (!r.data()) {
    LOG_ERROR(kComponent, "Null pointer buffer, stop read from cache");
    return -1;
  }
  const uint64_t s = r.startOffset(), e = r.endOffset(), n = e - s;
  m_stat.read_stat.total_count++;
  m_stat.read_stat.total_length += n;
  if (m_intervals.empty()) return 0;
  // upper_bound and then one step back pick the cached interval with the largest start not above
  // s: with starts 0 and 100 and s = 150, it picks 100. When every start exceeds s, begin() is
  // kept and the coverage check rejects it.
  auto candidate = m_lookup.upper_bound(s);
  if (candidate != m_lookup.begin()) --candidate;
  const Interval& cached = *candidate->second;
  if (cached.startOffset() > s || cached.endOffset() < e) return 0;
  std::memcpy(r.data()->data() + r.bufferShift(),
              cached.data()->data() + cached.bufferShift() + (s - cached.startOffset()), n);
  // splice moves the hit to the front without copying it or invalidating the iterator the map
  // stores.
  m_intervals.splice(m_intervals.begin(), m_intervals, candidate->second);
  m_stat.read_stat.hit_count++;
  m_stat.read_stat.hit_length += n;
  return 1;
}

int ReadCache::update(const Interval& u) {
  if (!u.data()) {
    LOG_ERROR(kComponent, "Null pointer buffer, stop update to cache");
    return -1;
  }
  const uint64_t s = u.startOffset(), n = lengthOf(u);
  m_stat.update_stat.total_count++;
  m_stat.update_stat.total_length += n;
  m_stat.update_stat.hit_count++;
  m_stat.update_stat.hit_length += n;
  auto same = m_lookup.find(s);
  if (same != m_lookup.end()) {
    if (lengthOf(*same->second) >= n) {
      LOG_ERROR(kComponent, "Incoming interval is smaller than existing interval, it doesn't make sense");
      return -1;
    }
    m_stat.usage -= static_cast<int64_t>(lengthOf(*same->second));
    m_intervals.erase(same->second);
    m_lookup.erase(same);
  }
  rotate(n);
  m_intervals.push_front(u);
  m_lookup[s] = m_intervals.begin();
  m_stat.usage += static_cast<int64_t>(n);
  return 0;
}

void ReadCache::rotate(uint64_t length) {
  if (m_max_usage == 0) return;
  // The loop stops once the list is empty, so a length above the limit leaves the cache empty
  // instead of looping forever.
  while (!m_intervals.empty() && static_cast<uint64_t>(m_stat.usage) + length > m_max_usage) {
    const Interval& oldest = m_intervals.back();
    m_stat.usage -= static_cast<int64_t>(lengthOf(oldest));
    m_lookup.erase(oldest.startOffset());
    m_intervals.pop_back();
  }
}

void ReadCache::clear() {
  m_max_usage = 0;
  m_stat = CacheStat{};
  m_lookup.clear();
  m_intervals.clear();
}

void ReadCache::dump() const {
  LOG_INFO(kComponent, "Max usage: %llu", static_cast<unsigned long long>(m_max_usage));
  for (const Interval& interval : m_intervals) LOG_INFO(kComponent, "%s", interval.str(false).c_str());
  LOG_INFO(kComponent, "\n%s", m_stat.toString().c_str());
}
