// The local time zone as an offset, for reports that carry the host's zone.
#pragma once

// The local time zone's current offset from UTC in seconds, east positive
// (+0800 gives 28800, -0330 gives -12600); follows changes of TZ made while
// the process runs. Logs the offset at debug level. Returns 0, logged as an
// error, in the unlikely case that the local time cannot be formatted.
int getLocalTimeOffset();
