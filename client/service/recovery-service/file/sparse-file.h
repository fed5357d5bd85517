// A plain POSIX file handle for the prefetch file: creates a full-size file
// without data blocks, seeks, moves whole transfers only, and punches holes.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "utils/barrier/uncopyable.h"

namespace zadedodidiz {

// Every failure is logged ("default_component") and answered with -1; nothing
// throws. Not thread-safe: the owner serialises every call. The destructor
// does not close the descriptor; the owner calls close().
class SparseFile : private Uncopyable {
 public:
  SparseFile() = default;
  ~SparseFile() = default;

  // Opens `path` with open(2), `flags` and `mode`, then writes one zero byte
  // at size - 1 from the end and seeks back to 0: a new empty file becomes
  // `size` bytes long with holes everywhere but its last byte. -1 when the
  // open or a later step fails (the descriptor then stays open). Size 0 fails.
  int open(const std::string& path, uint64_t size, int flags, uint16_t mode);
  bool isValid() const { return fd_ != -1; }
  // lseek(2) to `offset` from `whence`; 0 or -1.
  int seek(uint64_t offset, int whence);
  // Writes / reads `count` bytes at the current position; `count`, or -1 on
  // an error or a short transfer (never retried).
  int64_t write(const void* buffer, size_t count);
  int64_t read(void* buffer, size_t count);
  // Closes the descriptor; logs when none is open.
  void close();
  // Deallocates [offset, offset + length) with fcntl(F_PUNCHHOLE); the range
  // then reads as zeros. 0 or -1.
  int punchHole(uint64_t offset, uint64_t length);

 private:
  int fd_ = -1;
};

}  // namespace zadedodidiz
