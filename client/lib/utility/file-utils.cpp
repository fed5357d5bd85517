/*
 * Copies, removes and renames paths aside, sets descriptor flags and writes files durably. Each
 * helper returns 0 or -1. copyFile, rmDir, rmDirContents and renameToOld log their failures; the
 * others leave errno for the caller. replaceFileContents builds on flushToDisk and flushFolderOf:
 * it writes a temporary file, flushes it, renames it over the target and then flushes the folder,
 * in that order, so the target name only comes to point at data already flushed.
 */
#include "utility/file-utils.h"

#include <copyfile.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "log/log.h"
#include "quorvex/path.h"
#include "quorvex/process.h"

int copyFile(const std::string& from, const std::string& to, bool) {
  copyfile_state_t state = ::copyfile_state_alloc();
  int result = ::copyfile(from.c_str(), to.c_str(), state,
                          COPYFILE_XATTR | COPYFILE_DATA | COPYFILE_RECURSIVE | COPYFILE_CLONE);
  // Saved before the state is freed, so the logged errno is the one copyfile set.
  int error = errno;
  ::copyfile_state_free(state);
  errno = error;
  if (result != 0) {
    LOG_ERROR("utility_debug", "cannot do fscopy from '%s' to '%s', errno %d", from.c_str(), to.c_str(), errno);
    return -1;
  }
  return 0;
}

int rmDir(const std::string& path) {
  try {
    std::filesystem::remove_all(path);
  } catch (const std::exception& e) {
    LOG_ERROR("utility_debug", "remove folder error %s", e.what());
    return -1;
  }
  return 0;
}

int rmDirContents(const std::string& path) {
  try {
    // Listed first, so that removing never races the listing.
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(path)) entries.push_back(entry.path());
    for (const auto& entry : entries) std::filesystem::remove_all(entry);
  } catch (const std::exception& e) {
    LOG_ERROR("utility_debug", "remove folder error %s", e.what());
    return -1;
  }
  return 0;
}

int renameToOld(const std::string& path) {
  std::string target;
  struct stat st;
  // lstat does not follow links, so a dangling link also counts as a taken name. With "a.old_0"
  // present, "a" becomes "a.old_1".
  for (unsigned long n = 0;; ++n) {
    target = path + ".old_" + std::to_string(n);
    if (quorvex::os::lstat(target, &st) != 0) break;
  }
  if (quorvex::os::rename(path, target) != 0) {
    LOG_ERROR("utility_debug", "rename path failed, '%s' to '%s', errno %d", path.c_str(), target.c_str(), errno);
    return -1;
  }
  return 0;
}

int SetFdCloexecFlag(int fd, bool on) {
  int flags = ::fcntl(fd, F_GETFD);
  if (flags < 0) return -1;
  // Read, modify, write: the descriptor's other flags are kept.
  flags = on ? (flags | FD_CLOEXEC) : (flags & ~FD_CLOEXEC);
  return ::fcntl(fd, F_SETFD, flags);
}

int flushToDisk(int fd) {
#ifdef F_FULLFSYNC
  // When F_FULLFSYNC fails, plain fsync is tried instead.
  if (::fcntl(fd, F_FULLFSYNC) == 0) return 0;
#endif
  return ::fsync(fd);
}

int flushFolderOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  // "x" gives ".", "/x" gives "/", and "/a/b" gives "/a".
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  int result = flushToDisk(fd);
  int error = errno;
  ::close(fd);
  errno = error;
  return result;
}

int replaceFileContents(const std::string& path, const std::string& bytes, unsigned int mode) {
  const std::string temp = path + ".tmp";
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, static_cast<mode_t>(mode));
  if (fd < 0) return -1;
  // The mode asked for, whatever the umask.
  ::fchmod(fd, static_cast<mode_t>(mode));
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // An interrupted write is retried; a write of 0 bytes or an error ends the loop with done
    // short.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  if (done != bytes.size() || flushToDisk(fd) != 0) {
    // Falls back to EIO when nothing set errno, so the -1 always comes with an error number.
    int error = errno ? errno : EIO;
    ::close(fd);
    ::unlink(temp.c_str());
    errno = error;
    return -1;
  }
  ::close(fd);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    errno = error;
    return -1;
  }
  // Its result is not returned, since the rename has already taken effect.
  flushFolderOf(path);
  return 0;
}
