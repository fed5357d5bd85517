#include "disk-layout/disk-layout.h"

#include <string>

#include "disk-layout/json-fields.h"

using namespace DiskLayoutJson;

void DiskLayout::clear() {
  apfs_containers.clear();
  disk_images.clear();
}

Json::Value DiskLayout::toJson() const {
  // Appending brings a key into being, so an empty list leaves its key out.
  Json::Value json;
  for (const APFSContainer& container : apfs_containers) json["apfs_containers"].append(container.toJson());
  for (const DiskImage& image : disk_images) json["disk_images"].append(image.toJson());
  return json;
}

int DiskLayout::fromJson(const Json::Value& value) {
  clear();
  if (!isRecord(value)) return -1;
  const bool ok =
      appendMember(value, "apfs_containers", apfs_containers) && appendMember(value, "disk_images", disk_images);
  return ok ? 0 : -1;
}

namespace {
// The partition content of the interval named `identifier`, or the empty
// text when no disk image has it.
std::string partitionContent(const std::vector<DiskImage>& images, const std::string& identifier) {
  for (const DiskImage& image : images)
    for (const DiskInterval& interval : image.disk_intervals)
      if (interval.identifier == identifier) return interval.content;
  return std::string();
}
}  // namespace

bool DiskLayout::isContainerNormalAPFS(const APFSContainer& container) const {
  for (const PhysicalStore& store : container.physical_stores) {
    const std::string content = partitionContent(disk_images, store.identifier);
    if (content == "Apple_APFS_ISC" || content == "Apple_APFS_Recovery") return false;
  }
  return true;
}
