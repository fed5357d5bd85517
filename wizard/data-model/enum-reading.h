// Location, version and storage kinds as the servers send them: a number, or
// the enumerator's name.
#pragma once

#include <json/json.h>

#include <string>
#include <unordered_map>

namespace Recovery {

// A text is looked up in `names` (an unknown name gives 0), an integer that
// fits int is taken as is, anything else gives 0.
template <typename Enum>
Enum enumOf(const Json::Value& value, const std::unordered_map<std::string, Enum>& names) {
  if (value.isString()) {
    auto found = names.find(value.asString());
    return found == names.end() ? static_cast<Enum>(0) : found->second;
  }
  if (value.isInt()) return static_cast<Enum>(value.asInt());
  return static_cast<Enum>(0);
}

}  // namespace Recovery
