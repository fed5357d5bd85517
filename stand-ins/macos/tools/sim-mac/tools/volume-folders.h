// Volumes that the simulated Mac's tools create are real folders a test can
// look into: below the world's "volumes_root" when it names one (else only the
// record changes, at "/Volumes/<name>").
//
// World members these tools read (besides world.h's shape):
//   "volumes_root":   a real folder that holds the mounted new volumes
//   "refuse_mount":   ["<volume name>"] volumes that never mount
// Volume members they write: "mount", "spotlight" (false once switched off).
#pragma once

#include <json/json.h>

#include <string>

#include "world.h"

namespace volumes {

// Mounts `volume` (a record of the world): sets its "mount" and, below
// "volumes_root", makes the folder with the service folders a fresh APFS
// volume carries (".Spotlight-V100", ".DocumentRevisions-V100"). False with a
// message when the world refuses to mount it or the folder cannot be made.
bool mount(World& world, Json::Value& volume, std::string& error);

// Removes the folder of a volume mounted below "volumes_root" (nothing for any
// other mount point) and clears "mount".
void unmount(World& world, Json::Value& volume);

// The volume mounted at `path` or at a folder `path` lies in, or null.
Json::Value* volumeAt(World& world, const std::string& path);

}  // namespace volumes
