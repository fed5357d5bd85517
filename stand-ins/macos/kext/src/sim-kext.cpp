/*
 * Simulates a kernel extension's user-client interface to virtual disks, all state guarded by one
 * m_mutex. Loaded bundles decide which service classes exist, and call runs selectors on
 * connections opened against them. read and write are split into Pieces queued in m_queue. A
 * client drains them with the pop selector: writes carry their data and finish at once, while
 * reads move to m_in_flight until the read-response selector copies the reply into the caller's
 * buffer. Each caller blocks in queueAndWait on a stack Waiter that counts pending and copying
 * pieces, and takes back unanswered pieces when the timeout expires. Knobs inject faults and tune
 * limits; counters and two bounded logs record activity.
 */
#include "sim-kext/sim-kext.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>

#include "mac-utils/kext/kext-records.h"

namespace simkext {

using namespace kext;

namespace {
// Log caps: once full, logLine and logRequest drop the oldest entry before appending.
constexpr size_t kMaxKernelLogLines = 100000;
constexpr size_t kMaxRequestLogRecords = 200000;
constexpr const char* kVersion = "QuorDisk simulated 2.0.0";

// The bundles this extension ships and the classes they publish.
const char* serviceClassOf(const std::string& bundleId) {
  // Unknown bundle ids map to nullptr, which loadBundle uses to refuse them. So m_loaded holds
  // only ids with a class, and hasService never compares against nullptr.
  if (bundleId == kBundleIdV1) return kServiceClassV1;
  if (bundleId == kBundleIdV2) return kServiceClassV2;
  return nullptr;
}

// A read goes Queued (in m_queue), then InFlight (in m_in_flight after a pop), then Copying (while
// readResponse copies without the lock), then Done. A write goes from Queued straight to Done when
// it is popped.
enum class PieceState { Queued, InFlight, Copying, Done };
}  // namespace

// Lives on queueAndWait's stack and is pointed to by every piece of one request. The final wait in
// queueAndWait keeps it alive until no piece refers to it.
struct SimKext::Waiter {
  std::condition_variable done;
  char* buffer = nullptr;  // a read's destination, covering [offset, offset + length)
  uint64_t offset = 0;
  size_t pending = 0;      // pieces not yet Done
  int copying = 0;         // pieces whose reply data is being copied into buffer
  // The first nonzero error from any piece is kept; later ones are ignored.
  int error = 0;
};

// One chunk of at most maxRequestBytes, owned by queueAndWait's vector. m_queue and m_in_flight
// hold only pointers to it.
struct SimKext::Piece {
  int32_t deviceId = 0;
  int32_t field = 0;
  int32_t type = kRequestRead;
  uint64_t offset = 0;
  uint64_t length = 0;
  const char* data = nullptr;  // a write's bytes
  Waiter* waiter = nullptr;
  PieceState state = PieceState::Queued;
};

SimKext& SimKext::instance() {
  // Never destroyed: callers' statics (an open connection) may use it at exit.
  static SimKext* simulator = new SimKext();
  return *simulator;
}

SimKext::SimKext() : SimKext(Options()) {}

SimKext::SimKext(Options options) : m_options(options) {}

SimKext::~SimKext() = default;

// Loading an already loaded bundle logs nothing and still returns 0.
int SimKext::loadBundle(const std::string& bundleId) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!serviceClassOf(bundleId)) return -1;
  if (m_loaded.insert(bundleId).second) logLine("bundle " + bundleId + " loaded");
  return 0;
}

std::vector<std::string> SimKext::loadedBundles() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return {m_loaded.begin(), m_loaded.end()};
}

bool SimKext::hasService(const std::string& className) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The no-service knob hides every class, even when bundles are loaded.
  if (m_no_service) return false;
  for (const std::string& bundle : m_loaded)
    if (className == serviceClassOf(bundle)) return true;
  return false;
}

uint32_t SimKext::openConnection(const std::string& className) {
  // 0 tells the caller there is no service. hasService takes and releases the lock itself, so it
  // is called before the lock is taken here.
  if (!hasService(className)) return 0;
  std::lock_guard<std::mutex> lock(m_mutex);
  uint32_t id = m_next_connection++;
  Connection& connection = m_connections[id];
  connection.className = className;
  // The generation decides the add-device record size and whether write protection is honoured.
  connection.secondGeneration = className == kServiceClassV2;
  return id;
}

kern_return_t SimKext::closeConnection(uint32_t connection) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // This removes the connection entirely, unlike the close selector, which only clears opened.
  return m_connections.erase(connection) ? KERN_SUCCESS : kIOReturnNotFound;
}

kern_return_t SimKext::call(uint32_t connection, uint32_t selector, const uint64_t* input, uint32_t inputCnt,
                            const void* inputStruct, size_t inputStructCnt, uint64_t* output,
                            uint32_t* outputCnt, void* outputStruct, size_t* outputStructCnt) {
  std::unique_lock<std::mutex> lock(m_mutex);
  auto found = m_connections.find(connection);
  if (found == m_connections.end()) return kIOReturnNotOpen;
  auto fault = m_faults.find(selector);
  // Injected faults apply before every other check, even before the open selector. A positive
  // times counts down to 0, after which the fault stops; a negative times fails forever.
  if (fault != m_faults.end() && fault->second.times != 0) {
    if (fault->second.times > 0) --fault->second.times;
    return fault->second.code;
  }
  // A null pointer zeroes its count, so dispatch can trust the counts.
  if (!input) inputCnt = 0;
  if (!inputStruct) inputStructCnt = 0;
  return dispatch(found->second, selector, input, inputCnt, inputStruct, inputStructCnt, output, outputCnt,
                  outputStruct, outputStructCnt, lock);
}

kern_return_t SimKext::dispatch(Connection& connection, uint32_t selector, const uint64_t* input,
                                uint32_t inputCnt, const void* inputStruct, size_t inputStructCnt,
                                uint64_t* output, uint32_t* outputCnt, void* outputStruct,
                                size_t* outputStructCnt, std::unique_lock<std::mutex>& lock) {
  if (selector == FunctionIndexOpen) {
    connection.opened = true;
    return KERN_SUCCESS;
  }
  // Every other selector needs a connection that selector 0 opened.
  if (!connection.opened) return kIOReturnNotOpen;
  // scalarOut requires room for one scalar; structRoom is 0 if either struct pointer is missing.
  const bool scalarOut = output && outputCnt && *outputCnt >= 1;
  const size_t structRoom = outputStruct && outputStructCnt ? *outputStructCnt : 0;
  switch (selector) {
    case FunctionIndexClose:
      connection.opened = false;
      return KERN_SUCCESS;
    case FunctionIndexGetCount:
      if (!scalarOut) return kIOReturnBadArgument;
      output[0] = m_devices.size();
      *outputCnt = 1;
      return KERN_SUCCESS;
    case FunctionIndexGetDeviceInfo: {
      if (inputCnt < 1 || structRoom < sizeof(DeviceInfoStruct)) return kIOReturnBadArgument;
      // input[0] is an index into m_devices, not a device id, unlike the remove and dummy
      // selectors.
      if (input[0] >= m_devices.size()) return kIOReturnBadArgument;
      const SimDevice& device = m_devices[input[0]];
      DeviceInfoStruct info;
      info.id = device.id;
      info.size = device.size;
      // Names longer than info.name are truncated.
      std::memcpy(info.name, device.name.data(), std::min(device.name.size(), sizeof info.name));
      std::memcpy(outputStruct, &info, sizeof info);
      *outputStructCnt = sizeof info;
      return KERN_SUCCESS;
    }
    case FunctionIndexRemove:
      if (inputCnt < 1) return kIOReturnBadArgument;
      // Going through int64 first means an input of (uint64)-1 gives id -1.
      return removeDevice(static_cast<int32_t>(static_cast<int64_t>(input[0])));
    case FunctionIndexAdd:
      return addDevice(connection, inputStruct, inputStructCnt, output, outputCnt);
    case FunctionIndexTest:
      return KERN_SUCCESS;
    case FunctionIndexGetLog:
      return fillLog(outputStruct, outputStructCnt);
    case FunctionIndexGetRequestLog:
      return fillRequestLog(outputStruct, outputStructCnt);
    case FunctionIndexGetVersion: {
      if (structRoom == 0) return kIOReturnBadArgument;
      // The copy is truncated to the room, with its last byte forced to NUL. For example, a room
      // of 4 returns the first 3 characters and a NUL.
      size_t length = std::min(std::strlen(kVersion) + 1, structRoom);
      std::memcpy(outputStruct, kVersion, length);
      static_cast<char*>(outputStruct)[length - 1] = 0;
      *outputStructCnt = length;
      return KERN_SUCCESS;
    }
    case FunctionIndexSetBlocking:
      // Nothing here clears it; only the reset knob sets it back to false.
      m_blocking = true;
      return KERN_SUCCESS;
    case FunctionIndexGetBlocking:
      if (!scalarOut) return kIOReturnBadArgument;
      output[0] = m_blocking ? 1 : 0;
      *outputCnt = 1;
      return KERN_SUCCESS;
    case FunctionIndexPopRequests:
      return popRequests(output, outputCnt, outputStruct, outputStructCnt, lock);
    case FunctionIndexSetReadResponse:
      return readResponse(inputStruct, inputStructCnt, lock);
    case FunctionIndexSetAllZeroSkip: {
      if (inputStructCnt != sizeof(AllZeroSkipRecord)) return kIOReturnBadArgument;
      AllZeroSkipRecord record;
      std::memcpy(&record, inputStruct, sizeof record);
      SimDevice* device = deviceById(record.deviceId);
      if (!device) return kIOReturnNoDevice;
      device->allZeroSkip = record.skip != 0;
      return KERN_SUCCESS;
    }
    case FunctionIndexSetDeviceDummy: {
      if (inputCnt < 1) return kIOReturnBadArgument;
      SimDevice* device = deviceById(static_cast<int32_t>(static_cast<int64_t>(input[0])));
      if (!device) return kIOReturnNoDevice;
      device->dummy = true;
      return KERN_SUCCESS;
    }
    case FunctionIndexSetUsedBitmap:
      return setUsedBitmap(inputStruct, inputStructCnt);
    default:
      return kIOReturnUnsupported;
  }
}

SimDevice* SimKext::deviceById(int32_t id) {
  for (SimDevice& device : m_devices)
    if (device.id == id) return &device;
  return nullptr;
}

kern_return_t SimKext::addDevice(const Connection& connection, const void* record, size_t size, uint64_t* output,
                                 uint32_t* outputCnt) {
  // The record must be exactly the size for the connection's generation. writeProtection is
  // honoured only on second-generation connections.
  const size_t expected = connection.secondGeneration ? kAddDeviceRequestV2Bytes : kAddDeviceRequestV1Bytes;
  if (!record || size != expected || !output || !outputCnt || *outputCnt < 1) return kIOReturnBadArgument;
  AddDeviceRequest request;
  std::memcpy(&request, record, size);
  if (request.size == 0) return kIOReturnBadArgument;
  SimDevice device;
  device.id = m_next_device++;
  device.size = request.size;
  device.name.assign(request.name, strnlen(request.name, sizeof request.name));
  device.writeProtected = connection.secondGeneration && request.writeProtection != 0;
  m_devices.push_back(device);
  logLine("add device " + std::to_string(device.id) + " '" + device.name + "' size " +
          std::to_string(device.size) + (device.writeProtected ? " write-protected" : ""));
  // Returns the new device count, not the new device's id.
  output[0] = m_devices.size();
  *outputCnt = 1;
  return KERN_SUCCESS;
}

kern_return_t SimKext::removeDevice(int32_t id) {
  auto found = std::find_if(m_devices.begin(), m_devices.end(), [id](const SimDevice& d) { return d.id == id; });
  if (found == m_devices.end()) return kIOReturnNoDevice;
  // Removing the device also drops its bitmap and fails its queued and in-flight pieces with
  // -ENODEV, so their callers wake instead of timing out.
  m_devices.erase(found);
  m_bitmaps.erase(id);
  failPieces(id, -ENODEV);
  logLine("remove device " + std::to_string(id));
  return KERN_SUCCESS;
}

// The caller must already have taken the piece out of m_queue or m_in_flight. Waiters are woken
// only when their last piece finishes.
void SimKext::finishPiece(Piece* piece, int error) {
  piece->state = PieceState::Done;
  Waiter* waiter = piece->waiter;
  if (error != 0 && waiter->error == 0) waiter->error = error;
  --waiter->pending;
  if (waiter->pending == 0) waiter->done.notify_all();
}

void SimKext::failPieces(int32_t deviceId, int error) {
  for (auto it = m_queue.begin(); it != m_queue.end();) {
    if ((*it)->deviceId == deviceId) {
      finishPiece(*it, error);
      it = m_queue.erase(it);
    } else {
      ++it;
    }
  }
  // m_in_flight is ordered by (deviceId, offset), so the range from (id, 0) to (id + 1, 0) covers
  // every offset of this device. Copying pieces are not in either container and are finished by
  // readResponse.
  auto first = m_in_flight.lower_bound({deviceId, 0});
  auto last = m_in_flight.lower_bound({deviceId + 1, 0});
  for (auto it = first; it != last; ++it) finishPiece(it->second, error);
  m_in_flight.erase(first, last);
}

// output[0] is a status: 0 means nothing is queued, 1 means records are packed into the struct,
// and 2 means the buffer is too small, with the needed size in its first 4 bytes.
kern_return_t SimKext::popRequests(uint64_t* output, uint32_t* outputCnt, void* outputStruct,
                                   size_t* outputStructCnt, std::unique_lock<std::mutex>& lock) {
  if (!output || !outputCnt || *outputCnt < 1 || !outputStruct || !outputStructCnt ||
      *outputStructCnt < sizeof(uint32_t))
    return kIOReturnBadArgument;
  const size_t room = *outputStructCnt;
  char* out = static_cast<char*>(outputStruct);
  ++m_counters.pops;
  m_counters.lastPopCapacity = room;
  m_counters.lastPopBuffer = outputStruct;
  *outputCnt = 1;
  if (m_queue.empty() && m_blocking)
    m_queued.wait_for(lock, m_options.blockingPopWait, [this] { return !m_queue.empty(); });
  if (m_queue.empty()) {
    output[0] = 0;
    *outputStructCnt = 0;
    return KERN_SUCCESS;
  }
  auto askFor = [&](uint64_t needed) {
    // Sizes above 4 GiB cannot be expressed in the 32-bit field, so they are clamped.
    const uint32_t size = static_cast<uint32_t>(std::min<uint64_t>(needed, UINT32_MAX));
    std::memcpy(out, &size, sizeof size);
    output[0] = 2;
    *outputStructCnt = sizeof size;
    return KERN_SUCCESS;
  };
  if (m_force_status2_times != 0) {
    // The force-status2 knob overrides packing; a negative count forces it on every pop.
    if (m_force_status2_times > 0) --m_force_status2_times;
    return askFor(m_force_status2_size);
  }
  // Pieces are packed in FIFO order: each takes a header, plus its data for writes. Packing stops
  // at the first piece that does not fit. If even the first does not fit, the pop asks for its
  // size and takes nothing from the queue.
  size_t used = 0;
  while (!m_queue.empty()) {
    Piece* piece = m_queue.front();
    const uint64_t needed =
        sizeof(KextRequestHeader) + (piece->type == kRequestWrite ? piece->length : uint64_t{0});
    if (needed > room - used) {
      if (used == 0) return askFor(needed);
      break;
    }
    KextRequestHeader header{piece->deviceId, piece->field, piece->type, piece->offset, piece->length};
    std::memcpy(out + used, &header, sizeof header);
    used += sizeof header;
    m_queue.pop_front();
    if (piece->type == kRequestWrite) {
      std::memcpy(out + used, piece->data, piece->length);
      used += piece->length;
      logRequest(kRequestWrite, piece->offset, piece->length, piece->deviceId);
      // A write is done once its bytes are in the pop buffer. piece->data still points into the
      // caller's buffer, which is valid because the caller waits until then.
      finishPiece(piece, 0);
    } else {
      piece->state = PieceState::InFlight;
      // A read waits here for a read-response that covers it.
      m_in_flight.emplace(std::make_pair(piece->deviceId, piece->offset), piece);
    }
  }
  output[0] = 1;
  *outputStructCnt = used;
  return KERN_SUCCESS;
}

kern_return_t SimKext::readResponse(const void* reply, size_t size, std::unique_lock<std::mutex>& lock) {
  // The extension takes replies of at least 8192 bytes; shorter data comes padded.
  if (!reply || size < kMinReadResponseBytes) return kIOReturnBadArgument;
  ReadResponseHeader header;
  std::memcpy(&header, reply, sizeof header);
  // Unpacked copies: the packed fields are not bound to references.
  const int32_t deviceId = header.deviceId;
  const uint64_t offset = header.offset;
  const uint64_t length = header.length;
  // length is bounded by the bytes that actually follow the header; offset + length is then
  // checked for wraparound.
  if (length > size - sizeof header) return kIOReturnBadArgument;
  if (!deviceById(deviceId)) return kIOReturnNoDevice;
  ++m_counters.replies;
  m_counters.lastReplyBytes = size;
  const uint64_t end = offset + length;
  if (end < offset) return kIOReturnBadArgument;

  // Every popped read of the disk that starts inside the reply and ends within it.
  std::vector<Piece*> answered;
  // A piece is answered only if it lies wholly inside [offset, end). For example, with a reply for
  // offset 0 and length 8192, an in-flight piece at 0 of length 4096 is taken, but one at 4096 of
  // length 8192 ends at 12288 and stays. Pieces starting before offset are never matched.
  auto it = m_in_flight.lower_bound({deviceId, offset});
  while (it != m_in_flight.end() && it->first.first == deviceId && it->first.second < end) {
    Piece* piece = it->second;
    if (piece->offset + piece->length <= end) {
      piece->state = PieceState::Copying;
      ++piece->waiter->copying;
      answered.push_back(piece);
      it = m_in_flight.erase(it);
    } else {
      ++it;
    }
  }
  // Widening makes this normal: an earlier, wider reply already answered the
  // requests this one covers. The extension takes it and drops it.
  if (answered.empty()) {
    ++m_counters.repliesAnsweringNothing;
    return KERN_SUCCESS;
  }

  // The copies run without the lock; a waiter does not leave while it has one.
  const char* data = static_cast<const char*>(reply) + sizeof header;
  // While the lock is released, the Copying state keeps the timeout path away from these pieces,
  // and the waiter's copying count keeps its buffer alive.
  lock.unlock();
  for (Piece* piece : answered)
    std::memcpy(piece->waiter->buffer + (piece->offset - piece->waiter->offset),
                data + (piece->offset - offset), piece->length);
  lock.lock();
  for (Piece* piece : answered) {
    Waiter* waiter = piece->waiter;
    logRequest(kRequestRead, piece->offset, piece->length, piece->deviceId);
    --waiter->copying;
    finishPiece(piece, 0);
    // An extra notify is needed because the waiter's last wait also needs copying == 0, which
    // finishPiece does not check.
    if (waiter->copying == 0) waiter->done.notify_all();
  }
  return KERN_SUCCESS;
}

kern_return_t SimKext::fillLog(void* out, size_t* size) {
  if (!out || !size) return kIOReturnBadArgument;
  // Each line fills one zero-padded slot, truncated to kLogSlotBytes - 1 so a NUL always follows.
  // Lines handed out are removed.
  const size_t slots = std::min(*size / kLogSlotBytes, kLogSlotCount);
  char* slot = static_cast<char*>(out);
  size_t used = 0;
  while (used < slots && !m_kernel_log.empty()) {
    std::memset(slot, 0, kLogSlotBytes);
    const std::string& line = m_kernel_log.front();
    std::memcpy(slot, line.data(), std::min(line.size(), kLogSlotBytes - 1));
    m_kernel_log.pop_front();
    slot += kLogSlotBytes;
    ++used;
  }
  // For example, with room for 3 slots and 1 line logged, 2 slots are returned: the line, then an
  // empty slot.
  if (used < slots) {  // an empty slot ends the data
    std::memset(slot, 0, kLogSlotBytes);
    ++used;
  }
  *size = used * kLogSlotBytes;
  return KERN_SUCCESS;
}

kern_return_t SimKext::fillRequestLog(void* out, size_t* size) {
  if (!out || !size) return kIOReturnBadArgument;
  const size_t records = std::min(*size / kRequestLogRecordBytes, kRequestLogRecordCount);
  char* buffer = static_cast<char*>(out);
  size_t used = 0;
  while (used < records && !m_request_log.empty()) {
    std::memcpy(buffer + used * kRequestLogRecordBytes, m_request_log.front().data(), kRequestLogRecordBytes);
    m_request_log.pop_front();
    ++used;
  }
  // Like fillLog, an end record follows the data whenever room remains.
  if (used < records) {
    KextRequestLogRecord end;
    end.kind = kRequestLogEnd;
    writeRequestLogRecord(buffer, used++, end);
  }
  *size = used * kRequestLogRecordBytes;
  return KERN_SUCCESS;
}

kern_return_t SimKext::setUsedBitmap(const void* data, size_t size) {
  // Three int32 values are read at the header offset. Value 2 must equal the number of bytes after
  // the data offset and value 1 must be positive. Any earlier bitmap for that device is replaced.
  if (!data || size < kUsedBitmapDataOffset) return kIOReturnBadArgument;
  int32_t header[3];
  std::memcpy(header, static_cast<const char*>(data) + kUsedBitmapHeaderOffset, sizeof header);
  if (header[2] < 0 || static_cast<size_t>(header[2]) != size - kUsedBitmapDataOffset || header[1] <= 0)
    return kIOReturnBadArgument;
  if (!deviceById(header[0])) return kIOReturnNoDevice;
  const char* bitmap = static_cast<const char*>(data) + kUsedBitmapDataOffset;
  m_bitmaps[header[0]].assign(bitmap, bitmap + header[2]);
  return KERN_SUCCESS;
}

void SimKext::logLine(const std::string& line) {
  if (m_kernel_log.size() >= kMaxKernelLogLines) m_kernel_log.pop_front();
  m_kernel_log.push_back(line);
}

void SimKext::logRequest(int32_t kind, uint64_t offset, uint64_t length, int32_t deviceId) {
  if (m_request_log.size() >= kMaxRequestLogRecords) m_request_log.pop_front();
  KextRequestLogRecord record;
  record.kind = kind;
  record.offset = offset;
  // length is narrowed to 32 bits, and value holds the device id.
  record.length = static_cast<int32_t>(length);
  record.value = static_cast<uint64_t>(deviceId);
  m_request_log.emplace_back();
  writeRequestLogRecord(m_request_log.back().data(), 0, record);
}

int SimKext::queueAndWait(int32_t deviceId, int32_t type, uint64_t offset, uint64_t length, char* buffer,
                          const char* data) {
  std::unique_lock<std::mutex> lock(m_mutex);
  const SimDevice* device = deviceById(deviceId);
  if (!device) return -ENOENT;
  // The range must lie inside the device; written this way, it cannot overflow. For example, size
  // 1000, offset 900, length 200 fails because 200 > 100.
  if (offset > device->size || length > device->size - offset) return -EINVAL;
  // Zero length returns before the write-protect check, so an empty write to a protected device
  // succeeds.
  if (length == 0) return 0;
  if (type == kRequestWrite && device->writeProtected) {
    ++m_counters.refusedWrites;
    logLine("write refused on write-protected device " + std::to_string(deviceId));
    return -EROFS;
  }
  Waiter waiter;
  waiter.buffer = buffer;
  waiter.offset = offset;
  // The step is never below 512. For example, a length of 10000 with step 4096 gives 3 pieces of
  // 4096, 4096 and 1808.
  const uint64_t step = std::max<uint64_t>(m_options.maxRequestBytes, 512);
  std::vector<Piece> pieces(static_cast<size_t>((length + step - 1) / step));
  for (size_t i = 0; i < pieces.size(); ++i) {
    Piece& piece = pieces[i];
    piece.deviceId = deviceId;
    // The sequence number is masked to stay non-negative when it wraps.
    piece.field = static_cast<int32_t>(++m_field & 0x7fffffff);
    piece.type = type;
    piece.offset = offset + i * step;
    piece.length = std::min(step, length - i * step);
    piece.data = data ? data + i * step : nullptr;
    piece.waiter = &waiter;
    m_queue.push_back(&piece);
  }
  waiter.pending = pieces.size();
  // Wakes pops that are blocked waiting for a non-empty queue.
  m_queued.notify_all();

  const auto deadline = std::chrono::steady_clock::now() + m_options.requestTimeout;
  if (!waiter.done.wait_until(lock, deadline, [&waiter] { return waiter.pending == 0; })) {
    // Time is up: take back what no client has answered yet.
    size_t dropped = 0;
    for (Piece& piece : pieces) {
      if (piece.state == PieceState::Queued) {
        // Queued and InFlight pieces are withdrawn and failed with -ETIMEDOUT. Several callers'
        // pieces can share one (device, offset) key, so the in-flight entry is matched by pointer.
        m_queue.erase(std::find(m_queue.begin(), m_queue.end(), &piece));
      } else if (piece.state == PieceState::InFlight) {
        auto range = m_in_flight.equal_range({piece.deviceId, piece.offset});
        for (auto it = range.first; it != range.second; ++it)
          if (it->second == &piece) {
            m_in_flight.erase(it);
            break;
          }
      } else {
        continue;
      }
      finishPiece(&piece, -ETIMEDOUT);
      ++dropped;
    }
    m_counters.timedOutRequests += dropped;
    logLine("request on device " + std::to_string(deviceId) + " timed out");
  }
  // Pieces whose reply is being copied finish on their own, promptly.
  waiter.done.wait(lock, [&waiter] { return waiter.pending == 0 && waiter.copying == 0; });
  // 0, or the first piece's negative errno: -ENODEV, or -ETIMEDOUT after a timeout.
  return waiter.error;
}

int SimKext::read(int32_t deviceId, uint64_t offset, uint64_t length, void* buffer) {
  // A null buffer is allowed only for zero length.
  if (!buffer && length > 0) return -EINVAL;
  return queueAndWait(deviceId, kRequestRead, offset, length, static_cast<char*>(buffer), nullptr);
}

int SimKext::write(int32_t deviceId, uint64_t offset, uint64_t length, const void* data) {
  if (!data && length > 0) return -EINVAL;
  return queueAndWait(deviceId, kRequestWrite, offset, length, nullptr, static_cast<const char*>(data));
}

std::vector<SimDevice> SimKext::devices() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_devices;
}

// Returns the id of the first device matching either its name or its mediaName, or -1 if none.
int32_t SimKext::findDevice(const std::string& name) {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (const SimDevice& device : m_devices)
    if (device.name == name || device.mediaName() == name) return device.id;
  return -1;
}

void SimKext::appendKernelLog(const std::string& line) {
  std::lock_guard<std::mutex> lock(m_mutex);
  logLine(line);
}

// The first word names the knob. kernel-log appends the rest of the line; reset also falls through
// to clear the faults.
int SimKext::applyKnob(const std::string& knob) {
  std::istringstream words(knob);
  std::string name;
  words >> name;
  std::lock_guard<std::mutex> lock(m_mutex);
  if (name == "kernel-log") {
    std::string rest;
    std::getline(words >> std::ws, rest);
    logLine(rest);
    return 0;
  }
  if (name == "reset") {
    // Waiters on every device are failed before the devices vanish. m_options and the id counters
    // are left as they are.
    for (const SimDevice& device : m_devices) failPieces(device.id, -ENODEV);
    m_devices.clear();
    m_bitmaps.clear();
    m_loaded.clear();
    m_connections.clear();
    m_kernel_log.clear();
    m_request_log.clear();
    m_blocking = false;
    m_counters = SimCounters();
  }
  if (name == "clear-faults" || name == "reset") {
    m_no_service = false;
    m_faults.clear();
    m_force_status2_times = 0;
    return 0;
  }
  // The remaining knobs need a number a. b is an optional count that defaults to -1, meaning
  // unlimited.
  long long a = 0, b = -1;
  if (!(words >> a)) return -1;
  if (name == "no-service") {
    m_no_service = a != 0;
  } else if (name == "fail-selector") {
    long long code = 0;
    // For example, "fail-selector 3 7 2" makes selector 3 return 7 on its next two calls. A code
    // of 0 is refused, since it would not be a failure.
    if (!(words >> code) || a < 0 || a >= FunctionIndexCount || code == 0) return -1;
    if (!(words >> b)) b = -1;
    m_faults[static_cast<uint32_t>(a)] = Fault{static_cast<kern_return_t>(code), static_cast<int>(b)};
  } else if (name == "force-status2") {
    // Usage is force-status2 followed by a size and an optional count; the size must fit in 32
    // bits.
    if (!(words >> b)) b = -1;
    if (a < 0 || a > UINT32_MAX) return -1;
    m_force_status2_size = static_cast<uint32_t>(a);
    m_force_status2_times = static_cast<int>(b);
  } else if (name == "request-timeout-ms") {
    if (a <= 0) return -1;
    m_options.requestTimeout = std::chrono::milliseconds(a);
  } else if (name == "max-request-bytes") {
    if (a < 512) return -1;
    m_options.maxRequestBytes = static_cast<uint64_t>(a);
  } else {
    return -1;
  }
  return 0;
}

SimCounters SimKext::counters() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_counters;
}

std::string SimKext::countersText() {
  // Reading through counters() takes a consistent snapshot under the lock. The text then has one
  // "name value" pair per line.
  SimCounters c = counters();
  std::ostringstream text;
  text << "pops " << c.pops << "\nlast-pop-capacity " << c.lastPopCapacity << "\nreplies " << c.replies
       << "\nlast-reply-bytes " << c.lastReplyBytes << "\ntimed-out-requests " << c.timedOutRequests
       << "\nrefused-writes " << c.refusedWrites << "\nreplies-answering-nothing " << c.repliesAnsweringNothing
       << "\n";
  return text.str();
}

}  // namespace simkext
