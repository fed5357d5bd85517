/*
 * Turns the stored proxy entry into a ProxyInfo and builds the proxy URL the restore library takes
 * from it. toProxyString relies on fromJsonStr having already left the password in clear text.
 */
#include "connection/proxy-info.h"

#include "connection/record-fields.h"
#include "crypto/crypto.h"
#include "json/json-utils.h"
#include "utility/string-utils.h"

void ProxyInfo::fromJsonStr(const std::string& text) {
  Json::Value object;
  if (!JsonUtils::FromString(text, &object, nullptr) || !object.isObject()) return;
  using namespace connection_record;
  readBool(object, "use_proxy", use_proxy);
  readBool(object, "active_auth", active_auth);
  readText(object, "url", url);
  readInt(object, "port", port);
  readText(object, "username", username);
  // Only a password read from the text is enciphered; one kept from before is plain.
  std::string stored;
  // An empty stored password stays empty without going through the decoder.
  if (object["password"].isString()) {
    stored = object["password"].asString();
    password = stored.empty() ? stored : ZadedOdidiz::Utility::Crypto::Base64TwoFishDecode(stored);
  }
}

std::optional<std::string> ProxyInfo::toProxyString() const {
  if (!use_proxy || url.empty()) return std::nullopt;
  const std::string hostPort = url + ":" + std::to_string(effectivePort());
  if (username.empty()) return "http://" + hostPort;
  return "http://" + percentEncode(username) + ":" + percentEncode(password) + "@" + hostPort;
}
