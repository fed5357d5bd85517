/*
 * Runs a filtered log command over a time window through the executor and splits its streamed
 * standard output into lines, matching each against the compiled pattern and logging it, while
 * standard error is gathered and logged once at the end. The pattern should be set before
 * executeLogCmd for matches to be collected. executeLogCmd clears m_pending, m_error and m_found
 * at its start, so one run's results stay readable until the next run begins.
 */
#include "mac-utils/log-cmd-runner/log-cmd-runner.h"

#include <utility>

#include "executor/executor.h"
#include "log/log.h"
#include "mac-utils/command-template/command-template.h"
#include "mac-utils/log-cmd-runner/followed-command.h"

namespace {
constexpr const char* kComponent = "asr_cmd_debug";
constexpr const char* kLogTag = "log_show";
}  // namespace

// A null executor is replaced by a default-constructed one, so m_executor is never null, which the
// abort checks rely on.
LogCmdRunner::LogCmdRunner(std::shared_ptr<Executor> executor)
    : m_executor(executor ? std::move(executor) : std::make_shared<Executor>()) {}

LogCmdRunner::~LogCmdRunner() = default;

int LogCmdRunner::setPatternCheck(const std::string& pattern) {
  m_pattern = pattern;
  // Resetting first means an empty or failing pattern leaves nothing compiled, so matchWhole is
  // false for every line and nothing is collected.
  m_compiled = LinePattern();
  if (pattern.empty()) return 0;
  std::string error;
  if (!m_compiled.compile(pattern, error))
    LOG_ERROR(kComponent, "pattern '%s' does not compile: %s\n", pattern.c_str(), error.c_str());
  return 0;
}

void LogCmdRunner::addLogStr(std::string text) {
  m_pending += text;
  size_t newline;
  // Pieces may split lines anywhere: "ab" then "c\nd" yields the line "abc" and keeps "d" pending
  // for the next piece.
  while ((newline = m_pending.find('\n')) != std::string::npos) {
    const std::string line = m_pending.substr(0, newline);
    m_pending.erase(0, newline + 1);
    // Any local process can write to the unified log, so a line may be of
    // any length: the match neither recurses nor backtracks.
    std::vector<LinePattern::Group> groups;
    if (m_compiled.matchWhole(line, groups))
      m_found.push_back(!groups.empty() && groups.front().matched ? groups.front().text : std::string());
    LOG_TAG_INFO(kLogTag, kComponent, "%s\n", line.c_str());
  }
}

int LogCmdRunner::executeLogCmd(long long start, long long end) {
  // The check comes before the clearing below, so an abort leaves the previous run's results in
  // place.
  if (m_executor->isAbort()) {
    LOG_INFO(kComponent, "log cmd abort, stop it\n");
    return -1;
  }
  const std::string command = CommandTemplate::getInstance()->getFilledCommand(
      "log-show-with-filter", {std::to_string(start), std::to_string(end)});
  LOG_TAG_INFO(kLogTag, kComponent, "================start run collect log with command '%s'================\n",
               command.c_str());
  m_pending.clear();
  m_error.clear();
  m_found.clear();

  FollowedCommandHooks hooks;
  hooks.component = kComponent;
  hooks.onOutput = [this](const std::string& piece) { addLogStr(piece); };
  hooks.onError = [this](const std::string& piece) { m_error += piece; };
  hooks.isAbort = [this] { return m_executor->isAbort(); };
  hooks.onAbort = [] { LOG_ERROR(kComponent, "terminate log show process\n"); };
  const int result = runFollowedCommand(*m_executor, command, hooks);

  // A final line without '\n' never went through addLogStr's loop, so it is logged but never
  // matched.
  if (!m_pending.empty()) LOG_TAG_INFO(kLogTag, kComponent, "%s\n", m_pending.c_str());
  if (!m_error.empty()) LOG_TAG_ERROR(kLogTag, kComponent, "%s\n", m_error.c_str());
  return result;
}
