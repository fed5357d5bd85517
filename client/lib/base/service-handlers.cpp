/*
 * Routes a wizard request to the handler registered under its "action". The singleton owns one
 * prototype per action name, added before requests arrive, and each request runs a fresh clone.
 * Requests and replies reach the log only through the secret-masking writer, never as raw JSON.
 */
#include "base/service-handlers.h"

#include "base/socket-message-mask.h"
#include "log/log.h"

namespace {

const char* const COMPONENT = "service_handlers";

}  // namespace

ServiceCommandDispatcher* ServiceCommandDispatcher::getInstance() {
  static ServiceCommandDispatcher instance;
  return &instance;
}

void ServiceCommandDispatcher::addHandler(const std::string& action, ServiceHandler* handler) {
  // reset deletes any prototype already stored under the name. A null handler leaves an empty
  // slot, which handleRequest treats as unregistered.
  handlers_[action].reset(handler);
}

void ServiceCommandDispatcher::clear() { handlers_.clear(); }

int ServiceCommandDispatcher::handleRequest(const Json::Value& request, Json::Value& response) {
  LOG_DEBUG(COMPONENT, "ServiceCommandDispatcher handleRequest: %s\n", Recovery::maskedStyled(request).c_str());
  // Only an object can carry an action; an "action" that is an object or array
  // has no text to look up. Both are answered like a request without one.
  const bool usable = request.isObject() && request.isMember("action") && !request["action"].isObject() &&
                      !request["action"].isArray();
  if (!usable) {
    LOG_ERROR(COMPONENT, "No action in request '%s'", Recovery::maskedStyled(request).c_str());
    return -1;
  }
  const std::string action = request["action"].asString();
  auto found = handlers_.find(action);
  if (found == handlers_.end() || !found->second) {
    LOG_ERROR(COMPONENT, "No handler registered for action '%s'", action.c_str());
    return -1;
  }
  // The clone is owned here and deleted on every return path, including when handle throws.
  std::unique_ptr<ServiceHandler> handler(found->second->clone());
  if (handler->handle(request, response) < 0) {
    LOG_ERROR(COMPONENT, "Failed to handle request");
    return -1;
  }
  LOG_DEBUG(COMPONENT, "ServiceCommandDispatcher handleRequest return: %s\n",
            Recovery::maskedStyled(response, action == "device_auth_token").c_str());
  return 0;
}
