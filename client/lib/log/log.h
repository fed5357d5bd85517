// The system's log line prefix: level tag, then "[file:line](pid,thread)trace ".
//
// Every line of both programs starts this way, so the macros below are the only
// way code in this tree writes to the kit logger.
#pragma once

#include "logger.h"
#include "quorvex/process.h"
#include "quorvex/util.h"

namespace corvessa {
namespace log {
// The file name without its folders, for the prefix.
constexpr const char* baseName(const char* path) {
  const char* base = path;
  for (const char* p = path; *p; ++p)
    if (*p == '/') base = p + 1;
  return base;
}
}  // namespace log
}  // namespace corvessa

#define CORVESSA_LOG_PREFIX_ARGS                                                            \
  ::corvessa::log::baseName(__FILE__), __LINE__, ::quorvex::process::getpid(),              \
      ::quorvex::process::getThreadID(), ::quorvex::getLogTrace().c_str()

// Default log.
#define LOG_AT(level, tagText, component, fmt, ...) \
  ::Logger::LogMsg(level, component, tagText "[%s:%d](%u,%lu)%s " fmt, CORVESSA_LOG_PREFIX_ARGS, ##__VA_ARGS__)
#define LOG_ERROR(component, fmt, ...) LOG_AT(::Logger::LEVEL_ERROR, "[ERROR]", component, fmt, ##__VA_ARGS__)
#define LOG_WARN(component, fmt, ...) LOG_AT(::Logger::LEVEL_WARNING, "[WARNIN]", component, fmt, ##__VA_ARGS__)
#define LOG_INFO(component, fmt, ...) LOG_AT(::Logger::LEVEL_INFO, "[INFO]", component, fmt, ##__VA_ARGS__)
#define LOG_DEBUG(component, fmt, ...) LOG_AT(::Logger::LEVEL_DEBUG, "[DEBUG]", component, fmt, ##__VA_ARGS__)

// The log opened under `tag` ("cmd_runner", "network_info", ...).
#define LOG_TAG_AT(tag, level, tagText, component, fmt, ...)                                              \
  ::Logger::LogMsg(tag, level, component, tagText "[%s:%d](%u,%lu)%s " fmt, CORVESSA_LOG_PREFIX_ARGS, \
                   ##__VA_ARGS__)
#define LOG_TAG_ERROR(tag, component, fmt, ...) \
  LOG_TAG_AT(tag, ::Logger::LEVEL_ERROR, "[ERROR]", component, fmt, ##__VA_ARGS__)
#define LOG_TAG_INFO(tag, component, fmt, ...) \
  LOG_TAG_AT(tag, ::Logger::LEVEL_INFO, "[INFO]", component, fmt, ##__VA_ARGS__)
#define LOG_TAG_DEBUG(tag, component, fmt, ...) \
  LOG_TAG_AT(tag, ::Logger::LEVEL_DEBUG, "[DEBUG]", component, fmt, ##__VA_ARGS__)
