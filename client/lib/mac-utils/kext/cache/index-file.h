// Whole-file reads and crash-safe rewrites of the device caches' index files.
#pragma once

#include <string>

namespace kextcache {

// Replaces the file at `path` by `bytes`: written to path + ".tmp", flushed to
// disk and renamed over `path`, so a crash leaves either the old index or the
// new one, never a torn one. 0, or -1 with errno set (the old file is kept).
int replaceFile(const std::string& path, const std::string& bytes);

}  // namespace kextcache
