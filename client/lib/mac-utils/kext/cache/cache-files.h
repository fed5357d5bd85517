// File steps shared by the device caches.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace kextcache {

// Reads the whole index file at `path` into `bytes` with one read. -1 on
// failure, logged as "openIndexFile: fopen failed, %d\n", "openIndexFile:
// fseek failed, %d\n" or "openIndexFile: fread failed, rc = %d, errno = %d\n".
int readIndexFile(const std::string& path, std::string& bytes);

// Positions `file` at `position` from its start; false when that fails or the
// position does not fit a file offset.
bool seekTo(FILE* file, uint64_t position);

}  // namespace kextcache
