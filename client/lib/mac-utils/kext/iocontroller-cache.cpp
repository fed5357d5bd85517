// The controller's operations for cache-backed disks, whose records keep a
// device folder with an image file and device caches.
#include "executor/executor.h"
#include "log/log.h"
#include "mac-utils/kext/iocontroller.h"

namespace {
constexpr const char* kComponent = "running_task_backup";
constexpr const char* kWriteNotFound = "Cannot write content, device not found\n";
constexpr const char* kReadNotFound = "Cannot read content, device not found\n";

// The product version up to its first line feed; empty when sysctl fails.
std::string osProductVersion() {
  Executor executor;
  // A nonzero exit code is the only failure checked; the output is not checked for emptiness.
  const CmdResult result = executor.executeCmd("sysctl -n kern.osproductversion", 1, 0, true);
  if (result.code != 0) {
    LOG_ERROR(kComponent, "get kern.osproductversion failed");
    return "";
  }
  // Without a line feed, find returns npos and substr keeps the whole output.
  return result.output.substr(0, result.output.find('\n'));
}
}  // namespace

void IOController::destroyRecord(KextDevice* device) {
  // deinitialize's result is ignored, and the record is deleted even when an index could not be
  // written.
  device->deinitialize();
  delete device;
}

KextDevice* IOController::addDevice(const std::string& imageName, uint64_t size, const std::string& folder,
                                    bool resume, const std::vector<std::pair<uint64_t, uint64_t>>& ranges,
                                    bool writeProtection) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The first generation's add record carries no write protection, so the request is refused
  // before any folder or image is touched.
  if (m_loaded_kext == kext::kBundleIdV1 && writeProtection) {
    LOG_ERROR(kComponent, "write_protection not support..");
    return nullptr;
  }
  // The version is read before the record is prepared. When sysctl fails, an empty string is
  // passed on.
  const std::string version = osProductVersion();
  auto device = newDevice();
  auto fail = [&device](const char* message) -> KextDevice* {
    LOG_ERROR(kComponent, "%s", message);
    device->deinitialize();
    return nullptr;
  };
  // Resume reopens an existing folder together with its image and caches. Otherwise a new folder
  // and image are prepared first, then initializeCache builds the caches inside them.
  if (resume) {
    if (device->initializeCbt(folder, size) < 0) return fail("device init resume cache version failed\n");
  } else {
    if (device->initialize(folder, size) < 0) return fail("device init cache version failed\n");
    if (device->initializeCache(size, version, ranges) < 0) return fail("device init cache failed\n");
  }
  // Kernel request statistics are reset each time a disk is added.
  m_kernel_request_logger.clearStatistic();
  KextDevice* tracked = addAndTrack(device, imageName, writeProtection);
  // A null result means registration did not succeed, and the record's image and caches are then
  // closed.
  if (!tracked) device->deinitialize();
  return tracked;
}

KextDevice* IOController::lockedFind(int deviceId) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The mutex is held only for the map look-up.
  return findDevice(deviceId);
}

int IOController::flushDeviceCache(int deviceId) {
  std::lock_guard<std::mutex> lock(m_mutex);
  KextDevice* device = findDevice(deviceId);
  // An unknown id is not an error: nothing is flushed and 0 is returned.
  if (!device) return 0;
  const int result = device->deinitialize();
  // The record is deleted and erased from the map even when deinitialize fails; only the return
  // value reports that failure.
  delete device;
  m_devices.erase(deviceId);
  return result < 0 ? -1 : 0;
}

int IOController::writeContent(int deviceId, uint64_t offset, uint64_t length, const char* data) {
  std::lock_guard<std::mutex> lock(m_mutex);
  KextDevice* device = findDevice(deviceId);
  if (!device) {
    LOG_ERROR(kComponent, "%s", kWriteNotFound);
    return -1;
  }
  // The mutex stays held across the cache write, so cache writes, reads and updates for all disks
  // run one at a time.
  return device->writeContent(offset, length, data);
}

int IOController::readContent(int deviceId, uint64_t offset, uint64_t length, uint64_t maxLength,
                              uint64_t& outLength, char* buffer) {
  std::lock_guard<std::mutex> lock(m_mutex);
  KextDevice* device = findDevice(deviceId);
  if (!device) {
    LOG_ERROR(kComponent, "%s", kReadNotFound);
    return -1;
  }
  // 1 means a cache served the read, 0 means no cache holds it, and -1 means failure or an unknown
  // id.
  return device->readContent(offset, length, maxLength, outLength, buffer);
}

int IOController::updateContent(int deviceId, uint64_t offset, uint64_t length, const char* data) {
  std::lock_guard<std::mutex> lock(m_mutex);
  KextDevice* device = findDevice(deviceId);
  if (!device) {
    LOG_ERROR(kComponent, "%s", kReadNotFound);
    return -1;
  }
  return device->updateContent(offset, length, data);
}

// The look-up takes the mutex (the map changes under it); the check and the
// raw image I/O run without it, since a check reads whole caches.
int IOController::checkCache(int deviceId) {
  KextDevice* device = lockedFind(deviceId);
  if (!device) {
    LOG_ERROR(kComponent, "%s", kReadNotFound);
    return -1;
  }
  return device->checkCache();
}

void IOController::writeImage(int deviceId, uint64_t offset, uint64_t length, const char* data) {
  KextDevice* device = lockedFind(deviceId);
  if (!device) {
    LOG_ERROR(kComponent, "%s", kWriteNotFound);
    return;
  }
  device->writeImage(offset, length, data);
}

void IOController::readImage(int deviceId, uint64_t offset, uint64_t length, char* buffer) {
  KextDevice* device = lockedFind(deviceId);
  if (!device) {
    LOG_ERROR(kComponent, "%s", kReadNotFound);
    return;
  }
  device->readImage(offset, length, buffer);
}
