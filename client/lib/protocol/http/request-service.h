// One sender wrapped in an ordered chain of request plug-ins.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/http/request-service-plugin.h"
#include "protocol/http/sender.h"

namespace Nimbra {
namespace Http {

// Built once (sender first, then every plug-in in chain order) before the first
// send; after that `send` takes no lock and may run on several threads at once.
class RequestService {
 public:
  // Takes ownership of `sender`, which may be null (every send then fails).
  explicit RequestService(Sender* sender);
  ~RequestService();
  RequestService(const RequestService&) = delete;
  RequestService& operator=(const RequestService&) = delete;

  // Appends `plugin` to the chain and takes ownership of it. Only before the
  // first send.
  void addPlugin(RequestServicePlugin* plugin);

  // One exchange through the chain: every beforeSend in order (the first
  // negative result ends it with -1), one sender send, then every afterSend in
  // order (the first negative result ends it with -1). Returns 0, -1 (no sender,
  // a plug-in refused, the transfer failed), -2 or -3 (from the sender).
  // Transport failures skip the afterSend chain. A reply that is not JSON, or not
  // null, an object or an array, is not a failure: its data becomes
  // {"error_desc": message} and the chain goes on. `error` is required.
  // Exceptions thrown by plug-ins pass unchanged.
  int send(Request& request, Response& response, std::string* error, Addition addition = Addition());

  Sender* sender() const { return sender_.get(); }

 private:
  std::vector<std::unique_ptr<RequestServicePlugin>> plugins_;
  std::unique_ptr<Sender> sender_;
};

// True when the reply data is null, an object or an array. Otherwise writes
// "response json format invalid: '<value>', [<type error>]\n" to *error (when
// set) and returns false.
bool jsonFormatValid(const Response& response, std::string* error);

}  // namespace Http
}  // namespace Nimbra
