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

Json::Value FromString(const std::string& text) {
  Json::Value value;
  FromString(text, &value, nullptr);
  return value;
}

Json::Value FromString(const char* data, size_t length) {
  Json::Value value;
  FromString(data, length, &value, nullptr);
  return value;
}

Json::Value FromString(const char* text) {
  Json::Value value;
  FromString(text, &value, nullptr);
  return value;
}

std::string ToString(const Json::Value& value) { return jsonImpl.ToString(value); }

}  // namespace JsonUtils
