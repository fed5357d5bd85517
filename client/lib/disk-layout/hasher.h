// Hashing of volumes and volume groups for the hashed maps of the restore
// plan.
#pragma once

#include <cstddef>

#include "disk-layout/apfs-volume-group.h"
#include "disk-layout/apfs-volume.h"

// A function object without state. It hashes exactly what operator== of the
// two types compares, the uuid, so equal keys always share a bucket. The hash
// is never stored or sent. Thread-safe.
struct Hasher {
  size_t operator()(const APFSVolume& volume) const;
  size_t operator()(const APFSVolumeGroup& group) const;
};
