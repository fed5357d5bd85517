/*
 * Implements the kind checks. Each readAlways or readIfPresent finds the member with member or
 * hasMember and hands it to one converter. The converter tests the JSON kind, and the range where
 * one applies, before calling jsoncpp's as* conversion, so a refusal never reaches a throwing
 * call.
 */
#include "disk-layout/json-fields.h"

#include <cstring>

namespace DiskLayoutJson {

bool isRecord(const Json::Value& value) { return value.isObject() || value.isNull(); }

const Json::Value& member(const Json::Value& record, const char* key) {
  // A non-object record, null included, has no members, so every lookup on it yields jsoncpp's
  // shared null value.
  if (!record.isObject()) return Json::Value::nullSingleton();
  // Passing an explicit end pointer lets find look up the key without building a std::string.
  const Json::Value* found = record.find(key, key + std::strlen(key));
  return found ? *found : Json::Value::nullSingleton();
}

bool hasMember(const Json::Value& record, const char* key) {
  return record.isObject() && record.find(key, key + std::strlen(key)) != nullptr;
}

bool toInt32(const Json::Value& value, int32_t& out) {
  // jsoncpp's own test: null, booleans, integers within 32 bits and reals
  // within that range; everything it admits converts without throwing.
  if (!value.isConvertibleTo(Json::intValue)) return false;
  out = value.asInt();
  return true;
}

bool toUInt64(const Json::Value& value, uint64_t& out) {
  switch (value.type()) {
    case Json::nullValue:
      out = 0;
      return true;
    case Json::booleanValue:
      out = value.asBool() ? 1 : 0;
      return true;
    case Json::intValue:
      // An intValue member is refused here only when it is negative; for example, -1 fails while 5
      // reads as 5.
      if (!value.isUInt64()) return false;  // negative
      out = value.asUInt64();
      return true;
    case Json::uintValue:
      out = value.asUInt64();
      return true;
    case Json::realValue: {
      // The upper bound is exclusive: 2^64 itself does not fit.
      const double real = value.asDouble();
      // The negated test also refuses NaN, for which both comparisons are false. Truncation turns
      // 1.5 into 1, while -0.5 fails the first comparison and is refused.
      if (!(real >= 0.0 && real < 18446744073709551616.0)) return false;
      out = static_cast<uint64_t>(real);
      return true;
    }
    default:
      return false;
  }
}

bool toText(const Json::Value& value, std::string& out) {
  // Every other kind has a text form in jsoncpp: null gives the empty text, a boolean "true" or
  // "false", and a number its decimal text.
  if (value.isArray() || value.isObject()) return false;
  out = value.asString();
  return true;
}

bool toBool(const Json::Value& value, bool& out) {
  // A number reads as true unless it is zero.
  if (!value.isNull() && !value.isBool() && !value.isNumeric()) return false;
  out = value.asBool();
  return true;
}

bool readAlways(const Json::Value& record, const char* key, int32_t& out) {
  return toInt32(member(record, key), out);
}
bool readAlways(const Json::Value& record, const char* key, uint64_t& out) {
  return toUInt64(member(record, key), out);
}
bool readAlways(const Json::Value& record, const char* key, std::string& out) {
  return toText(member(record, key), out);
}
bool readAlways(const Json::Value& record, const char* key, bool& out) {
  return toBool(member(record, key), out);
}

bool readIfPresent(const Json::Value& record, const char* key, int32_t& out) {
  // A member that is present but holds null still goes through readAlways. That resets out to 0,
  // false or the empty text, unlike a missing member, which leaves out untouched.
  return !hasMember(record, key) || readAlways(record, key, out);
}
bool readIfPresent(const Json::Value& record, const char* key, uint64_t& out) {
  return !hasMember(record, key) || readAlways(record, key, out);
}
bool readIfPresent(const Json::Value& record, const char* key, std::string& out) {
  return !hasMember(record, key) || readAlways(record, key, out);
}
bool readIfPresent(const Json::Value& record, const char* key, bool& out) {
  return !hasMember(record, key) || readAlways(record, key, out);
}

}  // namespace DiskLayoutJson
