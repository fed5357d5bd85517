// The whole disks of the layout: partitions, whole-disk volumes and the free
// intervals around them.
#include "log/log.h"
#include "mac-utils/disk-identifier/disk-identifier.h"
#include "platform/mac/volume-info/volume-info-manager-mac-impl.h"
#include "platform/mac/volume-info/volume-info-text.h"

using volume_info_text::COMPONENT;
using volume_info_text::filledCommand;

namespace {

// Replaces diskutil's file system name for any partition that insertPhysicalStores recorded as an
// APFS physical store.
const char* const PHYSICAL_STORE_FILE_SYSTEM = "APFSPhysicalStores";
// The Content value of a whole disk with an MBR scheme. Only such disks get the reserve gap before
// each partition.
const char* const MBR_SCHEME = "FDisk_partition_scheme";

}  // namespace

// Adds one DiskImage per whole disk in the "list-disk" listing, skipping the container disks, so
// layout.apfs_containers must already be filled. It stops at the first failing entry and keeps the
// images added before it.
int VolumeInfoManagerImpl::prepareDiskImages(DiskLayout& layout) {
  std::string command;
  PropertyList list;
  if (!filledCommand("list-disk", command) || cmdRunner.executeAndGetPropertyList(command, list, 1, 0, true) != 0) {
    LOG_ERROR(COMPONENT, "Fail to list disk.");
    return -1;
  }
  // APFS container disks are described by their containers.
  std::unordered_set<std::string> containerIdentifiers;
  for (const APFSContainer& container : layout.apfs_containers) containerIdentifiers.insert(container.identifier);
  const PropertyList entries = list["AllDisksAndPartitions"];
  for (unsigned long i = 0; i < entries.getSize(); ++i) {
    const PropertyList entry = entries[i];
    if (containerIdentifiers.count(entry["DeviceIdentifier"].asString()) != 0) continue;
    if (insertDiskImage(entry, layout.disk_images) != 0) {
      LOG_ERROR(COMPONENT, "Fail to insert disk image.");
      return -1;
    }
  }
  return 0;
}

// Fills the image, then describes its space. A disk with partitions becomes partitions plus free
// gaps, and one without partitions becomes a single interval. The image is appended only when both
// steps succeed.
int VolumeInfoManagerImpl::insertDiskImage(const PropertyList& entry, std::vector<DiskImage>& images) {
  DiskImage image;
  if (setUpDiskImage(entry, image) != 0) {
    LOG_ERROR(COMPONENT, "Fail to setup disk image.");
    return -1;
  }
  if (entry["Partitions"].getSize() != 0) {
    if (insertDiskInterval(entry, image) != 0) {
      LOG_ERROR(COMPONENT, "Fail to insert disk interval.");
      return -1;
    }
  } else if (insertWholeDiskAsInterval(entry, image) != 0) {
    LOG_ERROR(COMPONENT, "Fail to insert whole disk as interval.");
    return -1;
  }
  images.push_back(std::move(image));
  return 0;
}

int VolumeInfoManagerImpl::setUpDiskImage(const PropertyList& entry, DiskImage& image) {
  const std::string identifier = entry["DeviceIdentifier"].asString();
  if (identifier.empty()) {
    LOG_ERROR(COMPONENT, "Find empty device identifier.");
    return -1;
  }
  image.content = entry["Content"].asString();
  int disk = -1;
  int slice = -1;
  // disk still being -1 afterwards means that no disk number was found.
  parseIdentifier(identifier, disk, slice);
  if (disk == -1) {
    LOG_ERROR(COMPONENT, "Fail to get disk number from '%s'", identifier.c_str());
    return -1;
  }
  image.disk_number = disk;
  image.is_mbr = image.content == MBR_SCHEME;
  image.size = entry["Size"].asUInt64();
  PropertyList info;
  // Bus protocol and block size come from a separate per-disk info query, not from the listing.
  if (cmdRunner.getDiskInfo(identifier, info) != 0) {
    LOG_ERROR(COMPONENT, "Fail to get disk info of %s", identifier.c_str());
    return -1;
  }
  image.bus_protocol = info["BusProtocol"].asString();
  image.block_size = info["DeviceBlockSize"].asInt32();
  return 0;
}

int VolumeInfoManagerImpl::insertDiskInterval(const PropertyList& entry, DiskImage& image) {
  const unsigned long long reserve = RESERVE_SIZE;
  // Records are kept per disk in partitionPlists, keyed and therefore sorted by partition offset.
  // For a repeated offset, the last record wins.
  std::map<unsigned long long, PropertyList>& partitions = partitionPlists[entry["DeviceIdentifier"].asString()];
  const PropertyList listed = entry["Partitions"];
  for (unsigned long i = 0; i < listed.getSize(); ++i) {
    const std::string identifier = listed[i]["DeviceIdentifier"].asString();
    PropertyList info;
    if (identifier.empty() || cmdRunner.getDiskInfo(identifier, info) != 0) {
      LOG_ERROR(COMPONENT, "Fail to get disk info of %s\n", identifier.c_str());
      return -1;
    }
    partitions[info["PartitionMapPartitionOffset"].asUInt64()] = info;
  }
  // The comparisons are written so that no sum can wrap round on offsets
  // near the top of the 64-bit range.
  unsigned long long cursor = 0;
  // cursor marks the end of what is already covered. With RESERVE_SIZE written R, an MBR disk with
  // a partition at 3R yields a gap [0, 2R), the reserve [2R, 3R), and then the partition. A
  // non-MBR disk yields only [0, 3R). A partition starting before cursor adds no gap.
  for (const auto& partition : partitions) {
    const unsigned long long offset = partition.first;
    if (image.is_mbr && offset > reserve && cursor < offset - reserve) {
      image.disk_intervals.push_back(createFileInterval(cursor, offset - reserve));
    }
    if (cursor < offset) image.disk_intervals.push_back(createFileInterval(cursor, offset));
    insertInterval(partition.second, cursor, image);
  }
  // The tail after the last partition is split the same way, with a reserve-sized interval at the
  // end. Unlike the gaps before partitions, this happens on every disk, whether MBR or not.
  if (image.size > reserve && cursor < image.size - reserve) {
    image.disk_intervals.push_back(createFileInterval(cursor, image.size - reserve));
  }
  if (cursor < image.size) image.disk_intervals.push_back(createFileInterval(cursor, image.size));
  return 0;
}

// Fills the fields shared by partition and whole-disk intervals. The file_system override depends
// on insertPhysicalStores having run first.
DiskInterval VolumeInfoManagerImpl::intervalFromDiskInfo(const PropertyList& info) const {
  DiskInterval interval;
  interval.identifier = info["DeviceIdentifier"].asString();
  interval.alias_name = info["VolumeName"].asString();
  interval.mount_path = info["MountPoint"].asString();
  interval.block_size = info["DeviceBlockSize"].asInt32();
  interval.size = info["Size"].asUInt64();
  interval.file_system = physicalStoreIdentifiers.count(interval.identifier) != 0
                             ? PHYSICAL_STORE_FILE_SYSTEM
                             : info["FilesystemName"].asString();
  interval.content = info["Content"].asString();
  return interval;
}

int VolumeInfoManagerImpl::insertWholeDiskAsInterval(const PropertyList& entry, DiskImage& image) {
  const std::string identifier = entry["DeviceIdentifier"].asString();
  PropertyList info;
  if (identifier.empty() || cmdRunner.getDiskInfo(identifier, info) != 0) {
    LOG_ERROR(COMPONENT, "Fail to get disk info of %s\n", identifier.c_str());
    return -1;
  }
  DiskInterval interval = intervalFromDiskInfo(info);
  interval.disk_start = 0;
  // A disk without partitions is one interval from 0 to its reported size.
  interval.disk_end = interval.size;
  image.disk_intervals.push_back(std::move(interval));
  return 0;
}

// Places the partition at its map offset and moves the caller's cursor to the partition's end.
void VolumeInfoManagerImpl::insertInterval(const PropertyList& info, unsigned long long& cursor, DiskImage& image) {
  DiskInterval interval = intervalFromDiskInfo(info);
  interval.volume_uuid = info["VolumeUUID"].asString();
  interval.disk_start = info["PartitionMapPartitionOffset"].asUInt64();
  interval.disk_end = interval.disk_start + interval.size;
  cursor = interval.disk_end;
  image.disk_intervals.push_back(std::move(interval));
}

// A gap [cursor, end) with no identifier. Every caller first checks cursor < end, so the size
// cannot wrap round.
DiskInterval VolumeInfoManagerImpl::createFileInterval(unsigned long long& cursor, unsigned long long end) {
  DiskInterval interval;
  interval.disk_start = cursor;
  interval.disk_end = end;
  interval.size = end - cursor;
  cursor = end;
  return interval;
}
