// The run as a whole, the boot volume, and the APFS containers with their
// physical stores, volume groups and volumes.
#include "platform/mac/volume-info/volume-info-manager-mac-impl.h"

#include <regex>
#include <utility>

#include "log/log.h"
#include "mac-utils/disk-identifier/disk-identifier.h"
#include "platform/mac/device-info/device-info.h"
#include "platform/mac/volume-info/volume-info-text.h"

using volume_info_text::COMPONENT;
using volume_info_text::filledCommand;

namespace {

// From macOS 11 on "/" is mounted from a snapshot of the System volume
// (disk3s1s1); the volume group lists the System volume itself (disk3s1). A
// System volume mounted directly has no snapshot part and stays as it is.
std::string withoutSnapshotPart(const std::string& identifier) {
  // Compiled once and shared; a function-local static is initialized thread-safely. Only the form
  // disk<n>s<m>s<k> matches, so "disk3s1s1" gives "disk3s1", while "disk3s1" or "disk3" pass
  // through unchanged.
  static const std::regex snapshot("^(disk[0-9]+s[0-9]+)s[0-9]+$");
  std::smatch match;
  if (std::regex_match(identifier, match, snapshot)) return match[1].str();
  return identifier;
}

}  // namespace

// The default constructor gives cmdRunner a null executor.
VolumeInfoManagerImpl::VolumeInfoManagerImpl() : VolumeInfoManagerImpl(nullptr) {}

VolumeInfoManagerImpl::VolumeInfoManagerImpl(std::shared_ptr<Executor> executor) : cmdRunner(std::move(executor)) {}

VolumeInfoManagerImpl::~VolumeInfoManagerImpl() = default;

// Builds the layout in dependent steps. First comes the boot identifier, used to flag the boot
// volume group. Next come the containers with their volume records and store identifiers, then the
// groups and volumes drawn from those records, and last the disk images, which skip container
// disks and label the stores. The run stops with -1 at the first failing step and leaves the
// layout partly filled.
int VolumeInfoManagerImpl::initialize(DiskLayout& layout) {
  // Records of an earlier run would bring back volumes and partitions that
  // are gone, and a reused layout would mix two runs.
  clear();
  layout.clear();

  bootDiskIdentifier = getBootDiskIdentifier();
  if (bootDiskIdentifier.empty()) {
    LOG_ERROR(COMPONENT, "Fail to get boot disk identifier.");
    return -1;
  }
  if (prepareAPFSContainers(layout) != 0) {
    LOG_ERROR(COMPONENT, "Fail to prepare apfs containers.");
    return -1;
  }
  if (fillVolumesToAPFSContainers(layout) != 0) {
    LOG_ERROR(COMPONENT, "Fill volumes to apfs containers failed.");
    return -1;
  }
  if (prepareDiskImages(layout) != 0) {
    LOG_ERROR(COMPONENT, "Prepare disk images failed.");
    return -1;
  }
  return 0;
}

// Accepts any filter and changes nothing, since DiskFilter holds no settings.
int VolumeInfoManagerImpl::applyDiskFilter(const DiskFilter&) { return 0; }

// Resets every per-run record. The containers themselves live in the caller's layout.
void VolumeInfoManagerImpl::clear() {
  bootDiskIdentifier.clear();
  volumePlists.clear();
  partitionPlists.clear();
  physicalStoreIdentifiers.clear();
}

// Gives the identifier of the volume mounted at "/", or the empty text when diskutil fails or
// reports none.
std::string VolumeInfoManagerImpl::getBootDiskIdentifier() {
  PropertyList info;
  if (cmdRunner.executeAndGetPropertyList("diskutil info -plist /", info, 1, 0, true) != 0) {
    LOG_ERROR(COMPONENT, "Fail to get root directory info.");
    return "";
  }
  const std::string identifier = info["DeviceIdentifier"].asString();
  // When the version reads as macOS 10, the identifier is kept whole; otherwise a snapshot suffix
  // is removed. The version comes from the process-wide DeviceInfo, so that object's initialize()
  // decides the outcome.
  if (getMacVersion(DeviceInfo::getInstance()->getOsVersion()) == MAC_VERSION_10) return identifier;
  return withoutSnapshotPart(identifier);
}

// The container list is sized from the listing first and each slot is filled in place, so after a
// failure the later slots stay default-constructed.
int VolumeInfoManagerImpl::prepareAPFSContainers(DiskLayout& layout) {
  std::string command;
  PropertyList list;
  if (!filledCommand("list-apfs-disk", command) || cmdRunner.executeAndGetPropertyList(command, list, 1, 0, true) != 0) {
    LOG_ERROR(COMPONENT, "Fail to list apfs containers.");
    return -1;
  }
  const PropertyList records = list["Containers"];
  layout.apfs_containers.assign(records.getSize(), APFSContainer());
  for (unsigned long i = 0; i < records.getSize(); ++i) {
    if (insertContainer(records[i], layout.apfs_containers[i]) != 0) {
      LOG_ERROR(COMPONENT, "Fail to insert container.");
      return -1;
    }
  }
  return 0;
}

// Fills one container and stores its volume records under its UUID for the later group pass. A
// store failure is tolerated. A bad disk number, a bad volume record or a failed disk info query
// stops the run.
int VolumeInfoManagerImpl::insertContainer(const PropertyList& record, APFSContainer& container) {
  container.uuid = record["APFSContainerUUID"].asString();
  const unsigned long long ceiling = record["CapacityCeiling"].asUInt64();
  const unsigned long long free = record["CapacityFree"].asUInt64();
  container.total_size = ceiling;
  // A listing whose free space exceeds the capacity must not wrap round into
  // an enormous used size.
  container.used_size = ceiling > free ? ceiling - free : 0;
  container.identifier = record["ContainerReference"].asString();
  int slice = -1;
  // Only the disk number is kept; slice is discarded.
  parseIdentifier(container.identifier, container.disk_number, slice);
  if (container.disk_number == -1) {
    LOG_ERROR(COMPONENT, "Fail to get disk number from '%s'", container.identifier.c_str());
    return -1;
  }
  // The container stays usable without the store details; the disk images
  // still show which partitions back it.
  if (insertPhysicalStores(record["PhysicalStores"], container) != 0) {
    LOG_ERROR(COMPONENT, "Failed to insert physical stores.\n");
  }
  if (insertVolumePlist(record["Volumes"], container.uuid) != 0) {
    LOG_ERROR(COMPONENT, "Failed to insert volume plist.");
    return -1;
  }
  PropertyList info;
  if (cmdRunner.getDiskInfo(container.identifier, info) != 0) {
    LOG_ERROR(COMPONENT, "Fail to get disk info of %s", container.identifier.c_str());
    return -1;
  }
  container.bus_protocol = info["BusProtocol"].asString();
  container.block_size = info["DeviceBlockSize"].asInt32();
  return 0;
}

// Each store is filled in place. Its whole disk (its disk number with slice -1) is queried for the
// internal flag and the names. Its identifier is recorded so intervalFromDiskInfo labels that
// partition. After a failure, this store and the later ones stay partly filled.
int VolumeInfoManagerImpl::insertPhysicalStores(const PropertyList& stores, APFSContainer& container) {
  container.physical_stores.assign(stores.getSize(), PhysicalStore());
  for (unsigned long i = 0; i < stores.getSize(); ++i) {
    const PropertyList entry = stores[i];
    PhysicalStore& store = container.physical_stores[i];
    store.identifier = entry["DeviceIdentifier"].asString();
    store.uuid = entry["DiskUUID"].asString();
    store.size = entry["Size"].asUInt64();
    int disk = -1;
    int slice = -1;
    parseIdentifier(store.identifier, disk, slice);
    if (disk == -1) {
      LOG_ERROR(COMPONENT, "Fail to get disk number from '%s'", store.identifier.c_str());
      return -1;
    }
    const std::string wholeDisk = getIdentifier(disk, -1);
    PropertyList info;
    if (cmdRunner.getDiskInfo(wholeDisk, info) != 0) return -1;
    // All three keys must be present; a missing one marks the record as malformed.
    if (!info.hasKey("Internal") || !info.hasKey("IORegistryEntryName") || !info.hasKey("MediaName")) {
      LOG_ERROR(COMPONENT, "plist format invalid, disk id: %s\n", wholeDisk.c_str());
      return -1;
    }
    store.internal = info["Internal"].asBool();
    // A store on an APFS volume's disk carries the generic registry name; the
    // media name says more there.
    const std::string registryName = info["IORegistryEntryName"].asString();
    store.media_name = registryName == "AppleAPFSMedia" ? info["MediaName"].asString() : registryName;
    physicalStoreIdentifiers.insert(store.identifier);
  }
  return 0;
}

// Indexes the container's volume records by slice under its UUID, and a repeated slice keeps the
// last entry. An identifier without a slice stops the loop, keeping the records stored before it.
int VolumeInfoManagerImpl::insertVolumePlist(const PropertyList& volumes, const std::string& containerUuid) {
  for (unsigned long i = 0; i < volumes.getSize(); ++i) {
    const PropertyList entry = volumes[i];
    const std::string identifier = entry["DeviceIdentifier"].asString();
    int disk = -1;
    int slice = -1;
    parseIdentifier(identifier, disk, slice);
    if (slice == -1) {
      LOG_ERROR(COMPONENT, "Fail to get partition number from '%s'", identifier.c_str());
      return -1;
    }
    volumePlists[containerUuid][slice] = entry;
  }
  return 0;
}

// Matches each volume-group listing entry to a container by UUID, then fills that container's
// groups and afterwards the volumes that belong to no group. It relies on the volumePlists filled
// by prepareAPFSContainers. A UUID that matches no container stops the run.
int VolumeInfoManagerImpl::fillVolumesToAPFSContainers(DiskLayout& layout) {
  std::string command;
  PropertyList list;
  if (!filledCommand("list-apfs-vg", command) || cmdRunner.executeAndGetPropertyList(command, list, 1, 0, true) != 0) {
    LOG_ERROR(COMPONENT, "Fail to list apfs volume groups.");
    return -1;
  }
  const PropertyList entries = list["Containers"];
  for (unsigned long i = 0; i < entries.getSize(); ++i) {
    const PropertyList entry = entries[i];
    const std::string uuid = entry["APFSContainerUUID"].asString();
    size_t index = 0;
    while (index < layout.apfs_containers.size() && layout.apfs_containers[index].uuid != uuid) ++index;
    if (index == layout.apfs_containers.size()) {
      LOG_ERROR(COMPONENT, "Fail to find container with uuid %s", uuid.c_str());
      return -1;
    }
    APFSContainer& container = layout.apfs_containers[index];
    // Collects the slices of all group members so that insertVolumes leaves them out of the
    // container's own list.
    std::unordered_set<int> groupSlices;
    if (insertVolumeGroups(entry, container, groupSlices) != 0) {
      LOG_ERROR(COMPONENT, "Fail to insert volume groups.");
      return -1;
    }
    if (insertVolumes(groupSlices, container) != 0) {
      LOG_ERROR(COMPONENT, "Fail to insert volumes.");
      return -1;
    }
  }
  // A container the group listing does not name keeps its empty group and
  // volume lists.
  return 0;
}

int VolumeInfoManagerImpl::insertVolumeGroups(const PropertyList& entry, APFSContainer& container,
                                              std::unordered_set<int>& groupSlices) {
  const std::string containerUuid = entry["APFSContainerUUID"].asString();
  const PropertyList groups = entry["VolumeGroups"];
  // Groups and their member slots are sized from the listing and filled in place by index.
  container.apfs_volume_groups.assign(groups.getSize(), APFSVolumeGroup());
  const auto records = volumePlists.find(containerUuid);
  for (unsigned long g = 0; g < groups.getSize(); ++g) {
    const PropertyList group = groups[g];
    APFSVolumeGroup& target = container.apfs_volume_groups[g];
    target.uuid = group["APFSVolumeGroupUUID"].asString();
    const PropertyList members = group["Volumes"];
    target.apfs_volumes.assign(members.getSize(), APFSVolume());
    for (unsigned long j = 0; j < members.getSize(); ++j) {
      const std::string identifier = members[j]["DeviceIdentifier"].asString();
      // The boot group is the one with a member equal to the boot identifier, for example
      // "disk3s1" once the snapshot part is stripped.
      if (!identifier.empty() && identifier == bootDiskIdentifier) target.is_boot_volume_group = true;
      int disk = -1;
      int slice = -1;
      parseIdentifier(identifier, disk, slice);
      if (slice == -1) {
        LOG_ERROR(COMPONENT, "Fail to get partition number from '%s'", identifier.c_str());
        return -1;
      }
      // A member the container listing lacks reads as an empty record, which
      // fails below for want of an identifier.
      PropertyList record;
      if (records != volumePlists.end()) {
        const auto found = records->second.find(slice);
        if (found != records->second.end()) record = found->second;
      }
      if (fillVolumeInfo(record, target.apfs_volumes[j]) != 0) {
        LOG_ERROR(COMPONENT, "Fail to fill volume info.");
        return -1;
      }
      groupSlices.insert(slice);
    }
  }
  return 0;
}

// Counts the records that are in no group so the list is sized once, then fills it in a second
// pass. A container with no records gets an empty list. For example, records for slices 1 to 5
// with slices 1 to 4 in groups leave one volume, slice 5.
int VolumeInfoManagerImpl::insertVolumes(const std::unordered_set<int>& groupSlices, APFSContainer& container) {
  const auto records = volumePlists.find(container.uuid);
  if (records == volumePlists.end()) {
    container.apfs_volumes.clear();
    return 0;
  }
  size_t own = 0;
  for (const auto& record : records->second) {
    if (groupSlices.count(record.first) == 0) ++own;
  }
  container.apfs_volumes.assign(own, APFSVolume());
  size_t next = 0;
  for (const auto& record : records->second) {
    if (groupSlices.count(record.first) != 0) continue;
    if (fillVolumeInfo(record.second, container.apfs_volumes[next++]) != 0) {
      LOG_ERROR(COMPONENT, "Fail to fill volume info.");
      return -1;
    }
  }
  return 0;
}

// Copies capacities, identifier and name from the record and derives the disk and partition
// numbers from the identifier. File system and mount point come from a separate disk info query
// for the volume.
int VolumeInfoManagerImpl::fillVolumeInfo(const PropertyList& record, APFSVolume& volume) {
  volume.uuid = record["APFSVolumeUUID"].asString();
  volume.used_size = record["CapacityInUse"].asUInt64();
  volume.quota = record["CapacityQuota"].asUInt64();
  volume.reserve = record["CapacityReserve"].asUInt64();
  volume.identifier = record["DeviceIdentifier"].asString();
  volume.alias_name = record["Name"].asString();
  parseIdentifier(volume.identifier, volume.disk_number, volume.partition_number);
  if (volume.partition_number == -1) {
    LOG_ERROR(COMPONENT, "Fail to get partition number from '%s'", volume.identifier.c_str());
    return -1;
  }
  volume.role = fillVolumeRoles(record);
  PropertyList info;
  if (cmdRunner.getDiskInfo(volume.identifier, info) != 0) {
    LOG_ERROR(COMPONENT, "Fail to get disk info of %s", volume.identifier.c_str());
    return -1;
  }
  volume.file_system = info["FilesystemName"].asString();
  volume.mount_path = info["MountPoint"].asString();
  return 0;
}
