// Pump of the kernel extension's debug text log into "kernel_logger.txt".
#pragma once

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>

class IOConnect;

// Fetches the 500 log slots (selector 7) and appends each non-empty slot as one
// line: the fetch's asctime stamp, a blank, the text, a newline unless the
// text ends with one. Polls twice a second; a full fetch is followed by the
// next at once.
//
// Thread-safe: the abort flag and the path are guarded by the pump's mutex;
// `run` owns the file while it runs. Not copyable.
class KernelLogger {
 public:
  KernelLogger() = default;
  // Closes a file left open.
  ~KernelLogger();
  KernelLogger(const KernelLogger&) = delete;
  KernelLogger& operator=(const KernelLogger&) = delete;

  // Forgets the file (without closing it), clears the abort flag and the path.
  void init();
  void setLogPath(const std::string& path);
  // Raising the flag also cuts the current 0.5 s pause short.
  void setAbort(bool abort);
  bool isAbort();

  // The pump body: opens the path for appending and copies the log until the
  // abort flag is set, then closes the file. Returns at once without a
  // connection ("ioconnect is nullptr, return KernelLogger") or when the file
  // cannot be opened ("fopen failed, %d\n"). Blocks the calling thread.
  void run(IOConnect* connection);

  // Opens the path for appending; false with the log line on failure. `run`
  // does this itself; tests that feed writeLog directly call it.
  bool openLog();
  void closeLog();
  // Writes one fetch of 500 slots; true when an empty slot ended the fetch,
  // false when all 500 were used. Requires an open file.
  bool writeLog(const char* slots);
  // The local time as asctime text with its newline turned into a blank,
  // into `buffer` of 64 bytes.
  static void getTimeString(char* buffer);

 private:
  // Waits 0.5 s or until the abort flag is raised.
  void pause();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_abort = false;
  std::string m_path;
  FILE* m_file = nullptr;
};
