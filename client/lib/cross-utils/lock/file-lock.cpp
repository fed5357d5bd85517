#include "cross-utils/lock/file-lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "log/log.h"

namespace zadedodidiz {
namespace lock {

FileLock::FileLock(const std::string& path) : fd_(-1), path_(path) {
  // The lock file lives in a world-writable folder: never follow a link
  // planted there, and keep child programs from holding the lock.
  fd_ = ::open(path_.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ == -1) {
    int err = errno;
    LOG_ERROR("default_component", "cannot open lock file(%s), errno: %d, strerror: %s", path_.c_str(), err,
              strerror(err));
  }
}

FileLock::~FileLock() {
  if (fd_ != -1) {
    ::close(fd_);
    fd_ = -1;
  }
}

int FileLock::Lock() { return lockWith(LOCK_EX); }

int FileLock::TryLock() { return lockWith(LOCK_EX | LOCK_NB); }

int FileLock::Unlock() { return lockWith(LOCK_UN); }

int FileLock::lockWith(int operation) {
  if (fd_ == -1) {
    LOG_ERROR("default_component", "File descriptor is invalid");
    return -1;
  }
  int result = ::flock(fd_, operation);
  if (result != 0) {
    int err = errno;
    // A lock held elsewhere is the expected outcome of a try, not an error.
    bool heldElsewhere = (operation & LOCK_NB) && err == EWOULDBLOCK;
    if (!heldElsewhere)
      LOG_ERROR("default_component", "Failed to flock file(%s), errno: %d, strerror: %s", path_.c_str(), err,
                strerror(err));
  }
  return result;
}

}  // namespace lock
}  // namespace zadedodidiz
