// Kind-checked reading of JSON members for the disk layout model and the
// restore plan.
//
// jsoncpp's own conversions throw on a value of the wrong kind; these helpers
// test the kind first and report a refusal as false, so that a reader can
// fail with -1 instead. They accept exactly the conversions jsoncpp accepts
// (a number or boolean read as text, a number read as a boolean, a boolean
// read as 0 or 1, null read as 0, false or the empty text).
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

namespace DiskLayoutJson {

// True when `value` can be read as a record: an object, or null (which reads
// as an object without members).
bool isRecord(const Json::Value& value);

// The member `key` of `record`, or a null value when `record` is not an
// object or has no such member. The reference lives as long as `record`.
const Json::Value& member(const Json::Value& record, const char* key);

// True when `record` is an object holding the member `key`.
bool hasMember(const Json::Value& record, const char* key);

// Convert one value; false (and `out` unchanged) when its kind or range does
// not fit. Integers must fit the target type; a real is truncated.
bool toInt32(const Json::Value& value, int32_t& out);
bool toUInt64(const Json::Value& value, uint64_t& out);
bool toText(const Json::Value& value, std::string& out);
bool toBool(const Json::Value& value, bool& out);

// Read the member `key` whether or not it is present: a missing member reads
// as null, so as 0, false or the empty text. False on a value of the wrong kind.
bool readAlways(const Json::Value& record, const char* key, int32_t& out);
bool readAlways(const Json::Value& record, const char* key, uint64_t& out);
bool readAlways(const Json::Value& record, const char* key, std::string& out);
bool readAlways(const Json::Value& record, const char* key, bool& out);

// Read the member `key` only when `record` holds it; `out` keeps its value
// otherwise. False on a value of the wrong kind.
bool readIfPresent(const Json::Value& record, const char* key, int32_t& out);
bool readIfPresent(const Json::Value& record, const char* key, uint64_t& out);
bool readIfPresent(const Json::Value& record, const char* key, std::string& out);
bool readIfPresent(const Json::Value& record, const char* key, bool& out);

// Reads every element of `items` (an array in index order, an object in
// member-name order; any other kind holds no elements) into a newly
// constructed T and appends it to `list`. Stops at the first element whose
// reader fails and returns false; that element is not appended, those before
// it stay.
template <typename T>
bool appendElements(const Json::Value& items, std::vector<T>& list) {
  if (!items.isArray() && !items.isObject()) return true;
  for (const Json::Value& item : items) {
    T element;
    if (element.fromJson(item) != 0) return false;
    list.push_back(std::move(element));
  }
  return true;
}

// appendElements over the member `key` of `record`.
template <typename T>
bool appendMember(const Json::Value& record, const char* key, std::vector<T>& list) {
  return appendElements(member(record, key), list);
}

// Writes `list` as an array of its elements' JSON, in list order.
template <typename T>
Json::Value toArray(const std::vector<T>& list) {
  Json::Value array(Json::arrayValue);
  for (const T& element : list) array.append(element.toJson());
  return array;
}

}  // namespace DiskLayoutJson
