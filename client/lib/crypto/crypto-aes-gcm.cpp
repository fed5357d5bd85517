// AES-128-GCM with a fresh random nonce per message.
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

#include "crypto/crypto.h"

namespace ZadedOdidiz {
namespace Utility {
namespace Crypto {

namespace {

// AES-128 key length. Shorter keys are refused, and OpenSSL reads only the first 16 bytes of a
// longer one.
constexpr size_t kKeySize = 16;
// Nonce length, written at the front of each encrypted message.
constexpr size_t kIvSize = 12;
// Full tag length, appended after the ciphertext.
constexpr size_t kTagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Views a string's bytes as the unsigned buffers OpenSSL takes. The non-const overload writes into
// a string that is already sized.
const unsigned char* bytesOf(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* bytesOf(std::string& s) { return reinterpret_cast<unsigned char*>(&s[0]); }

}  // namespace

bool EncryptAesGcm128(const std::string& key, const std::string& plain, std::string& out) {
  out.clear();
  // The INT_MAX bound keeps the casts to int for OpenSSL exact.
  if (key.size() < kKeySize || plain.size() > static_cast<size_t>(INT_MAX)) return false;
  // GCM loses both secrecy and integrity when a nonce repeats under one key, so
  // every message draws its own; it travels at the front of the output.
  std::string iv(kIvSize, '\0');
  if (RAND_bytes(bytesOf(iv), static_cast<int>(kIvSize)) != 1) return false;

  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // The cipher is chosen first and the nonce length set next, because the length must be known
  // before key and nonce are loaded.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kIvSize), nullptr) != 1 ||
      EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytesOf(key), bytesOf(iv)) != 1)
    return false;

  std::string result = iv;
  // Layout is nonce, then ciphertext of the plaintext's length, then tag: 5 plaintext bytes give
  // 12 + 5 + 16 = 33 bytes.
  result.resize(kIvSize + plain.size() + kTagSize);
  unsigned char* cipher = bytesOf(result) + kIvSize;
  int written = 0;
  // Empty plaintext skips the update call, and the final step still produces a tag.
  if (!plain.empty() &&
      EVP_EncryptUpdate(ctx.get(), cipher, &written, bytesOf(plain), static_cast<int>(plain.size())) != 1)
    return false;
  int tail = 0;
  if (EVP_EncryptFinal_ex(ctx.get(), cipher + written, &tail) != 1) return false;
  // GCM is a stream mode, so the ciphertext must be exactly as long as the plaintext.
  if (static_cast<size_t>(written + tail) != plain.size()) return false;
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), cipher + plain.size()) != 1)
    return false;
  // out is filled only on success. Every failure path leaves it empty from the clear above.
  out.swap(result);
  return true;
}

bool DecryptAesGcm128(const std::string& key, const std::string& iv, const std::string& cipher, const std::string& tag,
                      std::string& out) {
  out.clear();
  // A shortened tag would let a forger succeed far more often than 2^-128.
  if (key.size() < kKeySize || iv.empty() || iv.size() > static_cast<size_t>(INT_MAX) || tag.size() != kTagSize ||
      cipher.size() > static_cast<size_t>(INT_MAX))
    return false;

  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(iv.size()), nullptr) != 1 ||
      EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytesOf(key), bytesOf(iv)) != 1)
    return false;

  // Sized to the ciphertext, since GCM output matches input length; it is trimmed to what was
  // written after the final step.
  std::string plain(cipher.size(), '\0');
  int written = 0;
  if (!cipher.empty() &&
      EVP_DecryptUpdate(ctx.get(), bytesOf(plain), &written, bytesOf(cipher), static_cast<int>(cipher.size())) != 1)
    return false;
  // A copy, because the control call takes a non-const pointer.
  std::string expected = tag;
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), bytesOf(expected)) != 1)
    return false;
  int tail = 0;
  // Fails when the tag does not match, and out then stays empty.
  if (EVP_DecryptFinal_ex(ctx.get(), bytesOf(plain) + written, &tail) != 1) return false;
  plain.resize(static_cast<size_t>(written + tail));
  out.swap(plain);
  return true;
}

}  // namespace Crypto
}  // namespace Utility
}  // namespace ZadedOdidiz
