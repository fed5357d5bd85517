// One link of the request chain: may change a request before it goes out and
// inspect the response after it came back.
#pragma once

#include "protocol/http/http-request.h"
#include "protocol/http/http-response.h"

namespace Nimbra {
namespace Http {

// One plug-in serves every exchange of the process, so both hooks must tolerate
// concurrent calls. A negative result stops the exchange; 0 and positive results
// let it go on. A hook may also throw: the exception reaches the caller of
// RequestService::send unchanged.
class RequestServicePlugin {
 public:
  virtual ~RequestServicePlugin() = default;
  virtual int beforeSend(Request& /*request*/) { return 0; }
  virtual int afterSend(const Request& /*request*/, const Response& /*response*/) { return 0; }
};

}  // namespace Http
}  // namespace Nimbra
