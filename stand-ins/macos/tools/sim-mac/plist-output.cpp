/*
 * Turns a JSON value from the world into a libplist tree, serializes that tree as an XML property
 * list on standard output, then frees both the XML buffer and the tree. It also holds the shared
 * refusal, which prints a tool's error and hands back its exit code.
 */
#include <plist/plist.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "tool.h"

namespace {

plist_t toNode(const Json::Value& value) {
  switch (value.type()) {
    case Json::objectValue: {
      plist_t dict = plist_new_dict();
      for (const std::string& name : value.getMemberNames()) plist_dict_set_item(dict, name.c_str(), toNode(value[name]));
      return dict;
    }
    case Json::arrayValue: {
      plist_t array = plist_new_array();
      for (const Json::Value& item : value) plist_array_append_item(array, toNode(item));
      return array;
    }
    case Json::booleanValue:
      return plist_new_bool(value.asBool());
    case Json::intValue:
    case Json::uintValue:
      return plist_new_uint(value.asUInt64());
    case Json::realValue:
      return plist_new_real(value.asDouble());
    default:
      // Strings and null values land here; null becomes an empty string.
      return plist_new_string(value.isNull() ? "" : value.asCString());
  }
}

}  // namespace

int printPlist(const Json::Value& value) {
  plist_t root = toNode(value);
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(root, &xml, &length);
  if (xml) fwrite(xml, 1, length, stdout);
  free(xml);
  plist_free(root);
  return 0;
}

int refuse(const std::string& tool, const std::string& message, int code) {
  std::cerr << tool << ": " << message << "\n";
  return code;
}
