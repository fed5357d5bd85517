/*
 * Forwards printf-style messages to syslog at info or error priority through vsyslog, passing the
 * caller's argument list unchanged.
 */
#include "system-log.h"

#include <syslog.h>

#include <cstdarg>

namespace Recovery {

void syslogInfo(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vsyslog(LOG_INFO, format, args);
  va_end(args);
}

void syslogError(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vsyslog(LOG_ERR, format, args);
  va_end(args);
}

}  // namespace Recovery
