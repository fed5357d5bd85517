// The permission and platform questions of the wizard's permission screens.
#pragma once

#include "base/service-handlers.h"

// The handler of "get_privilege_status". Holds no state.
class GetPrivilegeStatusHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new GetPrivilegeStatusHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;

  // Each adds its members to the reply and returns 0.
  int handleFullDiskAccess(const Json::Value& request, Json::Value& response);
  int handleKextStatus(const Json::Value& request, Json::Value& response);
  int handleSecureLevel(const Json::Value& request, Json::Value& response);
  int handleGetOsVersion(const Json::Value& request, Json::Value& response);
};
