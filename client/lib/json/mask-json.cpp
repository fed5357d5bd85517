#include "json/mask-json.h"

#include <vector>

#include "json/json-utils.h"

namespace Utils {

namespace {
size_t maskedLength(const Json::Value& member) {
  if (member.isObject() || member.isArray()) return JsonUtils::ToString(member).size();
  return member.asString().size();
}
}  // namespace

// Walks with a list rather than by recursion: a message may nest as deep as
// the reader allows, and the log lines are written on threads of any stack.
void maskJsonData(const std::vector<std::string>& names, Json::Value& value) {
  std::vector<Json::Value*> pending{&value};
  while (!pending.empty()) {
    Json::Value* next = pending.back();
    pending.pop_back();
    if (next->isObject())
      for (const std::string& name : names)
        if (next->isMember(name)) (*next)[name] = std::string(maskedLength((*next)[name]), '*');
    if (next->isObject() || next->isArray())
      for (Json::Value& member : *next) pending.push_back(&member);
  }
}

void maskJsonData(const std::string& name, Json::Value& value) { maskJsonData(std::vector<std::string>{name}, value); }

}  // namespace Utils
