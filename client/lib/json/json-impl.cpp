/*
 * Wraps jsoncpp with one compact writer, a default reader and a strict reader, all built once when
 * the object is made. Both FromString forms and ObjectFromString funnel into parse, which turns
 * null or empty input and reader exceptions into a false result with a message. ObjectFromString
 * also refuses any root that is not an object.
 */
#include "json/json-impl.h"

#include <exception>
#include <sstream>

// writer_ is made from writerBuilder_, so writerBuilder_ must stay declared before writer_ or the
// writer would come from an unbuilt builder.
JsonImpl::JsonImpl()
    : writerBuilder_(initWriterBuilder()), writer_(writerBuilder_.newStreamWriter()), reader_(initReader()),
      strictReader_(initStrictReader()) {}

JsonImpl::~JsonImpl() = default;

bool JsonImpl::FromString(const std::string& text, Json::Value* value, std::string* errors) {
  return FromString(text.data(), text.size(), value, errors);
}

bool JsonImpl::FromString(const char* data, size_t length, Json::Value* value, std::string* errors) {
  return parse(*reader_, data, length, value, errors);
}

bool JsonImpl::ObjectFromString(const std::string& text, Json::Value* object, std::string* errors) {
  Json::Value parsed;
  if (!parse(*strictReader_, text.data(), text.size(), &parsed, errors)) return false;
  if (!parsed.isObject()) {
    if (errors != nullptr) *errors = "not a JSON object";
    return false;
  }
  // The swap happens only after every check passes, so a refused text leaves *object exactly as
  // the caller had it.
  if (object != nullptr) object->swap(parsed);
  return true;
}

bool JsonImpl::parse(Json::CharReader& reader, const char* data, size_t length, Json::Value* value,
                     std::string* errors) {
  Json::Value scratch;
  // A null value still parses into a local, so callers may pass null just to test whether the text
  // is JSON.
  if (value == nullptr) value = &scratch;
  if (data == nullptr || length == 0) {
    // The reader would say the same; answering here avoids handing it a null range.
    if (errors != nullptr) *errors = "empty text is not JSON";
    return false;
  }
  try {
    return reader.parse(data, data + length, value, errors);
  } catch (const std::exception& e) {
    // The reader throws instead of failing on nesting past its depth limit.
    if (errors != nullptr) *errors = e.what();
    return false;
  }
}

std::string JsonImpl::ToString(const Json::Value& value) {
  std::ostringstream out;
  writer_->write(value, &out);
  return out.str();
}

Json::StreamWriterBuilder JsonImpl::initWriterBuilder() {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["commentStyle"] = "None";
  return builder;
}

Json::CharReader* JsonImpl::initReader() {
  Json::CharReaderBuilder builder;
  return builder.newCharReader();
}

Json::CharReader* JsonImpl::initStrictReader() {
  Json::CharReaderBuilder builder;
  // strictMode rewrites the builder's settings before newCharReader, so only this reader gets the
  // strict rules.
  Json::CharReaderBuilder::strictMode(&builder.settings_);
  return builder.newCharReader();
}
