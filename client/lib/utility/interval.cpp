/*
 * Implements Interval's copying, comparison and text form. A copy, or an assignment from another
 * range, takes a fresh buffer of exactly the range bytes with shift 0. An assignment from the same
 * range writes into the existing, possibly shared, buffer in place. makeBuffer does every
 * allocation.
 */
#include "utility/interval.h"

#include <algorithm>
#include <cstring>

namespace {

// A new buffer of `length` bytes (none when negative), copied from `from`
// when it is not null, else zero-filled.
std::shared_ptr<Interval::Buffer> makeBuffer(int32_t length, const char* from) {
  auto buffer = std::make_shared<Interval::Buffer>(static_cast<size_t>(std::max<int32_t>(length, 0)));
  if (from && !buffer->empty()) std::memcpy(buffer->data(), from, buffer->size());
  return buffer;
}

}  // namespace

Interval::Interval(uint64_t start, uint64_t end) : Interval(start, end, nullptr) {}

Interval::Interval(uint64_t start, uint64_t end, const char* data)
    : start_(start), end_(end), data_(makeBuffer(length32(), data)) {}

Interval::Interval(const Interval& other)
    : start_(other.start_), end_(other.end_), data_(makeBuffer(other.length32(), other.rangeBegin())) {}

Interval& Interval::operator=(const Interval& other) {
  if (this == &other) return *this;
  if (start_ == other.start_ && end_ == other.end_) {
    // Same range, same length: the bytes go to this buffer at this interval's own shift.
    const int32_t length = length32();
    // memmove: both may share one buffer at different shifts.
    if (length > 0) std::memmove(data_->data() + shift_, other.rangeBegin(), static_cast<size_t>(length));
    return *this;
  }
  // Made before any member changes, so an allocation that throws leaves this interval as it was.
  auto buffer = makeBuffer(other.length32(), other.rangeBegin());
  shift_ = 0;
  start_ = other.start_;
  end_ = other.end_;
  data_ = std::move(buffer);
  return *this;
}

bool Interval::operator==(const Interval& other) const {
  if (start_ != other.start_ || end_ != other.end_) return false;
  const uint64_t length = end_ - start_;
  // Two empty ranges compare equal without either buffer being touched.
  return length == 0 || std::memcmp(rangeBegin(), other.rangeBegin(), length) == 0;
}

std::string Interval::str(bool withData) const {
  const uint64_t length = end_ - start_;
  std::string text = withData ? "[shift, start, end, length, buffer] = [" : "[shift, start, end, length] = [";
  // Example: shift 0, start 10 and end 20 give "[shift, start, end, length] = [0, 10, 20, 10" so
  // far.
  text += std::to_string(shift_) + ", " + std::to_string(start_) + ", " + std::to_string(end_) + ", " +
          std::to_string(length);
  if (withData) {
    if (data_) {
      text += ", ";
      text.append(data_->data(), data_->size());
    } else {
      text += ", No data";
    }
  }
  return text + "]";
}
