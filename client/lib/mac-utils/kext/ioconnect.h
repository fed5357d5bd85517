// The one user-client connection to the kernel extension: one operation per
// selector, each packing its arguments, making one IOKit call and logging a
// failure ("running_task_backup").
#pragma once

#include <IOKit/IOKitLib.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mac-utils/kext/kext-records.h"
#include "utility/bitmap.h"

class KextDevice;

// Holds only the connection handle (0 while closed). Every operation returns 0
// on success and -1 on failure unless told otherwise, and never throws.
//
// No lock: the controller makes all its calls under its own mutex; the two log
// pumps call getLog and getRequestLog concurrently with it, which the user
// client allows. Destroying an open connection closes it. Not copyable.
class IOConnect {
 public:
  IOConnect() = default;
  ~IOConnect();
  IOConnect(const IOConnect&) = delete;
  IOConnect& operator=(const IOConnect&) = delete;

  // Opens the user client of the generation `bundleIdentifier` names and calls
  // selector 0. False (handle 0, "WTF kext '%s'" for an unknown identifier) on
  // any failure.
  bool open(const std::string& bundleIdentifier);
  // Selector 1, then closes the handle. When selector 1 fails the handle stays.
  int close();
  bool isOpen() const { return m_connect != 0; }

  // Appends the record of every device the extension holds (selector 2, then
  // 3 per index). Records appended before a failing selector 3 stay.
  int listDevices(std::vector<kext::DeviceInfoStruct>& devices);
  // Registers `device` (its media name and size) with the record of the
  // generation `loadedBundleIdentifier` names and stores the id the extension
  // assigned in it. The first generation sends no write protection.
  int addDevice(KextDevice* device, const std::string& loadedBundleIdentifier, bool writeProtection);
  int removeDevice(int deviceId);
  // Selector 7 into `buffer` (room for kext::kLogBufferBytes).
  int getLog(char* buffer);
  // Selector 8 into `buffer` (room for kext::kRequestLogBufferBytes).
  int getRequestLog(char* buffer);

  // Fetches one request batch. 1: `*batch` holds requests and `*size` the
  // number of bytes the extension filled (the caller frees the batch with
  // free); 0: no requests; -1: failure. On 0 and -1 nothing is left to free.
  // The 28 bytes after the filled ones are zero, so an all-zero header ends
  // the batch for a walk that does not carry its size. A status-2 size outside
  // [28, kext::kMaxRequestBatchBytes] is refused.
  // Every pop is made into one 4 MiB buffer the connection keeps from its
  // first pop until close(), and a batch leaves it as a copy of the filled
  // bytes: an idle disk's pops allocate nothing, and a batch the caller still
  // holds is never overwritten. REQUIRES: external synchronisation (the
  // controller's mutex), as pops share that buffer.
  int popRequests(char** batch, size_t* size);
  // Selector 13 with the `length` bytes of `reply` (ReadResponseHeader + data).
  int setReadResponse(const char* reply, uint64_t length);
  int setDeviceDummy(int deviceId);
  int test();
  // Selector 9; `version` is the text up to the first NUL, at most 96 bytes.
  int getVersion(std::string& version);
  int getBlocking(bool& blocking);
  int setBlocking();
  int setAllZeroSkip(int deviceId, bool skip);
  // Writes the 12-byte header (device id, block size, byteLength - 4108) at
  // byte 4096 of the bitmap's bytes and sends all byteLength bytes (selector
  // 16). `value` only goes to the log. A bitmap without data or shorter than
  // 4108 bytes is refused.
  int setUsedBitmap(int deviceId, uint64_t value, BitmapInfo& bitmap);

 private:
  io_connect_t m_connect = 0;
  std::unique_ptr<char[]> m_pop_buffer;  // kext::kRequestBatchBytes, not zeroed
};
