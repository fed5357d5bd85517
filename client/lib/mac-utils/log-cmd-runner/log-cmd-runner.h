// Reads the unified log of a time window and collects what a pattern finds in
// it, for the diagnosis of a failed asr run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mac-utils/log-cmd-runner/line-pattern.h"

class Executor;

// Runs the filtered "log show" over a window, writes every output line to the
// log tagged "log_show" and keeps capture group 1 of every line that matches
// the pattern whole. Not thread-safe, except the abort flag, which is the
// executor's (getExecutor()->setAbort) and may be raised from any thread.
class LogCmdRunner {
 public:
  explicit LogCmdRunner(std::shared_ptr<Executor> executor = nullptr);
  ~LogCmdRunner();
  LogCmdRunner(const LogCmdRunner&) = delete;
  LogCmdRunner& operator=(const LogCmdRunner&) = delete;

  // Stores the pattern (the ECMAScript subset of LinePattern, which matches
  // a line of any length without recursion); an empty one collects nothing.
  // Always 0. A pattern that does not compile is logged and collects nothing.
  int setPatternCheck(const std::string& pattern);
  // Runs "log show" from `start` to `end` (epoch seconds). Returns the
  // command's exit status, or -1 on abort (the last results kept) or failure.
  // Clears the last run's texts and results first.
  int executeLogCmd(long long start, long long end);
  std::vector<std::string> getFoundResults() const { return m_found; }
  // Feeds a piece of standard output: every whole line is matched and logged.
  void addLogStr(std::string text);

  const std::shared_ptr<Executor>& getExecutor() const { return m_executor; }

 private:
  std::shared_ptr<Executor> m_executor;
  std::string m_pending;
  std::string m_error;
  std::string m_pattern;
  LinePattern m_compiled;  // m_pattern compiled once; empty when unusable
  std::vector<std::string> m_found;
};
