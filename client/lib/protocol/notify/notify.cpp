#include "protocol/notify/notify.h"

#include <chrono>
#include <memory>
#include <stdexcept>

#include <json/json.h>

#include "crypto/crypto.h"
#include "nimbra-crypto-utils.h"

namespace Notify {

namespace {
// What the Base64 buffer holds with its terminator.
const size_t kMaxTokenJson = 6141;
}  // namespace

std::string getSubject(RoleAgent role) {
  // For account 7 and device 42 this gives "QuorId:7_DeviceId:42".
  return "QuorId:" + std::to_string(role.accountId) + "_DeviceId:" + std::to_string(role.deviceId);
}

std::string getSubject(RoleRecovery role) {
  return "QuorId:" + std::to_string(role.accountId) + "_RunningTaskId:" + std::to_string(role.runningTaskId);
}

std::string CreateUrl(std::string host, int port, std::string token) {
  std::string url = "nats://";
  if (!token.empty()) url += token + "@";
  url += host.empty() ? std::string("localhost") : host;
  if (port > 0) url += ":" + std::to_string(port);
  return url;
}

std::string CreateAuthToken(const std::string& token, const std::string& privateKey, unsigned long long deviceId,
                            const std::string& host, bool nativeLogin, bool scopeIntrospect) {
  NimbraQuorvane::Crypto::Message message;
  message.method = "GET";
  message.host = host;
  message.path = "/agent-backup/v1/notify/auth";
  message.headers["X-Device-Id"] = std::to_string(deviceId);
  // Only the method, host, path and X-Device-Id are signed; the headers added below travel in the
  // token but are not covered by the signature.
  const std::pair<std::string, std::string> signature = NimbraQuorvane::Crypto::SignMessage(privateKey, message);

  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // Milliseconds since the Unix epoch, written as decimal text.
  message.headers["X-Nimbra-Date"] = std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
  if (nativeLogin) {
    message.headers["x-nimbra-authorization"] = token;
  } else {
    message.headers["cookie"] = "id=" + token;
  }
  message.headers["scope-introspect"] = scopeIntrospect ? "true" : "false";

  Json::Value object(Json::objectValue);
  // Header names become member names; the two signature members are written afterwards, so they
  // replace any header of the same name.
  for (const auto& header : message.headers) object[header.first] = header.second;
  object["X-Nimbra-Sign-Headers"] = signature.first;
  object["X-Nimbra-Signature"] = signature.second;
  Json::StreamWriterBuilder writer;
  // Empty indentation yields single-line output, which keeps the text within the limit checked
  // below.
  writer["indentation"] = "";
  writer["commentStyle"] = "None";
  const std::string text = Json::writeString(writer, object);
  // The limit applies to the JSON text before encoding.
  if (text.size() > kMaxTokenJson) throw std::runtime_error("notification sign-in token too long");

  std::unique_ptr<char[]> encoded(
      ZadedOdidiz::Utility::Crypto::SzBase64EncBuffer(reinterpret_cast<const unsigned char*>(text.data()),
                                                      static_cast<int>(text.size())));
  if (!encoded) throw std::runtime_error("notification sign-in token cannot be encoded");
  // The std::string copy is made before unique_ptr frees the buffer with delete[].
  return encoded.get();
}

}  // namespace Notify
