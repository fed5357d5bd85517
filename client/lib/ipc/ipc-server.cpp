/*
 * Creates a listening Unix stream socket at a path, waits for connections with a bounded poll,
 * accepts them, and removes the socket file on close. isReady and accept do nothing until open
 * succeeds; fd_ is -1 whenever nothing is open. Both the listening and the accepted descriptors
 * are marked close-on-exec.
 */
#include "ipc/ipc-server.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "ipc/fd-flags.h"

namespace DomainIpc {

IpcServer::IpcServer() : fd_(-1) {
  // isReady turns this into a 3000 ms poll.
  timeout_.tv_sec = 3;
  timeout_.tv_usec = 0;
}

IpcServer::~IpcServer() { close(); }

int IpcServer::open(std::string path) {
  if (path.empty()) return -1;
  if (path.size() > kMaxPathLength) {
    syslog(LOG_ERR, "path size too long: %d, limit: %d\n", static_cast<int>(path.size()),
           static_cast<int>(kMaxPathLength));
    return -1;
  }
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) {
    syslog(LOG_ERR, "socket: %s (%d)\n", strerror(errno), errno);
    return -1;
  }
  ::unlink(path.c_str());

  struct sockaddr_un address;
  std::memset(&address, 0, sizeof(address));
  address.sun_family = AF_UNIX;
  // The length check above bounds this copy, and the zeroed address ends a shorter path.
  std::memcpy(address.sun_path, path.data(), path.size());

  int reuse = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));

  // bound records that bind created the socket file, so that only then is the file removed on
  // failure.
  bool bound = false;
  bool failed = false;
  if (SetFdCloexecFlag(fd) < 0) {
    syslog(LOG_ERR, "SetFdCloexecFlag failed: %s (%d)\n", strerror(errno), errno);
    failed = true;
  } else if (::bind(fd, reinterpret_cast<struct sockaddr*>(&address), sizeof(address)) != 0) {
    syslog(LOG_ERR, "bind: %s (%d)\n", strerror(errno), errno);
    failed = true;
  } else {
    bound = true;
    // At most 8 pending connections are queued.
    if (::listen(fd, 8) != 0) {
      syslog(LOG_ERR, "listen: %s (%d)\n", strerror(errno), errno);
      failed = true;
    }
  }
  if (failed) {
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
    if (bound) ::unlink(path.c_str());
    return -1;
  }

  syslog(LOG_INFO, "listening on domain socket '%s'\n", path.c_str());
  fd_ = fd;
  return 0;
}

bool IpcServer::isReady() {
  if (fd_ < 0) return false;
  // poll rather than select: select cannot watch a descriptor numbered past
  // FD_SETSIZE and would write beyond its set.
  struct pollfd p;
  p.fd = fd_;
  p.events = POLLIN;
  p.revents = 0;
  // True when a connection (or an error flag) is ready; false on time-out or when poll fails.
  const int timeoutMs = static_cast<int>(timeout_.tv_sec * 1000 + timeout_.tv_usec / 1000);
  return ::poll(&p, 1, timeoutMs) > 0;
}

int IpcServer::accept() {
  if (fd_ < 0) return -1;
  int fd = ::accept(fd_, nullptr, nullptr);
  // Connections must not leak into the commands the service starts: a child
  // holding one open would keep the peer from seeing its end.
  if (fd >= 0 && SetFdCloexecFlag(fd) < 0) {
    // errno is saved across close, so the caller sees the fcntl error.
    int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

void IpcServer::close() {
  if (fd_ < 0) return;
  struct sockaddr_un address;
  std::memset(&address, 0, sizeof(address));
  socklen_t length = sizeof(address);
  bool known = true;
  // The path is not stored, so it is read back from the socket; if that fails, the file is not
  // unlinked.
  if (::getsockname(fd_, reinterpret_cast<struct sockaddr*>(&address), &length) != 0) {
    syslog(LOG_ERR, "getsockname: %s (%d).\n", strerror(errno), errno);
    known = false;
  }
  ::shutdown(fd_, SHUT_RDWR);
  ::close(fd_);
  // An empty first byte leaves no file to remove.
  if (known && address.sun_path[0] != '\0') {
    // The read-back path may fill the field without a terminating zero.
    std::string path(address.sun_path, strnlen(address.sun_path, sizeof(address.sun_path)));
    ::unlink(path.c_str());
  }
  fd_ = -1;
}

}  // namespace DomainIpc
