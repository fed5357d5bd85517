// The service's entry point: path table, working directory, the domain socket
// and the loop that serves the wizard one connection at a time.
#include <errno.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "ipc/ipc-client.h"
#include "ipc/ipc-server.h"
#include "log/log.h"
#include "paths/paths-impl.h"
#include "paths/paths.h"
#include "recovery-service.h"
#include "service-request.h"
#include "stop-request.h"
#include "system-log.h"
#include "utility/path-utils.h"

namespace {

const char* const COMPONENT = "mac_service";

volatile sig_atomic_t running = 1;

void signal_handler(int) {
  running = 0;
  // Transfers in progress watch this too, so a long server call ends now
  // rather than after its last try.
  Recovery::requestStop();
}

void register_signal_handler() {
  struct sigaction action = {};
  action.sa_handler = signal_handler;
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaction(sig, &action, nullptr);
  signal(SIGPIPE, SIG_IGN);
}

void serveConnection(RecoveryService& service, int fd) {
  std::string received;
  if (DomainIpc::IpcClient::recv(fd, received) < 0) {
    LOG_ERROR(COMPONENT, "Failed to recv request");
    return;
  }
  std::string reply;
  if (!Recovery::answerRequest(service, received, reply)) return;
  if (DomainIpc::IpcClient::send(fd, reply) < 0) LOG_ERROR(COMPONENT, "Failed to send response >>> %s", reply.c_str());
}

}  // namespace

int main(int, char**) {
  Recovery::syslogInfo("recovery service start");
  register_signal_handler();

  Paths* paths = Paths::getInstance();
  paths->initialize(new PathsImpl());
  const std::string workingSpace = paths->getWorkingSpacePath();
  const std::string socketPath = paths->getExtendedPath(PathsImpl::kSocketPath);
  Recovery::syslogInfo("working path: '%s'", workingSpace.c_str());
  Recovery::syslogInfo("domain socket path: '%s'", socketPath.c_str());

  struct stat st;
  if (::stat(workingSpace.c_str(), &st) != 0 && mkPath(workingSpace, kServiceFolderMode) != 0) {
    Recovery::syslogError("failed to create service working directory");
    return -1;
  }

  DomainIpc::IpcServer server;
  if (server.open(socketPath) < 0) {
    Recovery::syslogError("failed to create domain socket (%d)", errno);
    return -1;
  }
  // The wizard runs as the logged-in user and must reach the privileged service.
  if (chmod(socketPath.c_str(), 0666) != 0) {
    Recovery::syslogError("failed to chmod %s(%d)\n", socketPath.c_str(), errno);
    return -1;
  }

  RecoveryService service;
  if (service.Initialize() < 0) {
    Recovery::syslogError("Failed to initialize backup service");
    return -1;
  }

  while (running) {
    if (!server.isReady()) continue;
    int fd = server.accept();
    if (fd < 0) {
      LOG_ERROR(COMPONENT, "Service cmd task accept failed");
      continue;
    }
    serveConnection(service, fd);
    shutdown(fd, SHUT_RDWR);
    close(fd);
  }

  server.close();
  service.Finalize();
  unlink(paths->getRunningFilePath().c_str());
  Recovery::syslogInfo("recovery service stop");
  return 0;
}
