// Helpers shared by the command utilities' own units.
#include "mac-utils/command-utils/internal.h"

#include "utils/barrier/sleep.h"

namespace command_utils_internal {

std::shared_ptr<Executor> executorOrNew(const std::shared_ptr<Executor>& executor) {
  return executor ? executor : std::make_shared<Executor>();
}

MillisecondPause pauseOrSleep(const MillisecondPause& pause) {
  return pause ? pause : MillisecondPause([](int milliseconds) { ZadedOdidiz::sleep(milliseconds); });
}

}  // namespace command_utils_internal
