// Pump of the kernel extension's request log into "kernel_request_logger.txt"
// (32-byte records), with the per-64-KiB-slot read statistics.
#pragma once

#include <json/json.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

class IOConnect;

// Before each run the previous file becomes gzip generation 0 and the older
// generations move up to 4. Each fetched record (selector 8) is written in its
// file form: int32 kind, 4 padding bytes, uint64 offset, int32 length, int32
// time of writing (seconds since the epoch, low 32 bits), uint64 value. Read
// records (kind with no bits in 0xff00) count every 64 KiB slot they touch.
//
// Thread-safe: the abort flag, the path, the statistics and the writing of one
// fetch are guarded by the pump's mutex. Not copyable.
class KernelRequestLogger {
 public:
  static constexpr uint32_t kMaxRecords = 10000000;
  static constexpr size_t kMaxReportedSlots = 9600;
  static constexpr uint64_t kSlotBytes = 65536;

  // `maxRecords` bounds the records of one file (written while the count is
  // not above it, so a file holds maxRecords + 1); tests pass a small one.
  explicit KernelRequestLogger(uint32_t maxRecords = kMaxRecords);
  // Closes a file left open.
  ~KernelRequestLogger();
  KernelRequestLogger(const KernelRequestLogger&) = delete;
  KernelRequestLogger& operator=(const KernelRequestLogger&) = delete;

  // Forgets the file (without closing it), clears the abort flag, the path and
  // the record count. The statistics stay.
  void init();
  void setLogPath(const std::string& path);
  // Raising the flag also cuts the current 0.5 s pause short.
  void setAbort(bool abort);
  bool isAbort();
  void clearStatistic();
  // Adds one member per slot (decimal slot start → count) to `result`: all of
  // them, or the 9600 with the highest counts.
  void getNewCacheMeta(Json::Value& result);
  // Shifts the generations: P becomes P_0.gz, P_N.gz becomes P_(N+1).gz, up to
  // 4; files P_N (N 0-3) left uncompressed are compressed first; generations
  // 5-9 are deleted. Failures are logged and never stop the caller.
  void rotateLog();

  // The pump body: rotates, creates the file and copies the log until the
  // abort flag is set, then closes the file. Returns at once without a
  // connection or when the file cannot be created. Blocks the calling thread.
  void run(IOConnect* connection);

  // Creates (truncates) the path; false with "fopen failed, %d\n". `run` does
  // this itself; tests that feed writeLog directly call it.
  bool openLog();
  void closeLog();
  // Writes one fetch of 500 records; true when the end marker (kind -1) ended
  // it. Requires an open file.
  bool writeLog(const char* records);
  uint32_t recordCount();

 private:
  void pause();
  void countSlots(uint64_t offset, uint32_t length);

  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_abort = false;
  std::string m_path;
  std::map<uint64_t, uint64_t> m_read_stat;
  FILE* m_file = nullptr;
  uint32_t m_record_count = 0;
  const uint32_t m_max_records;
};
