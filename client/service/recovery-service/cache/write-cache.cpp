/*
 * Keeps written ranges as a sorted list of ranges that do not overlap. write() walks the list
 * once, trimming, overwriting or dropping the older ranges the new one meets. read() copies the
 * matching cached bytes onto the caller's buffer. A cached interval's bufferShift records how far
 * its first live byte sits into its buffer after its front was trimmed, and both methods add it
 * when indexing bytes.
 */
#include "cache/write-cache.h"

#include <algorithm>
#include <cstring>

#include "log/log.h"

namespace {
constexpr const char* kComponent = "default_component";

char* bytesAt(const Interval& interval, uint64_t index) { return interval.data()->data() + index; }
}  // namespace

int WriteCache::write(const Interval& w) {
  if (!w.data()) {
    LOG_ERROR(kComponent, "Null pointer buffer, stop write to cache");
    return -1;
  }
  const uint64_t s = w.startOffset(), e = w.endOffset();
  for (auto k = m_intervals.begin(); k != m_intervals.end();) {
    const uint64_t cs = k->startOffset(), ce = k->endOffset();
    if (ce < s) {
      ++k;
    } else if (e <= cs) {
      // Every range passed so far ends at or before s, and this one starts at or after e, so
      // inserting here keeps the list sorted and free of overlaps.
      m_intervals.insert(k, w);
      return 0;
    } else if (leftOverlap(s, e, cs, ce)) {
      // The cached range keeps its bytes where they are; only its front moves.
      k->setBufferShift(k->bufferShift() + static_cast<int32_t>(e - cs));
      // For a cached [100, 200) and a write [50, 150), the shift grows by 50 and the cached range
      // becomes [150, 200), still reading its bytes from buffer index 50.
      k->setStartOffset(e);
      m_intervals.insert(k, w);
      return 0;
    } else if (rightOverlap(s, e, cs, ce)) {
      k->setEndOffset(s);
      ++k;
    } else if (isPartOf(s, e, cs, ce)) {
      std::memcpy(bytesAt(*k, (s - cs) + static_cast<uint64_t>(k->bufferShift())), bytesAt(w, 0), e - s);
      return 0;
    } else if (isCladdingIn(s, e, cs, ce)) {
      k = m_intervals.erase(k);
    } else {
      ++k;  // touches w at s == ce
    }
  }
  m_intervals.push_back(w);
  return 0;
}

int WriteCache::read(Interval& r) {
  if (!r.data()) {
    LOG_ERROR(kComponent, "Null pointer buffer, stop read from cache");
    return -1;
  }
  const uint64_t s = r.startOffset(), e = r.endOffset();
  for (const Interval& k : m_intervals) {
    const uint64_t cs = k.startOffset(), ce = k.endOffset();
    const uint64_t h = static_cast<uint64_t>(k.bufferShift());
    if (std::max(s, cs) >= std::min(e, ce)) continue;
    if (leftOverlap(s, e, cs, ce)) {
      std::memcpy(bytesAt(r, cs - s), bytesAt(k, h), e - cs);
      return 0;
    }
    if (rightOverlap(s, e, cs, ce)) {
      std::memcpy(bytesAt(r, 0), bytesAt(k, (s - cs) + h), ce - s);
    } else if (isPartOf(s, e, cs, ce)) {
      std::memcpy(bytesAt(r, 0), bytesAt(k, (s - cs) + h), e - s);
      return 0;
    } else if (isCladdingIn(s, e, cs, ce)) {
      std::memcpy(bytesAt(r, cs - s), bytesAt(k, h), ce - cs);
    }
  }
  return 0;
}

void WriteCache::dump() const {
  unsigned long long usage = 0;
  for (const Interval& interval : m_intervals) {
    LOG_INFO(kComponent, "%s", interval.str(false).c_str());
    usage += interval.endOffset() - interval.startOffset();
  }
  LOG_INFO(kComponent, "Write cache usage: %llu", usage);
}
