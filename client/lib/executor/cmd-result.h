// The value of one command run through Executor.
#pragma once

#include <cstdint>
#include <string>

// A plain value, copied and moved whole.
struct CmdResult {
  // Exit code of the last try that ran to its end; -1 when none did (time-out,
  // abort, failure to start, failed wait or read). A child ended by a signal
  // reads 128 + the signal number, as a shell reports it.
  int32_t code = -1;
  // Everything that try wrote to standard output, in arrival order.
  std::string output;
  // Everything that try wrote to standard error, in arrival order.
  std::string errorOutput;
};
