/*
 * DeviceInfo owns one DeviceInfoImpl and forwards every call to it, so the locking and the stored
 * facts all live in the impl. The parameterless initialize makes a fresh Executor for that one
 * call. The other overload passes the caller's executor through as it is.
 */
#include "platform/mac/device-info/device-info.h"

#include "executor/executor.h"
#include "platform/mac/device-info/device-info-impl.h"

DeviceInfo* DeviceInfo::getInstance() {
  static DeviceInfo instance;
  return &instance;
}

DeviceInfo::DeviceInfo() : impl_(new DeviceInfoImpl()) {}

DeviceInfo::~DeviceInfo() = default;

// The impl keeps no reference to the executor, so the executor made here is released when the call
// returns.
int DeviceInfo::initialize() { return impl_->initialize(std::make_shared<Executor>()); }

int DeviceInfo::initialize(std::shared_ptr<Executor> executor) { return impl_->initialize(executor); }

std::string DeviceInfo::getOsVersion() { return impl_->getOsVersion(); }

std::string DeviceInfo::getMacOsVersion() { return impl_->getMacOsVersion(); }

std::string DeviceInfo::getOsDistro() { return impl_->getOsDistro(); }

std::string DeviceInfo::getOsArch() { return impl_->getOsArch(); }

bool DeviceInfo::isArm() { return impl_->isArm(); }

std::string DeviceInfo::getHwModel() { return impl_->getHwModel(); }

int DeviceInfo::getMemorySize() { return impl_->getMemorySize(); }

int DeviceInfo::getCpuNumber() { return impl_->getCpuNumber(); }

std::string DeviceInfo::getUuid() { return impl_->getUuid(); }

std::vector<std::string> DeviceInfo::getMAC() { return impl_->getMAC(); }

std::string DeviceInfo::getKernelVersion() { return std::string(); }
