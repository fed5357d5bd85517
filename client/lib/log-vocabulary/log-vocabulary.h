// The three constant tables of the log vocabulary: exception kinds and event
// numbers tied to their message references. They are filled before main runs
// (in the order declared here) and never change, so every thread may read them
// without a lock.
#pragma once

#include <map>
#include <string>

#include "log-vocabulary/log-info.h"
#include "log-vocabulary/log-type.h"
#include "log-vocabulary/string-info.h"

namespace ZadedOdidiz {

// Qualified exception kind name to its message reference; 12 rows.
extern const std::map<std::string, StringInfo> exception_map;
// Event number to its protection-log entry; 13 rows.
extern const std::map<LogType, LogInfo> log_map;
// Event number to its detailed log entry; 144 rows.
extern const std::map<LogType, LogInfo> detail_log_map;

}  // namespace ZadedOdidiz
