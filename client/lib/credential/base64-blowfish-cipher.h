// The cipher of stored credentials: Blowfish in 64-bit CFB mode under the
// credential key and initial vector settings, then standard Base64 on one line
// (ZadedOdidiz::Utility::Crypto::SyncPassEnc / SyncPassDec).
#pragma once

#include <string>

#include "credential/credential-store-service.h"

// Holds no data; safe from any thread. Not copyable.
class Base64BlowfishCipher : public CredentialStoreService::ICipher {
 public:
  Base64BlowfishCipher() = default;
  ~Base64BlowfishCipher() override = default;
  Base64BlowfishCipher(const Base64BlowfishCipher&) = delete;
  Base64BlowfishCipher& operator=(const Base64BlowfishCipher&) = delete;

  // Always 0; `out` holds as many Base64-coded bytes as `in` has.
  int encrypt(const std::string& in, std::string& out) override;
  // Always 0; `out` ends at the first zero byte of the deciphered text and is the
  // empty text when `in` is not padded Base64.
  int decrypt(const std::string& in, std::string& out) override;
};
