// Test-only knobs of the kit stand-in: observe every log line, whatever its tag.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kit {
namespace testing {

struct LogLine {
  std::string tag;        // "DEFAULT" or the tag the call named
  int level;              // 3, 4, 6 or 7
  std::string component;
  std::string text;       // the formatted line, prefix included
};

using LogObserver = std::function<void(const LogLine&)>;

// Adds an observer; returns a handle for removeLogObserver. Observers are called
// under the logger's lock, so they must not log themselves.
int addLogObserver(LogObserver observer);
void removeLogObserver(int handle);

// Collects every line logged while it lives; handy in a test body. Thread-safe.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> lines() const;
  // How many lines' texts contain `needle`.
  size_t count(const std::string& needle) const;
  bool contains(const std::string& needle) const { return count(needle) > 0; }

 private:
  struct State;
  std::shared_ptr<State> state_;
  int handle_;
};

}  // namespace testing
}  // namespace kit
