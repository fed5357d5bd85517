// The signed-in user and the browser sign-in answer.
#pragma once

#include <json/json.h>

#include <QString>

#include <cstdint>

namespace Recovery {

// Plain value types, copyable; not synchronised.
struct UserInfo {
  QString user_name;
  QString email;
  uint64_t main_account_id = 0;

  // {"user_name", "email", "main_account_id" (decimal text)}.
  Json::Value toJson() const;
};

// What "device_auth" answered; kept, never read back.
struct DeviceAuthInfo {
  QString device_name;
  QString redirect_to;  // the browser sign-in address
};

}  // namespace Recovery
