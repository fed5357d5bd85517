/*
 * Resolves the four cipher values. builtIn() copies fixed byte arrays into strings, and current()
 * starts from those, then replaces each one by the hex setting of the same name in Config when
 * that text decodes to exactly the built-in length. readSetting does the decoding with hexDigit,
 * and any failure falls back to the built-in value for that one setting alone, so a malformed
 * setting never affects the others.
 */
#include "crypto/cipher-settings.h"

#include "quorvex/config.h"

namespace ZadedOdidiz {
namespace Utility {
namespace Crypto {

const char* const CipherSettings::kCredentialKey = "credential_cipher_key";
const char* const CipherSettings::kCredentialIv = "credential_cipher_iv";
const char* const CipherSettings::kProxyPasswordKey = "proxy_password_cipher_key";
const char* const CipherSettings::kProxyPasswordIv = "proxy_password_cipher_iv";

namespace {

// The only place the built-in values live; every reader goes through CipherSettings.
const unsigned char kBuiltInCredentialKey[4] = {0xc7, 0x3a, 0x91, 0x5e};
const unsigned char kBuiltInCredentialIv[8] = {0x4b, 0xe2, 0x07, 0x9d, 0x16, 0xa8, 0xf3, 0x52};
const unsigned char kBuiltInProxyPasswordKey[16] = {0x5d, 0x81, 0x2c, 0xe4, 0x39, 0xb7, 0x06, 0xfa,
                                                    0x72, 0x1e, 0xc3, 0x48, 0x9b, 0x65, 0xd0, 0x2f};
const unsigned char kBuiltInProxyPasswordIv[16] = {0xa3, 0x17, 0x6e, 0xd9, 0x40, 0xbc, 0x25, 0x8f,
                                                   0xe6, 0x0b, 0x54, 0xc1, 0x7a, 0x33, 0x9e, 0x68};

template <size_t N>
std::string bytes(const unsigned char (&data)[N]) {
  // Takes exactly N bytes, so zero bytes inside the array are kept instead of ending the string.
  return std::string(reinterpret_cast<const char*>(data), N);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Any other character, a blank included, makes readSetting reject the whole setting.
  return -1;
}

// The setting's bytes, or `fallback` when it is absent or not hex of `size` bytes.
std::string readSetting(const char* name, size_t size, const std::string& fallback) {
  const std::string text = Config::getInstance()->get(name, "");
  // Two hex digits per byte: a 16-byte value needs exactly 32 characters. An absent setting reads
  // as the empty text and falls back here.
  if (text.size() != size * 2) return fallback;
  std::string out(size, '\0');
  for (size_t i = 0; i < size; ++i) {
    const int high = hexDigit(text[2 * i]);
    const int low = hexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) return fallback;
    // High digit first: "4f" gives 4*16 + 15 = 79.
    out[i] = static_cast<char>(high * 16 + low);
  }
  return out;
}

}  // namespace

CipherSettings CipherSettings::builtIn() {
  CipherSettings s;
  s.credentialKey = bytes(kBuiltInCredentialKey);
  s.credentialIv = bytes(kBuiltInCredentialIv);
  s.proxyPasswordKey = bytes(kBuiltInProxyPasswordKey);
  s.proxyPasswordIv = bytes(kBuiltInProxyPasswordIv);
  return s;
}

CipherSettings CipherSettings::current() {
  const CipherSettings defaults = builtIn();
  CipherSettings s;
  // The built-in length fixes the expected size, so a setting can never change a key's length.
  s.credentialKey = readSetting(kCredentialKey, defaults.credentialKey.size(), defaults.credentialKey);
  s.credentialIv = readSetting(kCredentialIv, defaults.credentialIv.size(), defaults.credentialIv);
  s.proxyPasswordKey = readSetting(kProxyPasswordKey, defaults.proxyPasswordKey.size(), defaults.proxyPasswordKey);
  s.proxyPasswordIv = readSetting(kProxyPasswordIv, defaults.proxyPasswordIv.size(), defaults.proxyPasswordIv);
  return s;
}

}  // namespace Crypto
}  // namespace Utility
}  // namespace ZadedOdidiz
