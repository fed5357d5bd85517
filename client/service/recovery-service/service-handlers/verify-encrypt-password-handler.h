// The check of an encryption password with the cloud key service.
#pragma once

#include "base/service-handlers.h"

// "verify_encrypt_password": checks the text "encrypt_password" with the key
// service through the restore library, signed in with the device's private
// key, access token and account. Right: {"encrypted_password": the text};
// otherwise {"error":{"code":N}}: 0x6000 (no text, a stored credential
// missing), 0x3002 wrong password, 0x3004 refused request, 3 cancelled, 7, 8,
// or 0x3000 for any other failure. The password goes to no store and no log.
// Result 0. Holds no state.
class VerifyEncryptPasswordHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new VerifyEncryptPasswordHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;
};
