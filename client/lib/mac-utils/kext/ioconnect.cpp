/*
 * Drives the kernel extension's user client through IOKit. open finds the first service of the
 * named generation, opens a connection and calls the open selector; every other operation is a
 * single call on that handle. popRequests is the busiest path: it pops into a buffer the
 * connection keeps, copies the filled bytes into a malloc'd batch for the caller and, on status 2,
 * pops again into a buffer sized by the first four bytes the extension returned. close calls the
 * close selector, releases the handle and drops the pop buffer, so the next connection's first pop
 * allocates it again.
 */
#include "mac-utils/kext/ioconnect.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "log/log.h"
#include "mac-utils/kext/device.h"

using namespace kext;

namespace {
constexpr const char* kComponent = "running_task_backup";

// The service class of a generation; null for an unknown identifier.
const char* serviceClassOf(const std::string& bundleIdentifier) {
  if (bundleIdentifier == kBundleIdV1) return kServiceClassV1;
  if (bundleIdentifier == kBundleIdV2) return kServiceClassV2;
  return nullptr;
}

// Releases a malloc'd batch unless ownership moved on.
struct BatchBuffer {
  char* data = nullptr;
  // free(nullptr) does nothing, so an early return before allocation, or after release(), frees
  // nothing.
  ~BatchBuffer() { std::free(data); }
  char* release() {
    char* out = data;
    data = nullptr;
    return out;
  }
};
}  // namespace

IOConnect::~IOConnect() {
  // Only an open handle is closed, and the result of close() is not looked at here.
  if (m_connect != 0) close();
}

bool IOConnect::open(const std::string& bundleIdentifier) {
  const char* serviceClass = serviceClassOf(bundleIdentifier);
  if (!serviceClass) {
    LOG_ERROR(kComponent, "WTF kext '%s'", bundleIdentifier.c_str());
    return false;
  }
  io_iterator_t iterator = 0;
  if (IOServiceGetMatchingServices(kIOMasterPortDefault, IOServiceMatching(serviceClass), &iterator) !=
      KERN_SUCCESS)
    return false;
  // Only the first matching service is used. The iterator is released on every return after it was
  // obtained.
  io_service_t service = IOIteratorNext(iterator);
  if (service == 0) {
    IOObjectRelease(iterator);
    return false;
  }
  io_connect_t handle = 0;
  kern_return_t opened = IOServiceOpen(service, mach_task_self(), 0, &handle);
  // The service object is released whether or not the open succeeded.
  IOObjectRelease(service);
  if (opened != KERN_SUCCESS) {
    IOObjectRelease(iterator);
    return false;
  }
  IOObjectRelease(iterator);
  // The handle is stored before selector 0 so that the call can use it. If selector 0 fails, the
  // connection is closed and the handle reset to 0, so isOpen() stays false.
  m_connect = handle;
  if (IOConnectCallMethod(m_connect, FunctionIndexOpen, nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr,
                          nullptr) != KERN_SUCCESS) {
    IOServiceClose(m_connect);
    m_connect = 0;
    return false;
  }
  return true;
}

int IOConnect::close() {
  if (IOConnectCallMethod(m_connect, FunctionIndexClose, nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr,
                          nullptr) != KERN_SUCCESS) {
    LOG_ERROR(kComponent, "FunctionIndexClose failed\n");
    // When the close selector fails, the handle and the pop buffer are both kept, so close can be
    // called again.
    return -1;
  }
  IOServiceClose(m_connect);
  m_connect = 0;
  m_pop_buffer.reset();
  return 0;
}

int IOConnect::listDevices(std::vector<DeviceInfoStruct>& devices) {
  uint64_t count = 0;
  // outputCount 1 asks for one scalar out, the device count.
  uint32_t outputCount = 1;
  if (IOConnectCallScalarMethod(m_connect, FunctionIndexGetCount, nullptr, 0, &count, &outputCount) !=
      KERN_SUCCESS) {
    LOG_ERROR(kComponent, "FunctionIndexGetCount failed\n");
    return -1;
  }
  for (uint64_t index = 0; index < count; ++index) {
    DeviceInfoStruct info;
    size_t infoSize = sizeof info;
    // The index goes in as the single scalar input, and the device's record comes back as struct
    // output of at most sizeof info bytes.
    if (IOConnectCallMethod(m_connect, FunctionIndexGetDeviceInfo, &index, 1, nullptr, 0, nullptr, nullptr, &info,
                            &infoSize) != KERN_SUCCESS) {
      LOG_ERROR(kComponent, "FunctionIndexGetDeviceInfo failed\n");
      return -1;
    }
    devices.push_back(info);
  }
  return 0;
}

int IOConnect::addDevice(KextDevice* device, const std::string& loadedBundleIdentifier, bool writeProtection) {
  size_t recordSize;
  // The request length sent depends on the generation. The first generation gets only
  // kAddDeviceRequestV1Bytes of the record, so its fields beyond that length, write protection
  // among them, never reach the extension.
  if (loadedBundleIdentifier == kBundleIdV1) {
    recordSize = kAddDeviceRequestV1Bytes;
  } else if (loadedBundleIdentifier == kBundleIdV2) {
    recordSize = kAddDeviceRequestV2Bytes;
  } else {
    LOG_ERROR(kComponent, "WTF kext '%s'", loadedBundleIdentifier.c_str());
    return -1;
  }
  AddDeviceRequest request;
  const std::string name = device->getMediaName();
  // A name longer than the field is cut to the field's size, and no terminator is added here.
  std::memcpy(request.name, name.data(), std::min(name.size(), sizeof request.name));
  request.size = device->getSize();
  request.writeProtection = writeProtection ? 1 : 0;

  uint64_t count = 0;
  uint32_t outputCount = 1;
  if (IOConnectCallMethod(m_connect, FunctionIndexAdd, nullptr, 0, &request, recordSize, &count, &outputCount,
                          nullptr, nullptr) != KERN_SUCCESS) {
    LOG_ERROR(kComponent, "FunctionIndexAdd failed\n");
    return -1;
  }
  // The add call returns the extension's new device count, and the new device is read from the
  // last index, count - 1. count == 0 is tested first, so the index that wraps when 0 - 1 is
  // computed is never sent.
  uint64_t index = count - 1;
  DeviceInfoStruct info;
  size_t infoSize = sizeof info;
  if (count == 0 || IOConnectCallMethod(m_connect, FunctionIndexGetDeviceInfo, &index, 1, nullptr, 0, nullptr,
                                        nullptr, &info, &infoSize) != KERN_SUCCESS) {
    LOG_ERROR(kComponent, "FunctionIndexGetName failed\n");
    return -1;
  }
  // The extension's id, not the list index, becomes the record's device id, which removeDevice and
  // the other per-device calls take.
  device->setDeviceId(info.id);
  return 0;
}

int IOConnect::removeDevice(int deviceId) {
  // The int is sign-extended to 64 bits, so -1 goes out as 0xFFFFFFFFFFFFFFFF rather than
  // 0x00000000FFFFFFFF.
  uint64_t id = static_cast<uint64_t>(static_cast<int64_t>(deviceId));
  if (IOConnectCallScalarMethod(m_connect, FunctionIndexRemove, &id, 1, nullptr, nullptr) != KERN_SUCCESS) {
    LOG_ERROR(kComponent, "FunctionIndexRemove failed\n");
    return -1;
  }
  LOG_INFO(kComponent, "FunctionIndexRemove %d success\n", deviceId);
  return 0;
}

int IOConnect::getLog(char* buffer) {
  // size starts as the caller's buffer capacity. The length the call writes back is not passed on.
  size_t size = kLogBufferBytes;
  kern_return_t result = IOConnectCallStructMethod(m_connect, FunctionIndexGetLog, nullptr, 0, buffer, &size);
  if (result != KERN_SUCCESS) {
    LOG_ERROR(kComponent, "FunctionIndexGetLog failed %d\n", result);
    return -1;
  }
  return 0;
}

int IOConnect::getRequestLog(char* buffer) {
  size_t size = kRequestLogBufferBytes;
  kern_return_t result =
      IOConnectCallStructMethod(m_connect, FunctionIndexGetRequestLog, nullptr, 0, buffer, &size);
  if (result != KERN_SUCCESS) {
    LOG_ERROR(kComponent, "FunctionIndexGetRequestLog failed %d\n", result);
    return -1;
  }
  return 0;
}

namespace {
// One selector-12 call into `buffer` of `room` bytes; the bytes filled land in
// `filled`.
kern_return_t popInto(io_connect_t connect, char* buffer, size_t room, uint64_t& status, size_t& filled) {
  status = 0;
  uint32_t outputCount = 1;
  // filled goes in as the room available and comes back as the bytes written. It is clamped to
  // room so that the copy and endBatch that follow stay inside the buffer.
  filled = room;
  kern_return_t result =
      IOConnectCallMethod(connect, FunctionIndexPopRequests, nullptr, 0, nullptr, 0, &status, &outputCount, buffer,
                          &filled);
  if (result == KERN_SUCCESS && filled > room) filled = room;
  return result;
}

// Zeroes the 28 bytes after the `filled` ones (the buffer has that much
// spare), so that the batch also ends with an all-zero header.
void endBatch(char* batch, size_t filled) { std::memset(batch + filled, 0, sizeof(KextRequestHeader)); }
}  // namespace

int IOConnect::popRequests(char** batch, size_t* size) {
  *batch = nullptr;
  *size = 0;
  // Never zero-filled: only the bytes the extension fills are read.
  if (!m_pop_buffer) m_pop_buffer.reset(new (std::nothrow) char[kRequestBatchBytes]);
  if (!m_pop_buffer) return -1;
  uint64_t status = 0;
  size_t filled = 0;
  if (popInto(m_connect, m_pop_buffer.get(), kRequestBatchBytes, status, filled) != KERN_SUCCESS) {
    LOG_ERROR(kComponent, "FunctionIndexPopRequests failed\n");
    return -1;
  }
  // Status 0 means no requests, and nothing is allocated for the caller. Status 2 means the pop
  // buffer was too small and its first four bytes hold the size needed. Any other nonzero status
  // is taken as a filled batch.
  if (status == 0) return 0;
  BatchBuffer buffer;
  if (status != 2) {
    // A batch is mostly a few headers: copying them costs less than a fresh
    // 4 MiB buffer per pop, and the pop buffer stays with the connection.
    buffer.data = static_cast<char*>(std::malloc(filled + sizeof(KextRequestHeader)));
    if (!buffer.data) return -1;
    std::memcpy(buffer.data, m_pop_buffer.get(), filled);
  } else {
    uint32_t needed = 0;
    // When fewer than four bytes came back, needed stays 0 and the bounds check below refuses it.
    if (filled >= sizeof needed) std::memcpy(&needed, m_pop_buffer.get(), sizeof needed);
    if (needed < sizeof(KextRequestHeader) || needed > kMaxRequestBatchBytes) {
      LOG_ERROR(kComponent, "popRequests status 2 asks for %u bytes, refused\n", needed);
      return -1;
    }
    // The larger batch is rare: it is popped straight into a buffer of its own.
    buffer.data = static_cast<char*>(std::malloc(needed + sizeof(KextRequestHeader)));
    if (!buffer.data) return -1;
    // The second pop asks for exactly `needed` bytes, and only status 1 is accepted. On every
    // return from here that fails, BatchBuffer's destructor frees the new buffer.
    if (popInto(m_connect, buffer.data, needed, status, filled) != KERN_SUCCESS) {
      LOG_ERROR(kComponent, "FunctionIndexPopRequests failed\n");
      return -1;
    }
    if (status != 1) {
      if (status == 2) LOG_ERROR(kComponent, "why size still not enough?");
      if (status == 0) LOG_ERROR(kComponent, "why get again failed?");
      return -1;
    }
  }
  endBatch(buffer.data, filled);
  *size = filled;
  *batch = buffer.release();
  return 1;
}

int IOConnect::setReadResponse(const char* reply, uint64_t length) {
  if (IOConnectCallStructMethod(m_connect, FunctionIndexSetReadResponse, reply, length, nullptr, nullptr) !=
      KERN_SUCCESS) {
    LOG_ERROR(kComponent, "FunctionIndexSetReadResponse failed\n");
    return -1;
  }
  return 0;
}

int IOConnect::setDeviceDummy(int deviceId) {
  uint64_t id = static_cast<uint64_t>(static_cast<int64_t>(deviceId));
  if (IOConnectCallScalarMethod(m_connect, FunctionIndexSetDeviceDummy, &id, 1, nullptr, nullptr) !=
      KERN_SUCCESS) {
    LOG_ERROR(kComponent, "FunctionIndexSetDeviceDummy failed\n");
    return -1;
  }
  return 0;
}

int IOConnect::test() {
  if (IOConnectCallMethod(m_connect, FunctionIndexTest, nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr,
                          nullptr) != KERN_SUCCESS) {
    LOG_ERROR(kComponent, "FunctionIndexTest failed\n");
    return -1;
  }
  return 0;
}

int IOConnect::getVersion(std::string& version) {
  // strnlen below caps the text at the buffer size, even if the reply fills every byte without a
  // NUL.
  char text[kVersionBytes] = {};
  size_t size = sizeof text;
  if (IOConnectCallMethod(m_connect, FunctionIndexGetVersion, nullptr, 0, nullptr, 0, nullptr, nullptr, text,
                          &size) != KERN_SUCCESS) {
    LOG_ERROR(kComponent, "FunctionIndexGetVersion failed\n");
    return -1;
  }
  version.assign(text, strnlen(text, sizeof text));
  return 0;
}

int IOConnect::getBlocking(bool& blocking) {
  uint64_t state = 0;
  uint32_t outputCount = 1;
  if (IOConnectCallScalarMethod(m_connect, FunctionIndexGetBlocking, nullptr, 0, &state, &outputCount) !=
      KERN_SUCCESS) {
    LOG_ERROR(kComponent, "FunctionIndexGetBlocking failed\n");
    return -1;
  }
  // Any state other than 1 counts as not blocking.
  blocking = state == 1;
  return 0;
}

int IOConnect::setBlocking() {
  if (IOConnectCallMethod(m_connect, FunctionIndexSetBlocking, nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr,
                          nullptr) != KERN_SUCCESS) {
    LOG_ERROR(kComponent, "FunctionIndexSetBlocking failed\n");
    return -1;
  }
  return 0;
}

int IOConnect::setAllZeroSkip(int deviceId, bool skip) {
  AllZeroSkipRecord record;
  record.deviceId = deviceId;
  record.skip = skip ? 1 : 0;
  if (IOConnectCallStructMethod(m_connect, FunctionIndexSetAllZeroSkip, &record, sizeof record, nullptr,
                                nullptr) != KERN_SUCCESS) {
    LOG_ERROR(kComponent, "FunctionIndexSetAllZeroSkip failed\n");
    return -1;
  }
  return 0;
}

int IOConnect::setUsedBitmap(int deviceId, uint64_t value, BitmapInfo& bitmap) {
  char* data = bitmap.data.get();
  const uint64_t byteLength = bitmap.byteLength;
  const uint64_t blockSize = bitmap.blockSize;
  // The buffer must reach the data offset, because the 12-byte header sits at
  // kUsedBitmapHeaderOffset and the bitmap bytes start at kUsedBitmapDataOffset.
  if (!data || byteLength < kUsedBitmapDataOffset) {
    LOG_ERROR(kComponent, "setUsedBitmap buffer of %llu bytes has no room for its header",
              static_cast<unsigned long long>(byteLength));
    return -1;
  }
  // This counts the bitmap bytes after the header area: with the 4108-byte data offset, a
  // byteLength of 5132 gives 1024.
  const int32_t bitmapBytes = static_cast<int32_t>(byteLength - kUsedBitmapDataOffset);
  LOG_INFO(kComponent, "setUsedBitmap %d %llu %d %llu", deviceId, static_cast<unsigned long long>(value),
           static_cast<int>(blockSize), static_cast<unsigned long long>(byteLength - kUsedBitmapDataOffset));
  const int32_t header[3] = {deviceId, static_cast<int32_t>(blockSize), bitmapBytes};
  // The header is written into the caller's own buffer, so the bitmap's bytes change with this
  // call. memcpy sets no alignment demand on that offset.
  std::memcpy(data + kUsedBitmapHeaderOffset, header, sizeof header);
  LOG_INFO(kComponent, "buf length is %d\n", static_cast<int>(byteLength));
  kern_return_t result =
      IOConnectCallStructMethod(m_connect, FunctionIndexSetUsedBitmap, data, byteLength, nullptr, nullptr);
  if (result != KERN_SUCCESS) {
    LOG_ERROR(kComponent, "FunctionIndexSetUsedBitmap failed, %d\n", result);
    return -1;
  }
  return 0;
}
