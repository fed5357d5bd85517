// One JSON parser and one compact writer, kept per thread by the JsonUtils functions.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <memory>
#include <string>

class JsonImpl {
 public:
  // Builds the writer from initWriterBuilder() and the reader from initReader().
  JsonImpl();
  ~JsonImpl();
  // Owns its reader and writer: not copyable.
  JsonImpl(const JsonImpl&) = delete;
  JsonImpl& operator=(const JsonImpl&) = delete;

  // Parses `text` into *value. Returns the reader's verdict; on false the reader's
  // message goes to *errors when errors is not null. Not thread-safe: one object
  // per thread.
  bool FromString(const std::string& text, Json::Value* value, std::string* errors);
  // As above over the `length` bytes at `data` (no terminating zero needed). A null
  // `data` or zero length is not JSON: false. Never throws: nesting too deep for the
  // reader is a false result too.
  bool FromString(const char* data, size_t length, Json::Value* value, std::string* errors);
  // Parses `text` as exactly one JSON object under the strict rules (no
  // comments, no duplicate member names, nothing after the object but white
  // space). False for anything else, with the reason in *errors when not null.
  bool ObjectFromString(const std::string& text, Json::Value* object, std::string* errors);
  // Compact one-line JSON: no indentation, no spaces, no comments.
  std::string ToString(const Json::Value& value);

  // A default builder with "indentation" empty and "commentStyle" "None".
  static Json::StreamWriterBuilder initWriterBuilder();
  // A new reader with jsoncpp's default settings; the caller owns it.
  static Json::CharReader* initReader();
  // A new reader with jsoncpp's strict settings; the caller owns it.
  static Json::CharReader* initStrictReader();

 private:
  static bool parse(Json::CharReader& reader, const char* data, size_t length, Json::Value* value,
                    std::string* errors);

  Json::StreamWriterBuilder writerBuilder_;
  std::unique_ptr<Json::StreamWriter> writer_;
  std::unique_ptr<Json::CharReader> reader_;
  std::unique_ptr<Json::CharReader> strictReader_;
};
