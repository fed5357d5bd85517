// Stores a restore request and queues the restore job.
#pragma once

#include "base/service-handlers.h"

// The handler of "start_recovery". Holds no state.
class StartRecoveryHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new StartRecoveryHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;
};
