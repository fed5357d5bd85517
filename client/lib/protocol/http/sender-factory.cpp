/*
 * Returns the network-free mock or the libcurl sender with its retry count; both get the same
 * accepted-code list.
 */
#include "protocol/http/sender-factory.h"

#include "protocol/http/curl-sender.h"
#include "protocol/http/mock-sender.h"

namespace Nimbra {
namespace Http {

std::unique_ptr<Sender> createSender(bool mock, int retries, const CodeList& accepted) {
  if (mock) return std::make_unique<MockSender>(accepted);
  return std::make_unique<CurlSender>(retries, accepted);
}

}  // namespace Http
}  // namespace Nimbra
