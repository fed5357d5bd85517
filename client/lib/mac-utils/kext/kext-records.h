// What crosses the kernel extension's user-client boundary: the two generations
// of the extension, the selector numbers and the packed records.
//
// All integers are little-endian; the service runs on x86-64 only. The records
// are read and written with memcpy at their offsets, never through casts of
// unaligned pointers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kext {

// Bundle identifiers and IOKit service classes of the two generations. The
// second generation is the first one's identifier + "-v2" and class + "_v2";
// the first identifier is the one CommandTemplate::KEXT_BUNDLE_ID names.
constexpr const char* kBundleIdV1 = "com.corvessa.recovery.kext";
constexpr const char* kBundleIdV2 = "com.corvessa.recovery.kext-v2";
constexpr const char* kServiceClassV1 = "com_corvessa_recovery_QuorDisk";
constexpr const char* kServiceClassV2 = "com_corvessa_recovery_QuorDisk_v2";

// The user client's selectors.
enum Selector : uint32_t {
  FunctionIndexOpen = 0,
  FunctionIndexClose = 1,
  FunctionIndexGetCount = 2,
  FunctionIndexGetDeviceInfo = 3,
  FunctionIndexRemove = 4,
  FunctionIndexAdd = 5,
  FunctionIndexTest = 6,
  FunctionIndexGetLog = 7,
  FunctionIndexGetRequestLog = 8,
  FunctionIndexGetVersion = 9,
  FunctionIndexSetBlocking = 10,
  FunctionIndexGetBlocking = 11,
  FunctionIndexPopRequests = 12,
  FunctionIndexSetReadResponse = 13,
  FunctionIndexSetAllZeroSkip = 14,
  FunctionIndexSetDeviceDummy = 15,
  FunctionIndexSetUsedBitmap = 16,
  FunctionIndexCount = 17,
};

constexpr size_t kDeviceNameBytes = 96;

// Selector 3 output (natural alignment, 112 bytes).
struct DeviceInfoStruct {
  int32_t id = 0;
  uint32_t padding = 0;
  uint64_t size = 0;
  char name[kDeviceNameBytes] = {};
};
static_assert(sizeof(DeviceInfoStruct) == 112, "DeviceInfoStruct is 112 bytes");
static_assert(offsetof(DeviceInfoStruct, size) == 8 && offsetof(DeviceInfoStruct, name) == 16,
              "DeviceInfoStruct layout");

// Selector 5 input. The first generation sends the first 104 bytes (name and
// size), the second all 112 with the write-protection byte.
struct AddDeviceRequest {
  char name[kDeviceNameBytes] = {};
  uint64_t size = 0;
  uint8_t writeProtection = 0;
  uint8_t padding[7] = {};
};
static_assert(sizeof(AddDeviceRequest) == 112, "AddDeviceRequest is 112 bytes");
static_assert(offsetof(AddDeviceRequest, size) == 96 && offsetof(AddDeviceRequest, writeProtection) == 104,
              "AddDeviceRequest layout");
constexpr size_t kAddDeviceRequestV1Bytes = 104;
constexpr size_t kAddDeviceRequestV2Bytes = 112;

// Request kinds of a KextRequestHeader: only a write carries data.
constexpr int32_t kRequestRead = 0;
constexpr int32_t kRequestWrite = 1;

// Selector 12 output element (packed, 28 bytes).
#pragma pack(push, 1)
struct KextRequestHeader {
  int32_t deviceId;
  int32_t field;  // the extension's own; carried along, never interpreted
  int32_t type;   // kRequestWrite: `length` bytes of data follow the header
  uint64_t offset;
  uint64_t length;
};

// Selector 13 input head (packed, 20 bytes), the answered data follows it.
struct ReadResponseHeader {
  int32_t deviceId;
  uint64_t offset;
  uint64_t length;
};
#pragma pack(pop)
static_assert(sizeof(KextRequestHeader) == 28, "KextRequestHeader is 28 bytes");
static_assert(sizeof(ReadResponseHeader) == 20, "ReadResponseHeader is 20 bytes");

// Room of the first request-batch buffer, and the largest size a status-2
// answer may ask for: a batch holds at most a few requests of a few MiB, so a
// larger size is a broken answer, not a reason to allocate gigabytes.
constexpr size_t kRequestBatchBytes = 4 * 1024 * 1024;
constexpr size_t kMaxRequestBatchBytes = 64 * 1024 * 1024;

// A read reply shorter than this is padded with zero bytes up to it.
constexpr size_t kMinReadResponseBytes = 8192;

// Selector 7: 500 slots of 256 bytes of NUL-terminated text.
constexpr size_t kLogSlotBytes = 256;
constexpr size_t kLogSlotCount = 500;
constexpr size_t kLogBufferBytes = kLogSlotBytes * kLogSlotCount;

// Selector 8: 500 records of 32 bytes as the extension lays them out.
constexpr size_t kRequestLogRecordBytes = 32;
constexpr size_t kRequestLogRecordCount = 500;
constexpr size_t kRequestLogBufferBytes = kRequestLogRecordBytes * kRequestLogRecordCount;
constexpr int32_t kRequestLogEnd = -1;

// One selector-8 record as the extension delivers it (packed offsets 0, 4, 12, 20).
struct KextRequestLogRecord {
  int32_t kind = 0;
  uint64_t offset = 0;
  int32_t length = 0;
  uint64_t value = 0;
};
// Reads record `index` of a selector-8 buffer.
KextRequestLogRecord readRequestLogRecord(const char* buffer, size_t index);
// Writes `record` as record `index` of a selector-8 buffer (the unused bytes zero).
void writeRequestLogRecord(char* buffer, size_t index, const KextRequestLogRecord& record);

// Selector 9: room of the version text.
constexpr size_t kVersionBytes = 96;

// Selector 14 input (8 bytes).
struct AllZeroSkipRecord {
  int32_t deviceId = 0;
  uint8_t skip = 0;
  uint8_t padding[3] = {};
};
static_assert(sizeof(AllZeroSkipRecord) == 8, "AllZeroSkipRecord is 8 bytes");

// Selector 16: the 12-byte header (device id, block size, bitmap bytes) sits at
// this offset of the used-bitmap buffer; the bitmap follows it.
constexpr size_t kUsedBitmapHeaderOffset = 4096;
constexpr size_t kUsedBitmapDataOffset = 4108;

// One request of a batch, unpacked: safe to pass around by reference, unlike
// the packed header's fields.
struct KextRequest {
  int32_t deviceId = 0;
  int32_t field = 0;
  int32_t type = kRequestRead;
  uint64_t offset = 0;
  uint64_t length = 0;
  const char* data = nullptr;  // a write's `length` bytes inside the batch; null otherwise
};

// Walks a request batch of `size` bytes: the headers laid back to back, a
// write's data right after its header. Never reads past `size`: no header that
// starts after size - 28, and a write whose data would run past `size` ends
// the walk. An all-zero header ends the batch as well.
//
//   RequestBatchWalker walk(batch, size);
//   KextRequest request;
//   while (walk.next(request)) { ... }
//
// Reads only; the batch must outlive the walker. Not thread-safe.
class RequestBatchWalker {
 public:
  RequestBatchWalker(const char* batch, size_t size) : batch_(batch), size_(batch ? size : 0) {}

  // The next request; false at the end.
  bool next(KextRequest& request);
  // Bytes walked so far (the position of the next header).
  size_t position() const { return position_; }
  // True when the walk stopped at a header or write data that did not fit.
  bool truncated() const { return truncated_; }

 private:
  const char* batch_;
  size_t size_;
  size_t position_ = 0;
  bool done_ = false;
  bool truncated_ = false;
};

}  // namespace kext
