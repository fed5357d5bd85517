// Stand-in for macOS <sys/fsctl.h>. The only request answered is the APFS
// snapshot look-up (0xC1204A43, a 288-byte record: bytes 24-31 non-zero when a
// blessed snapshot exists, its name from byte 32); other requests fail with
// ENOTTY. A path that does not exist fails with ENOENT.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

int fsctl(const char* path, unsigned long request, void* data, unsigned int options);
int ffsctl(int fd, unsigned long request, void* data, unsigned int options);

#ifdef __cplusplus
}
#endif
