// The facts behind DeviceInfo, read once from the host and guarded by a mutex.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class Executor;

// Holds the host's description; see DeviceInfo for the meaning of each fact.
// Until initialize() fills them, texts are empty, numbers 0 and flags false.
// Every method is thread-safe: initialize() holds the mutex for its whole run,
// so a getter called meanwhile waits for the facts. Non-copyable.
class DeviceInfoImpl {
 public:
  DeviceInfoImpl();
  ~DeviceInfoImpl();
  DeviceInfoImpl(const DeviceInfoImpl&) = delete;
  DeviceInfoImpl& operator=(const DeviceInfoImpl&) = delete;

  // Reads every fact again, running sysctl, sw_vers and system_profiler
  // through `executor` (1 try, no time-out) and hw.memsize / hw.logicalcpu
  // through sysctlbyname. Returns 0, or -1 (logged) at the first fact that
  // cannot be read; the facts read before it are kept, later ones untouched.
  // A null executor reads nothing and returns -1.
  int initialize(const std::shared_ptr<Executor>& executor);

  std::string getOsVersion();
  std::string getMacOsVersion();
  std::string getOsDistro();
  std::string getOsArch();
  bool isArm();
  std::string getHwModel();
  int getMemorySize();
  int getCpuNumber();
  std::string getUuid();
  std::vector<std::string> getMAC();

 private:
  std::mutex mutex_;
  int32_t cpuNumber_ = 0;
  int32_t memorySize_ = 0;
  std::string osVersion_;
  std::string macOsVersion_;
  std::string osDistro_;
  bool x64_ = false;
  bool arm_ = false;
  std::string uuid_;
  std::string hwModel_;
  std::vector<std::string> macs_;
};
