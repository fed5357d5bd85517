// Blanks out a named member throughout a JSON document before it is logged.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

namespace Utils {

// Replaces every member called `name`, at any depth inside objects and arrays, by
// a string of '*' as long as the member's text (a number's or boolean's JSON text,
// the empty text for null). A member that is itself an object or array is masked
// as long as its compact JSON text, so nothing under the name reaches a log.
// Changes `value` in place; never fails. Not thread-safe for the same `value`.
void maskJsonData(const std::string& name, Json::Value& value);
// The same for every member called by one of `names`, in one walk.
void maskJsonData(const std::vector<std::string>& names, Json::Value& value);

}  // namespace Utils
