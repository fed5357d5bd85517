// The APFS containers and whole disks of one Mac.
#pragma once

#include <json/json.h>

#include <vector>

#include "disk-layout/apfs-container.h"
#include "disk-layout/disk-image.h"

// A plain value type; each member bears the name of its JSON key. Copyable
// and movable member-wise. Not synchronised: one thread at a time.
class DiskLayout {
 public:
  std::vector<APFSContainer> apfs_containers;
  std::vector<DiskImage> disk_images;

  // Empties both lists.
  void clear();

  // An object with "apfs_containers" and "disk_images", each present only
  // when its list is not empty; a null value when both are empty.
  Json::Value toJson() const;

  // Empties both lists, then reads the elements of "apfs_containers" and
  // "disk_images" into them (a scalar or null list key adds nothing, an
  // object adds its member values in member-name order). Returns 0, or -1
  // when `value` or an element is neither an object nor null or a member
  // holds a value of the wrong kind; the elements read before the fault stay.
  int fromJson(const Json::Value& value);

  // False when one of the container's physical stores is, according to this
  // layout's disk images, a partition of content "Apple_APFS_ISC" or
  // "Apple_APFS_Recovery" (the Apple silicon firmware and recovery
  // containers); true otherwise, also for a layout without disk images.
  bool isContainerNormalAPFS(const APFSContainer& container) const;
};
