// The socket messages as they may be logged: secret members blanked out.
#pragma once

#include <json/json.h>

#include <string>

namespace Recovery {

// `message` written as styled JSON with the value of every member "password",
// "encrypt_password", "encrypted_password", "token" and "pwd", at any depth,
// replaced by as many '*' as its text has characters. With
// `deviceAuthTokenReply` the member "id" (the access token of a
// "device_auth_token" reply) is blanked as well. Thread-safe.
std::string maskedStyled(const Json::Value& message, bool deviceAuthTokenReply = false);

// The same for the compact form.
std::string maskedCompact(const Json::Value& message);

// A received text for the log: the masked compact JSON when it parses as JSON,
// the text as received when it does not.
std::string maskedReceived(const std::string& text);

}  // namespace Recovery
