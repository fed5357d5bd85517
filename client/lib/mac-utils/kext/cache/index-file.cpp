/*
 * Replaces an index file so that a crash or power loss leaves either the old contents or the new
 * ones. The bytes go to a ".tmp" file beside the target, are flushed to disk, then renamed over
 * the target, and finally the parent directory is flushed so the rename itself persists.
 */
#include "mac-utils/kext/cache/index-file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace kextcache {

namespace {
// Where F_FULLFSYNC exists (macOS), it asks the drive to flush its own cache too. If it is missing
// or fails, this falls back to fsync.
int flushToDisk(int fd) {
#ifdef F_FULLFSYNC
  if (::fcntl(fd, F_FULLFSYNC) == 0) return 0;
#endif
  return ::fsync(fd);
}

// "a/b" gives "a", "/b" gives "/", and "b" gives ".".
std::string folderOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

int replaceFile(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".tmp";
  ::unlink(temp.c_str());  // a leftover of an interrupted rewrite; the real file is whole
  // O_EXCL makes this open fail if another process recreated the temp name after the unlink, and
  // O_NOFOLLOW refuses a symlink placed there.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return -1;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // An interrupted write is retried. A zero-byte write ends the loop and is reported as a short
    // write.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  if (done != bytes.size() || flushToDisk(fd) != 0) {
    // A short write can leave errno at 0, so EIO is used to make sure the caller sees an error
    // code.
    int error = errno ? errno : EIO;
    ::close(fd);
    ::unlink(temp.c_str());
    errno = error;
    return -1;
  }
  ::close(fd);
  // rename replaces the target in one atomic step, which is what keeps the old index whole until
  // this point.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    errno = error;
    return -1;
  }
  // A failure to flush the directory is ignored; the new contents are already in place.
  int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    flushToDisk(folder);
    ::close(folder);
  }
  return 0;
}

}  // namespace kextcache
