// One batch of kernel-extension requests on its way through the image
// pipeline, and the merged runs of it that the read/write stage answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One request of a batch, as the analyse stage parses it. `data` points into
// the batch buffer, so it is valid only while the batch lives.
struct Request {
  int32_t deviceId = 0;
  int32_t field = 0;  // the extension's own; carried through, never interpreted
  int32_t type = 0;   // 0 read, 1 write
  uint64_t offset = 0;
  uint64_t length = 0;
  const char* data = nullptr;  // a write's bytes inside the batch; null for a read
};

// A run of requests the read/write stage serves as one. Reads are never
// merged; back-to-back writes of one device are. A copy shares `data`
// without owning it: only freeRWRequest() frees it.
struct MergedRequest {
  int32_t deviceId = -1;
  int32_t type = -1;
  int32_t field = 0;
  uint64_t offset = 0;
  uint64_t length = 0;
  uint64_t spare = 0;  // not used by any stage
  bool flag = true;    // false once built by the analyse stage; no stage reads it
  char* data = nullptr;  // a write run's bytes (malloc'ed); null for a read
};

// One batch. Built zero-filled by the io-call stage; the pipeline manager owns
// it from registration on and releases it with freeRWRequest().
struct RWRequest {
  char* buffer = nullptr;  // as popped from the controller; released with free
  size_t size = 0;         // bytes of `buffer` the controller filled
  std::vector<MergedRequest> mergedRequests;  // batch order
};

// The pipeline's free function of a batch: frees every merged request's data,
// then the batch buffer (with free), then deletes the record. Null is a no-op.
void freeRWRequest(void* batch);
