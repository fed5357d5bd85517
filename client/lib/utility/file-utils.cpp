#include "utility/file-utils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "log/log.h"
#include "quorvex/path.h"
#include "quorvex/process.h"

namespace {

constexpr mode_t kPermissionBits = 0777;

// Closes a descriptor on scope exit without disturbing errno, which the
// caller reports.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) {
      int saved = errno;
      ::close(fd_);
      errno = saved;
    }
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Attributes the target cannot hold (file system without them, or a
// namespace reserved to the system) are skipped: the data matters more.
bool skippableXattrError(int error) { return error == ENOTSUP || error == EPERM || error == EACCES; }

int copyXattrs(int from, int to) {
  ssize_t size = ::flistxattr(from, nullptr, 0);
  if (size < 0) return skippableXattrError(errno) ? 0 : -1;
  if (size == 0) return 0;
  std::vector<char> names(static_cast<size_t>(size));
  size = ::flistxattr(from, names.data(), names.size());
  if (size < 0) return skippableXattrError(errno) ? 0 : -1;
  std::vector<char> value;
  for (ssize_t at = 0; at < size;) {
    const char* name = names.data() + at;
    at += static_cast<ssize_t>(strlen(name)) + 1;
    ssize_t length = ::fgetxattr(from, name, nullptr, 0);
    if (length < 0) {
      if (skippableXattrError(errno) || errno == ENODATA) continue;
      return -1;
    }
    value.resize(static_cast<size_t>(length));
    length = ::fgetxattr(from, name, value.data(), value.size());
    if (length < 0) {
      if (skippableXattrError(errno) || errno == ENODATA) continue;
      return -1;
    }
    if (::fsetxattr(to, name, value.data(), static_cast<size_t>(length), 0) != 0 && !skippableXattrError(errno))
      return -1;
  }
  return 0;
}

int copyBytesPlain(int from, int to) {
  std::unique_ptr<char[]> buffer(new char[1 << 16]);
  for (;;) {
    ssize_t got = ::read(from, buffer.get(), 1 << 16);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) return 0;
    for (ssize_t put = 0; put < got;) {
      ssize_t n = ::write(to, buffer.get() + put, static_cast<size_t>(got - put));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return -1;
      put += n;
    }
  }
}

// copy_file_range lets the file system clone or copy in the kernel; where it
// cannot serve this pair of files, fall back to reading and writing.
int copyBytes(int from, int to) {
  for (;;) {
    ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
    if (n == 0) return 0;
    if (n > 0) continue;
    if (errno == EINTR) continue;
    if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF)
      return copyBytesPlain(from, to);
    return -1;
  }
}

int copyRegular(const std::string& from, const std::string& to, const struct stat& st) {
  Fd in(::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (in.get() < 0) return -1;
  Fd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, st.st_mode & kPermissionBits));
  if (out.get() < 0) return -1;
  // Truncating the source itself (a copy onto itself or onto a hard link of
  // it) would lose its data.
  struct stat target;
  if (::fstat(out.get(), &target) != 0) return -1;
  if (target.st_dev == st.st_dev && target.st_ino == st.st_ino) {
    errno = EINVAL;
    return -1;
  }
  if (::ftruncate(out.get(), 0) != 0) return -1;
  if (copyBytes(in.get(), out.get()) != 0) return -1;
  if (copyXattrs(in.get(), out.get()) != 0) return -1;
  return ::fchmod(out.get(), st.st_mode & kPermissionBits);
}

int copySymlink(const std::string& from, const std::string& to, const struct stat& st) {
  std::vector<char> target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
  ssize_t n = ::readlink(from.c_str(), target.data(), target.size());
  if (n < 0) return -1;
  if (static_cast<size_t>(n) >= target.size()) {
    errno = ENAMETOOLONG;
    return -1;
  }
  struct stat existing;
  if (::lstat(to.c_str(), &existing) == 0 && !S_ISDIR(existing.st_mode) && ::unlink(to.c_str()) != 0) return -1;
  return ::symlink(std::string(target.data(), static_cast<size_t>(n)).c_str(), to.c_str());
}

int copyEntry(const std::string& from, const std::string& to);

int copyFolder(const std::string& from, const std::string& to, const struct stat& st) {
  Fd in(::open(from.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (in.get() < 0) return -1;
  // The entries are listed before the target is made, so that a target inside
  // the source is never copied into itself again and again.
  std::vector<std::string> names;
  {
    DIR* dir = ::fdopendir(::fcntl(in.get(), F_DUPFD_CLOEXEC, 0));
    if (!dir) return -1;
    errno = 0;
    while (struct dirent* entry = ::readdir(dir)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    int error = errno;
    ::closedir(dir);
    if (error != 0) {
      errno = error;
      return -1;
    }
  }
  struct stat existing;
  if (::lstat(to.c_str(), &existing) != 0) {
    // Owner rights while filling; the source's own mode is applied last.
    if (::mkdir(to.c_str(), S_IRWXU) != 0) return -1;
  } else if (!S_ISDIR(existing.st_mode)) {
    errno = ENOTDIR;
    return -1;
  } else if (existing.st_dev == st.st_dev && existing.st_ino == st.st_ino) {
    errno = EINVAL;
    return -1;
  }
  for (const std::string& name : names)
    if (copyEntry(from + "/" + name, to + "/" + name) != 0) return -1;
  Fd out(::open(to.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (out.get() < 0) return -1;
  if (copyXattrs(in.get(), out.get()) != 0) return -1;
  return ::fchmod(out.get(), st.st_mode & kPermissionBits);
}

int copyEntry(const std::string& from, const std::string& to) {
  struct stat st;
  if (::lstat(from.c_str(), &st) != 0) return -1;
  if (S_ISDIR(st.st_mode)) return copyFolder(from, to, st);
  if (S_ISLNK(st.st_mode)) return copySymlink(from, to, st);
  if (S_ISREG(st.st_mode)) return copyRegular(from, to, st);
  // Sockets, pipes and devices have no content to copy.
  errno = ENOTSUP;
  return -1;
}

}  // namespace

int copyFile(const std::string& from, const std::string& to, bool) {
  if (copyEntry(from, to) != 0) {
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
  flags = on ? (flags | FD_CLOEXEC) : (flags & ~FD_CLOEXEC);
  return ::fcntl(fd, F_SETFD, flags);
}

int flushToDisk(int fd) {
#ifdef F_FULLFSYNC
  if (::fcntl(fd, F_FULLFSYNC) == 0) return 0;
#endif
  return ::fsync(fd);
}

int flushFolderOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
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
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  if (done != bytes.size() || flushToDisk(fd) != 0) {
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
  flushFolderOf(path);
  return 0;
}
