// Small helpers shared by the units of the volume information manager.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "log/log.h"
#include "mac-utils/command-template/command-template.h"

namespace volume_info_text {

// The component of every log line of the volume information manager.
constexpr const char* COMPONENT = "default_component";

// Fills the argument-free template `key` into `command`; false (logged by the
// table) when it cannot be filled, so that no error text is ever run.
inline bool filledCommand(const std::string& key, std::string& command) {
  std::optional<std::string> filled = CommandTemplate::getInstance()->fill(key);
  if (!filled) return false;
  command = std::move(*filled);
  return true;
}

}  // namespace volume_info_text
