// Small text checks shared by the command runner's units.
#pragma once

#include <string>

namespace cmd_runner_text {

// The component of every log line of the command runner.
constexpr const char* COMPONENT = "default_component";

// True for a UUID text: 8-4-4-4-12 hexadecimal digits. Volume and volume-group
// UUIDs are written into shell and editor scripts, where nothing else may go.
inline bool isUuidText(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
      return false;
    }
  }
  return true;
}

}  // namespace cmd_runner_text
