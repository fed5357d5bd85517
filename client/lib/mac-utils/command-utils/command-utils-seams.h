// What the system checks reach outside themselves besides their commands: a
// pause between tries. Callers that keep their own clock pass their own.
#pragma once

#include <functional>

// Blocks the calling thread for `milliseconds`. The default is
// ZadedOdidiz::sleep.
using MillisecondPause = std::function<void(int milliseconds)>;
