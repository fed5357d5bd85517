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
#include <cstring>

#include "ipc/ipc-server.h"

namespace DomainIpc {

namespace {

// A request of a few hundred bytes takes one read, a large disk layout few system
// calls; larger or growing reads measured no faster.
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
    if (deadlineMs > 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) {
        syslog(LOG_ERR, "No whole message sent within %d ms\n", deadlineMs);
        return -1;
      }
      // Waits for room, then writes only what fits, so the wait never outlasts the deadline.
      if (waitFor(fd, POLLOUT, static_cast<int>(left)) == 0) continue;
      flags |= MSG_DONTWAIT;
    }
    ssize_t n = ::sendmsg(fd, &header, flags);
    if (n < 0) {
      if (errno == EINTR || (deadlineMs > 0 && (errno == EAGAIN || errno == EWOULDBLOCK))) continue;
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
  const size_t start = message.size();
  // Where the next search for the terminator begins: the first search covers the
  // whole text, later ones only the new bytes and the 12 before them, which may
  // hold the front of a terminator split across two reads.
  size_t searchFrom = 0;

  for (;;) {
    if (stop != nullptr && *stop) return -1;

    if (stop != nullptr || deadlineMs > 0) {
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
      int ready = waitReadable(fd, waitMs);
      if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
    }

    const size_t before = message.size();
    size_t chunk = kReadChunk;
    // Never hold more than the largest frame: the message and one terminator.
    if (maxBytes > 0) chunk = std::min(chunk, maxBytes + kTerminatorLength - (before - start));
    message.resize(before + chunk);
    ssize_t n = ::recv(fd, &message[before], chunk, 0);
    message.resize(before + (n > 0 ? static_cast<size_t>(n) : 0));
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // A non-blocking descriptor: wait for data instead of spinning.
        if (stop == nullptr && deadlineMs <= 0) waitReadable(fd, -1);
        continue;
      }
      syslog(LOG_ERR, "Failed to read response, %d: %s\n", errno, strerror(errno));
      return -1;
    }
    if (n == 0) return -1;

    const size_t found = message.find(kTerminator, searchFrom, kTerminatorLength);
    if (found != std::string::npos) {
      if (maxBytes > 0 && found > start && found - start > maxBytes) {
        syslog(LOG_ERR, "Message larger than %zu bytes refused\n", maxBytes);
        return -1;
      }
      message.resize(found);
      return 0;
    }
    // The tail may still be the front of a terminator; anything longer is too much.
    if (maxBytes > 0 && message.size() - start > maxBytes + kTerminatorLength - 1) {
      syslog(LOG_ERR, "Message larger than %zu bytes refused\n", maxBytes);
      return -1;
    }
    searchFrom = message.size() >= kTerminatorLength - 1 ? message.size() - (kTerminatorLength - 1) : 0;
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
