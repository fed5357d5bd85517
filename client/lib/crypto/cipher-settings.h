// The keys and initial vectors of the two string ciphers of stored secrets.
//
// They are settings of the program, read through the kit's `Config` as hex
// text; a setting that is absent, or whose text is not hex of the right length,
// stands at its built-in value. Every run (and both programs) must see the same
// values, since the credential file "cre" and the stored proxy password are read
// back under them.
#pragma once

#include <string>

namespace ZadedOdidiz {
namespace Utility {
namespace Crypto {

struct CipherSettings {
  // Names of the settings in `Config`.
  static const char* const kCredentialKey;     // "credential_cipher_key", 4 bytes
  static const char* const kCredentialIv;      // "credential_cipher_iv", 8 bytes
  static const char* const kProxyPasswordKey;  // "proxy_password_cipher_key", 16 bytes
  static const char* const kProxyPasswordIv;   // "proxy_password_cipher_iv", 16 bytes

  std::string credentialKey;     // Blowfish key of the credential file, 4 raw bytes
  std::string credentialIv;      // Blowfish CFB initial vector, 8 raw bytes
  std::string proxyPasswordKey;  // Twofish key of the stored proxy password, 16 raw bytes
  std::string proxyPasswordIv;   // Twofish CFB initial vector, 16 raw bytes

  // The values in force now: each setting read from `Config::getInstance()`.
  // Never fails. Thread-safe (Config takes its own lock).
  static CipherSettings current();

  // The built-in values, used where a setting is absent or malformed.
  static CipherSettings builtIn();
};

}  // namespace Crypto
}  // namespace Utility
}  // namespace ZadedOdidiz
