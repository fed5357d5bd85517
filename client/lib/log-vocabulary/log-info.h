// One event entry of the log vocabulary: its level, its module and its
// message reference.
#pragma once

#include <string>

#include "log-vocabulary/log-type.h"
#include "log-vocabulary/string-info.h"

namespace ZadedOdidiz {

// A plain value; copyable and movable. Not synchronised.
struct LogInfo {
  LogInfo(LogLevel level, StringInfo info, std::string module);

  LogLevel level;
  std::string module;  // "protection", or empty
  StringInfo info;
};

}  // namespace ZadedOdidiz
