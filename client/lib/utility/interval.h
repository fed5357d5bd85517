// One byte range [start, end) of a disk image together with its bytes.
//
// The buffer is shared: a cache that trims an interval only moves its start,
// end and buffer shift and keeps pointing into the same bytes; nothing is
// copied until an interval is copied or assigned a different range. The
// range's bytes are buffer[shift] .. buffer[shift + end - start - 1].
//
// Users keep start <= end and a buffer of at least shift + (end - start)
// bytes; one interval spans less than 2 GiB. Not thread-safe: an interval, and
// a buffer shared between intervals, is used by one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Interval {
 public:
  using Buffer = std::vector<char>;

  // The range with a new zero-filled buffer of end - start bytes.
  Interval(uint64_t start, uint64_t end);
  // The range with a new buffer holding the first end - start bytes at `data`
  // (zero-filled when `data` is null).
  Interval(uint64_t start, uint64_t end, const char* data);
  // Deep copy: shift 0 and a buffer of exactly other's range bytes.
  Interval(const Interval& other);
  // Same range as this one: other's bytes go into this interval's buffer at
  // its shift, so every holder of that buffer sees them. Another range: this
  // interval takes a new buffer of other's bytes and shift 0.
  Interval& operator=(const Interval& other);
  ~Interval() = default;

  // Same start, same end and the same range bytes (shifts may differ).
  bool operator==(const Interval& other) const;
  bool operator!=(const Interval& other) const { return !(*this == other); }

  uint64_t startOffset() const { return start_; }
  uint64_t endOffset() const { return end_; }
  int32_t bufferShift() const { return shift_; }
  // A new reference to the buffer; writing through it changes every interval
  // that shares it. Never null for an interval made by a constructor.
  std::shared_ptr<Buffer> data() const { return data_; }

  // Plain setters without any check against the buffer.
  void setBufferShift(int32_t shift) { shift_ = shift; }
  void setStartOffset(uint64_t start) { start_ = start; }
  void setEndOffset(uint64_t end) { end_ = end; }

  // "[shift, start, end, length] = [s, a, b, n]"; with `withData` the whole
  // buffer (not only the range) follows as raw characters, or "No data".
  std::string str(bool withData) const;

 private:
  // Pointer to the first byte of the range.
  const char* rangeBegin() const { return data_->data() + shift_; }
  // The length as the buffers are sized: a signed 32-bit count.
  int32_t length32() const { return static_cast<int32_t>(end_ - start_); }

  int32_t shift_ = 0;
  uint64_t start_ = 0;
  uint64_t end_ = 0;
  std::shared_ptr<Buffer> data_;
};
