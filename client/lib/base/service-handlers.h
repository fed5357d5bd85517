// The wizard's actions: the handler of one action and the dispatcher that finds
// it by the request's "action".
#pragma once

#include <json/json.h>

#include <map>
#include <memory>
#include <string>

// The handler of one action. Concrete handlers hold no state: the dispatcher
// makes a fresh clone for every request, so nothing passes from one request to
// the next through a handler.
class ServiceHandler {
 public:
  ServiceHandler() = default;
  ServiceHandler(const ServiceHandler&) = delete;
  ServiceHandler& operator=(const ServiceHandler&) = delete;

  // A new default-constructed object of the same concrete class; the caller
  // owns it.
  virtual ServiceHandler* clone() = 0;
  virtual ~ServiceHandler() = default;
  // Fills `response` for `request`; 0 on success, -1 on failure. The reply is
  // sent whatever the result, so a failure reaches the wizard only through the
  // reply's {"error":{"code":N}}.
  virtual int handle(const Json::Value& request, Json::Value& response) = 0;
};

// The process-wide map from action name to handler prototype. Filled once at
// start-up and used from the main thread only: not locked.
class ServiceCommandDispatcher {
 public:
  // The process-wide instance, created on first use.
  static ServiceCommandDispatcher* getInstance();

  ServiceCommandDispatcher(const ServiceCommandDispatcher&) = delete;
  ServiceCommandDispatcher& operator=(const ServiceCommandDispatcher&) = delete;

  // Stores `handler` (ownership passes) as the prototype of `action`; a
  // prototype stored before under that name is deleted.
  void addHandler(const std::string& action, ServiceHandler* handler);

  // Forgets every prototype (tests and fuzzing start from an empty table).
  void clear();

  // Runs a fresh clone of the handler registered for request["action"] (read
  // as text: a number or boolean gives its text, null the empty text). Returns
  // 0 when a handler ran and returned a non-negative result; -1 (logged) when
  // the request is not an object, has no "action", its "action" is an object
  // or array, no handler is registered for it, or the handler failed. The
  // response is left untouched unless a handler ran. Exceptions of the handler
  // pass through to the caller.
  int handleRequest(const Json::Value& request, Json::Value& response);

 private:
  ServiceCommandDispatcher() = default;

  std::map<std::string, std::unique_ptr<ServiceHandler>> handlers_;
};
