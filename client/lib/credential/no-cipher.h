// A cipher that keeps values as they are, for stores that need no protection.
// Neither program builds one.
#pragma once

#include <string>

#include "credential/credential-store-service.h"

// Holds no data; safe from any thread. Not copyable.
class NoCipher : public CredentialStoreService::ICipher {
 public:
  NoCipher() = default;
  ~NoCipher() override = default;
  NoCipher(const NoCipher&) = delete;
  NoCipher& operator=(const NoCipher&) = delete;

  // Copies `in` to `out`; 0.
  int encrypt(const std::string& in, std::string& out) override;
  // Copies `in` to `out`; 0.
  int decrypt(const std::string& in, std::string& out) override;
};
