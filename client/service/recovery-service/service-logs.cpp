/*
 * Builds the paths of the main log and the command log from one local time stamp. It picks the log
 * level from whether the debug switch file exists, then initialises both loggers. Only a failure
 * of the main logger fails the call.
 */
#include "service-logs.h"

#include <sys/stat.h>

#include <ctime>

#include "log/log.h"
#include "logger.h"
#include "paths/paths.h"
#include "utility/path-utils.h"

namespace Recovery {

namespace {

const char* const kComponent = "default_component";
const char* const kCmdRunnerTag = "cmd_runner";

// Calls in the same local second return the same text, so a reopen within that second reuses the
// same file names. The 32-byte buffer holds the 19-character result.
std::string stampNow() {
  char text[32];
  const time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  strftime(text, sizeof(text), "%Y-%m-%d_%H:%M:%S", &local);
  return text;
}

}  // namespace

int openServiceLogs(std::string* mainLog, std::string* debugSwitch) {
  Paths* paths = Paths::getInstance();
  const std::string slash = getSystemPathsSlash();
  const std::string stamp = stampNow();
  const std::string folder = paths->getWorkingSpacePath() + slash + "log";
  const std::string main = folder + slash + "log_" + stamp + ".txt";
  const std::string commands = folder + slash + kCmdRunnerTag + "_" + stamp + ".txt";
  const std::string debug = paths->getAppFolderPath() + slash + "service.debug";
  struct stat st;
  // The kit logger writes debug lines only while the debug switch file exists.
  const Logger::Level level = ::stat(debug.c_str(), &st) == 0 ? Logger::LEVEL_DEBUG : Logger::LEVEL_INFO;
  // The paths are handed out before initialisation, so the caller gets them even when -1 is
  // returned.
  if (mainLog) *mainLog = main;
  if (debugSwitch) *debugSwitch = debug;
  if (Logger::Initialize(Logger::DEFAULT_TAG, main, level) < 0) return -1;
  // A command log that cannot be opened is only warned about; the call still returns 0.
  if (Logger::Initialize(kCmdRunnerTag, commands, level) < 0)
    LOG_WARN(kComponent, "Logger initialized failed with tag '%s' failed", kCmdRunnerTag);
  return 0;
}

}  // namespace Recovery
