// One framed JSON exchange over the domain socket between two processes: the
// parent listens like the service, a forked child asks like the wizard.
// Prints the reply the child receives; exits 0 when both sides did their part.
#include <json/json.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <syslog.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "ipc/ipc-client.h"
#include "ipc/ipc-server.h"
#include "json/json-utils.h"

namespace {

int runClient(const std::string& path) {
  Json::Value request;
  request["action"] = "ping";
  request["sender"] = "corvessa-ipc-demo";
  request["sent_at"] = static_cast<Json::Int64>(std::time(nullptr));

  DomainIpc::IpcClient client;
  if (client.connect(path) != 0) return 2;
  if (client.send(request.toStyledString()) != 0) return 3;
  std::string text;
  if (client.recv(text) != 0) return 4;
  Json::Value reply;
  std::string errors;
  if (!JsonUtils::FromString(text, &reply, &errors)) {
    std::fprintf(stderr, "client: reply is not JSON: %s\n", errors.c_str());
    return 5;
  }
  std::printf("client received:\n%s", reply.toStyledString().c_str());
  std::fflush(stdout);
  return reply["result"].asString() == "pong" ? 0 : 6;
}

// Answers exactly one request, as the service's loop does for each connection.
int serveOne(DomainIpc::IpcServer& server) {
  bool ready = false;
  for (int tries = 0; tries < 4 && !ready; ++tries) ready = server.isReady();
  if (!ready) {
    std::fprintf(stderr, "server: no client came\n");
    return 1;
  }
  int fd = server.accept();
  if (fd < 0) return 1;
  int result = 1;
  std::string text;
  Json::Value request;
  if (DomainIpc::IpcClient::recv(fd, text) == 0 && JsonUtils::FromString(text, &request, nullptr)) {
    std::printf("server received: %s\n", JsonUtils::ToString(request).c_str());
    std::fflush(stdout);
    Json::Value reply;
    reply["action"] = request["action"];
    reply["result"] = request["action"].asString() == "ping" ? "pong" : "unknown action";
    reply["echo"] = request;
    result = DomainIpc::IpcClient::send(fd, reply.toStyledString()) == 0 ? 0 : 1;
  }
  ::shutdown(fd, SHUT_RDWR);
  ::close(fd);
  return result;
}

}  // namespace

int main() {
  // The transport reports to the system log; mirror it on stderr for the reader.
  openlog("corvessa-ipc-demo", LOG_PERROR | LOG_PID, LOG_USER);

  char folder[] = "/tmp/corvessa-ipc-demo-XXXXXX";
  if (::mkdtemp(folder) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::string path = std::string(folder) + "/recoveryd.sock";

  int status = 1;
  {
    DomainIpc::IpcServer server;
    if (server.open(path) == 0) {
      std::fflush(stdout);
      pid_t child = ::fork();
      if (child == 0) {
        // Leaves the inherited listening socket alone: closing it here would
        // remove the socket file under the parent.
        ::_exit(runClient(path));
      }
      if (child > 0) {
        int served = serveOne(server);
        int childStatus = 0;
        ::waitpid(child, &childStatus, 0);
        int childResult = WIFEXITED(childStatus) ? WEXITSTATUS(childStatus) : 100;
        if (childResult != 0) std::fprintf(stderr, "client failed with %d\n", childResult);
        status = served == 0 && childResult == 0 ? 0 : 1;
      } else {
        std::perror("fork");
      }
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::printf("ipc demo %s\n", status == 0 ? "succeeded" : "failed");
  return status;
}
