#include "mac-utils/command-template/command-template.h"

const char* const CommandTemplate::KEY_ERROR = "key_error_on_command_template";

CommandTemplate::CommandTemplate() = default;

CommandTemplate* CommandTemplate::getInstance() {
  static CommandTemplate instance;
  return &instance;
}

std::string CommandTemplate::getFilledCommand(const std::string&, const std::vector<std::string>&) const {
  return KEY_ERROR;
}
