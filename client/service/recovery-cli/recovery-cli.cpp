// Sends one request to the recovery service and prints the reply.
//
//   corvessa-recovery-cli [--socket PATH] [--quiet] ACTION ['{"key": value, ...}']
//
// The request is the JSON object given (none: {}) with "action" set to ACTION.
// Prints the request and the reply as styled JSON, secrets masked (the reply
// alone with --quiet). The socket is the service's own unless --socket names
// another. Exit status: 0 with a reply, 1 when the service closed the
// connection without one or sent one that is not JSON, 2 for a usage error
// (a request that is not one complete JSON object included), 3 when the
// service cannot be reached.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "base/socket-message-mask.h"
#include "ipc/ipc-client.h"
#include "json/json-utils.h"
#include "paths/paths-impl.h"
#include "paths/paths.h"

namespace {

int usage() {
  std::cerr << "usage: corvessa-recovery-cli [--socket PATH] [--quiet] ACTION ['{\"key\": value, ...}']\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string socketPath;
  bool quiet = false;
  int at = 1;
  for (; at < argc && std::strncmp(argv[at], "--", 2) == 0; ++at) {
    if (std::strcmp(argv[at], "--socket") == 0 && at + 1 < argc) {
      socketPath = argv[++at];
    } else if (std::strcmp(argv[at], "--quiet") == 0) {
      quiet = true;
    } else {
      return usage();
    }
  }
  if (at >= argc || argc - at > 2) return usage();

  Json::Value request(Json::objectValue);
  if (at + 1 < argc) {
    // A typing slip must not send a request with part of its arguments gone.
    std::string errors;
    if (!JsonUtils::ObjectFromString(argv[at + 1], &request, &errors)) {
      std::cerr << "corvessa-recovery-cli: the request must be one complete JSON object: " << errors << "\n";
      return 2;
    }
  }
  const std::string action = argv[at];
  request["action"] = action;
  if (socketPath.empty()) {
    Paths::getInstance()->initialize(new PathsImpl());
    socketPath = Paths::getInstance()->getExtendedPath(PathsImpl::kSocketPath);
  }

  if (!quiet) std::cout << "request: " << Recovery::maskedStyled(request);
  DomainIpc::IpcClient client;
  if (client.connect(socketPath) != 0 || client.send(request.toStyledString()) != 0) {
    std::cerr << "corvessa-recovery-cli: the service at " << socketPath << " cannot be reached\n";
    return 3;
  }
  std::string text;
  if (client.recv(text) != 0) {
    std::cerr << "corvessa-recovery-cli: the service sent no reply\n";
    return 1;
  }
  Json::Value reply;
  if (!JsonUtils::FromString(text, &reply, nullptr)) {
    std::cerr << "corvessa-recovery-cli: the service's reply is not JSON: " << Recovery::maskedReceived(text) << "\n";
    return 1;
  }
  const std::string shown = Recovery::maskedStyled(reply, action == "device_auth_token");
  std::cout << (quiet ? "" : "reply: ") << shown;
  return 0;
}
