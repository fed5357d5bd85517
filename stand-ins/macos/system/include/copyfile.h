// Stand-in for macOS's <copyfile.h>: copyfile and its state calls, carried
// out with Linux's calls (copy_file_range, which shares blocks where the file
// system can, and the extended-attribute calls).
//
// Honoured flags: COPYFILE_DATA (file contents; symbolic links are copied as
// links, never followed), COPYFILE_XATTR (extended attributes; those the target
// cannot hold are skipped), COPYFILE_RECURSIVE (a folder with everything below
// it; without it only the folder itself is made) and COPYFILE_CLONE (accepted:
// the contents are always shared where the file system can). Permission bits
// are always copied; times and owners never. A folder copied onto an existing
// folder is merged into it; existing files are overwritten.
// Refused, with -1 and errno: a copy onto the source itself or onto a hard link
// of it, or a folder onto itself (EINVAL); a folder onto a file (ENOTDIR);
// sockets, pipes and devices (ENOTSUP). A folder copied into itself copies the
// entries it held before the copy began, once.
// Returns 0, or -1 with errno at the first entry that cannot be copied; entries
// copied before it stay. Thread-safe for distinct states.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct copyfile_state_s* copyfile_state_t;
typedef uint32_t copyfile_flags_t;

#define COPYFILE_ACL (1 << 0)
#define COPYFILE_STAT (1 << 1)
#define COPYFILE_XATTR (1 << 2)
#define COPYFILE_DATA (1 << 3)
#define COPYFILE_SECURITY (COPYFILE_STAT | COPYFILE_ACL)
#define COPYFILE_METADATA (COPYFILE_SECURITY | COPYFILE_XATTR)
#define COPYFILE_ALL (COPYFILE_METADATA | COPYFILE_DATA)
#define COPYFILE_RECURSIVE (1 << 15)
#define COPYFILE_CLONE (1 << 24)

// A new state for one or more copyfile calls; the caller frees it with
// copyfile_state_free. NULL when memory runs out.
copyfile_state_t copyfile_state_alloc(void);
// Frees `state` (NULL is allowed). Returns 0.
int copyfile_state_free(copyfile_state_t state);

// Copies `from` to `to` as the flags ask (see above). `state` may be NULL.
int copyfile(const char* from, const char* to, copyfile_state_t state, copyfile_flags_t flags);

#ifdef __cplusplus
}
#endif
