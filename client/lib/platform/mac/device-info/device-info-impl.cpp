/*
 * Reads the Mac's host facts through shell commands and sysctlbyname and stores them in fields
 * that the getters copy out under the same mutex. initialize() runs the queries in a fixed order
 * and stops at the first failure. Only after every query succeeds does it derive the architecture
 * flags, the distribution and the decorated OS version, partly from two values it reads but does
 * not keep.
 */
#include "platform/mac/device-info/device-info-impl.h"

#include <sys/sysctl.h>

#include "executor/executor.h"
#include "log/log.h"
#include "mac-utils/network/network.h"
#include "platform/mac/device-info/os-version.h"

namespace {

// Everything before the first line feed, or the whole text when there is none, because npos as a
// length means "to the end".
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Runs one query the way every host fact is read; false when it exits non-zero.
bool query(Executor& executor, const std::string& command, std::string* output) {
  // On a non-zero exit code *output is left untouched, which is why a failed run keeps the earlier
  // value of that fact.
  CmdResult result = executor.executeCmd(command, 1, 0, true, true);
  if (result.code != 0) return false;
  *output = firstLine(result.output);
  return true;
}

}  // namespace

DeviceInfoImpl::DeviceInfoImpl() = default;

DeviceInfoImpl::~DeviceInfoImpl() = default;

int DeviceInfoImpl::initialize(const std::shared_ptr<Executor>& executor) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!executor) {
    LOG_ERROR("default_component", "no executor to read the host information with");
    return -1;
  }
  if (!query(*executor, "sysctl -n kern.osproductversion", &macOsVersion_)) {
    LOG_ERROR("default_component", "get kern.osproductversion failed");
    return -1;
  }
  // Read only to tell the architecture; not kept.
  std::string kernelVersion;
  if (!query(*executor, "sysctl -n kern.version", &kernelVersion)) {
    LOG_ERROR("default_component", "get kern.version failed");
    return -1;
  }
  if (!query(*executor, "sysctl -n hw.model", &hwModel_)) {
    LOG_ERROR("default_component", "get hw.model failed\n");
    return -1;
  }
  int64_t memoryBytes = 0;
  size_t size = sizeof(memoryBytes);
  if (sysctlbyname("hw.memsize", &memoryBytes, &size, nullptr, 0) != 0) {
    LOG_ERROR("default_component", "get hw.memsize failed");
    return -1;
  }
  // Shifting the byte count right by 20 gives whole MiB: 17179869184 bytes gives 16384.
  memorySize_ = static_cast<int32_t>(memoryBytes >> 20);
  int32_t cpus = 0;
  // size is reset because the previous sysctlbyname call overwrote it with the length of the
  // memory value.
  size = sizeof(cpus);
  if (sysctlbyname("hw.logicalcpu", &cpus, &size, nullptr, 0) != 0) {
    LOG_ERROR("default_component", "get hw.physicalcpu failed");
    return -1;
  }
  cpuNumber_ = cpus;
  // Read only to name the distribution; not kept.
  std::string productName;
  if (!query(*executor, "sw_vers -productName", &productName)) {
    LOG_ERROR("default_component", "get productName failed");
    return -1;
  }
  if (!query(*executor, "system_profiler SPHardwareDataType | grep Serial | cut -d ':' -f2 | cut -d ' ' -f2",
             &uuid_)) {
    LOG_ERROR("default_component", "get hardware serial number failed");
    return -1;
  }

  // The flags, distribution, version text and MAC list change only past this point, so a failure
  // at any earlier query leaves them as they were.
  x64_ = kernelVersion.find("X86_64") != std::string::npos;
  arm_ = kernelVersion.find("ARM") != std::string::npos;
  int major = kUnknownMajor;
  // A parse failure is only logged. major stays kUnknownMajor, and the distribution falls back to
  // plain "macOS".
  if (parseVerison(macOsVersion_, &major) != 0) LOG_ERROR("default_component", "macOS parseVerison failed");
  osDistro_ = mapOsDistro(productName, major);
  // "14.2.1" with kernel text naming ARM becomes "14.2.1-x64-arm". X86_64 gives "-x64-intel", and
  // naming neither gives "-x86-intel".
  osVersion_ = macOsVersion_ + ((arm_ || x64_) ? "-x64" : "-x86") + (arm_ ? "-arm" : "-intel");
  // The MAC list is read last, and its result cannot make initialize() fail.
  macs_ = network::getMAC();
  return 0;
}

std::string DeviceInfoImpl::getOsVersion() {
  std::lock_guard<std::mutex> lock(mutex_);
  return osVersion_;
}

std::string DeviceInfoImpl::getMacOsVersion() {
  std::lock_guard<std::mutex> lock(mutex_);
  return macOsVersion_;
}

std::string DeviceInfoImpl::getOsDistro() {
  std::lock_guard<std::mutex> lock(mutex_);
  return osDistro_;
}

std::string DeviceInfoImpl::getOsArch() {
  std::lock_guard<std::mutex> lock(mutex_);
  return x64_ ? "x64" : "arm";
}

bool DeviceInfoImpl::isArm() {
  std::lock_guard<std::mutex> lock(mutex_);
  return arm_;
}

std::string DeviceInfoImpl::getHwModel() {
  std::lock_guard<std::mutex> lock(mutex_);
  return hwModel_;
}

int DeviceInfoImpl::getMemorySize() {
  std::lock_guard<std::mutex> lock(mutex_);
  return memorySize_;
}

int DeviceInfoImpl::getCpuNumber() {
  std::lock_guard<std::mutex> lock(mutex_);
  return cpuNumber_;
}

std::string DeviceInfoImpl::getUuid() {
  std::lock_guard<std::mutex> lock(mutex_);
  return uuid_;
}

std::vector<std::string> DeviceInfoImpl::getMAC() {
  std::lock_guard<std::mutex> lock(mutex_);
  return macs_;
}
