// Stand-in for macOS <sys/snapshot.h>: APFS snapshot calls on a descriptor of
// a volume's mount point, answered from the in-memory snapshot registry (see
// macos-system/test-hooks.h). Each returns -1 with errno set on failure.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <sys/attr.h>

#ifdef __cplusplus
extern "C" {
#endif

// Adds snapshot `name` to the volume of `dirfd`. EEXIST when it exists.
int fs_snapshot_create(int dirfd, const char* name, uint32_t flags);

// Packs as many of the volume's snapshots as fit into `buf`, one entry each
// (length, returned attributes, then the requested common attributes among
// ATTR_CMN_ERROR, ATTR_CMN_NAME and ATTR_CMN_OBJTYPE), and returns how many;
// later calls on the same descriptor go on where the last stopped, and 0 means
// the listing is complete. EINVAL for a malformed attribute list.
int fs_snapshot_list(int dirfd, struct attrlist* alist, void* buf, size_t bufsize, uint32_t flags);

// ENOENT when `old_name` does not exist, EEXIST when `new_name` does.
int fs_snapshot_rename(int dirfd, const char* old_name, const char* new_name, uint32_t flags);

// ENOENT when `name` does not exist.
int fs_snapshot_delete(int dirfd, const char* name, uint32_t flags);

#ifdef __cplusplus
}
#endif
