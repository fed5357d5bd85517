// Drives one request batch, as the kernel extension hands it over, through
// the walk of its records and the analyse stage's merge of write runs. The
// bytes come from the kernel extension, which any local process can feed
// through the virtual disk.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "context/recovery-context.h"
#include "mac-utils/kext/kext-records.h"
#include "pipeline/recovery-analyze-worker.h"
#include "pipeline/rw-request.h"

namespace {

// The controller tracks devices 0 to 3, each of a GiB.
int trackedDevice(int deviceId, uint64_t& size) {
  if (deviceId < 0 || deviceId > 3) return -1;
  size = 1ULL << 30;
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kext::kMaxRequestBatchBytes) return -1;
  static RecoveryAnalyzeWorker worker(std::make_shared<RecoveryContext>(), trackedDevice);
  auto* batch = new RWRequest();
  batch->buffer = static_cast<char*>(std::malloc(size == 0 ? 1 : size));
  if (size > 0) std::memcpy(batch->buffer, data, size);
  batch->size = size;

  std::vector<Request> requests;
  RecoveryAnalyzeWorker::analyzeRequests(batch, requests);
  // The walk promises that every write's bytes lie inside the batch.
  for (const Request& request : requests) {
    if (request.data == nullptr) continue;
    const char* end = batch->buffer + size;
    if (request.data < batch->buffer || request.data > end ||
        request.length > static_cast<uint64_t>(end - request.data))
      __builtin_trap();
  }
  worker.mergeRequests(batch, requests);
  freeRWRequest(batch);
  return 0;
}
