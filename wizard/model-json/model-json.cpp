#include "model-json/model-json.h"

#include <limits>

#include "disk-layout/json-fields.h"

namespace WizardJson {

namespace {

template <typename T>
T readOrEmpty(const Json::Value& record, const char* key) {
  T out{};
  // A value of the wrong kind may leave a half-read result: the empty value then.
  if (!DiskLayoutJson::readAlways(record, key, out)) out = T{};
  return out;
}

}  // namespace

std::string textOf(const Json::Value& record, const char* key) { return readOrEmpty<std::string>(record, key); }

uint64_t uint64Of(const Json::Value& record, const char* key) { return readOrEmpty<uint64_t>(record, key); }

int intOf(const Json::Value& record, const char* key) { return readOrEmpty<int32_t>(record, key); }

bool boolOf(const Json::Value& record, const char* key) { return readOrEmpty<bool>(record, key); }

int64_t int64Of(const Json::Value& record, const char* key) {
  const Json::Value& value = memberOf(record, key);
  if (value.isInt64()) return value.asInt64();
  if (value.isBool()) return value.asBool() ? 1 : 0;
  // A real that an int64 holds is truncated, as jsoncpp converts; others are not numbers of ours.
  if (value.isDouble()) {
    const double d = value.asDouble();
    if (d >= -9223372036854775808.0 && d < 9223372036854775808.0) return static_cast<int64_t>(d);
  }
  return 0;
}

bool has(const Json::Value& record, const char* key) { return DiskLayoutJson::hasMember(record, key); }

const Json::Value& memberOf(const Json::Value& record, const char* key) {
  return DiskLayoutJson::member(record, key);
}

uint64_t leadingDecimal(const std::string& text) {
  uint64_t number = 0;
  size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
    if (number > (std::numeric_limits<uint64_t>::max() - digit) / 10) return 0;
    number = number * 10 + digit;
  }
  return i == 0 ? 0 : number;
}

}  // namespace WizardJson
