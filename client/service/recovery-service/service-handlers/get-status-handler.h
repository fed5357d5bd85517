// The progress and outcome of the restore, as the wizard polls them.
#pragma once

#include "base/service-handlers.h"

// The handler of "get_status": the progress document with the restore's
// outcome laid over it; a failure or cancel shows only once the restore job
// has ended. Holds no state.
class GetStatusHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new GetStatusHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;
};
