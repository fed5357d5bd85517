// The wizard's client of the recovery service.
#pragma once

#include <json/json.h>

#include <string>

// One call sends one request over a connection of its own and waits for the one
// reply; nothing survives a call. The controller calls it from its own thread,
// so a slow service never blocks the GUI thread.
class ServiceCommunicator {
 public:
  // The socket the service listens on.
  static constexpr const char* kServiceSocketPath = "/tmp/quorvane-corvessa-recoveryd.sock";

  // Sends `request` as styled JSON to the service at kServiceSocketPath and
  // parses its reply into `response`. Returns 0 when a reply was received and
  // parsed, -1 on any failure (logged at ERROR under "default_component"): no
  // service listening, a failed send, a connection closed before the
  // terminator, a reply over the transport's size cap, or a reply that is not
  // JSON. On -1 `response` is left as it was. Blocks without a time-out for as
  // long as the service takes to answer. Safe from any thread: every call has
  // its own connection.
  static int queryService(const Json::Value& request, Json::Value& response);

  // As above, to the service listening at `socketPath`.
  static int queryService(const Json::Value& request, Json::Value& response, const std::string& socketPath);
};
