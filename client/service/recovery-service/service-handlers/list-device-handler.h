// The backed-up devices the signed-in console account may restore.
#pragma once

#include "base/service-handlers.h"

// "list_device": the console's answer to endpoint 21 (platform 3, ten tries),
// unchanged, result 0; on failure {"error":{"code":N}} by the common table and
// -1. Reads no key of the request. Holds no state.
class ListDeviceHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new ListDeviceHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;
};
