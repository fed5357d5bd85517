// Signing a request with the device's private key, so that the cloud service
// can tell which device sent it.
#pragma once

#include <string>

#include "protocol/http/http-request.h"

namespace Nimbra {
namespace Http {

// Describes `request` to the crypto library (method name; host = `base_url`
// without a leading "https://", no port; path + "?" + the query pairs joined as
// name=value with "&", unescaped; every header but "Cookie" and "User-Agent",
// names compared exactly) and sets the headers "x-nimbra-sign-headers" and
// "x-nimbra-signature" to what it returns, replacing earlier values. When
// `signedLine` is given it receives method + " " + host + " " + path. An
// exception of the crypto library (an unreadable key, say) passes to the caller
// and the request is left unchanged. Any thread, one request per thread.
void signHeaderThrowWhenFailed(const std::string& privateKey, Request& request, std::string* signedLine = nullptr);

// signHeaderThrowWhenFailed with a std::exception caught: `error`, when given,
// receives "sign failed: " + its message and the request goes on unsigned.
void signHeader(const std::string& privateKey, Request& request, std::string* signedLine = nullptr,
                std::string* error = nullptr);

}  // namespace Http
}  // namespace Nimbra
