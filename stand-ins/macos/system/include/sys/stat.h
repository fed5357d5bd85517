// Stand-in for the macOS additions to <sys/stat.h>: file flags and chflags.
// The flags are kept per path in the stand-in's registry (see
// macos-system/test-hooks.h), not applied to the Linux file, so a test can
// read what was asked for and still remove its folders.
#pragma once

#include_next <sys/stat.h>

#include <stdint.h>

#define UF_IMMUTABLE 0x00000002
#define SF_IMMUTABLE 0x00020000

#ifdef __cplusplus
extern "C" {
#endif

// Sets the flags of `path`. -1 with errno ENOENT (or another lstat error)
// when the path does not exist.
int chflags(const char* path, uint32_t flags);

#ifdef __cplusplus
}
#endif
