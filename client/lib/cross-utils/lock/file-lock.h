// Exclusive advisory lock (flock) on a file, shared with other processes.
#pragma once

#include <string>

#include "cross-utils/lock/lock-base.h"

namespace zadedodidiz {
namespace lock {

// The lock belongs to the open file, not to a thread: threads sharing one
// object do not exclude each other, while separate objects on one path, in
// this process or in others, do. The file is created when missing (mode 0600
// less the umask) and is never written, truncated or removed. Not copyable;
// one object is used by one thread at a time.
class FileLock : public LockBase {
 public:
  // Opens the lock file. A final symbolic link is refused, and the descriptor
  // is not inherited by programs this process starts (they would otherwise
  // keep the lock alive). On failure logs "cannot open lock file(...)" and
  // leaves an object whose every operation fails with -1.
  explicit FileLock(const std::string& path);
  // Closes the file, which releases a lock still held through it.
  ~FileLock() override;

  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Waits as long as another holder has the lock. 0, or -1 (logged).
  int Lock() override;
  // Never waits. -1 when the lock is held elsewhere (not logged) or on any
  // other failure (logged).
  int TryLock() override;
  // 0, or -1 (logged).
  int Unlock() override;

 private:
  int lockWith(int operation);

  int fd_;
  std::string path_;
};

}  // namespace lock
}  // namespace zadedodidiz
