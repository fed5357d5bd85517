#include "ipc/ipc-client.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "ipc/frame-buffer.h"
#include "ipc/ipc-server.h"

namespace DomainIpc {

namespace {

// The room of the first read: a request of a few hundred bytes takes one read.
// A larger message doubles the room as it comes, so a read takes whatever the
// peer has queued.
constexpr size_t kReadChunk = 64 * 1024;

// A write to a peer that has gone must fail with EPIPE, not end the process.
#ifdef MSG_NOSIGNAL
constexpr int kSendFlags = MSG_NOSIGNAL;
#else
constexpr int kSendFlags = 0;
#endif

// poll for `events` (POLLIN or POLLOUT); > 0 ready (or an error the next read or
// write reports), 0 time-out, < 0 failure with errno set. A negative timeout
// waits without end.
int waitFor(int fd, short events, int timeoutMs) {
  struct pollfd p;
  p.fd = fd;
  p.events = events;
  p.revents = 0;
  return ::poll(&p, 1, timeoutMs);
}

int waitReadable(int fd, int timeoutMs) { return waitFor(fd, POLLIN, timeoutMs); }

}  // namespace

IpcClient::IpcClient() : fd_(-1) {}

IpcClient::~IpcClient() { close(); }

int IpcClient::connect(std::string path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) {
    syslog(LOG_WARNING, "Channel: Can not open socket. %s\n", strerror(errno));
    return -1;
  }
  struct sockaddr_un address;
  std::memset(&address, 0, sizeof(address));
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.data(), std::min(path.size(), IpcServer::kMaxPathLength));
  if (::connect(fd, reinterpret_cast<struct sockaddr*>(&address), sizeof(address)) != 0) {
    syslog(LOG_WARNING, "Channel: Can not connect to server at '%s'. %s\n", path.c_str(), strerror(errno));
    ::close(fd);
    return -1;
  }
  close();
  fd_ = fd;
  return 0;
}

int IpcClient::send(const std::string& message) { return send(fd_, message); }

int IpcClient::recv(std::string& message) { return recv(fd_, message, nullptr); }

void IpcClient::close() {
  if (fd_ < 0) return;
  ::shutdown(fd_, SHUT_RDWR);
  ::close(fd_);
  fd_ = -1;
}

int IpcClient::send(int fd, const std::string& message) { return send(fd, message, 0); }

int IpcClient::send(int fd, const std::string& message, int deadlineMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(deadlineMs > 0 ? deadlineMs : 0);
#if !defined(MSG_NOSIGNAL) && defined(SO_NOSIGPIPE)
  int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof(on));
#endif
  // The message and the terminator go out as one gathered write, so a large
  // message is never copied just to append 13 bytes.
  struct iovec parts[2];
  parts[0].iov_base = const_cast<char*>(message.data());
  parts[0].iov_len = message.size();
  parts[1].iov_base = const_cast<char*>(kTerminator);
  parts[1].iov_len = kTerminatorLength;
  struct msghdr header;
  std::memset(&header, 0, sizeof(header));
  header.msg_iov = parts[0].iov_len > 0 ? &parts[0] : &parts[1];
  header.msg_iovlen = parts[0].iov_len > 0 ? 2 : 1;
  while (header.msg_iovlen > 0) {
    int flags = kSendFlags;
    long long left = -1;
    if (deadlineMs > 0) {
      left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) {
        syslog(LOG_ERR, "No whole message sent within %d ms\n", deadlineMs);
        return -1;
      }
      // Writes only what fits, and waits for room only when there is none, so
      // the wait never outlasts the deadline.
      flags |= MSG_DONTWAIT;
    }
    ssize_t n = ::sendmsg(fd, &header, flags);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (deadlineMs > 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        waitFor(fd, POLLOUT, static_cast<int>(left));
        continue;
      }
      syslog(LOG_ERR, "Failed to write request, %d: %s\n", errno, strerror(errno));
      return -1;
    }
    // Drops what was written from the front of the frame.
    size_t written = static_cast<size_t>(n);
    while (header.msg_iovlen > 0 && written >= header.msg_iov->iov_len) {
      written -= header.msg_iov->iov_len;
      ++header.msg_iov;
      --header.msg_iovlen;
    }
    if (header.msg_iovlen > 0) {
      header.msg_iov->iov_base = static_cast<char*>(header.msg_iov->iov_base) + written;
      header.msg_iov->iov_len -= written;
    }
  }
  return 0;
}

int IpcClient::recv(int fd, std::string& message, bool* stop, int deadlineMs, size_t maxBytes) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(deadlineMs > 0 ? deadlineMs : 0);
  const std::string_view terminator(kTerminator, kTerminatorLength);
  // The whole text, what the caller passed first, then what arrives: each read
  // goes straight into it and takes all the peer has queued, and the message
  // is copied once, when its terminator is found.
  FrameBuffer frame(kReadChunk);
  const size_t start = message.size();
  for (size_t copied = 0; copied < start;) {
    const auto [to, room] = frame.room(start - copied);
    std::memcpy(to, message.data() + copied, room);
    frame.commit(room);
    copied += room;
  }
  // Where the next search for the terminator begins: the first search covers the
  // whole text, later ones only the new bytes and the 12 before them, which may
  // hold the front of a terminator split across two reads.
  size_t searchFrom = 0;
  // With a stop flag or a deadline, reads never block: a wait is a poll with
  // a bounded time-out, taken only when nothing is queued.
  const int readFlags = stop != nullptr || deadlineMs > 0 ? MSG_DONTWAIT : 0;

  for (;;) {
    if (stop != nullptr && *stop) return -1;
    int waitMs = -1;
    if (stop != nullptr) waitMs = 1000;
    if (deadlineMs > 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) {
        syslog(LOG_ERR, "No whole message within %d ms\n", deadlineMs);
        return -1;
      }
      if (waitMs < 0 || left < waitMs) waitMs = static_cast<int>(left);
    }

    // Never hold more than the largest frame: the message and one terminator.
    size_t limit = SIZE_MAX;
    if (maxBytes > 0) limit = maxBytes + kTerminatorLength - (frame.size() - start);
    const auto [to, room] = frame.room(limit);
    ssize_t n = ::recv(fd, to, room, readFlags);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // Nothing queued (or a non-blocking descriptor): wait for data instead
        // of spinning; the loop's top checks the stop flag and the deadline.
        waitReadable(fd, waitMs);
        continue;
      }
      syslog(LOG_ERR, "Failed to read response, %d: %s\n", errno, strerror(errno));
      return -1;
    }
    if (n == 0) return -1;
    frame.commit(static_cast<size_t>(n));

    const size_t found = frame.find(terminator, searchFrom);
    if (found != std::string::npos) {
      if (maxBytes > 0 && found > start && found - start > maxBytes) {
        syslog(LOG_ERR, "Message larger than %zu bytes refused\n", maxBytes);
        return -1;
      }
      if (found < start) {
        message.resize(found);
      } else {
        frame.appendTo(message, start, found);
      }
      return 0;
    }
    // The tail may still be the front of a terminator; anything longer is too much.
    if (maxBytes > 0 && frame.size() - start > maxBytes + kTerminatorLength - 1) {
      syslog(LOG_ERR, "Message larger than %zu bytes refused\n", maxBytes);
      return -1;
    }
    searchFrom = frame.size() >= kTerminatorLength - 1 ? frame.size() - (kTerminatorLength - 1) : 0;
  }
}

int IpcClient::recv(int fd, std::string& message, bool* stop) {
  return recv(fd, message, stop, 0, kMaxMessageBytes);
}

int IpcClient::recv(int fd, std::string& message) {
  return recv(fd, message, nullptr, kServiceReadDeadlineMs, kMaxMessageBytes);
}

bool IpcClient::isReady(int fd) {
  int result;
  do {
    result = waitReadable(fd, 1000);
  } while (result < 0 && errno == EINTR);
  return result != 0;
}

}  // namespace DomainIpc
