// Runs a command whose output is followed while it runs: both pipes read in
// non-blocking mode with select, the abort flag tested on every pass.
#pragma once

#include <functional>
#include <string>

class Executor;

// What the loop reports as it runs. Every callback runs on the caller's
// thread, between two reads.
struct FollowedCommandHooks {
  std::function<void(const std::string&)> onOutput;  // each piece of standard output
  std::function<void(const std::string&)> onError;   // each piece of standard error
  std::function<bool()> isAbort;                     // tested once per pass
  std::function<void()> onAbort;                     // after the abort stopped the child
  const char* component = "asr_cmd_debug";           // of the loop's own log lines
};

// Starts `command` with executor.popen2 and reads both streams (1-second
// select, reads of at most 1023 bytes, EAGAIN and EINTR retried) until both
// end; returns the child's status from getProcessResult. Returns -1 when the
// child cannot be started, when a stream cannot be made non-blocking, on a
// read or select failure, or on abort. Whenever the loop ends early the
// child's process group is stopped and the child reaped, so nothing is left
// running or unreaped. Both streams are closed before return. Never throws
// (unless a hook does).
int runFollowedCommand(Executor& executor, const std::string& command, const FollowedCommandHooks& hooks);
