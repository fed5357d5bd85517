// Chooses the mock or the libcurl sender.
#pragma once

#include <memory>

#include "protocol/http/sender.h"

namespace Nimbra {
namespace Http {

// A MockSender(accepted) when `mock` is true (retries ignored), else a
// CurlSender(retries, accepted). The caller owns the result.
std::unique_ptr<Sender> createSender(bool mock, int retries, const CodeList& accepted);

}  // namespace Http
}  // namespace Nimbra
