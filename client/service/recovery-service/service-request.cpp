/*
 * Handles one connection as one exchange. serveConnection reads a frame under a deadline and a
 * size cap. answerRequest parses it, passes it to the service and styles the reply, and
 * serveConnection then sends that reply under its own deadline. A request that fails to parse ends
 * the exchange with nothing sent.
 */
#include "service-request.h"

#include <json/json.h>

#include <stdexcept>

#include "base/socket-message-mask.h"
#include "ipc/ipc-client.h"
#include "json/json-utils.h"
#include "log/log.h"
#include "recovery-service.h"

namespace Recovery {

namespace {

const char* const COMPONENT = "mac_service";

// Picks maskedStyled's flag for the reply's log line. It is true only for an object whose string
// "action" equals "device_auth_token".
bool isDeviceAuthToken(const Json::Value& request) {
  return request.isObject() && request["action"].isString() && request["action"].asString() == "device_auth_token";
}

}  // namespace

bool answerRequest(RecoveryService& service, const std::string& received, std::string& reply) {
  LOG_DEBUG(COMPONENT, "Recieve msg >>> %s", maskedReceived(received).c_str());
  Json::Value request;
  // A parse reported as false and a runtime_error thrown by the parser both end here with false,
  // so the peer gets no reply.
  try {
    std::string errors;
    if (!JsonUtils::FromString(received, &request, &errors)) {
      LOG_ERROR(COMPONENT, "Faild to parse request >>> %s(%s)", maskedReceived(received).c_str(), errors.c_str());
      return false;
    }
  } catch (const std::runtime_error&) {
    LOG_ERROR(COMPONENT, "Faild to parse request >>> %s", maskedReceived(received).c_str());
    return false;
  }
  Json::Value response;
  service.HandleRequest(request, response);
  LOG_DEBUG(COMPONENT, "Send msg >>> %s", maskedStyled(response, isDeviceAuthToken(request)).c_str());
  // `reply` is written only here, after HandleRequest has filled `response`.
  reply = response.toStyledString();
  return true;
}

void serveConnection(RecoveryService& service, int fd, const ConnectionDeadlines& deadlines) {
  std::string received;
  if (DomainIpc::IpcClient::recv(fd, received, nullptr, deadlines.readMs, DomainIpc::IpcClient::kMaxMessageBytes) < 0) {
    LOG_ERROR(COMPONENT, "Failed to recv request");
    return;
  }
  std::string reply;
  // A parse failure returns without sending anything; the caller still closes fd.
  if (!answerRequest(service, received, reply)) return;
  // A peer that does not take its reply in time is dropped, so the next one is served.
  if (DomainIpc::IpcClient::send(fd, reply, deadlines.writeMs) < 0)
    LOG_ERROR(COMPONENT, "Failed to send response of %zu bytes, connection dropped", reply.size());
}

}  // namespace Recovery
