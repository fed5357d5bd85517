// The macOS reading of the local disk layout: four diskutil listings (the root
// volume, the APFS containers, the volume groups and the disks), then one
// "diskutil info" per container, physical store, volume, whole disk and
// partition, each read as a property list.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "disk-layout/disk-layout.h"
#include "executor/executor.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "platform/mac/volume-info/disk-filter.h"
#include "plist/property-list.h"

// Every command runs once (1 try, no time-out, logged) through the runner's
// executor; every step returns 0 or -1 and logs its failure at ERROR with the
// component "default_component", and a failing step ends the run at once.
// The steps are public so that each can be driven on its own.
//
// The records of a run are kept (volumes by container UUID and slice,
// partitions by whole disk and offset) only to order what the listings give;
// they never stand in for a command.
//
// Thread-safety: one thread at a time; nothing is shared with other
// instances but the command template table and the host description, both
// read only. Non-copyable and non-movable.
class VolumeInfoManagerImpl {
 public:
  // Size of the reserve kept in front of an MBR partition and at a disk's end.
  static constexpr unsigned long long RESERVE_SIZE = 0x100000;

  // An implementation whose commands run through a new Executor.
  VolumeInfoManagerImpl();
  // An implementation whose commands run through `executor` (a new one when
  // null).
  explicit VolumeInfoManagerImpl(std::shared_ptr<Executor> executor);
  ~VolumeInfoManagerImpl();
  VolumeInfoManagerImpl(const VolumeInfoManagerImpl&) = delete;
  VolumeInfoManagerImpl& operator=(const VolumeInfoManagerImpl&) = delete;

  // Starts from an empty layout and empty records, then finds the boot
  // volume, fills the containers, their groups and volumes, and the disk
  // images. 0 when all of it was read; -1 at the first failure, with the
  // layout as far as it was filled.
  int initialize(DiskLayout& layout);
  // Returns 0; neither the layout nor the records change.
  int applyDiskFilter(const DiskFilter& filter);
  // Empties the boot disk identifier and every record.
  void clear();

  // The device identifier of the volume that holds "/" as "diskutil info"
  // names it; from macOS 11 on, where "/" is a snapshot of the System volume
  // (disk3s1s1), the System volume's identifier (disk3s1). The empty text
  // when the command fails or names nothing.
  std::string getBootDiskIdentifier();

  // Sizes the layout's container list to the APFS listing and fills each
  // container by insertContainer.
  int prepareAPFSContainers(DiskLayout& layout);
  // Fills one container from its record of the APFS listing: capacity,
  // identifier, physical stores (whose failure is logged and passed over),
  // the volume records, and the bus and block size of its disk.
  int insertContainer(const PropertyList& record, APFSContainer& container);
  // Fills the container's physical stores from the listing's store array and
  // the information of each store's whole disk, which must carry "Internal",
  // "IORegistryEntryName" and "MediaName". Stops at the first failing store;
  // the stores behind it keep their defaults. Every filled store joins the
  // physical-store identifiers.
  int insertPhysicalStores(const PropertyList& stores, APFSContainer& container);
  // Keeps each volume record of the array under `containerUuid` and the slice
  // number of its device identifier; -1 for an identifier without a slice.
  int insertVolumePlist(const PropertyList& volumes, const std::string& containerUuid);

  // Reads the volume-group listing and fills every container's groups and
  // its own volumes (those in no group, ascending by slice). A container that
  // the listing does not name gets all its volumes as its own. -1 also when
  // the listing names a container UUID that the layout lacks.
  int fillVolumesToAPFSContainers(DiskLayout& layout);
  // Fills the container's groups from one container entry of the group
  // listing and adds the slice of every group member to `groupSlices`. A
  // member whose slice the container listing lacks fails the step.
  int insertVolumeGroups(const PropertyList& entry, APFSContainer& container,
                         std::unordered_set<int>& groupSlices);
  // Fills the container's own volume list with its recorded volumes whose
  // slices are not in `groupSlices`, in ascending slice order.
  int insertVolumes(const std::unordered_set<int>& groupSlices, APFSContainer& container);
  // Fills one volume from its record of the APFS listing and from its
  // "diskutil info" (file system, mount point).
  int fillVolumeInfo(const PropertyList& record, APFSVolume& volume);

  // Reads the disk listing and appends one disk image per whole disk that is
  // not an APFS container of the layout.
  int prepareDiskImages(DiskLayout& layout);
  // Builds the image of one whole-disk entry of the disk listing and appends
  // it to `images`; a disk that fails is not appended.
  int insertDiskImage(const PropertyList& entry, std::vector<DiskImage>& images);
  // Fills the image's scheme, number, size, bus and block size.
  int setUpDiskImage(const PropertyList& entry, DiskImage& image);
  // Appends the intervals of a partitioned disk in ascending disk order: each
  // partition, the free gaps between them (on an MBR disk a gap of more than
  // the reserve ends in a separate reserve interval), and the free tail (a
  // tail longer than the reserve ends in a separate reserve interval).
  int insertDiskInterval(const PropertyList& entry, DiskImage& image);
  // Appends the one interval [0, size) of a disk without partitions.
  int insertWholeDiskAsInterval(const PropertyList& entry, DiskImage& image);
  // The interval a partition's or disk's "diskutil info" describes, without its place on the disk.
  DiskInterval intervalFromDiskInfo(const PropertyList& info) const;
  // Appends the interval of one partition from its "diskutil info" record and
  // moves `cursor` to the partition's end.
  void insertInterval(const PropertyList& info, unsigned long long& cursor, DiskImage& image);
  // A free interval [cursor, end); moves `cursor` to `end`.
  DiskInterval createFileInterval(unsigned long long& cursor, unsigned long long end);

 private:
  CmdRunner cmdRunner;
  std::string bootDiskIdentifier;
  // Container UUID → slice number → the volume's record of the APFS listing.
  std::unordered_map<std::string, std::map<int, PropertyList>> volumePlists;
  // Whole-disk identifier → partition offset → the partition's information.
  std::unordered_map<std::string, std::map<unsigned long long, PropertyList>> partitionPlists;
  // Device identifiers of the physical stores of every container of the run.
  std::unordered_set<std::string> physicalStoreIdentifiers;
};
