#include "service-client/service-communicator.h"

#include "ipc/ipc-client.h"
#include "json/json-utils.h"
#include "log/log.h"

namespace {
constexpr const char* kComponent = "default_component";
}  // namespace

int ServiceCommunicator::queryService(const Json::Value& request, Json::Value& response) {
  return queryService(request, response, kServiceSocketPath);
}

int ServiceCommunicator::queryService(const Json::Value& request, Json::Value& response,
                                      const std::string& socketPath) {
  // The client closes the connection when it goes out of scope, on every path.
  DomainIpc::IpcClient client;
  if (client.connect(socketPath) != 0) {
    LOG_ERROR(kComponent, "Failed to connect to service at port %s", socketPath.c_str());
    return -1;
  }
  if (client.send(request.toStyledString()) != 0) {
    LOG_ERROR(kComponent, "Failed to send request to service");
    return -1;
  }
  // The transport's receive stops at its size cap, so a runaway peer cannot
  // exhaust the wizard's memory.
  std::string text;
  if (client.recv(text) != 0) {
    LOG_ERROR(kComponent, "Failed to recv response from service");
    return -1;
  }
  Json::Value parsed;
  std::string errors;
  if (!JsonUtils::FromString(text, &parsed, &errors)) {
    LOG_ERROR(kComponent, "Failed to parse response as json string (%s)", errors.c_str());
    return -1;
  }
  response.swap(parsed);
  return 0;
}
