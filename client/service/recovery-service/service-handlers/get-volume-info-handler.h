// The local disk layout that the wizard maps the backed-up volumes onto.
#pragma once

#include "base/service-handlers.h"

// The handler of "get_volume_info". Holds no state.
class GetVolumeInfoHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new GetVolumeInfoHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;
};
