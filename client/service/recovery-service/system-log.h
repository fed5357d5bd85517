// Messages written while the service's own logs are not open go to syslog.
// (Kept apart because <syslog.h> and the log macros share names.)
#pragma once

namespace Recovery {

void syslogInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void syslogError(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace Recovery
