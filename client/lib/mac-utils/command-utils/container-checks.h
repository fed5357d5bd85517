// Questions about APFS containers: the size of a container's backup image, the
// container that holds "/", and whether a container has enough free space.
// Free functions without state; any thread may call them. Those that run a
// command block the calling thread until it ends (no time-out).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "disk-layout/apfs-volume-group.h"
#include "executor/executor.h"

// The alias names of the group's volumes, in the group's order, joined by
// ", "; the empty text for a group without volumes.
std::string getVolumeNameList(const APFSVolumeGroup& group);

// The byte size of the backup image of a container of `containerSize` bytes:
// 1.2 times the first class limit (128 GiB, 256 GiB, ... 8 TiB, each
// inclusive) that is not below the size, rounded down to a whole GiB, and
// 0x266640000000 (39321 GiB) above 8 TiB. Never fails.
uint64_t containerSizeToTemplateSize(const uint64_t& containerSize);

// Sets `identifier` to the whole disk of the APFS container that holds "/"
// (such as "disk3"), read from "diskutil list -plist '/'". Returns 0, or -1
// (logged) when the listing fails, in which case `identifier` keeps its value,
// or when it names no whole disk (`identifier` is then empty).
int getSystemContainerIdentifier(std::string& identifier);
// As above, running the listing through `executor` (a new one when null).
int getSystemContainerIdentifier(std::string& identifier, const std::shared_ptr<Executor>& executor);

// Verdicts of doFreeSpaceCheck.
constexpr int FREE_SPACE_ENOUGH = 0;
constexpr int FREE_SPACE_BELOW_LOW = 1;  // below the low mark
constexpr int FREE_SPACE_BELOW_MIN = 2;  // below the minimum (a full container too)
constexpr int FREE_SPACE_UNKNOWN = 3;    // the container's space could not be read

// Given a container's total capacity in bytes, the pair (low mark, minimum)
// of free bytes.
using FreeSpaceMarks = std::function<std::pair<uint64_t, uint64_t>(uint64_t total)>;

// Reads the free and total capacity of `container` ("diskutil apfs list
// -plist", output not logged) and answers FREE_SPACE_BELOW_MIN when the free
// bytes are below the minimum, FREE_SPACE_BELOW_LOW when they are below the
// low mark, else FREE_SPACE_ENOUGH; a mark equal to the free bytes is passed.
// With an empty `marks` the minimum is the smaller of 1 % of the total and
// 5 GiB, and there is no low mark. A container with no free byte is below
// any minimum. A container that cannot be read, or reads no total capacity,
// answers FREE_SPACE_UNKNOWN (logged), never "enough": each caller decides
// what is safe when it cannot tell. Exceptions of `marks` pass to the caller.
int doFreeSpaceCheck(const std::string& container, const FreeSpaceMarks& marks);
// As above, running the listing through `executor` (a new one when null).
int doFreeSpaceCheck(const std::string& container, const FreeSpaceMarks& marks,
                     const std::shared_ptr<Executor>& executor);
