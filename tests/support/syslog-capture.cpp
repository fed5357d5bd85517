/*
 * Replaces the C library's syslog and its fortified form with functions that format each message
 * and append it to one process-wide list under a mutex. SyslogCapture instances share that list:
 * construction and destruction each clear it, and lines returns a copy taken under the lock. Two
 * captures alive at once see the same lines, and either one clears them for both.
 */
#include "tests/support/syslog-capture.h"

#include <stdarg.h>
#include <stdio.h>
#include <syslog.h>

#include <mutex>

namespace corvessa {
namespace testing {
namespace {

// Function-local statics are built on first use, so a syslog call made before other globals exist
// still finds them.
std::mutex& captureLock() {
  static std::mutex lock;
  return lock;
}

std::vector<SyslogLine>& captured() {
  static std::vector<SyslogLine> lines;
  return lines;
}

void record(int priority, const char* format, va_list args) {
  char buffer[4096];
  // Formatting happens before the lock is taken. Messages longer than 4095 bytes are truncated.
  vsnprintf(buffer, sizeof(buffer), format, args);
  std::lock_guard<std::mutex> guard(captureLock());
  captured().push_back({priority, buffer});
}

}  // namespace

SyslogCapture::SyslogCapture() {
  std::lock_guard<std::mutex> guard(captureLock());
  captured().clear();
}

SyslogCapture::~SyslogCapture() {
  std::lock_guard<std::mutex> guard(captureLock());
  captured().clear();
}

// A copy is returned, so callers can iterate while other threads keep logging.
std::vector<SyslogLine> SyslogCapture::lines() const {
  std::lock_guard<std::mutex> guard(captureLock());
  return captured();
}

bool SyslogCapture::contains(const std::string& needle) const {
  for (const SyslogLine& line : lines())
    if (line.text.find(needle) != std::string::npos) return true;
  return false;
}

}  // namespace testing
}  // namespace corvessa

// The shared recorder takes over the variadic arguments once they have been started here.
extern "C" void syslog(int priority, const char* format, ...) {
  va_list args;
  va_start(args, format);
  corvessa::testing::record(priority, format, args);
  va_end(args);
}

// The fortified form some builds call in place of syslog().
extern "C" void __syslog_chk(int priority, int, const char* format, ...) {
  va_list args;
  va_start(args, format);
  corvessa::testing::record(priority, format, args);
  va_end(args);
}
