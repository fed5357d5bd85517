// Small helpers shared by the units of the volume information manager.
#pragma once

#include <string>

#include "log/log.h"
#include "mac-utils/command-template/command-template.h"

namespace volume_info_text {

// The component of every log line of the volume information manager.
constexpr const char* COMPONENT = "default_component";

// Fills the argument-free template `key` into `command`; false (logged) when
// the table does not know it, so that its error text is never run.
inline bool filledCommand(const std::string& key, std::string& command) {
  command = CommandTemplate::getInstance()->getFilledCommand(key);
  if (command == CommandTemplate::KEY_ERROR) {
    LOG_ERROR(COMPONENT, "cannot fill command template '%s'", key.c_str());
    return false;
  }
  return true;
}

}  // namespace volume_info_text
