/*
 * Keeps one process-wide IOController that loads the kernel extension through the kextstat and
 * kextload commands, opens the single IOConnect connection and tracks the virtual disks it adds,
 * in m_devices, with their image names in m_image_names. Every public operation takes m_mutex,
 * while the two log pumps started by init run on async tasks that hold a pointer to m_connect, so
 * close and the destructor stop them before anything they use goes away. The expected order is
 * prepareKext, init, disk operations, then close. Records whose id the extension reuses move to
 * m_retired and are deleted only at close or destruction.
 */
#include "mac-utils/kext/iocontroller.h"

#include <chrono>
#include <cstring>
#include <memory>

#include "executor/executor.h"
#include "log/log.h"
#include "utility/string-utils.h"
#include "utils/barrier/sleep.h"

namespace {
constexpr const char* kComponent = "running_task_backup";
// Interval between checks of a pump task while waiting for it to end; each check that finds it
// unfinished logs one line, so a pump that takes 1 s to stop leaves about five lines.
constexpr int kPumpPollMs = 200;

// Waits for a pump task, logging while it has not finished.
void waitForPump(std::future<void>& task, const char* notYet) {
  // A future with no shared state has nothing to wait for; this covers init without logging and a
  // task already collected by an earlier stopPumps, since get below leaves the future invalid.
  if (!task.valid()) return;
  // A zero timeout polls instead of blocking, so a slow pump leaves a progress line every
  // kPumpPollMs.
  while (task.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    LOG_INFO(kComponent, "%s", notYet);
    ZadedOdidiz::sleep(kPumpPollMs);
  }
  // get releases the shared state and rethrows any exception that escaped the pump's run.
  task.get();
}
}  // namespace

// A function-local static is built on the first call, once even under concurrent first calls, and
// destroyed at program exit.
IOController& IOController::getInstance() {
  static IOController instance;
  return instance;
}

IOController::~IOController() {
  // The pumps use m_connect and the loggers, so they are stopped while those members still exist.
  if (m_logging) stopPumps();
  // Only the records are deleted here; the disks stay in the extension.
  for (auto& entry : m_devices) destroyRecord(entry.second);
  for (KextDevice* device : m_retired) destroyRecord(device);
}

bool IOController::isKextLoad(const std::string& bundleIdentifier) {
  const std::string command = "kextstat";
  Executor executor;
  CmdResult result = executor.executeCmd(command, 1, 0, true);
  if (result.code != 0) {
    LOG_ERROR(kComponent, "'%s' failed with %d", command.c_str(), result.code);
    return false;
  }
  // Requiring " (" after the identifier keeps a prefix from matching: "a.b" does not match a line
  // holding "a.bc (1.0)". An empty identifier is refused before searching.
  if (bundleIdentifier.empty() || result.output.find(bundleIdentifier + " (") == std::string::npos) return false;
  // Only a match overwrites m_loaded_kext; a failed check leaves the earlier value.
  m_loaded_kext = bundleIdentifier;
  LOG_INFO(kComponent, "kext '%s' match and already load", bundleIdentifier.c_str());
  return true;
}

int IOController::prepareKext(const std::string& bundleIdentifier, const std::string& bundlePath) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // isKextLoad takes no lock, so it can run while this method holds m_mutex.
  if (isKextLoad(bundleIdentifier)) return 0;
  LOG_INFO(kComponent, "try load kext....");
  // The path goes to the shell as one word whatever it holds.
  const std::string command = "kextload " + quoteShellWord(bundlePath);
  Executor executor;
  CmdResult result = executor.executeCmd(command, 1, 0, true);
  if (result.code != 0) {
    LOG_ERROR(kComponent, "'%s' failed with %d", command.c_str(), result.code);
    return -1;
  }
  LOG_INFO(kComponent, "after load kext success, check loaded version again..");
  // The second check both confirms the load and stores the identifier in m_loaded_kext, which init
  // opens.
  return isKextLoad(bundleIdentifier) ? 0 : -1;
}

std::string IOController::getLoadedKext() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_loaded_kext;
}

bool IOController::isPrepareComplete() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_prepare_complete;
}

void IOController::setPrepareComplete() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_prepare_complete = true;
}

int IOController::init(const std::string& workingDirectory, bool logging) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Returning early keeps a second call from starting another pair of pumps over futures still in
  // use.
  if (m_running) {
    LOG_INFO(kComponent, "iocontroller is already init");
    return 0;
  }
  // m_loaded_kext is empty until isKextLoad has matched, so init is meant to follow prepareKext.
  if (!m_connect.open(m_loaded_kext)) {
    LOG_ERROR(kComponent, "Cannot init IOConnect\n");
    return -1;
  }
  m_logging = logging;
  m_running = true;
  if (logging) {
    // Each logger's init clears its abort flag, so a pump stopped by an earlier close can run
    // again; the paths are set afterwards because init clears them.
    m_kernel_logger.init();
    m_kernel_request_logger.init();
    m_kernel_logger.setLogPath(workingDirectory + "/log/kernel_logger.txt");
    m_kernel_request_logger.setLogPath(workingDirectory + "/log/kernel_request_logger.txt");
    // The lambdas keep a pointer to the member connection; close stops the pumps before it closes
    // that connection.
    IOConnect* connection = &m_connect;
    m_kernel_log_task =
        std::async(std::launch::async, [this, connection] { m_kernel_logger.run(connection); });
    m_kernel_request_log_task =
        std::async(std::launch::async, [this, connection] { m_kernel_request_logger.run(connection); });
  }
  LOG_INFO(kComponent, "IOController init done");
  return 0;
}

// Both flags are raised before either wait, so the two pumps wind down together; setAbort also
// wakes a pump that is in its 0.5 s pause.
void IOController::stopPumps() {
  m_kernel_logger.setAbort(true);
  m_kernel_request_logger.setAbort(true);
  waitForPump(m_kernel_log_task, "kernel log not end yet, wait...");
  waitForPump(m_kernel_request_log_task, "kernel request log not end yet, wait...");
}

int IOController::close() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_running) {
    LOG_INFO(kComponent, "iocontroller already close");
    return 0;
  }
  // Disks not yet marked removed are removed from the extension first. The result of removeDevice
  // is not checked, so every record is still deleted.
  for (auto& entry : m_devices) {
    if (!entry.second->isRemove()) m_connect.removeDevice(entry.first);
    destroyRecord(entry.second);
  }
  m_devices.clear();
  m_image_names.clear();
  for (KextDevice* device : m_retired) destroyRecord(device);
  m_retired.clear();
  m_running = false;
  if (m_logging) {
    LOG_INFO(kComponent, "close logger thread");
    stopPumps();
    m_logging = false;
  }
  LOG_INFO(kComponent, "close kext");
  // When closing the connection fails, the disks, records and pumps are already gone and m_running
  // is false, so a second close returns 0 at once.
  if (m_connect.close() != 0) return -1;
  LOG_INFO(kComponent, "IOController close done");
  return 0;
}

bool IOController::isRunning() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_running;
}

// Runs under m_mutex through newDevice's callback. A removed disk does not reserve its name, so
// the name can be handed out again.
bool IOController::isMediaNameInUse(const std::string& name) const {
  for (const auto& entry : m_devices)
    if (!entry.second->isRemove() && entry.second->getMediaName() == name) return true;
  return false;
}

KextDevice* IOController::addDevice(const std::string& imageName, uint64_t size, bool writeProtection) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // For the first-generation extension, a request for write protection is refused before any
  // record is built.
  if (m_loaded_kext == kext::kBundleIdV1 && writeProtection) {
    LOG_ERROR(kComponent, "write_protection not support..");
    return nullptr;
  }
  auto device = newDevice();
  // On failure the unique_ptr deletes the new record; nothing was added to the extension.
  if (device->initialize(size) < 0) {
    LOG_ERROR(kComponent, "device init failed");
    return nullptr;
  }
  return addAndTrack(device, imageName, writeProtection);
}

std::unique_ptr<KextDevice> IOController::newDevice() const {
  // The media name is how the disk is found again, so two disks present at
  // once must not share it even when added within one second.
  return std::make_unique<KextDevice>(
      uniqueMediaName(newName(), [this](const std::string& name) { return isMediaNameInUse(name); }));
}

KextDevice* IOController::addAndTrack(std::unique_ptr<KextDevice>& device, const std::string& imageName,
                                      bool writeProtection) {
  if (m_connect.addDevice(device.get(), m_loaded_kext, writeProtection) != 0) {
    LOG_ERROR(kComponent, "add device failed");
    return nullptr;
  }
  const int id = device->getDeviceId();
  // An id the extension reused after a removal: the old record may still be
  // held by its runner, so it lives on until close().
  auto old = m_devices.find(id);
  // The replaced record is moved to m_retired rather than deleted, because a pointer handed out
  // earlier may still be in use.
  if (old != m_devices.end()) m_retired.push_back(old->second);
  m_devices[id] = device.get();
  m_image_names[id] = imageName;
  // release comes only after the record is stored in m_devices, so from here close or the
  // destructor deletes it.
  return device.release();
}

// Takes no lock; the caller must already hold m_mutex.
KextDevice* IOController::findDevice(int deviceId) const {
  auto found = m_devices.find(deviceId);
  return found == m_devices.end() ? nullptr : found->second;
}

int IOController::removeDevice(int deviceId) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The extension is asked first, and only a success marks the record. The record stays in
  // m_devices with its image name until close, so size and name queries still answer for it.
  if (m_connect.removeDevice(deviceId) != 0) {
    LOG_ERROR(kComponent, "remove device failed");
    return -1;
  }
  auto found = m_devices.find(deviceId);
  // An untracked id, such as a disk left by an earlier run, is removed from the extension with no
  // record to mark.
  if (found != m_devices.end()) found->second->setRemove(true);
  return 0;
}

int IOController::setDeviceDummy(int deviceId) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_connect.setDeviceDummy(deviceId);
}

bool IOController::isTrackedDevice(int deviceId) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_devices.count(deviceId) != 0;
}

int IOController::listDevices(std::vector<kext::DeviceInfoStruct>& devices) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_connect.listDevices(devices) != 0) {
    LOG_ERROR(kComponent, "list device failed");
    return -1;
  }
  for (const auto& info : devices)
    LOG_INFO(kComponent, "device id '%d', size '%llu', name '%.96s'", info.id,
             static_cast<unsigned long long>(info.size), info.name);
  return 0;
}

int IOController::getImageSize(int deviceId, uint64_t& size) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto found = m_devices.find(deviceId);
  if (found == m_devices.end()) {
    LOG_ERROR(kComponent, "device id '%d' not in image size map", deviceId);
    return -1;
  }
  size = found->second->getSize();
  return 0;
}

int IOController::getImageName(int deviceId, std::string& name) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto found = m_image_names.find(deviceId);
  if (found == m_image_names.end()) {
    LOG_ERROR(kComponent, "device id not in image name map");
    return -1;
  }
  name = found->second;
  return 0;
}

std::string IOController::dump() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::string text;
  for (const auto& entry : m_devices)
    text += std::to_string(entry.first) + ", " + std::to_string(entry.second->getSize() >> 20) + "M, " +
            entry.second->getMediaName() + "\n";
  return text;
}

int IOController::popRequests(char** batch, size_t* size) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_connect.popRequests(batch, size);
}

int IOController::setReadResponse(int deviceId, const char* reply, uint64_t length) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto found = m_devices.find(deviceId);
  if (found == m_devices.end()) {
    LOG_ERROR(kComponent, "Cannot read content, device not found\n");
    return -1;
  }
  // A reply for a removed disk is dropped but reported as success, so the caller carries on.
  if (found->second->isRemove()) {
    LOG_WARN(kComponent, "device is already remove, skip set read response length %llu to device %d",
             static_cast<unsigned long long>(length), deviceId);
    return 0;
  }
  // A shorter reply is copied into a zeroed buffer and sent at full size: 100 bytes of reply go
  // out followed by 8092 zero bytes.
  if (length >= kext::kMinReadResponseBytes) return m_connect.setReadResponse(reply, length);
  char padded[kext::kMinReadResponseBytes] = {};
  std::memcpy(padded, reply, length);
  return m_connect.setReadResponse(padded, sizeof padded);
}

void IOController::getNewCacheMeta(Json::Value& result) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The request pump writes these statistics; the logger's own mutex keeps them consistent while
  // they are read.
  m_kernel_request_logger.getNewCacheMeta(result);
}

int IOController::test() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_connect.test();
}

int IOController::getVersion(std::string& version) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_connect.getVersion(version);
}

int IOController::getBlocking(bool& blocking) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_connect.getBlocking(blocking);
}

int IOController::setBlocking() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_connect.setBlocking();
}

int IOController::setAllZeroSkip(int deviceId, bool skip) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_connect.setAllZeroSkip(deviceId, skip);
}

int IOController::setUsedBitmap(int deviceId, uint64_t value, BitmapInfo& bitmap) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_connect.setUsedBitmap(deviceId, value, bitmap);
}

// Uses the singleton without logging, so no pumps start. When all steps succeed the controller is
// closed again before returning; a failure while listing or removing returns -1 with it still
// open.
int removeUntrackDevice(const std::string& workingDirectory) {
  IOController& controller = IOController::getInstance();
  if (controller.init(workingDirectory, false) != 0) {
    LOG_ERROR(kComponent, "error while init kext");
    return -1;
  }
  std::vector<kext::DeviceInfoStruct> devices;
  if (controller.listDevices(devices) != 0) {
    LOG_ERROR(kComponent, "list device failed");
    return -1;
  }
  for (const auto& info : devices) {
    // At start-up nothing is tracked yet, so every disk an earlier run left is removed.
    if (controller.isTrackedDevice(info.id)) continue;
    LOG_INFO(kComponent, "device id '%d' not track, remove it", info.id);
    if (controller.removeDevice(info.id) != 0) {
      LOG_ERROR(kComponent, "remove device id '%d' failed", info.id);
      return -1;
    }
  }
  if (controller.close() != 0) {
    LOG_ERROR(kComponent, "error while dereg kext");
    return -1;
  }
  return 0;
}
