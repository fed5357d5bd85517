/*
 * Sends log lines to one file per tag and to test observers, all under one shared mutex. write
 * formats the text first, then hands each line to every observer, whatever its tag or level. It
 * then appends the line to the tag's file only if one is open and the level is within that file's
 * limit. Initialize opens or replaces a tag's file and Destroy closes it. LogCapture registers an
 * observer that collects lines for tests.
 */
#include "logger.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>
#include <vector>

#include "kit/test-hooks.h"
#include "quorvex/exception.h"
#include "quorvex/util.h"

namespace {

struct LogFile {
  FILE* file = nullptr;
  Logger::Level maxLevel = Logger::LEVEL_INFO;
};

struct LoggerState {
  std::mutex lock;
  std::map<std::string, LogFile> files;
  std::map<int, kit::testing::LogObserver> observers;
  int nextHandle = 1;
};

LoggerState& state() {
  static LoggerState* s = new LoggerState();  // outlives static destructors that still log
  return *s;
}

void closeFile(LogFile& f) {
  if (f.file) fclose(f.file);
  f.file = nullptr;
}

void write(const std::string& tag, Logger::Level level, const std::string& component, const char* format,
           va_list args) {
  // Formatting happens before the lock is taken, so other threads are not held up by vsprintf.
  std::string text = quorvex::util::vsprintf(format, args);
  LoggerState& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  // Observers run while the non-recursive mutex is held. An observer must not log, add or remove
  // observers, or it deadlocks.
  for (auto& entry : s.observers) entry.second({tag, level, component, text});
  auto it = s.files.find(tag);
  // Tags that were never initialized, or were already destroyed, reach observers only.
  if (it == s.files.end() || !it->second.file || level > it->second.maxLevel) return;
  char stamp[32];
  time_t now = time(nullptr);
  struct tm tmNow;
  localtime_r(&now, &tmNow);
  strftime(stamp, sizeof(stamp), "%Y-%m-%d %H:%M:%S", &tmNow);
  fprintf(it->second.file, "%s [%s] %s\n", stamp, component.c_str(), text.c_str());
  fflush(it->second.file);
}

}  // namespace

const char* const Logger::DEFAULT_TAG = "DEFAULT";

int Logger::Initialize(const std::string& tag, const std::string& filePath, Level maxLevel) {
  // O_NOFOLLOW makes the open fail when the final path component is a symlink. O_APPEND keeps each
  // line at the file's end.
  int fd = ::open(filePath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  FILE* file = fdopen(fd, "a");
  if (!file) {
    ::close(fd);
    return -1;
  }
  LoggerState& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  // Initializing a tag again closes its previous file and takes the new one's level.
  LogFile& slot = s.files[tag];
  closeFile(slot);
  slot.file = file;
  slot.maxLevel = maxLevel;
  return 0;
}

void Logger::LogMsg(Level level, const std::string& component, const char* format, ...) {
  va_list args;
  va_start(args, format);
  write(DEFAULT_TAG, level, component, format, args);
  va_end(args);
}

void Logger::LogMsg(const std::string& tag, Level level, const std::string& component, const char* format, ...) {
  va_list args;
  va_start(args, format);
  write(tag, level, component, format, args);
  va_end(args);
}

void Logger::LogException(const std::string& component, const std::exception& e) {
  LogMsg(LEVEL_ERROR, component, "[ERROR] exception %s: %s",
         quorvex::reflection::GetTypeNameByTypeInfo(typeid(e)).c_str(), e.what());
}

void Logger::Destroy(const std::string& tag) {
  LoggerState& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  // An empty tag closes and forgets the files of every tag.
  if (tag.empty()) {
    for (auto& entry : s.files) closeFile(entry.second);
    s.files.clear();
    return;
  }
  auto it = s.files.find(tag);
  if (it == s.files.end()) return;
  closeFile(it->second);
  s.files.erase(it);
}

namespace kit {
namespace testing {

int addLogObserver(LogObserver observer) {
  LoggerState& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  // Handles start at 1 and only increase, so a removed handle is never reused.
  int handle = s.nextHandle++;
  s.observers[handle] = std::move(observer);
  return handle;
}

void removeLogObserver(int handle) {
  LoggerState& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  s.observers.erase(handle);
}

struct LogCapture::State {
  mutable std::mutex lock;
  std::vector<LogLine> lines;
};

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
  std::shared_ptr<State> st = state_;
  // The lambda holds its own reference to the State, so the buffer lives as long as the observer
  // does.
  handle_ = addLogObserver([st](const LogLine& line) {
    std::lock_guard<std::mutex> guard(st->lock);
    st->lines.push_back(line);
  });
}

// Removal takes the logger mutex and waits for any line still being delivered. After it returns,
// no line reaches this capture.
LogCapture::~LogCapture() { removeLogObserver(handle_); }

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard<std::mutex> guard(state_->lock);
  // Returns a copy, so callers can read it while logging continues.
  return state_->lines;
}

size_t LogCapture::count(const std::string& needle) const {
  std::lock_guard<std::mutex> guard(state_->lock);
  size_t n = 0;
  for (const LogLine& line : state_->lines)
    if (line.text.find(needle) != std::string::npos) ++n;
  return n;
}

}  // namespace testing
}  // namespace kit
