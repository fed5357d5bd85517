/*
 * Adds close-on-exec to a descriptor, keeping its other descriptor flags.
 */
#include "ipc/fd-flags.h"

#include <fcntl.h>

namespace DomainIpc {

int SetFdCloexecFlag(int fd) {
  int flags = ::fcntl(fd, F_GETFD);
  if (flags < 0) return -1;
  return ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
}

}  // namespace DomainIpc
