// The virtual disks of sim-kextd as the simulated Mac's disks: what a new
// disk holds is learnt the way macOS learns it, by reading its first block
// through the extension (so the read crosses the service's pipeline).
//
// The first block of a simulated image is a label: the text "CORVESSA-SIM-LABEL\n"
// followed by one JSON object and NUL bytes up to 4096 (a longer object goes on
// over the next blocks, up to 4 MiB, and is followed by at least one NUL byte):
//   {"content": "Apple_APFS", "size": N, "container": C,
//    "used": [[offset, length], ...]}
//       the disk is an APFS container of N bytes (asr copies those, or only
//       the "used" ranges, its allocated blocks, when given);
//   {"content": "GUID_partition_scheme", "partitions": [P...]}
//       with P {"content", "offset", "size", "name", "file_system",
//       "image": {"offset", "size", "container": C}}: a partition holding a
//       raw disk image "quor_img" (its bytes at the partition's offset +
//       "offset") that is an APFS container of "size" bytes;
//   C = {"volumes": [{"name", "uuid", "roles": ["System"], "snapshots": [...]}],
//        "groups": [[volume index, ...]]}.
// World members written: a disk's "kext_device" (the device id), "offset"
// (where an attached image starts on its device), "attached_image", "used"
// (the label's); a
// volume's "snapshot_names"; the world's "snapshots" of mounted volumes.
#pragma once

#include <json/json.h>

#include <string>

#include "world.h"

namespace kextdisks {

// Brings the world's virtual disks in line with sim-kextd ($CORVESSA_SIM_KEXTD;
// nothing without it): a new disk is labelled from its first block (a disk
// without a label stays, empty), a removed or dummy one goes with everything
// built on it. Takes the world's lock when something changes. False only
// when the world cannot be saved.
bool sync(World& world);

// Attaches the raw image at `path` ("<mount of a labelled partition>/quor_img"):
// a new whole disk over the image's range of the device, with its APFS
// container. Sets `disk`; false with `error`. REQUIRES: the world's lock.
bool attach(World& world, const std::string& path, std::string& disk, std::string& error);

// Detaches an attached image's disk and everything built on it. False with
// `error` for a disk that is no attached image. REQUIRES: the world's lock.
bool detach(World& world, const std::string& disk, std::string& error);

// Unmounts every volume on `id` (a whole disk, a partition or a container)
// and on the containers built on it. False when there is no such disk.
bool unmountAll(World& world, const std::string& id);

// Records the snapshots of a mounted labelled volume under the world's
// "snapshots" (which the snapshot calls read), or drops them at unmount.
void publishSnapshots(World& world, const Json::Value& volume, bool mounted);

}  // namespace kextdisks
