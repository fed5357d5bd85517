#include "json/mask-json.h"

#include "json/json-utils.h"

namespace Utils {

namespace {
size_t maskedLength(const Json::Value& member) {
  if (member.isObject() || member.isArray()) return JsonUtils::ToString(member).size();
  return member.asString().size();
}
}  // namespace

void maskJsonData(const std::string& name, Json::Value& value) {
  if (value.isObject()) {
    if (value.isMember(name)) value[name] = std::string(maskedLength(value[name]), '*');
    for (const std::string& member : value.getMemberNames()) maskJsonData(name, value[member]);
  } else if (value.isArray()) {
    for (Json::Value& element : value) maskJsonData(name, element);
  }
}

}  // namespace Utils
