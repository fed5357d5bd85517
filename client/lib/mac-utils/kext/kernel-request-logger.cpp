/*
 * Copies the kernel extension's request log into a binary file on a thread of its own and keeps
 * per-slot read counts for getNewCacheMeta. run first rotates the previous files into gzip
 * generations, then creates the file and loops: clear a buffer, fill it through
 * IOConnect::getRequestLog, and hand it to writeLog, which converts each record into a 32-byte
 * FileRecord and updates m_read_stat. One mutex guards the abort flag, path, file pointer, record
 * count and statistics, so the counts can be read while the pump writes.
 */
#include "mac-utils/kext/kernel-request-logger.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

#include "executor/executor.h"
#include "log/log.h"
#include "mac-utils/command-template/command-template.h"
#include "mac-utils/kext/ioconnect.h"
#include "mac-utils/kext/kext-records.h"

namespace {
constexpr const char* kComponent = "default_component";
constexpr std::chrono::milliseconds kPause(500);
constexpr int kGenerations = 5;  // 0 to 4 are kept
constexpr int kCleanedUpTo = 9;  // 5 to 9 are deleted

// The record as the file holds it (natural alignment, 32 bytes).
struct FileRecord {
  int32_t kind;
  int32_t padding;
  uint64_t offset;
  int32_t length;
  int32_t time;
  uint64_t value;
};
static_assert(sizeof(FileRecord) == 32, "request log file record is 32 bytes");

// 1 when `path` exists, 0 when it does not, -1 (logged) when access fails otherwise.
int exists(const std::string& path) {
  if (::access(path.c_str(), F_OK) == 0) return 1;
  // errno is read right after the failing call. Callers act only on 1, so an access error other
  // than absence counts as not existing.
  if (errno == ENOENT) return 0;
  LOG_ERROR(kComponent, "access path '%s' fail, errno %d", path.c_str(), errno);
  return -1;
}

bool gzipFile(const std::string& path) {
  LOG_INFO(kComponent, "compress file '%s'", path.c_str());
  Executor executor;
  CmdResult result =
      executor.executeCmd(CommandTemplate::getInstance()->getFilledCommand("gzip", {path}), 1, 0, true);
  if (result.code != 0) {
    LOG_ERROR(kComponent, "gzip for file '%s' error", path.c_str());
    return false;
  }
  return true;
}
}  // namespace

KernelRequestLogger::KernelRequestLogger(uint32_t maxRecords) : m_max_records(maxRecords) {}

KernelRequestLogger::~KernelRequestLogger() { closeLog(); }

void KernelRequestLogger::init() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_file = nullptr;
  m_abort = false;
  m_path.clear();
  m_record_count = 0;
}

void KernelRequestLogger::setLogPath(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_path = path;
}

void KernelRequestLogger::setAbort(bool abort) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_abort = abort;
  }
  m_wake.notify_all();
}

bool KernelRequestLogger::isAbort() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_abort;
}

void KernelRequestLogger::pause() {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_wake.wait_for(lock, kPause, [this] { return m_abort; });
}

void KernelRequestLogger::clearStatistic() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_read_stat.clear();
}

uint32_t KernelRequestLogger::recordCount() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_record_count;
}

void KernelRequestLogger::getNewCacheMeta(Json::Value& result) {
  std::lock_guard<std::mutex> lock(m_mutex);
  LOG_INFO(kComponent, "start get read statistic, slot size %d, max slot %d", static_cast<int>(m_read_stat.size()),
           static_cast<int>(kMaxReportedSlots));
  // The map is ordered by slot start, so the pairs are copied into a vector to be ordered by
  // count.
  std::vector<std::pair<uint64_t, uint64_t>> slots(m_read_stat.begin(), m_read_stat.end());
  if (slots.size() > kMaxReportedSlots) {
    // Only the first kMaxReportedSlots positions are sorted, by count descending. Ties are in no
    // fixed order: with 10000 slots the 9600 most read are kept and 400 dropped.
    std::partial_sort(slots.begin(), slots.begin() + kMaxReportedSlots, slots.end(),
                      [](const auto& a, const auto& b) { return a.second > b.second; });
    slots.resize(kMaxReportedSlots);
  }
  // JSON member names are strings, so the slot start becomes decimal text: slot 131072 is reported
  // as "131072".
  for (const auto& slot : slots) result[std::to_string(slot.first)] = Json::UInt64(slot.second);
}

void KernelRequestLogger::rotateLog() {
  std::string path;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    path = m_path;
  }
  auto plain = [&path](int n) { return path + "_" + std::to_string(n); };
  auto generation = [&path](int n) { return path + "_" + std::to_string(n) + ".gz"; };

  // The oldest generation and anything beyond it go first, making room.
  for (int n = kGenerations - 1; n <= kCleanedUpTo; ++n) {
    if (exists(plain(n)) == 1) ::unlink(plain(n).c_str());
    if (exists(generation(n)) == 1) ::unlink(generation(n).c_str());
  }
  // Going from oldest to newest makes each rename land on a name just freed: 3 to 4, then 2 to 3,
  // down to 0 to 1.
  for (int n = kGenerations - 2; n >= 0; --n) {
    // gzip turns P_n into P_n.gz, which the next line then moves up with the others.
    if (exists(plain(n)) == 1) gzipFile(plain(n));
    if (exists(generation(n)) == 1) ::rename(generation(n).c_str(), generation(n + 1).c_str());
  }
  // The current file goes last: compressed to P.gz, then renamed to P_0.gz, the name just freed.
  if (exists(path) == 1) {
    gzipFile(path);
    ::rename((path + ".gz").c_str(), generation(0).c_str());
  }
}

bool KernelRequestLogger::openLog() {
  std::string path;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    path = m_path;
  }
  // "wb" truncates, so the file holds only this run; rotateLog has already saved the previous one.
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    LOG_ERROR(kComponent, "fopen failed, %d\n", errno);
    return false;
  }
  // The pointer is stored under the lock because writeLog and closeLog use it under the same lock.
  std::lock_guard<std::mutex> lock(m_mutex);
  m_file = file;
  return true;
}

void KernelRequestLogger::closeLog() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
}

void KernelRequestLogger::run(IOConnect* connection) {
  if (!connection) {
    LOG_ERROR(kComponent, "ioconnect is nullptr, return KernelRequestLogger");
    return;
  }
  // Rotation must come before openLog, since opening truncates the path.
  rotateLog();
  if (!openLog()) return;
  LOG_INFO(kComponent, "************kernel request logger start running*************\n");
  std::vector<char> records(kext::kRequestLogBufferBytes);
  while (!isAbort()) {
    std::fill(records.begin(), records.end(), 0);
    if (connection->getRequestLog(records.data()) != 0 || writeLog(records.data())) pause();
  }
  closeLog();
}

void KernelRequestLogger::countSlots(uint64_t offset, uint32_t length) {
  // kSlotBytes is a power of two, so the mask rounds an offset down to its slot start.
  const uint64_t mask = ~(kSlotBytes - 1);
  uint64_t last = offset + length < offset ? UINT64_MAX : offset + length;  // no wrap past the disk's end
  // A read at offset 65000 of length 1000 gives last 66000, start 0 and end 65536, so slots 0 and
  // 65536 each gain one; offset 0 with length 65536 also gives end 65536 and counts two slots.
  uint64_t start = offset & mask;
  uint64_t end = last & mask;
  // The test comes after counting, so the start slot is counted even for length 0, and breaking
  // before the next add keeps slot from wrapping when end is the top slot.
  for (uint64_t slot = start;; slot += kSlotBytes) {
    ++m_read_stat[slot];
    if (slot >= end) break;
  }
}

bool KernelRequestLogger::writeLog(const char* records) {
  // The lock is held for the whole fetch, so a reader of the statistics never sees half of one.
  std::lock_guard<std::mutex> lock(m_mutex);
  bool ended = false;
  for (size_t index = 0; index < kext::kRequestLogRecordCount; ++index) {
    kext::KextRequestLogRecord record = kext::readRequestLogRecord(records, index);
    if (record.kind == kext::kRequestLogEnd) {
      ended = true;
      break;
    }
    // Once the count is above m_max_records, the rest of the fetch is dropped; records already
    // written stay.
    if (m_record_count > m_max_records) return false;
    ++m_record_count;
    FileRecord out{};
    out.kind = record.kind;
    out.offset = record.offset;
    out.length = record.length;
    out.time = static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)));
    out.value = record.value;
    if (std::fwrite(&out, 1, sizeof out, m_file) != sizeof out)
      LOG_ERROR(kComponent, "wtf fwrite size mismatch in kernel request logger");
    if ((record.kind & 0xff00) == 0) countSlots(record.offset, static_cast<uint32_t>(record.length));
  }
  std::fflush(m_file);
  // false when all records were used without an end marker, so run fetches again without pausing.
  return ended;
}
