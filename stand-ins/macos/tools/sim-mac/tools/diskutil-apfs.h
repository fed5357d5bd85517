// diskutil's "apfs" verbs. Add a verb here with its own function.
#pragma once

#include "tool.h"

namespace diskutil {

// "apfs list -plist [<container>]", "apfs listvolumegroups -plist
// [<container>]", "apfs addVolume <container> APFS <name>" and
// "apfs deleteVolume <volume | uuid>"; `args` starts after "apfs".
// World members read besides world.h's shape: "refuse_add": ["<volume name>"],
// names addVolume refuses (an error, status 1, nothing made); "refuse_list":
// true, "apfs list" fails (an error, status 1) while the other verbs work.
int apfsMain(World& world, const Args& args);

}  // namespace diskutil
