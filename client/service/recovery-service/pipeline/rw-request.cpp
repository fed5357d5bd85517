/*
 * Releases a pipeline batch: every merged run's data, then the popped buffer, then the record.
 */
#include "pipeline/rw-request.h"

#include <cstdlib>

void freeRWRequest(void* object) {
  auto* batch = static_cast<RWRequest*>(object);
  if (batch == nullptr) return;
  for (MergedRequest& merged : batch->mergedRequests) {
    std::free(merged.data);
    merged.data = nullptr;
  }
  std::free(batch->buffer);
  batch->buffer = nullptr;
  delete batch;
}
