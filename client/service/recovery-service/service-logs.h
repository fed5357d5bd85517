// The service's two log files ("log_<stamp>.txt" and "cmd_runner_<stamp>.txt"
// in the working space's "log" folder), opened at start-up and switched to new
// files at the start and the end of each restore.
#pragma once

#include <string>

namespace Recovery {

// Opens both logs under the current local second ("%Y-%m-%d_%H:%M:%S"),
// debug lines on while the app folder's "service.debug" exists. Lines already
// written stay in the earlier files. 0; -1 when the main log cannot be opened
// (a command log that cannot be opened is logged and passes). `mainLog` and
// `debugSwitch`, when given, receive the paths. Any thread.
int openServiceLogs(std::string* mainLog = nullptr, std::string* debugSwitch = nullptr);

}  // namespace Recovery
