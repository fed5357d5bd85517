// Whether the restored system is ready for Migration Assistant.
#pragma once

#include "base/service-handlers.h"

// The handler of "start_migration_assistant". Holds no state.
class StartMigrateAsstHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new StartMigrateAsstHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;
};
