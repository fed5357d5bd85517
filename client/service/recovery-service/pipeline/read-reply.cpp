/*
 * Builds a read reply in one buffer that is reused between replies. begin writes the header and
 * sizes the buffer. copy and zero go through place, which checks bounds and records filled ranges
 * relative to the request offset. finish zeroes the gaps and hands out the buffer. The calls run
 * in order: begin, then pieces, then finish, then drop or the next begin.
 */
#include "pipeline/read-reply.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "mac-utils/kext/kext-records.h"

namespace {
constexpr uint64_t kWidenBytes = 2ull * 1024 * 1024;
}  // namespace

uint64_t widenReadLength(uint64_t offset, uint64_t length, uint64_t imageSize) {
  // For a 10 MiB image, a 4 KiB read at offset 0 becomes 2 MiB. At offset 9.5 MiB it becomes the
  // 0.5 MiB left. A read already longer than what is left keeps its own length through std::max.
  if (length >= kWidenBytes || offset >= imageSize) return length;
  const uint64_t left = imageSize - offset;
  return std::max(length, std::min(kWidenBytes, left));
}

bool ReadReply::begin(int32_t deviceId, uint64_t offset, uint64_t length) {
  drop();
  // The first check catches a wrap when the header is added. The second catches a total that a
  // size_t, on a narrower platform, cannot hold.
  if (length > std::numeric_limits<uint64_t>::max() - kHeaderBytes ||
      length + kHeaderBytes > static_cast<uint64_t>(std::numeric_limits<size_t>::max())) {
    return false;
  }
  const size_t size = static_cast<size_t>(length + kHeaderBytes);
  if (m_capacity < size) {
    // The old buffer is freed and the capacity zeroed before allocating. A failed nothrow
    // allocation then leaves no buffer and a capacity of 0.
    m_buffer.reset();
    m_capacity = 0;
    m_buffer.reset(new (std::nothrow) char[size]);
    if (!m_buffer) return false;
    m_capacity = size;
  }
  m_held = true;
  kext::ReadResponseHeader header{deviceId, offset, length};
  std::memcpy(m_buffer.get(), &header, kHeaderBytes);
  m_offset = offset;
  m_length = length;
  m_filled.clear();
  return true;
}

char* ReadReply::place(uint64_t offset, uint64_t length) {
  if (!m_held || offset < m_offset) return nullptr;
  const uint64_t at = offset - m_offset;
  // Written as a subtraction so that at + length cannot wrap.
  if (at > m_length || length > m_length - at) return nullptr;
  if (length > 0) {
    // A piece that starts where the last one ended extends it: [0,4096) followed by [4096,8192)
    // becomes [0,8192).
    if (!m_filled.empty() && m_filled.back().second == at) {
      m_filled.back().second = at + length;
    } else {
      m_filled.emplace_back(at, at + length);
    }
  }
  return m_buffer.get() + kHeaderBytes + at;
}

bool ReadReply::copy(uint64_t offset, const char* data, uint64_t length) {
  char* to = place(offset, length);
  if (to == nullptr) return false;
  if (length > 0) std::memcpy(to, data, static_cast<size_t>(length));
  return true;
}

bool ReadReply::zero(uint64_t offset, uint64_t length) {
  char* to = place(offset, length);
  if (to == nullptr) return false;
  if (length > 0) std::memset(to, 0, static_cast<size_t>(length));
  return true;
}

std::pair<const char*, uint64_t> ReadReply::finish() {
  if (!m_held) return {nullptr, 0};
  std::sort(m_filled.begin(), m_filled.end());
  char* data = m_buffer.get() + kHeaderBytes;
  uint64_t covered = 0;  // every byte below is filled
  for (const auto& range : m_filled) {
    // With length 400 and filled ranges [0,100) and [200,300), bytes 100 to 200 and then 300 to
    // 400 are zeroed. Overlapping ranges are skipped through max.
    if (range.first > covered) std::memset(data + covered, 0, static_cast<size_t>(range.first - covered));
    covered = std::max(covered, range.second);
  }
  if (covered < m_length) std::memset(data + covered, 0, static_cast<size_t>(m_length - covered));
  // Recording the whole data as filled means a second finish zeroes nothing.
  m_filled.assign(1, {0, m_length});
  return {m_buffer.get(), m_length + kHeaderBytes};
}

void ReadReply::drop() {
  m_held = false;
  if (m_capacity > kKeptBytes) {
    m_buffer.reset();
    m_capacity = 0;
  }
  m_filled.clear();
  m_offset = 0;
  m_length = 0;
}
