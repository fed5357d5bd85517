/*
 * Runs one exchange through the plug-in chain around the owned sender. A non-JSON or scalar reply
 * is turned into an {"error_desc": ...} body, so afterSend hooks see null, an object or an array.
 */
#include "protocol/http/request-service.h"

namespace Nimbra {
namespace Http {

namespace {
// The text of the library's type error for a member lookup in a value that is not
// an object, the reason the shape check gives.
std::string memberLookupError(const Json::Value& value) {
  // For a value that rejects member lookup, the library's exception text is returned; a value that
  // accepts it gives the empty text.
  try {
    (void)value["error_desc"];
  } catch (const Json::Exception& e) {
    return e.what();
  }
  return std::string();
}

void replaceWithErrorBody(Response& response, const std::string& message) {
  response.data = Json::Value(Json::objectValue);
  response.data["error_desc"] = message;
}
}  // namespace

RequestService::RequestService(Sender* sender) : sender_(sender) {}

RequestService::~RequestService() = default;

void RequestService::addPlugin(RequestServicePlugin* plugin) { plugins_.emplace_back(plugin); }

int RequestService::send(Request& request, Response& response, std::string* error, Addition addition) {
  if (!sender_) return SEND_FAILED;
  for (auto& plugin : plugins_)
    if (plugin->beforeSend(request) < 0) return SEND_FAILED;

  int result = sender_->send(request, response, error, addition);
  // -2 and -3 pass through untouched and skip afterSend; only -4 continues, as a reply with a
  // replaced body.
  if (result < 0 && result != SEND_REPLY_NOT_JSON) return result;
  if (result == SEND_REPLY_NOT_JSON) replaceWithErrorBody(response, error ? *error : std::string());
  // Catches a successful parse that is a string, number or boolean; after a -4 replacement the
  // object body passes.
  if (!jsonFormatValid(response, error)) replaceWithErrorBody(response, error ? *error : std::string());

  for (auto& plugin : plugins_)
    if (plugin->afterSend(request, response) < 0) return SEND_FAILED;
  return SEND_OK;
}

bool jsonFormatValid(const Response& response, std::string* error) {
  const Json::Value& data = response.data;
  if (data.isNull() || data.isObject() || data.isArray()) return true;
  if (error) {
    *error = "response json format invalid: '" + data.asString() + "', [" + memberLookupError(data) + "]\n";
  }
  return false;
}

}  // namespace Http
}  // namespace Nimbra
