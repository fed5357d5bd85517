// The cloud device sign-in through the user's browser: "device_auth" and
// "device_auth_token".
#pragma once

#include "base/service-handlers.h"

// "device_auth": forgets the previous device sign-in (private key, access
// token, user record, restore state), makes a new key pair, keeps the
// private key and announces the public key to the identity service (endpoint
// 37, ten tries). Success: the service's reply (with "redirect_to", the
// browser sign-in address) and "device_name", kept as the device sign-in
// info; 0. Failure: {"error":{"code":N}} by the common table, or 0x6000 when
// the reply has no "redirect_to" or the key pair cannot be made; -1.
class DeviceAuthHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new DeviceAuthHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;
};

// "device_auth_token": trades the browser's one-time "token" (text; missing:
// empty) for the access token (endpoint 38, ten tries), which the request
// chain stores as "id"; then "native_login" = "1". Success: the service's reply
// with "id" set to the access token; 0. Failure: {"error":{"code":N}} by the
// common table, 0x6000 for a "token" that is no text, no stored access token
// or a failed write; -1.
class GetAuthTokenHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new GetAuthTokenHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;
};
