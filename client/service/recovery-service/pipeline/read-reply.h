// The read reply of one merged request: a ReadResponseHeader followed by the
// request's bytes, filled piece by piece and sent as one buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The length a stream read of [offset, offset + length) is widened to, so
// every stream request brings at least 2 MiB: reads under 2 MiB grow to 2 MiB,
// or to the end of an image of `imageSize` bytes. A read at or past the image
// end keeps its length (no underflow).
uint64_t widenReadLength(uint64_t offset, uint64_t length, uint64_t imageSize);

// Not thread-safe: one read's pieces arrive on the thread that reads. Bytes
// no piece covered read as zero once the reply is finished; the buffer is not
// zero-filled up front, so each byte is written once. The buffer is kept from
// one reply to the next (up to kKeptBytes), so a stream of reads neither
// allocates nor faults in fresh pages per request.
class ReadReply {
 public:
  static constexpr size_t kHeaderBytes = 20;
  // The largest buffer kept for the next reply; a larger one goes with drop().
  static constexpr size_t kKeptBytes = 8u << 20;

  ReadReply() = default;
  ReadReply(const ReadReply&) = delete;
  ReadReply& operator=(const ReadReply&) = delete;

  // Starts the reply of `length` bytes at `offset` for `deviceId`, dropping
  // any earlier one; reuses the kept buffer when it is large enough. False
  // (nothing held) when the reply would not fit in memory or in a 64-bit size.
  bool begin(int32_t deviceId, uint64_t offset, uint64_t length);
  // True between begin() and drop().
  bool held() const { return m_held; }

  // Where the bytes of [offset, offset + length) go: null when that range is
  // not wholly inside the request (a piece outside it is an error, never a
  // write past the buffer) or no reply is held. The range counts as filled.
  char* place(uint64_t offset, uint64_t length);
  // Copies `length` bytes of `data` to their place; false when outside.
  bool copy(uint64_t offset, const char* data, uint64_t length);
  // Marks [offset, offset + length) zero; false when outside.
  bool zero(uint64_t offset, uint64_t length);

  // Zeroes every byte no piece covered and returns the whole reply (header
  // included) and its size. Null when none is held.
  std::pair<const char*, uint64_t> finish();
  // Ends the reply; its buffer is kept for the next one unless it is larger
  // than kKeptBytes.
  void drop();

  uint64_t offset() const { return m_offset; }
  uint64_t length() const { return m_length; }

 private:
  std::unique_ptr<char[]> m_buffer;
  size_t m_capacity = 0;  // bytes of m_buffer
  bool m_held = false;
  uint64_t m_offset = 0;
  uint64_t m_length = 0;
  // Filled ranges relative to the data, in arrival order; almost always one
  // growing run, so they are merged as they come.
  std::vector<std::pair<uint64_t, uint64_t>> m_filled;
};
