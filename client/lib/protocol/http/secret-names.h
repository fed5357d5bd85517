// The headers and cookies whose values never reach a log line or an exception
// parameter in clear, masked as '*' once per character. Secret JSON members are
// masked by the one masking family (base/socket-message-mask.h).
#pragma once

#include <string>

namespace Nimbra {

// "pwd", "user", "Cookie", "Authorization", "x-nimbra-authorization",
// "X-Nimbra-Token" and "XAgentToken", compared without regard to letter case.
bool isSecretHeader(const std::string& name);
// "id".
bool isSecretCookie(const std::string& name);
// '*' repeated once per byte of `value`.
std::string maskText(const std::string& value);

}  // namespace Nimbra
