// The management-console sign-in: "pmx_login", "get_user_info" and "logout".
#pragma once

#include <json/json.h>

#include <string>

#include "base/service-handlers.h"

// "pmx_login": stores the console address, account and password and the
// trust choice, then asks the console (endpoint 48) whether they are good.
// Success: the console's reply with "user_name", "email" ("") and
// "main_account_id" ("0") set over it, result 0. Failure: {"error":{"code":N}}
// (for 0x3005 with "certificate", the console certificate's summary or null),
// the account and password wiped, result -1. With "ssl_allow_untrust" the
// console is trusted by its key alone: the key of the certificate last shown
// to the user (or, when none was shown, the one presented now) is pinned for
// every later console call; a different certificate is refused with 0x3005
// and its summary. Holds no state.
class PmxLoginHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new PmxLoginHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;
};

// "get_user_info": the stored sign-in ("user_name", "email" "",
// "main_account_id" "0"), result 0; {"error":{"code":7}} and -1 when the
// console address, account or password is not stored. Calls no server.
class GetUserInfoHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new GetUserInfoHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;
  int handleOVX(const Json::Value& request, Json::Value& response);
};

// "logout": signs out at the identity service (endpoint 26, one try), cancels
// any restore and wipes every stored sign-in whatever the server said. The
// reply is {"error":{"code":1}} on success, else the failure's code; result 0.
class LogoutHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new LogoutHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;
};

namespace Recovery {

// The summary of the certificate the TLS server at `address` (a host name, or
// a URL whose host is taken) presents on port 443: "subject", "issuer",
// "expire_date", "public_key", "certificate". Null when it cannot be fetched
// or parsed (logged). The certificate is not verified.
Json::Value getCertificateInfo(const std::string& address);

// Wipes the stored console sign-in: "cms_address", "account", "pwd".
void clearInfo();

}  // namespace Recovery
