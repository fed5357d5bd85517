// Type-checked reads of one member of a stored record, shared by its parsers.
// A member that is missing or of a type that does not convert leaves the field
// as it was, so a damaged entry never throws out of a reader.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

namespace connection_record {

inline void readText(const Json::Value& object, const char* key, std::string& field) {
  const Json::Value& value = object[key];
  if (value.isString() || value.isNumeric() || value.isBool()) field = value.asString();
}

inline void readBool(const Json::Value& object, const char* key, bool& field) {
  const Json::Value& value = object[key];
  if (value.isBool() || value.isNumeric()) field = value.asBool();
}

inline void readInt(const Json::Value& object, const char* key, int& field) {
  const Json::Value& value = object[key];
  if (value.isNumeric() && value.isConvertibleTo(Json::intValue)) field = value.asInt();
}

inline void readUInt64(const Json::Value& object, const char* key, uint64_t& field) {
  const Json::Value& value = object[key];
  if (value.isUInt64()) field = value.asUInt64();
}

}  // namespace connection_record
