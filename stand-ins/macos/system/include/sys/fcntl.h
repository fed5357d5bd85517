// Stand-in for the macOS additions to <sys/fcntl.h>: the hole-punching request
// F_PUNCHHOLE and its record. The request is carried out with Linux's
// fallocate(FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE): the range's blocks are
// deallocated and read back as zeros, and the file keeps its size.
#pragma once

#include_next <sys/fcntl.h>

#include <stdint.h>

#define F_PUNCHHOLE 99

// The record of an F_PUNCHHOLE request (24 bytes, as on macOS).
typedef struct fpunchhole {
  uint32_t fp_flags;  // must be 0
  uint32_t reserved;  // must be 0
  off_t fp_offset;    // first byte of the range
  off_t fp_length;    // bytes in the range
} fpunchhole_t;

#ifdef __cplusplus
// fcntl with a pointer argument: F_PUNCHHOLE is answered here, every other
// request goes to the system's fcntl. Chosen over the C library's variadic
// fcntl by overloading, so callers write fcntl(fd, F_PUNCHHOLE, &args) as on
// macOS. -1 with errno set on failure (EINVAL for a null record, flags other
// than 0, or a negative offset or length).
int fcntl(int fd, int cmd, fpunchhole_t* args);
#endif
