// Stand-in for the kit library's logger.
//
// Each tag ("DEFAULT" unless the call names one) writes to its own file, opened
// by Initialize. Lines for a tag that was never opened are dropped, apart from
// the observers (see kit/test-hooks.h). Thread-safe.
#pragma once

#include <exception>
#include <string>

class Logger {
 public:
  // syslog priorities; the system formats begin with the matching text tag.
  using Level = int;
  static constexpr Level LEVEL_ERROR = 3;
  static constexpr Level LEVEL_WARNING = 4;
  static constexpr Level LEVEL_INFO = 6;
  static constexpr Level LEVEL_DEBUG = 7;

  static const char* const DEFAULT_TAG;  // "DEFAULT"

  // Opens (or reopens) the log of `tag` at `filePath`, appending. Lines above
  // `maxLevel` are dropped. The file is created with mode 0644 and never through
  // a symbolic link. Returns 0, or -1 when the file cannot be opened.
  static int Initialize(const std::string& tag, const std::string& filePath, Level maxLevel = LEVEL_INFO);

  // One line into the default log. The caller's format carries the prefix.
  static void LogMsg(Level level, const std::string& component, const char* format, ...)
      __attribute__((format(printf, 3, 4)));
  // One line into the log opened under `tag`.
  static void LogMsg(const std::string& tag, Level level, const std::string& component, const char* format, ...)
      __attribute__((format(printf, 4, 5)));

  // Logs the exception's type name and what() at error level into the default log.
  static void LogException(const std::string& component, const std::exception& e);

  // Closes the log of `tag`, or every log when `tag` is empty.
  static void Destroy(const std::string& tag = "");
};
