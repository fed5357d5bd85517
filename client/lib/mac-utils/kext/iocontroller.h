// The process-wide controller of the kernel extension: loading, the one
// connection, the log pumps, the virtual disks and the request/reply path.
#pragma once

#include <json/json.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "mac-utils/kext/device.h"
#include "mac-utils/kext/ioconnect.h"
#include "mac-utils/kext/kernel-logger.h"
#include "mac-utils/kext/kernel-request-logger.h"

// Every operation returns 0 or -1 (null, false) and logs its failures under
// "running_task_backup"; none throws.
//
// Thread-safe: one mutex serialises every operation, so request pops, read
// replies and disk changes from the pipeline's and the runner's threads take
// turns. The two log pumps run on threads of their own and use the connection
// without that mutex. Owns the KextDevice records it hands out: a pointer stays
// valid until close().
class IOController {
 public:
  static IOController& getInstance();

  // Runs "kextstat"; true (and remembered as the loaded extension) when its
  // output holds `bundleIdentifier` followed by " (". Takes no lock (it runs
  // inside prepareKext's).
  bool isKextLoad(const std::string& bundleIdentifier);
  // Loads the bundle at `bundlePath` with "kextload" unless `bundleIdentifier`
  // is loaded already, then checks again.
  int prepareKext(const std::string& bundleIdentifier, const std::string& bundlePath);
  // The loaded extension's bundle identifier; empty while none was found.
  std::string getLoadedKext();
  bool isPrepareComplete();
  void setPrepareComplete();

  // Opens the connection to the loaded extension; with `logging` also starts
  // the two log pumps writing below workingDirectory + "/log/". 0 at once when
  // already running (no second pair of pumps).
  int init(const std::string& workingDirectory, bool logging);
  // Removes every tracked disk not yet removed, deletes all records, stops the
  // pumps (waiting for them) and closes the connection. 0 when not running.
  int close();
  bool isRunning();

  // Adds a pass-through disk of `size` bytes and tracks it under `imageName`.
  // Its media name is six digits, unique among the tracked disks not removed.
  // Null on failure, and when write protection is asked of the first generation.
  KextDevice* addDevice(const std::string& imageName, uint64_t size, bool writeProtection);
  // Adds a cache-backed disk whose record keeps `folder` (its image and
  // caches): a new folder (`resume` false) or an earlier one. Null on failure,
  // leaving no image open, no record tracked and nothing added to the extension.
  KextDevice* addDevice(const std::string& imageName, uint64_t size, const std::string& folder, bool resume,
                        const std::vector<std::pair<uint64_t, uint64_t>>& ranges, bool writeProtection);
  // Flushes and closes a tracked disk's caches and forgets its record (its image
  // name stays). -1 when an index could not be written, else 0 (also untracked).
  int flushDeviceCache(int deviceId);
  // Forward to the tracked disk's KextDevice operation of the same name; -1
  // (logged) for an untracked id. checkCache, writeImage and readImage hold the
  // mutex only to find the disk: the caller keeps it from being flushed meanwhile.
  int writeContent(int deviceId, uint64_t offset, uint64_t length, const char* data);
  int readContent(int deviceId, uint64_t offset, uint64_t length, uint64_t maxLength, uint64_t& outLength,
                  char* buffer);
  int updateContent(int deviceId, uint64_t offset, uint64_t length, const char* data);
  int checkCache(int deviceId);
  void writeImage(int deviceId, uint64_t offset, uint64_t length, const char* data);
  void readImage(int deviceId, uint64_t offset, uint64_t length, char* buffer);

  // Asks the extension to remove the disk (tracked or not) and marks a tracked
  // record removed.
  int removeDevice(int deviceId);
  int setDeviceDummy(int deviceId);
  bool isTrackedDevice(int deviceId);
  // Appends every disk the extension holds.
  int listDevices(std::vector<kext::DeviceInfoStruct>& devices);
  int getImageSize(int deviceId, uint64_t& size);
  int getImageName(int deviceId, std::string& name);
  // One line per tracked disk: "id, sizeM, media name\n".
  std::string dump();

  // IOConnect::popRequests under the mutex: 1 with a batch of `*size` bytes
  // the caller frees with free, 0 without, -1 on failure.
  int popRequests(char** batch, size_t* size);
  // Sends one read reply (ReadResponseHeader + data, `length` bytes) for a
  // tracked disk; a reply under 8192 bytes goes out zero-padded to 8192. A
  // removed disk's reply is dropped with 0; an untracked id is -1.
  int setReadResponse(int deviceId, const char* reply, uint64_t length);

  void getNewCacheMeta(Json::Value& result);
  int test();
  int getVersion(std::string& version);
  int getBlocking(bool& blocking);
  int setBlocking();
  int setAllZeroSkip(int deviceId, bool skip);
  int setUsedBitmap(int deviceId, uint64_t value, BitmapInfo& bitmap);

  IOController(const IOController&) = delete;
  IOController& operator=(const IOController&) = delete;

 private:
  IOController() = default;
  // Stops the pumps and deletes the records; disks stay in the extension.
  ~IOController();

  bool isMediaNameInUse(const std::string& name) const;
  // A record for a new disk with a media name no present disk has.
  std::unique_ptr<KextDevice> newDevice() const;
  // Adds the disk to the extension and tracks it under `imageName`; null (the
  // record untouched, still the caller's) when the extension refuses it.
  KextDevice* addAndTrack(std::unique_ptr<KextDevice>& device, const std::string& imageName, bool writeProtection);
  // Deletes a record, first closing a cache-backed one's image and writing its
  // caches' indexes, so that nothing cached is lost.
  static void destroyRecord(KextDevice* device);
  // The tracked record of `deviceId`, or null; lockedFind takes the mutex.
  KextDevice* findDevice(int deviceId) const;
  KextDevice* lockedFind(int deviceId);
  // Raises both pumps' abort flags and waits for their tasks to end.
  void stopPumps();

  std::atomic<bool> m_running{false};
  KernelLogger m_kernel_logger;
  KernelRequestLogger m_kernel_request_logger;
  std::future<void> m_kernel_log_task;
  std::future<void> m_kernel_request_log_task;
  IOConnect m_connect;
  bool m_logging = false;
  std::mutex m_mutex;
  std::map<int, KextDevice*> m_devices;
  std::map<int, std::string> m_image_names;
  std::vector<KextDevice*> m_retired;  // records whose id the extension reused
  std::string m_loaded_kext;
  bool m_prepare_complete = false;
};

// Removes every disk of the extension that this process does not track (at
// start-up: every disk an earlier run left), then closes the controller.
int removeUntrackDevice(const std::string& workingDirectory);
