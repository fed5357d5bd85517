// The connecting side of the wizard-to-service domain socket, and the framing of
// one message over any connected descriptor.
//
// A frame is the message text followed by the 13-byte terminator "^^2552*1814^^";
// one connection carries one request frame and one reply frame.
#pragma once

#include <cstddef>
#include <string>

namespace DomainIpc {

// Failures go to the system log. An object is used by one thread at a time; the
// static functions keep no state and are safe from any thread. Not copyable; the
// destructor closes the connection.
class IpcClient {
 public:
  static constexpr const char* kTerminator = "^^2552*1814^^";
  static constexpr size_t kTerminatorLength = 13;
  // Largest message a receiver accepts: far above the largest disk layout, low
  // enough that a runaway peer cannot exhaust memory.
  static constexpr size_t kMaxMessageBytes = 8u << 20;
  // How long the service's receive waits for a whole request before it drops the
  // connection, so a silent peer cannot hold its one-at-a-time loop.
  static constexpr int kServiceReadDeadlineMs = 10000;
  // How long the service's send may take for a whole reply before it drops the
  // connection, so a peer that never reads cannot hold that loop either.
  static constexpr int kServiceWriteDeadlineMs = 10000;

  IpcClient();
  virtual ~IpcClient();
  IpcClient(const IpcClient&) = delete;
  IpcClient& operator=(const IpcClient&) = delete;

  // Connects to the socket at `path` (only its first 103 bytes are used). 0, with
  // any earlier connection of this object closed; or -1 (logged), with the object
  // as it was (an earlier connection stays open).
  int connect(std::string path);
  // Sends one frame on this connection: the static send on its descriptor.
  int send(const std::string& message);
  // Receives one frame on this connection, waiting as long as the peer takes (the
  // service may be busy with a long request); frames over kMaxMessageBytes are
  // refused. 0 or -1, as the static recv.
  int recv(std::string& message);
  // Shuts the connection down and closes it; nothing when not connected.
  void close();

  // Writes `message` and the terminator to `fd`, in as many writes as needed.
  // 0 when the whole frame went out; -1 (logged) on a write error, a closed peer
  // included (which never raises SIGPIPE here).
  static int send(int fd, const std::string& message);
  // As send, but -1 (logged "No whole message sent within <deadlineMs> ms") when
  // the whole frame has not gone out within `deadlineMs` (> 0; 0 or less waits
  // without end, as send): a peer that stops reading cannot block the sender.
  // Works on blocking and non-blocking descriptors alike and leaves the
  // descriptor's mode as it was; part of the frame may have gone out on -1.
  static int send(int fd, const std::string& message, int deadlineMs);

  // Appends to `message` (callers pass an empty text) everything before the first
  // terminator read from `fd`; bytes after it are dropped. Returns 0 for a whole
  // message; -1 when the peer closes first (not logged), on a read error (logged),
  // when *stop is or becomes true (checked at least every second), when
  // `deadlineMs` (> 0) passes before the terminator (logged), or when the message
  // grows past `maxBytes` (> 0; logged). On -1 `message` holds an unspecified part.
  static int recv(int fd, std::string& message, bool* stop, int deadlineMs, size_t maxBytes);
  // No deadline, kMaxMessageBytes; honours `stop` when it is not null.
  static int recv(int fd, std::string& message, bool* stop);
  // The service's form: kServiceReadDeadlineMs and kMaxMessageBytes.
  static int recv(int fd, std::string& message);

  // True when `fd` has something to read within 1 second (or an error that the
  // next read reports); false on time-out.
  static bool isReady(int fd);

 private:
  int fd_;
};

}  // namespace DomainIpc
