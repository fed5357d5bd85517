// The typed form of a backed-up device's "device_spec": hardware, OS name,
// loaded kernel extensions, snapshot time, disk layout and backup images.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "disk-layout/disk-layout.h"

// A plain value type, copyable; not synchronised.
class DeviceSpec {
 public:
  // One backup image of the device.
  struct Image {
    std::string image_name;
    uint64_t length = 0;
    uint64_t used_length = 0;
    bool apfs_only = false;
    uint64_t apfs_offset = 0;
    uint64_t apfs_length = 0;
    uint64_t hfs_offset = 0;
    uint64_t hfs_length = 0;
    int64_t previous_reference_count = -1;
    int64_t current_reference_count = 0;

    Image() = default;
    // (offset, size) is the APFS range of an APFS-only image, else its HFS
    // range; the other range stays 0.
    Image(const uint64_t& length, uint64_t usedLength, bool apfsOnly, uint64_t offset, uint64_t size,
          const std::string& name);
    // Back to the defaults; apfs_only keeps its value.
    void clear();
  };

  int cpu_number = -1;
  int memory_size = -1;
  std::string os_name;  // e.g. "13.4.1-x64-arm"
  std::string loaded_kext;
  uint64_t snapshot_start_time = 0;  // written as decimal text
  std::string hw_model;
  std::vector<Image> images;
  DiskLayout disk_layout;

  // cpu_number and memory_size -1, snapshot time 0, hw_model empty, no
  // images, empty layout; os_name and loaded_kext are kept.
  void clear();
  // Every member under its key; "images" is always an array.
  Json::Value toJson() const;
  // A null or empty value changes nothing. Otherwise clear(), then every key
  // (os_name only when present; an image's reference counts only when it has
  // "previous_reference_count", its APFS members only when present). Members
  // of the wrong kind read as 0, false or the empty text. Never fails.
  void fromJson(const Json::Value& value);

  // Writes the styled JSON to `path`, replacing the file. 0, or -1 when the
  // file cannot be opened or written.
  int save(const std::string& path) const;
  // Reads `path` and applies fromJson. 0, or -1 (record unchanged) when the
  // file cannot be read or is not JSON.
  int load(const std::string& path);
};
