// Helpers shared by the command utilities' own units; not for other callers.
#pragma once

#include <memory>
#include <string>

#include "executor/executor.h"
#include "mac-utils/command-utils/command-utils-seams.h"

namespace command_utils_internal {

// The component of every log line of the command utilities.
constexpr const char* COMPONENT = "default_component";

// `executor`, or a new Executor when it is null.
std::shared_ptr<Executor> executorOrNew(const std::shared_ptr<Executor>& executor);

// `pause`, or ZadedOdidiz::sleep when it is empty.
MillisecondPause pauseOrSleep(const MillisecondPause& pause);

}  // namespace command_utils_internal
