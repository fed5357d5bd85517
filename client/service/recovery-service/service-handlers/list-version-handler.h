// The backup versions of one backed-up device.
#pragma once

#include "base/service-handlers.h"

// "list_version": requires the texts "workload_uid", "workload_namespace" and
// "language" (else 0x6000 and no server call); copies "device_id", "status",
// "offset", "length", "sort_by" and "sort_by_asc" into the body, asks for
// snapshot information and APFS versions only and appends the completed and
// partial statuses 3 and 5 to "status" (a "status" that is neither an array
// nor null is refused with 0x6000). The console's answer to endpoint 23 (ten
// tries) is the reply, result 0; on failure {"error":{"code":N}}: 0x300a for
// an unknown device, else the common table; -1. Holds no state.
class ListVersionHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new ListVersionHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;
};
