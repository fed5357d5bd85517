// The cloud actions that walk the regional zones: "get_site_info" and
// "restore_info".
#pragma once

#include "base/service-handlers.h"

// "get_site_info": stores "native_login" = "1" (the token then travels in
// "x-nimbra-authorization"), then asks every zone in the order "tw", "eu",
// "us" (endpoint 33, ten tries each) and answers {"regions": [the non-empty
// answers]}, result 0. When no zone gave one: {"error":{"code":N}}, N the code
// of the last failing zone by the common table, or 0x3000 when every zone
// answered empty; -1. Leaves the API service on "us". Holds no state.
class GetSiteInfoHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new GetSiteInfoHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;
};

// "restore_info": asks every zone (endpoint 22, ten tries each) and leaves the
// API service on the first that answered; the reply is null. When none
// answered: {"error":{"code":5}} when one refused the user's role, else
// 0x3000. Result 0 in both cases. Holds no state.
class RestoreInfoHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new RestoreInfoHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;
};
