// The framing between sim-kextd and its clients over a Unix stream socket:
// one request frame, one reply frame, many exchanges per connection.
//
// Request: WireRequest, then scalarInCount uint64 scalars, textLength bytes of
// text, structInLength bytes of struct input. Reply: WireReply, then
// scalarOutCount scalars, textLength bytes of text, structOutLength bytes.
// Everything little-endian, as the host lays it out.
#pragma once

#include <sys/uio.h>

#include <cstddef>
#include <cstdint>

namespace simkext {

enum class WireOp : uint32_t {
  Call = 1,         // selector call on `connection`
  HasService = 2,   // text: class name; result 1 or 0
  Open = 3,         // text: class name; scalar out: connection (0 none)
  Close = 4,        // `connection`
  LoadBundle = 5,   // text: bundle identifier; result 0 or -1
  ListBundles = 6,  // text out: one identifier per line
  Read = 7,         // deviceId, offset, length; struct out: the bytes; result 0 or -errno
  Write = 8,        // deviceId, offset; struct in: the bytes; result 0 or -errno
  ListDevices = 9,  // text out: "id size write-protected name" lines
  Knob = 10,        // text: SimKext::applyKnob text; result 0 or -1
  Counters = 11,    // text out: SimKext::countersText
};

struct WireRequest {
  uint32_t op = 0;
  uint32_t connection = 0;
  uint32_t selector = 0;
  uint32_t scalarInCount = 0;
  uint32_t scalarOutCapacity = 0;
  uint32_t textLength = 0;
  uint64_t structInLength = 0;
  uint64_t structOutCapacity = 0;
  int32_t deviceId = 0;
  uint32_t padding = 0;
  uint64_t offset = 0;
  uint64_t length = 0;
};
static_assert(sizeof(WireRequest) == 64, "WireRequest is 64 bytes");

struct WireReply {
  int32_t result = 0;
  uint32_t scalarOutCount = 0;
  uint64_t structOutLength = 0;
  uint32_t textLength = 0;
  uint32_t padding = 0;
};
static_assert(sizeof(WireReply) == 24, "WireReply is 24 bytes");

// Bounds a peer may not exceed: scalars of one call, text, struct bytes.
constexpr uint32_t kMaxWireScalars = 16;
constexpr uint32_t kMaxWireText = 64 * 1024;
constexpr uint64_t kMaxWireStruct = 128ull * 1024 * 1024;

// Reads exactly `size` bytes; false on end of stream or error (EINTR retried).
bool readExactly(int fd, void* data, size_t size);
// Writes every byte of the pieces; false on error (EINTR retried, no SIGPIPE).
bool writeAllv(int fd, struct iovec* pieces, int count);
// Reads and drops `size` bytes; false on end of stream or error.
bool skipBytes(int fd, uint64_t size);
// Gives the socket buffers room for a whole batch or reply, so a megabyte
// crosses in one or two hand-overs instead of many. Best effort.
void widenSocketBuffers(int fd);

}  // namespace simkext
