// Cancels the restore: its result becomes "cancel" and the job stops at its next poll.
#pragma once

#include "base/service-handlers.h"

// The handler of "restore_cancel". Holds no state.
class RestoreCancelHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new RestoreCancelHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;
};
