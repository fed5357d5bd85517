/*
 * Holds the blocking socket helpers. readExactly loops on recv until the whole size arrives.
 * writeAllv repeats sendmsg over an iovec array until every byte is sent. skipBytes reads and
 * discards bytes through readExactly. widenSocketBuffers asks for 4 MiB send and receive buffers.
 */
#include "sim-kext/wire.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace simkext {

bool readExactly(int fd, void* data, size_t size) {
  char* at = static_cast<char*>(data);
  while (size > 0) {
    ssize_t n = ::recv(fd, at, size, 0);
    if (n < 0 && errno == EINTR) continue;
    // A return of 0 means the peer closed before all bytes arrived. The call then fails, even
    // though the bytes already read are in the buffer.
    if (n <= 0) return false;
    at += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool writeAllv(int fd, struct iovec* pieces, int count) {
  while (count > 0) {
    struct msghdr message {};
    message.msg_iov = pieces;
    message.msg_iovlen = static_cast<size_t>(count);
    // MSG_NOSIGNAL makes a closed peer show up as an error return instead of raising SIGPIPE.
    ssize_t n = ::sendmsg(fd, &message, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    size_t written = static_cast<size_t>(n);
    // This loop edits the caller's iovec array in place. Example: with pieces of 10 and 20 bytes
    // and 15 bytes sent, the first piece is dropped, and the second then starts 5 bytes in, with
    // 15 bytes left.
    while (count > 0 && written >= pieces->iov_len) {
      written -= pieces->iov_len;
      ++pieces;
      --count;
    }
    if (count > 0) {
      pieces->iov_base = static_cast<char*>(pieces->iov_base) + written;
      pieces->iov_len -= written;
    }
  }
  return true;
}

bool skipBytes(int fd, uint64_t size) {
  char scratch[16384];
  while (size > 0) {
    size_t piece = static_cast<size_t>(std::min<uint64_t>(size, sizeof scratch));
    if (!readExactly(fd, scratch, piece)) return false;
    size -= piece;
  }
  return true;
}

// Failure of the fallback setsockopt is ignored; the socket keeps its default size.
void widenSocketBuffers(int fd) {
  const int bytes = 4 * 1024 * 1024;
  // The forced form passes the system's cap when the process may; else the cap holds.
  if (::setsockopt(fd, SOL_SOCKET, SO_SNDBUFFORCE, &bytes, sizeof bytes) != 0)
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
  if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &bytes, sizeof bytes) != 0)
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

}  // namespace simkext
