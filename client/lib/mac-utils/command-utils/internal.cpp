// Helpers shared by the command utilities' own units.
#include "mac-utils/command-utils/internal.h"

#include "utility/string-utils.h"
#include "utils/barrier/sleep.h"

namespace command_utils_internal {

std::shared_ptr<Executor> executorOrNew(const std::shared_ptr<Executor>& executor) {
  return executor ? executor : std::make_shared<Executor>();
}

MillisecondPause pauseOrSleep(const MillisecondPause& pause) {
  return pause ? pause : MillisecondPause([](int milliseconds) { ZadedOdidiz::sleep(milliseconds); });
}

std::string shellWord(const std::string& text) {
  bool plain = !text.empty();
  for (char c : text) {
    const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '.' || c == '/' || c == '-';
    if (!safe) {
      plain = false;
      break;
    }
  }
  return plain ? text : quoteShellWord(text);
}

}  // namespace command_utils_internal
