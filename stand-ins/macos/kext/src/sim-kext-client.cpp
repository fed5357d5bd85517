/*
 * Carries SimKext's operations to sim-kextd. Each public method fills an Exchange with its op and
 * arguments and calls exchange(). exchange() checks the wire bounds, borrows a pooled or newly
 * connected socket, and writes the whole request frame in one gather write. It then reads the
 * reply header, checks it against the capacities the request offered, and reads scalars, text and
 * struct bytes straight into the caller's memory. A transport failure becomes each method's own
 * error value.
 */
#include "sim-kext/sim-kext-client.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <utility>

namespace simkext {

SimKextClient::SimKextClient(std::string socketPath) : m_path(std::move(socketPath)) {}

SimKextClient::~SimKextClient() {
  // Only idle sockets are tracked; a socket borrowed by an exchange at this moment is not in
  // m_idle.
  for (int fd : m_idle) ::close(fd);
}

int SimKextClient::takeSocket() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The most recently returned socket is reused first.
    if (!m_idle.empty()) {
      int fd = m_idle.back();
      m_idle.pop_back();
      return fd;
    }
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path needs room for its terminating NUL, so a path exactly as long as sun_path is refused.
  if (m_path.size() >= sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path, m_path.c_str(), m_path.size() + 1);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // Connecting happens outside the lock. The pool grows to the peak number of concurrent
  // exchanges.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  widenSocketBuffers(fd);
  return fd;
}

void SimKextClient::giveSocket(int fd) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_idle.push_back(fd);
}

bool SimKextClient::exchange(Exchange& x) {
  WireRequest& request = x.request;
  // textLength is always derived from text here, so callers set only the string.
  request.textLength = static_cast<uint32_t>(x.text.size());
  // Checked before a socket is taken, so an oversized request fails without contacting the daemon.
  if (request.scalarInCount > kMaxWireScalars || request.scalarOutCapacity > kMaxWireScalars ||
      x.text.size() > kMaxWireText || request.structInLength > kMaxWireStruct)
    return false;
  int fd = takeSocket();
  if (fd < 0) return false;
  iovec pieces[4] = {
      {&request, sizeof request},
      {const_cast<uint64_t*>(x.scalars), request.scalarInCount * sizeof(uint64_t)},
      {const_cast<char*>(x.text.data()), x.text.size()},
      {const_cast<void*>(x.structIn), static_cast<size_t>(request.structInLength)},
  };
  WireReply& reply = x.reply;
  // The header is checked against the request's capacities before any payload is read, so the
  // daemon cannot overrun caller buffers. For example, capacity 1 with a reply naming 2 scalars
  // fails.
  bool ok = writeAllv(fd, pieces, 4) && readExactly(fd, &reply, sizeof reply) &&
            reply.scalarOutCount <= request.scalarOutCapacity && reply.textLength <= kMaxWireText &&
            reply.structOutLength <= request.structOutCapacity;
  // A null scalarsOut implies capacity 0, which already forced scalarOutCount to 0, so no read
  // goes through null.
  if (ok && reply.scalarOutCount > 0) ok = readExactly(fd, x.scalarsOut, reply.scalarOutCount * sizeof(uint64_t));
  if (ok && reply.textLength > 0) {
    x.textOut.resize(reply.textLength);
    ok = readExactly(fd, &x.textOut[0], reply.textLength);
  }
  if (ok && reply.structOutLength > 0) ok = readExactly(fd, x.structOut, reply.structOutLength);
  // A socket returns to the pool only when the whole reply was consumed, so the next exchange
  // starts on a frame boundary. A failed one is closed because its stream position is unknown.
  if (ok)
    giveSocket(fd);
  else
    ::close(fd);
  return ok;
}

kern_return_t SimKextClient::call(uint32_t connection, uint32_t selector, const uint64_t* input, uint32_t inputCnt,
                                  const void* inputStruct, size_t inputStructCnt, uint64_t* output,
                                  uint32_t* outputCnt, void* outputStruct, size_t* outputStructCnt) {
  Exchange x;
  x.request.op = static_cast<uint32_t>(WireOp::Call);
  x.request.connection = connection;
  x.request.selector = selector;
  // Counts and capacities are zeroed when their pointer is null, so nothing is sent from or read
  // into null.
  x.request.scalarInCount = input ? inputCnt : 0;
  x.scalars = input;
  x.request.structInLength = inputStruct ? inputStructCnt : 0;
  x.structIn = inputStruct;
  x.request.scalarOutCapacity = output && outputCnt ? *outputCnt : 0;
  x.scalarsOut = output;
  x.request.structOutCapacity = outputStruct && outputStructCnt ? *outputStructCnt : 0;
  x.structOut = outputStruct;
  // The wire allows at most 16 scalars, so a caller offering room for 32 gets a capacity of 16.
  if (x.request.scalarOutCapacity > kMaxWireScalars) x.request.scalarOutCapacity = kMaxWireScalars;
  // On a transport failure the output counts are left as the caller passed them.
  if (!exchange(x)) return kIOReturnIPCError;
  if (output && outputCnt) *outputCnt = x.reply.scalarOutCount;
  // The counts are rewritten with what the daemon actually sent.
  if (outputStruct && outputStructCnt) *outputStructCnt = static_cast<size_t>(x.reply.structOutLength);
  return x.reply.result;
}

bool SimKextClient::hasService(const std::string& className) {
  Exchange x;
  x.request.op = static_cast<uint32_t>(WireOp::HasService);
  x.text = className;
  // A failed exchange reads the same as "no such service".
  return exchange(x) && x.reply.result == 1;
}

uint32_t SimKextClient::openConnection(const std::string& className) {
  Exchange x;
  uint64_t connection = 0;
  x.request.op = static_cast<uint32_t>(WireOp::Open);
  x.text = className;
  x.request.scalarOutCapacity = 1;
  x.scalarsOut = &connection;
  // A reply without exactly one scalar is treated as no connection.
  if (!exchange(x) || x.reply.scalarOutCount != 1) return 0;
  return static_cast<uint32_t>(connection);
}

kern_return_t SimKextClient::closeConnection(uint32_t connection) {
  Exchange x;
  x.request.op = static_cast<uint32_t>(WireOp::Close);
  x.request.connection = connection;
  return exchange(x) ? x.reply.result : kIOReturnIPCError;
}

int SimKextClient::loadBundle(const std::string& bundleId) {
  Exchange x;
  x.request.op = static_cast<uint32_t>(WireOp::LoadBundle);
  x.text = bundleId;
  return exchange(x) ? x.reply.result : -1;
}

bool SimKextClient::loadedBundles(std::vector<std::string>& bundles) {
  Exchange x;
  x.request.op = static_cast<uint32_t>(WireOp::ListBundles);
  if (!exchange(x)) return false;
  // Lines are appended to `bundles` without clearing it; blank lines are skipped.
  std::istringstream lines(x.textOut);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) bundles.push_back(line);
  return true;
}

int SimKextClient::read(int32_t deviceId, uint64_t offset, uint64_t length, void* buffer) {
  Exchange x;
  x.request.op = static_cast<uint32_t>(WireOp::Read);
  x.request.deviceId = deviceId;
  x.request.offset = offset;
  x.request.length = length;
  x.request.structOutCapacity = length;
  x.structOut = buffer;
  // Lengths over the 128 MiB wire limit answer -EINVAL without contacting the daemon. A shorter
  // reply leaves the rest of `buffer` untouched.
  if (length > kMaxWireStruct) return -EINVAL;
  return exchange(x) ? x.reply.result : -EIO;
}

int SimKextClient::write(int32_t deviceId, uint64_t offset, uint64_t length, const void* data) {
  Exchange x;
  x.request.op = static_cast<uint32_t>(WireOp::Write);
  x.request.deviceId = deviceId;
  x.request.offset = offset;
  x.request.length = length;
  x.request.structInLength = length;
  x.structIn = data;
  if (length > kMaxWireStruct) return -EINVAL;
  return exchange(x) ? x.reply.result : -EIO;
}

bool SimKextClient::devices(std::vector<SimDevice>& devices) {
  Exchange x;
  x.request.op = static_cast<uint32_t>(WireOp::ListDevices);
  if (!exchange(x)) return false;
  std::istringstream lines(x.textOut);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    SimDevice device;
    int writeProtected = 0;
    // Lines whose first three fields do not parse are skipped. dummy and allZeroSkip are not on
    // the wire and stay false. "3 1048576 1 My Disk" gives id 3, size 1048576, write-protected,
    // name "My Disk".
    if (!(words >> device.id >> device.size >> writeProtected)) continue;
    words.get();  // the blank before the name, which may hold blanks itself
    std::getline(words, device.name);
    device.writeProtected = writeProtected != 0;
    devices.push_back(device);
  }
  return true;
}

int32_t SimKextClient::findDevice(const std::string& name) {
  std::vector<SimDevice> all;
  // Fetches the full list on each call. A daemon that cannot be reached answers -1, the same as no
  // match.
  if (!devices(all)) return -1;
  for (const SimDevice& device : all)
    if (device.name == name || device.mediaName() == name) return device.id;
  return -1;
}

int SimKextClient::applyKnob(const std::string& knob) {
  Exchange x;
  x.request.op = static_cast<uint32_t>(WireOp::Knob);
  x.text = knob;
  return exchange(x) ? x.reply.result : -1;
}

std::string SimKextClient::countersText() {
  Exchange x;
  x.request.op = static_cast<uint32_t>(WireOp::Counters);
  // A failed exchange gives the empty string, which looks the same as an empty counter text.
  return exchange(x) ? x.textOut : std::string();
}

}  // namespace simkext
