// Descriptor flags shared by the domain-socket transport.
#pragma once

namespace DomainIpc {

// Marks `fd` close-on-exec, so that the commands the service starts do not inherit
// its listening socket. Returns the result of the last fcntl: -1 on failure (errno
// set), otherwise not negative. Thread-safe.
int SetFdCloexecFlag(int fd);

}  // namespace DomainIpc
