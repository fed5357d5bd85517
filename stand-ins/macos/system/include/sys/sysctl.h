// Stand-in for macOS <sys/sysctl.h>: sysctlbyname over the in-memory value
// registry (see macos-system/test-hooks.h). Unset hardware values come from
// Linux: "hw.memsize" (64-bit bytes), "hw.logicalcpu", "hw.physicalcpu",
// "hw.ncpu" and "hw.activecpu" (32-bit counts).
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// As on macOS: with `oldp` null only the value's size lands in *oldlenp;
// otherwise the value is copied and *oldlenp set to its size (ENOMEM when the
// buffer is too small). ENOENT for an unknown name, EPERM for any write.
int sysctlbyname(const char* name, void* oldp, size_t* oldlenp, void* newp, size_t newlen);

#ifdef __cplusplus
}
#endif
