// The service's process-wide description of the Mac it runs on.
#pragma once

#include <memory>
#include <string>
#include <vector>

class DeviceInfoImpl;
class Executor;

// The host's facts: macOS version and product, architecture flags, model,
// memory, CPU count, hardware serial number and MAC addresses. Read once by
// initialize() at the service's start; afterwards any thread reads them
// through the getters, each of which returns a copy. Before initialize() (the
// wizard never calls it) texts are empty, numbers 0 and flags false.
// All methods are thread-safe. Non-copyable.
//
// Tests describe a host by giving initialize() a scripted executor; the
// memory and CPU count come from sysctlbyname (macos-system/test-hooks.h sets
// them) and the MAC list from the interface list
// (macos-system/interface-hooks.h). For "macOS 14 on Apple silicon":
//
//   auto executor = std::make_shared<ScriptedExecutor>();
//   expectDeviceInfoCommands(*executor, "14.2.1", true);
//   ASSERT_EQ(DeviceInfo::getInstance()->initialize(executor), 0);
//
// with expectDeviceInfoCommands from
// "tests/client/lib/platform/mac/device-info/device-info-script.h". A test
// that must not disturb the process-wide instance makes its own DeviceInfo.
class DeviceInfo {
 public:
  // The process-wide instance, made on the first call (safe against
  // concurrent first calls) and kept until the process ends.
  static DeviceInfo* getInstance();

  DeviceInfo();
  ~DeviceInfo();
  DeviceInfo(const DeviceInfo&) = delete;
  DeviceInfo& operator=(const DeviceInfo&) = delete;

  // Reads every fact from the host, running each command through an executor
  // made for the call. Returns 0, or -1 (logged) at the first fact that cannot
  // be read: facts read before it are kept, the rest are not touched (after a
  // failed serial number query the OS version, distribution, flags and MAC list
  // stay as they were). Takes seconds (system_profiler); getters wait for it.
  int initialize();
  // The same, running each command through `executor` (1 try, no time-out,
  // log and compact switches on). The commands, in order:
  //   "sysctl -n kern.osproductversion", "sysctl -n kern.version",
  //   "sysctl -n hw.model", "sw_vers -productName",
  //   "system_profiler SPHardwareDataType | grep Serial | cut -d ':' -f2 | cut -d ' ' -f2"
  // with sysctlbyname("hw.memsize") and ("hw.logicalcpu") between the third
  // and the fourth. A null executor gives -1.
  int initialize(std::shared_ptr<Executor> executor);

  // macOS version, then "-x64" (arm or x64 flag) or "-x86", then "-arm" or
  // "-intel": "14.2.1-x64-arm". Its text before the first "." is the major.
  std::string getOsVersion();
  // The macOS version alone: "14.2.1".
  std::string getMacOsVersion();
  // "macOS 10" to "macOS 15", or "macOS" (see mapOsDistro).
  std::string getOsDistro();
  // "x64" when the kernel version names X86_64, otherwise "arm" (also before
  // initialize()).
  std::string getOsArch();
  // True when the kernel version names ARM.
  bool isArm();
  // The hardware model ("Mac14,2").
  std::string getHwModel();
  // Physical memory in whole MiB, rounded down.
  int getMemorySize();
  // Logical CPUs.
  int getCpuNumber();
  // The hardware serial number, offered as the device's uuid.
  std::string getUuid();
  // The MAC addresses network::getMAC gave at initialize().
  std::vector<std::string> getMAC();
  // Always the empty text: the kernel version is read but not kept.
  std::string getKernelVersion();

 private:
  std::unique_ptr<DeviceInfoImpl> impl_;
};
