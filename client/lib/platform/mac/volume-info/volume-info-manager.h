// Reads the Mac's local disk layout (APFS containers, volume groups, volumes,
// whole disks and their free gaps) from diskutil.
#pragma once

#include <memory>

#include "disk-layout/disk-layout.h"
#include "executor/executor.h"
#include "platform/mac/volume-info/disk-filter.h"

class VolumeInfoManagerImpl;

// A facade over the macOS implementation, which it owns and to which it
// forwards every operation. Make one manager per use, initialise it once and
// drop it; the layout it fills belongs to the caller.
//
// Thread-safety: one thread at a time per manager; separate managers may run
// at the same time. Non-copyable and non-movable.
class VolumeInfoManager {
 public:
  // A manager whose commands run through a new Executor.
  VolumeInfoManager();
  // A manager whose commands run through `executor` (a new one when null).
  explicit VolumeInfoManager(std::shared_ptr<Executor> executor);
  ~VolumeInfoManager();
  VolumeInfoManager(const VolumeInfoManager&) = delete;
  VolumeInfoManager& operator=(const VolumeInfoManager&) = delete;

  // Empties `layout` and fills it with every APFS container (physical stores,
  // volume groups, volumes) and every other whole disk (partitions and free
  // intervals) of this Mac. Returns 0 when the whole layout was read, -1 at
  // the first failing command or unusable listing (logged); `layout` then
  // holds what was filled so far and should be discarded. Blocks for as long
  // as the diskutil commands run, one after another.
  int initialize(DiskLayout& layout);

  // Has no effect on macOS: returns 0 and changes nothing.
  int applyDiskFilter(const DiskFilter& filter);

  // Forgets the records and the boot disk identifier of the last initialize.
  void clear();

 private:
  std::unique_ptr<VolumeInfoManagerImpl> impl_;
};
