// The listening side of the wizard-to-service domain socket.
#pragma once

#include <sys/time.h>

#include <string>

namespace DomainIpc {

// One listening Unix-domain stream socket (backlog 8). Failures go to the system
// log. REQUIRES: external synchronisation (the service uses it from its main
// thread only). Not copyable; the destructor closes it.
class IpcServer {
 public:
  // Longest socket path accepted, in bytes.
  static constexpr size_t kMaxPathLength = 103;

  IpcServer();
  ~IpcServer();
  IpcServer(const IpcServer&) = delete;
  IpcServer& operator=(const IpcServer&) = delete;

  // Listens on `path`, first removing whatever file is there (a socket left by an
  // earlier run). The socket is close-on-exec. Returns 0, or -1 for an empty path
  // (not logged), a path longer than 103 bytes, or a failed socket, bind or
  // listen (logged; nothing is left at the path).
  int open(std::string path);

  // Waits up to 3 seconds for a connection. True when one is waiting; false on
  // time-out, on any wait error (a signal included) and when not open, so callers
  // can check their stop flag and ask again.
  bool isReady();

  // The next connection's descriptor, close-on-exec and owned by the caller; -1
  // when not open or when accept or marking it fails (errno set).
  int accept();

  // Stops listening and removes the socket file. Nothing when not open.
  void close();

 private:
  int fd_;
  struct timeval timeout_;
};

}  // namespace DomainIpc
