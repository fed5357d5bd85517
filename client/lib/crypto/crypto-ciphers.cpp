// The string ciphers of stored secrets: Blowfish for credentials, Twofish for
// the stored proxy password.
#include <crypto++/blowfish.h>
#include <crypto++/modes.h>
#include <crypto++/twofish.h>

#include <climits>
#include <memory>
#include <vector>

#include "crypto/cipher-settings.h"
#include "crypto/crypto.h"

namespace ZadedOdidiz {
namespace Utility {
namespace Crypto {

namespace {

const CryptoPP::byte* bytesOf(const std::string& s) { return reinterpret_cast<const CryptoPP::byte*>(s.data()); }

// Runs `data` through a CFB cipher in place; Crypto++'s CFB feeds back a whole
// block, which is the 64-bit CFB of Blowfish and full-block CFB of Twofish.
template <class Mode>
void cfbRun(const std::string& key, const std::string& iv, std::string& data) {
  Mode mode(bytesOf(key), key.size(), bytesOf(iv));
  if (!data.empty()) {
    auto* p = reinterpret_cast<CryptoPP::byte*>(&data[0]);
    mode.ProcessData(p, p, data.size());
  }
}

}  // namespace

void SyncPassEnc(const std::string& in, std::string& out) {
  out.clear();
  if (in.empty() || in.size() > INT_MAX) return;
  const CipherSettings settings = CipherSettings::current();
  std::string cipher = in;
  cfbRun<CryptoPP::CFB_Mode<CryptoPP::Blowfish>::Encryption>(settings.credentialKey, settings.credentialIv, cipher);
  std::unique_ptr<char[]> text(SzBase64EncBuffer(bytesOf(cipher), static_cast<int>(cipher.size())));
  if (text) out = text.get();
}

void SyncPassDec(const std::string& in, std::string& out) {
  out.clear();
  std::vector<char> decoded(in.size() + 1, '\0');
  unsigned long length = decoded.size();
  if (!EncBase64Dec(in.data(), in.size(), decoded.data(), &length)) return;
  const CipherSettings settings = CipherSettings::current();
  std::string plain(decoded.data(), length);
  cfbRun<CryptoPP::CFB_Mode<CryptoPP::Blowfish>::Decryption>(settings.credentialKey, settings.credentialIv, plain);
  // A stored credential is text: it ends at the first zero byte.
  out = plain.c_str();
}

std::string Base64TwoFishEncode(const std::string& text) {
  const CipherSettings settings = CipherSettings::current();
  std::string cipher = text;
  cfbRun<CryptoPP::CFB_Mode<CryptoPP::Twofish>::Encryption>(settings.proxyPasswordKey, settings.proxyPasswordIv,
                                                             cipher);
  return EncodeBase64(bytesOf(cipher), static_cast<unsigned int>(cipher.size()));
}

std::string Base64TwoFishDecode(const std::string& text) {
  const CipherSettings settings = CipherSettings::current();
  std::string plain = DecodeBase64(text);
  cfbRun<CryptoPP::CFB_Mode<CryptoPP::Twofish>::Decryption>(settings.proxyPasswordKey, settings.proxyPasswordIv,
                                                             plain);
  return plain;
}

}  // namespace Crypto
}  // namespace Utility
}  // namespace ZadedOdidiz
