/*
 * Wraps one POSIX descriptor: open sizes a new file by writing only its last byte and rewinds,
 * seek, read and write move the file position, and punchHole frees ranges. Every method checks
 * isValid first, so after a failed open or after close each call logs and returns -1 without using
 * a descriptor.
 */
#include "file/sparse-file.h"

#include <fcntl.h>
#include <sys/fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "log/log.h"

namespace zadedodidiz {

namespace {
constexpr const char* kComponent = "default_component";
}  // namespace

int SparseFile::open(const std::string& path, uint64_t size, int flags, uint16_t mode) {
  fd_ = ::open(path.c_str(), flags, static_cast<mode_t>(mode));
  if (fd_ == -1) {
    LOG_DEBUG(kComponent, "Failed to open, error: %d", errno);
    return -1;
  }
  const char zero = 0;
  // For an empty new file, seeking size - 1 from the end lands at size - 1; with size 4096 the
  // byte written at 4095 makes the file 4096 bytes long.
  if (seek(size - 1, SEEK_END) != 0) return -1;
  if (write(&zero, 1) != 1) return -1;
  // The caller's first read or write then starts at byte 0.
  return seek(0, SEEK_SET);
}

int SparseFile::seek(uint64_t offset, int whence) {
  if (!isValid()) {
    LOG_DEBUG(kComponent, "File is invalid");
    return -1;
  }
  if (::lseek(fd_, static_cast<off_t>(offset), whence) == static_cast<off_t>(-1)) {
    LOG_ERROR(kComponent, "Failed to seek file to end with offset %lld, error: %d", static_cast<long long>(offset),
              errno);
    return -1;
  }
  return 0;
}

int64_t SparseFile::write(const void* buffer, size_t count) {
  if (!isValid()) {
    LOG_DEBUG(kComponent, "File is invalid");
    return -1;
  }
  const ssize_t written = ::write(fd_, buffer, count);
  if (written == -1) {
    LOG_ERROR(kComponent, "Failed to write, error: %d", errno);
    return -1;
  }
  // A short write has still moved the file position by `written` bytes, so a caller that retries
  // must seek first.
  if (static_cast<size_t>(written) != count) {
    LOG_ERROR(kComponent, "Partial write doesn't support, actual write %zd, expect count %zd", written,
              static_cast<ssize_t>(count));
    return -1;
  }
  return static_cast<int64_t>(count);
}

int64_t SparseFile::read(void* buffer, size_t count) {
  if (!isValid()) {
    LOG_DEBUG(kComponent, "File is invalid");
    return -1;
  }
  const ssize_t got = ::read(fd_, buffer, count);
  if (got == -1) {
    LOG_ERROR(kComponent, "Failed to read, error: %d", errno);
    return -1;
  }
  // A short read also fails, for example 100 bytes left before the end when 4096 are asked for,
  // with the position already moved past the bytes read.
  if (static_cast<size_t>(got) != count) {
    LOG_ERROR(kComponent, "Partial read doesn't support, actual read %zd, expect count %zd", got,
              static_cast<ssize_t>(count));
    return -1;
  }
  return static_cast<int64_t>(count);
}

void SparseFile::close() {
  if (!isValid()) {
    LOG_DEBUG(kComponent, "File is invalid");
    return;
  }
  ::close(fd_);
  // With the descriptor marked gone, isValid is false, so a second close only logs.
  fd_ = -1;
}

int SparseFile::punchHole(uint64_t offset, uint64_t length) {
  if (!isValid()) {
    LOG_DEBUG(kComponent, "File is invalid");
    return -1;
  }
  fpunchhole_t args;
  // Zeroing first leaves no field of the argument structure unset, including any the code does not
  // name.
  std::memset(&args, 0, sizeof(args));
  args.fp_flags = 0;
  args.reserved = 0;
  args.fp_offset = static_cast<off_t>(offset);
  args.fp_length = static_cast<off_t>(length);
  if (fcntl(fd_, F_PUNCHHOLE, &args) == -1) {
    LOG_ERROR(kComponent, "Failed to punch hole with <offset, length> = <%lld, %lld>, error: %d",
              static_cast<long long>(offset), static_cast<long long>(length), errno);
    return -1;
  }
  return 0;
}

}  // namespace zadedodidiz
