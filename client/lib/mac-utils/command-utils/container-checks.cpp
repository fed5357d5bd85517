// Template sizes, the system container and the free-space verdict.
#include "mac-utils/command-utils/container-checks.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "log/log.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "mac-utils/command-template/command-template.h"
#include "mac-utils/command-utils/internal.h"
#include "plist/property-list.h"

using command_utils_internal::COMPONENT;

namespace {

struct SizeClass {
  uint64_t limit;         // inclusive upper bound of the container size
  uint64_t templateSize;  // 1.2 times the limit, rounded down to a whole GiB
};

constexpr SizeClass SIZE_CLASSES[] = {
    {0x2000000000ULL, 0x2640000000ULL},   {0x4000000000ULL, 0x4CC0000000ULL},
    {0x8000000000ULL, 0x9980000000ULL},   {0x10000000000ULL, 0x13300000000ULL},
    {0x20000000000ULL, 0x26640000000ULL}, {0x40000000000ULL, 0x4CCC0000000ULL},
    {0x80000000000ULL, 0x99980000000ULL},
};

// Every larger container gets the image of a 32 TiB one.
constexpr uint64_t LARGEST_TEMPLATE_SIZE = 0x266640000000ULL;

// The cap of the default minimum: 1 % of a large disk would be far more than
// a restore needs to go on.
constexpr uint64_t DEFAULT_MINIMUM_CAP = 0x140000000ULL;

}  // namespace

std::string getVolumeNameList(const APFSVolumeGroup& group) {
  std::string names;
  for (size_t i = 0; i < group.apfs_volumes.size(); ++i) {
    if (i > 0) names += ", ";
    names += group.apfs_volumes[i].alias_name;
  }
  return names;
}

uint64_t containerSizeToTemplateSize(const uint64_t& containerSize) {
  for (const SizeClass& sizeClass : SIZE_CLASSES) {
    if (containerSize <= sizeClass.limit) return sizeClass.templateSize;
  }
  return LARGEST_TEMPLATE_SIZE;
}

int getSystemContainerIdentifier(std::string& identifier) { return getSystemContainerIdentifier(identifier, nullptr); }

int getSystemContainerIdentifier(std::string& identifier, const std::shared_ptr<Executor>& executor) {
  CmdRunner runner(command_utils_internal::executorOrNew(executor));
  const std::optional<std::string> command = CommandTemplate::getInstance()->fill("list-one-disk", {"/"});
  PropertyList list;
  if (!command || runner.executeAndGetPropertyList(*command, list, 1, 0, true) != 0) {
    LOG_ERROR(COMPONENT, "failed to list disk on '/'");
    return -1;
  }
  identifier = list["WholeDisks"][0UL].asString();
  if (identifier.empty()) {
    LOG_ERROR(COMPONENT, "get partition '/' disk name failed, create cache volume failed");
    return -1;
  }
  return 0;
}

int doFreeSpaceCheck(const std::string& container, const FreeSpaceMarks& marks) {
  return doFreeSpaceCheck(container, marks, nullptr);
}

int doFreeSpaceCheck(const std::string& container, const FreeSpaceMarks& marks,
                     const std::shared_ptr<Executor>& executor) {
  CmdRunner runner(command_utils_internal::executorOrNew(executor));
  const std::optional<std::string> command = CommandTemplate::getInstance()->fill("list-one-apfs-disk", {container});
  PropertyList list;
  if (!command || runner.executeAndGetPropertyList(*command, list, 1, 0, false) != 0) {
    LOG_ERROR(COMPONENT, "free space on disk '%s' error, cannot tell the free space", container.c_str());
    return FREE_SPACE_UNKNOWN;
  }
  const PropertyList first = list["Containers"][0UL];
  const uint64_t freeBytes = first["CapacityFree"].asUInt64();
  const uint64_t totalBytes = first["CapacityCeiling"].asUInt64();
  // A missing value reads as 0: neither a missing total nor a missing free
  // count says the container is full.
  if (totalBytes == 0 || !first.hasKey("CapacityFree")) {
    LOG_WARN(COMPONENT, "free space %llu, total space %llu", static_cast<unsigned long long>(freeBytes),
             static_cast<unsigned long long>(totalBytes));
    return FREE_SPACE_UNKNOWN;
  }
  if (freeBytes == 0) {
    // Full: below whatever minimum the marks would give.
    LOG_ERROR(COMPONENT, "free space not enough on '%s', free_space %llu, total space %llu", container.c_str(),
              static_cast<unsigned long long>(freeBytes), static_cast<unsigned long long>(totalBytes));
    return FREE_SPACE_BELOW_MIN;
  }

  uint64_t low = 0;
  uint64_t minimum = std::min(totalBytes / 100, DEFAULT_MINIMUM_CAP);
  if (marks) std::tie(low, minimum) = marks(totalBytes);

  if (freeBytes < minimum) {
    LOG_ERROR(COMPONENT, "free space not enough on '%s', free_space %llu, total space %llu", container.c_str(),
              static_cast<unsigned long long>(freeBytes), static_cast<unsigned long long>(totalBytes));
    return FREE_SPACE_BELOW_MIN;
  }
  if (freeBytes < low) return FREE_SPACE_BELOW_LOW;
  return FREE_SPACE_ENOUGH;
}
