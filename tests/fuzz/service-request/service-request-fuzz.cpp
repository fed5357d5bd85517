// Drives one received frame through the service's request road: the framed
// read from a socket, the JSON parse and the dispatch to the registered
// handlers, as the service's loop does for each connection.
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/service-handlers.h"
#include "ipc/ipc-client.h"
#include "recovery-service.h"
#include "service-request.h"

namespace {

// Frames larger than a socket buffer would need a writer thread; the road
// past the read is the same for them.
constexpr size_t kMaxFrame = 128 * 1024;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RecoveryService::registerHandlers();
  // Reading the local disks runs diskutil for every input; the handler's own
  // input is the action name only, which the dispatcher is fuzzed with.
  ServiceCommandDispatcher::getInstance()->addHandler("get_volume_info", nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxFrame) return -1;
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) return 0;
  int buffer = static_cast<int>(kMaxFrame) * 2;
  setsockopt(pair[0], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof(buffer));
  setsockopt(pair[1], SOL_SOCKET, SO_RCVBUF, &buffer, sizeof(buffer));
  size_t sent = 0;
  while (sent < size) {
    ssize_t n = send(pair[0], data + sent, size - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  shutdown(pair[0], SHUT_WR);
  std::string received;
  if (DomainIpc::IpcClient::recv(pair[1], received) == 0) {
    RecoveryService service;
    std::string reply;
    Recovery::answerRequest(service, received, reply);
  }
  close(pair[0]);
  close(pair[1]);
  return 0;
}
