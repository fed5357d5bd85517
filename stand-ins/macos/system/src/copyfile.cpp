#include <copyfile.h>
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

struct copyfile_state_s {
  // Kept for the calls' shape; the stand-in needs no state between copies.
  int unused = 0;
};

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
    // An attribute removed between listing and reading (ENODATA) is skipped.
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

// copy_file_range lets the file system share the blocks or copy in the
// kernel; where it cannot serve this pair of files, fall back to reading and
// writing.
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

class TreeCopy {
 public:
  explicit TreeCopy(copyfile_flags_t flags) : flags_(flags) {}

  int entry(const std::string& from, const std::string& to) {
    struct stat st;
    if (::lstat(from.c_str(), &st) != 0) return -1;
    if (S_ISDIR(st.st_mode)) return folder(from, to, st, wants(COPYFILE_RECURSIVE));
    if (S_ISLNK(st.st_mode)) return symlink(from, to, st);
    if (S_ISREG(st.st_mode)) return regular(from, to, st);
    // Sockets, pipes and devices have no content to copy.
    errno = ENOTSUP;
    return -1;
  }

 private:
  bool wants(copyfile_flags_t flag) const { return (flags_ & flag) != 0; }

  int regular(const std::string& from, const std::string& to, const struct stat& st) {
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
    if (wants(COPYFILE_DATA)) {
      if (::ftruncate(out.get(), 0) != 0) return -1;
      if (copyBytes(in.get(), out.get()) != 0) return -1;
    }
    if (wants(COPYFILE_XATTR) && copyXattrs(in.get(), out.get()) != 0) return -1;
    return ::fchmod(out.get(), st.st_mode & kPermissionBits);
  }

  static int symlink(const std::string& from, const std::string& to, const struct stat& st) {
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

  int folder(const std::string& from, const std::string& to, const struct stat& st, bool withEntries) {
    Fd in(::open(from.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (in.get() < 0) return -1;
    // The entries are listed before the target is made, so that a target
    // inside the source is never copied into itself again and again.
    std::vector<std::string> names;
    if (withEntries && list(in.get(), &names) != 0) return -1;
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
      if (entry(from + "/" + name, to + "/" + name) != 0) return -1;
    Fd out(::open(to.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (out.get() < 0) return -1;
    if (wants(COPYFILE_XATTR) && copyXattrs(in.get(), out.get()) != 0) return -1;
    return ::fchmod(out.get(), st.st_mode & kPermissionBits);
  }

  static int list(int folderFd, std::vector<std::string>* names) {
    DIR* dir = ::fdopendir(::fcntl(folderFd, F_DUPFD_CLOEXEC, 0));
    if (!dir) return -1;
    errno = 0;
    while (struct dirent* entry = ::readdir(dir)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names->push_back(name);
    }
    int error = errno;
    ::closedir(dir);
    if (error != 0) {
      errno = error;
      return -1;
    }
    return 0;
  }

  copyfile_flags_t flags_;
};

}  // namespace

extern "C" copyfile_state_t copyfile_state_alloc(void) { return new (std::nothrow) copyfile_state_s; }

extern "C" int copyfile_state_free(copyfile_state_t state) {
  delete state;
  return 0;
}

extern "C" int copyfile(const char* from, const char* to, copyfile_state_t, copyfile_flags_t flags) {
  if (from == nullptr || to == nullptr) {
    errno = EINVAL;
    return -1;
  }
  return TreeCopy(flags).entry(from, to);
}
