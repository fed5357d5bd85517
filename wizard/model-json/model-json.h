// Lenient reading of the JSON records the wizard receives (device, version,
// destination and device-spec records).
//
// A missing member, null, or a value of a kind that cannot be read as the
// wanted type reads as the empty value (empty text, 0, false); a number or
// boolean read as text gives its JSON text. None of these throws. Pure
// functions: safe from any thread.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

namespace WizardJson {

std::string textOf(const Json::Value& record, const char* key);
uint64_t uint64Of(const Json::Value& record, const char* key);
int64_t int64Of(const Json::Value& record, const char* key);
int intOf(const Json::Value& record, const char* key);
bool boolOf(const Json::Value& record, const char* key);

// True when `record` is an object holding `key`.
bool has(const Json::Value& record, const char* key);
// The member `key` of `record`; a null value when `record` is not an object
// or lacks it. The reference lives as long as `record`.
const Json::Value& memberOf(const Json::Value& record, const char* key);

// The number written by the decimal digits at the start of `text` ("0",
// "123abc"); 0 when the text does not begin with a digit or the number does
// not fit 64 bits.
uint64_t leadingDecimal(const std::string& text);

}  // namespace WizardJson
