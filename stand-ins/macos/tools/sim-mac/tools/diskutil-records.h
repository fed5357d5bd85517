// The records diskutil prints, built from the world's disks and containers.
#pragma once

#include <json/json.h>

#include <string>

#include "world.h"

namespace diskutil {

// The "Content" of an APFS container's synthesized disk.
constexpr const char* kApfsContainerContent = "EF57347C-0000-11AA-AA11-00306543ECAC";

// "diskutil info -plist" of `device` ("disk1s5", "/dev/disk1s5", a mount
// point such as "/"); false when the simulated Mac has no such device.
bool info(World& world, const std::string& device, Json::Value& record);

// Orders identifiers by disk, then slice, then snapshot number.
bool identifierLess(const std::string& a, const std::string& b);

// Copies the member `from` of `source` to `to` in `target` when present.
void copyIf(const Json::Value& source, const char* from, Json::Value& target, const char* to);

}  // namespace diskutil
