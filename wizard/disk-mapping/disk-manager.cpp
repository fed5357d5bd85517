/*
 * Forwards each DiskManager call to the single DiskManagerImpl it owns. Each call holds mutex_ for
 * its whole length, so a reader never sees a layout that is half replaced. The two getters copy
 * the layout while the lock is held, so the caller keeps a stable layout after the lock is
 * released.
 */
#include "disk-mapping/disk-manager.h"

#include <QMutexLocker>

#include "disk-mapping/disk-manager-impl.h"

namespace Recovery {

DiskManager* DiskManager::getInstance() {
  static DiskManager instance;
  return &instance;
}

DiskManager::DiskManager() : impl_(std::make_unique<DiskManagerImpl>()) {}

DiskManager::~DiskManager() = default;

void DiskManager::initLocal(const Json::Value& answer) {
  QMutexLocker lock(&mutex_);
  impl_->initLocal(answer);
}

void DiskManager::initRemote(const Json::Value& version) {
  QMutexLocker lock(&mutex_);
  impl_->initRemote(version);
}

void DiskManager::parseOsName(const std::string& osName, bool withVersion) {
  QMutexLocker lock(&mutex_);
  impl_->parseOsName(osName, withVersion);
}

RecoveryUILayout DiskManager::localDiskLayout() const {
  QMutexLocker lock(&mutex_);
  return impl_->localDiskLayout();
}

RecoveryUILayout DiskManager::remoteDiskLayout() const {
  QMutexLocker lock(&mutex_);
  return impl_->remoteDiskLayout();
}

}  // namespace Recovery
