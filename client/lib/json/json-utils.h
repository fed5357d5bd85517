// Text to JSON and back, through a parser and writer private to the calling thread.
//
// Every function is safe to call from any number of threads at once: each thread
// gets its own JsonImpl on its first call, released when the thread ends. The
// Json::Value handed in belongs to the caller and is not protected.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <string>

namespace JsonUtils {

// Parses `text` into *value with jsoncpp's default reader rules (comments allowed,
// any value as the root, text after the first value ignored). Returns false when
// the text is not JSON (zero bytes included); the reader's message then goes to
// *errors when errors is not null. Never throws: nesting deeper than the reader
// allows is a false result as well.
bool FromString(const std::string& text, Json::Value* value, std::string* errors);
// As above over the `length` bytes at `data`; no terminating zero needed.
bool FromString(const char* data, size_t length, Json::Value* value, std::string* errors);
// As above over a zero-terminated text; a null pointer counts as zero bytes.
bool FromString(const char* text, Json::Value* value, std::string* errors);

// Parses `text` as exactly one JSON object and nothing after it but white space,
// under the strict rules (no comments, no duplicate member names). For texts a
// person types or a peer must send whole; false otherwise, with the reason in
// *errors when errors is not null, and *object left as it was.
bool ObjectFromString(const std::string& text, Json::Value* object, std::string* errors);

// The parsed value; null when the reader refuses the text, never the part it
// read before the fault. Callers that must tell "null" from "not JSON" use the
// bool forms.
Json::Value FromString(const std::string& text);
Json::Value FromString(const char* data, size_t length);
Json::Value FromString(const char* text);

// Compact one-line JSON: members in jsoncpp's order, no spaces, no line breaks.
std::string ToString(const Json::Value& value);

}  // namespace JsonUtils
