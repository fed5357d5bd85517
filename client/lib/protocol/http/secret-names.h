// The values that never reach a log line or an exception parameter in clear:
// secret headers, cookies and JSON members, masked as '*' once per character.
#pragma once

#include <json/json.h>

#include <string>

namespace Nimbra {

// "pwd", "user", "Cookie", "Authorization", "x-nimbra-authorization",
// "X-Nimbra-Token" and "XAgentToken", compared without regard to letter case.
bool isSecretHeader(const std::string& name);
// "id".
bool isSecretCookie(const std::string& name);
// '*' repeated once per byte of `value`.
std::string maskText(const std::string& value);
// Masks the members "password", "jwtToken", "device_token" and
// "dedup_stream_token" at any depth of `document`, in place.
void maskSecretMembers(Json::Value& document);

}  // namespace Nimbra
