/*
 * Forwards every operation of the manager to the implementation it owns, built by either
 * constructor with the executor moved in; defining the destructor here, where that type is
 * complete, lets the unique pointer delete it.
 */
#include "platform/mac/volume-info/volume-info-manager.h"

#include <utility>

#include "platform/mac/volume-info/volume-info-manager-mac-impl.h"

VolumeInfoManager::VolumeInfoManager() : impl_(new VolumeInfoManagerImpl()) {}

VolumeInfoManager::VolumeInfoManager(std::shared_ptr<Executor> executor)
    : impl_(new VolumeInfoManagerImpl(std::move(executor))) {}

VolumeInfoManager::~VolumeInfoManager() = default;

int VolumeInfoManager::initialize(DiskLayout& layout) { return impl_->initialize(layout); }

int VolumeInfoManager::applyDiskFilter(const DiskFilter& filter) { return impl_->applyDiskFilter(filter); }

void VolumeInfoManager::clear() { impl_->clear(); }
