// Test knobs of the macOS system-call stand-in: the snapshots of each mount
// point and the sysctl values. All are thread-safe.
//
// The registry starts from the JSON file named by the environment variable
// CORVESSA_SIM_WORLD (the simulated Mac's world file, which its tools read too)
// or else CORVESSA_WORLD, if set, on the first call of any stand-in function:
//   { "snapshots": { "/mount/point": { "names": ["a", "b"], "blessed": "a" } },
//     "sysctl": { "hw.memsize": 17179869184, "hw.logicalcpu": 8,
//                 "kern.osproductversion": "14.2.1" } }
// A number fitting 32 bits is a 32-bit value, except "hw.memsize" and larger
// numbers, which are 64-bit. Changes made through the calls stay in memory.
// Mount points are compared by their canonical path (realpath when it exists).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace macos_system {
namespace testing {

// Forgets every snapshot, value and failure; the world file is read again on
// the next call.
void reset();
// Replaces the registry with the world file at `path`. Returns 0, or -1 when
// it cannot be read or has the wrong shape (the registry is then unchanged).
int loadWorld(const std::string& path);

// Sets the snapshot names of `mountPoint`, in listing order.
void setSnapshots(const std::string& mountPoint, const std::vector<std::string>& names);
// The snapshot names of `mountPoint` now.
std::vector<std::string> snapshots(const std::string& mountPoint);
// Names the blessed snapshot that the look-up request reports ("" for none).
void setBlessedSnapshot(const std::string& mountPoint, const std::string& name);
// Makes snapshot calls on `mountPoint` fail with `error` after `okCalls`
// further successful calls; `error` 0 clears it.
void failSnapshotCalls(const std::string& mountPoint, int error, int okCalls = 0);

void setSysctlInt32(const std::string& name, int32_t value);
void setSysctlInt64(const std::string& name, int64_t value);
void setSysctlString(const std::string& name, const std::string& value);
// Makes `name` unknown (ENOENT), also for the values that come from Linux.
void removeSysctl(const std::string& name);

}  // namespace testing
}  // namespace macos_system
