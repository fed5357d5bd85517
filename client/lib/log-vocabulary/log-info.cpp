/*
 * Builds an entry, moving the message reference and module into place.
 */
#include "log-vocabulary/log-info.h"

#include <utility>

namespace ZadedOdidiz {

LogInfo::LogInfo(LogLevel level, StringInfo info, std::string module)
    : level(level), module(std::move(module)), info(std::move(info)) {}

}  // namespace ZadedOdidiz
