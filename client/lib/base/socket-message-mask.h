// JSON values as they may be logged: secret members blanked out. The one way
// a socket message, a server's answer, a request body or a stored document
// reaches a log line.
#pragma once

#include <json/json.h>

#include <string>

namespace Recovery {

// `message` written as styled JSON with the value of every secret member at
// any depth replaced by as many '*' as its text has characters. The secret
// members: "password", "encrypt_password", "encrypted_password", "token",
// "pwd", and the server tokens "jwtToken", "device_token" and
// "dedup_stream_token". With `deviceAuthTokenReply` the member "id" (the
// access token of a "device_auth_token" reply) is blanked as well. A string
// value that is itself JSON text (a record a server embeds as text) is masked
// the same way inside and written as compact text; one the reader refuses is
// blanked as maskedReceived blanks a broken text. Thread-safe.
std::string maskedStyled(const Json::Value& message, bool deviceAuthTokenReply = false);

// The same for the compact form.
std::string maskedCompact(const Json::Value& message);

// A copy of `message` with its secret members blanked as above, for a value
// that is logged later as part of a larger one (the JSON form of a server
// exchange).
Json::Value maskedValue(const Json::Value& message);

// A received text for the log: the masked compact JSON when it parses as JSON.
// A text the reader refuses (cut short, damaged) is logged as received but for
// the value after every secret member name still recognisable in it, which is
// blanked: a string's characters, an object or array to its closing bracket, a
// bare token to the next separator, anything cut short to the end of the text.
std::string maskedReceived(const std::string& text);

}  // namespace Recovery
