/*
 * Copies the extension's fixed-layout records in and out of byte buffers. Request-log records are
 * moved field by field at fixed offsets with memcpy. A request batch is read one header at a time
 * through RequestBatchWalker, which keeps its cursor and its end and truncation state between
 * calls to next.
 */
#include "mac-utils/kext/kext-records.h"

namespace kext {

namespace {
// Byte offsets inside one 32-byte request-log record; bytes 16 to 19 and 28 to 31 belong to no
// field.
constexpr size_t kKindAt = 0;
constexpr size_t kOffsetAt = 4;
constexpr size_t kLengthAt = 12;
constexpr size_t kValueAt = 20;
}  // namespace

KextRequestLogRecord readRequestLogRecord(const char* buffer, size_t index) {
  const char* at = buffer + index * kRequestLogRecordBytes;
  KextRequestLogRecord record;
  std::memcpy(&record.kind, at + kKindAt, sizeof record.kind);
  std::memcpy(&record.offset, at + kOffsetAt, sizeof record.offset);
  std::memcpy(&record.length, at + kLengthAt, sizeof record.length);
  std::memcpy(&record.value, at + kValueAt, sizeof record.value);
  return record;
}

void writeRequestLogRecord(char* buffer, size_t index, const KextRequestLogRecord& record) {
  char* at = buffer + index * kRequestLogRecordBytes;
  std::memset(at, 0, kRequestLogRecordBytes);
  std::memcpy(at + kKindAt, &record.kind, sizeof record.kind);
  std::memcpy(at + kOffsetAt, &record.offset, sizeof record.offset);
  std::memcpy(at + kLengthAt, &record.length, sizeof record.length);
  std::memcpy(at + kValueAt, &record.value, sizeof record.value);
}

bool RequestBatchWalker::next(KextRequest& request) {
  KextRequestHeader header;
  if (done_) return false;
  // Written as a subtraction so size_ - 28 never underflows: a 30-byte batch holds one header at
  // 0, and a walk back at position 28 finds two stray bytes and ends with truncated set.
  if (size_ < sizeof header || position_ > size_ - sizeof header) {
    // Bytes left over that cannot hold a header: the batch was cut short.
    truncated_ = position_ < size_;
    done_ = true;
    return false;
  }
  // Tested before the copy, so an all-zero header ends the walk without marking it truncated.
  static const char kZero[sizeof header] = {};
  if (std::memcmp(batch_ + position_, kZero, sizeof header) == 0) {
    done_ = true;
    return false;
  }
  std::memcpy(&header, batch_ + position_, sizeof header);
  request.deviceId = header.deviceId;
  request.field = header.field;
  request.type = header.type;
  request.offset = header.offset;
  request.length = header.length;
  request.data = nullptr;
  size_t next = position_ + sizeof header;
  if (request.type == kRequestWrite) {
    // Compared against the bytes left rather than next + length, which could overflow for a huge
    // length; a read carries no data and only moves past its header.
    if (request.length > size_ - next) {
      truncated_ = true;
      done_ = true;
      return false;
    }
    request.data = batch_ + next;
    next += request.length;
  }
  position_ = next;
  return true;
}

}  // namespace kext
