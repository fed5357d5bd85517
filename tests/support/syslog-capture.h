// Collects what the code under test sends to the system log. The test program's own
// syslog() replaces the C library's, so nothing reaches the machine's log.
#pragma once

#include <string>
#include <vector>

namespace corvessa {
namespace testing {

struct SyslogLine {
  int priority;
  std::string text;
};

// Every line logged while it lives, in order. Thread-safe.
class SyslogCapture {
 public:
  SyslogCapture();
  ~SyslogCapture();
  SyslogCapture(const SyslogCapture&) = delete;
  SyslogCapture& operator=(const SyslogCapture&) = delete;

  std::vector<SyslogLine> lines() const;
  // True when some line's text contains `needle`.
  bool contains(const std::string& needle) const;
};

}  // namespace testing
}  // namespace corvessa
