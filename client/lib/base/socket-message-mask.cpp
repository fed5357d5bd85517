#include "base/socket-message-mask.h"

#include "json/json-utils.h"
#include "json/mask-json.h"

namespace Recovery {

namespace {

// The console password travels as "pwd" as well as "password".
const char* const kSecretMembers[] = {"password", "encrypt_password", "encrypted_password", "token", "pwd"};

Json::Value masked(const Json::Value& message, bool deviceAuthTokenReply) {
  Json::Value copy = message;
  for (const char* name : kSecretMembers) Utils::maskJsonData(name, copy);
  if (deviceAuthTokenReply) Utils::maskJsonData("id", copy);
  return copy;
}

}  // namespace

std::string maskedStyled(const Json::Value& message, bool deviceAuthTokenReply) {
  return masked(message, deviceAuthTokenReply).toStyledString();
}

std::string maskedCompact(const Json::Value& message) { return JsonUtils::ToString(masked(message, false)); }

std::string maskedReceived(const std::string& text) {
  Json::Value value;
  if (!JsonUtils::FromString(text, &value, nullptr)) return text;
  return maskedCompact(value);
}

}  // namespace Recovery
