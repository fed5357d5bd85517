// Stand-in for the kit's answer of an encryption password check.
#pragma once

#include <string>
#include <vector>

namespace quorvex {

struct SharedKeyInfo {
  std::string keyId;
  std::string sharedKey;
};

struct VerifyResult {
  std::string accountId;
  std::string keyId;
  std::string keyVersion;
  std::vector<SharedKeyInfo> sharedKeys;
};

}  // namespace quorvex
