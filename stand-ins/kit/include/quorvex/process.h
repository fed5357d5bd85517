// Stand-in for the kit's inline process and file-system wrappers.
#pragma once

#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "quorvex/path.h"

namespace quorvex {
namespace process {
// Returns the process id cast to unsigned.
inline unsigned getpid() { return static_cast<unsigned>(::getpid()); }
// Returns the calling thread's pthread handle cast to unsigned long. It tells threads apart only
// within this process.
inline unsigned long getThreadID() { return static_cast<unsigned long>(::pthread_self()); }
}  // namespace process

namespace os {
// Passes the Path's text to the POSIX call of the same name and returns its result unchanged: 0 on
// success, or -1 with errno set.
inline int access(const Path& p, int mode) { return ::access(p.c_str(), mode); }
inline int mkdir(const Path& p, mode_t mode) { return ::mkdir(p.c_str(), mode); }
// Does not follow a final symlink; it reports the link itself.
inline int lstat(const Path& p, struct stat* st) { return ::lstat(p.c_str(), st); }
inline int rename(const Path& from, const Path& to) { return ::rename(from.c_str(), to.c_str()); }
inline int unlink(const Path& p) { return ::unlink(p.c_str()); }
}  // namespace os
}  // namespace quorvex
