#include "json/json-utils.h"

#include <cstring>

#include "json/json-impl.h"

namespace {
// Built on a thread's first call, released when that thread ends.
thread_local JsonImpl jsonImpl;
}  // namespace

namespace JsonUtils {

bool FromString(const std::string& text, Json::Value* value, std::string* errors) {
  return jsonImpl.FromString(text, value, errors);
}

bool FromString(const char* data, size_t length, Json::Value* value, std::string* errors) {
  return jsonImpl.FromString(data, length, value, errors);
}

bool FromString(const char* text, Json::Value* value, std::string* errors) {
  return jsonImpl.FromString(text, text == nullptr ? 0 : std::strlen(text), value, errors);
}

bool ObjectFromString(const std::string& text, Json::Value* object, std::string* errors) {
  return jsonImpl.ObjectFromString(text, object, errors);
}

Json::Value FromString(const char* data, size_t length) {
  // A refused text can leave a half-built value behind; none of it is kept.
  Json::Value value;
  if (!FromString(data, length, &value, nullptr)) return Json::Value();
  return value;
}

Json::Value FromString(const std::string& text) { return FromString(text.data(), text.size()); }

Json::Value FromString(const char* text) { return FromString(text, text == nullptr ? 0 : std::strlen(text)); }

std::string ToString(const Json::Value& value) { return jsonImpl.ToString(value); }

}  // namespace JsonUtils
