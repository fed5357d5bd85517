// The process-wide table of named command lines run on macOS.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Holds the 70 printf-style command templates, reached by key. Built once on
// the first getInstance() and read-only afterwards, so any thread may fill
// templates at the same time. Non-copyable.
class CommandTemplate {
 public:
  // The text returned instead of a command when a template cannot be filled;
  // running it fails.
  static const char* const KEY_ERROR;  // "key_error_on_command_template"
  // Bundle identifier of the first-generation kernel extension, which the
  // second generation's identifier begins with; the "zprint" row looks for it.
  static const char* const KEXT_BUNDLE_ID;  // "com.corvessa.recovery.kext"

  // The one table; safe against concurrent first calls. Never null; the table
  // lives until the process ends.
  static CommandTemplate* getInstance();

  // The one way a template is filled: the template of `key` with `args`, one
  // per slot, in slot order. An argument that lands between single quotes
  // becomes one shell word (a single quote in it is written '\''). An argument
  // for an unquoted slot must be one plain shell word (isPlainShellWord: not
  // empty, only letters, digits and "._+-/:,=@%"); a numeric slot takes a
  // decimal number. Nothing (with an ERROR log line) for an unknown key, a
  // wrong number of arguments or an argument refused for its slot.
  // Thread-safe.
  std::optional<std::string> fill(const std::string& key, const std::vector<std::string>& args = {}) const;

  // fill, with KEY_ERROR in place of nothing (an unknown key is not logged),
  // for callers that run whatever text they get and let the error text fail.
  std::string getFilledCommand(const std::string& key, const std::vector<std::string>& args = {}) const;

  CommandTemplate(const CommandTemplate&) = delete;
  CommandTemplate& operator=(const CommandTemplate&) = delete;

 private:
  CommandTemplate();
  std::unordered_map<std::string, std::string> templates_;
};
