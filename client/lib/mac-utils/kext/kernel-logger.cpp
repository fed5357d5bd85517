/*
 * Copies the kernel extension's text log into a file on a thread of its own: run opens the file,
 * then repeatedly clears a buffer of kLogSlotCount fixed-size slots, fills it through
 * IOConnect::getLog and appends the filled slots with writeLog. The abort flag is shared with
 * other threads under m_mutex and signalled through m_wake, so setAbort ends a pause early. The
 * file belongs to the running thread.
 */
#include "mac-utils/kext/kernel-logger.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

#include "log/log.h"
#include "mac-utils/kext/ioconnect.h"
#include "mac-utils/kext/kext-records.h"

namespace {
constexpr const char* kComponent = "default_component";
constexpr std::chrono::milliseconds kPause(500);
}  // namespace

KernelLogger::~KernelLogger() { closeLog(); }

void KernelLogger::init() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_file = nullptr;
  m_abort = false;
  m_path.clear();
}

void KernelLogger::setLogPath(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_path = path;
}

void KernelLogger::setAbort(bool abort) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_abort = abort;
  }
  m_wake.notify_all();
}

bool KernelLogger::isAbort() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_abort;
}

void KernelLogger::pause() {
  std::unique_lock<std::mutex> lock(m_mutex);
  // With the predicate, the wait returns at once when abort is already set, and spurious wakeups
  // do not end it.
  m_wake.wait_for(lock, kPause, [this] { return m_abort; });
}

bool KernelLogger::openLog() {
  std::string path;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    path = m_path;
  }
  // Append mode keeps the text of earlier runs; this log is never rotated.
  m_file = std::fopen(path.c_str(), "a");
  if (!m_file) {
    LOG_ERROR(kComponent, "fopen failed, %d\n", errno);
    return false;
  }
  return true;
}

void KernelLogger::closeLog() {
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
}

void KernelLogger::run(IOConnect* connection) {
  if (!connection) {
    LOG_ERROR(kComponent, "ioconnect is nullptr, return KernelLogger");
    return;
  }
  if (!openLog()) return;
  LOG_INFO(kComponent, "************kernel logger start running*************\n");
  std::vector<char> slots(kext::kLogBufferBytes);
  while (!isAbort()) {
    // Zeroing before each fetch makes every slot the fetch did not fill read as empty, which is
    // how writeLog finds the end.
    std::fill(slots.begin(), slots.end(), 0);
    // Pauses after a failed or partial fetch; a fetch that filled every slot is followed at once,
    // since more text may be waiting.
    if (connection->getLog(slots.data()) != 0 || writeLog(slots.data())) pause();
  }
  closeLog();
}

bool KernelLogger::writeLog(const char* slots) {
  char stamp[64];
  getTimeString(stamp);
  for (size_t slot = 0; slot < kext::kLogSlotCount; ++slot) {
    const char* text = slots + slot * kext::kLogSlotBytes;
    // The first empty slot ends the fetch; the slots after it are not read.
    if (text[0] == 0) {
      std::fflush(m_file);
      return true;
    }
    // strnlen stops at the slot's end when the slot has no terminator. text[0] is non-zero, so
    // length is at least 1 and the index below stays inside the slot.
    size_t length = strnlen(text, kext::kLogSlotBytes);
    std::fputs(stamp, m_file);
    std::fwrite(text, 1, length, m_file);
    if (text[length - 1] != '\n') std::fputc('\n', m_file);
  }
  std::fflush(m_file);
  return false;
}

void KernelLogger::getTimeString(char* buffer) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64] = {};
  if (!asctime_r(&local, text)) text[0] = 0;
  size_t length = strnlen(text, sizeof text);
  // asctime text ends with a newline; turning it into a blank keeps the stamp on the same line as
  // the slot text.
  if (length > 0 && text[length - 1] == '\n') text[length - 1] = ' ';
  std::snprintf(buffer, 64, "%s", text);
}
