/*
 * Builds one canonical text per message, signs it with RSA-SHA256 through OpenSSL's EVP
 * digest-sign calls and Base64-encodes the result; verification rebuilds the same text and checks
 * it against the signature. OpenSSL objects sit in unique_ptr wrappers with their free functions,
 * so every throw or early return releases them.
 */
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "nimbra-crypto-utils.h"

namespace NimbraQuorvane {
namespace Crypto {
namespace {

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

std::string lower(std::string text) {
  // Going through unsigned char keeps bytes above 127 valid input for std::tolower.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string bioText(BIO* bio) {
  char* data = nullptr;
  long size = BIO_get_mem_data(bio, &data);
  return std::string(data, static_cast<size_t>(size));
}

// Headers in signing order: by lower-cased name, then by original name.
std::vector<std::pair<std::string, std::string>> signedOrder(const Message& message) {
  std::vector<std::pair<std::string, std::string>> headers;
  for (const auto& [name, value] : message.headers) headers.emplace_back(name, value);
  // The map already orders by original name, so the stable sort keeps that order among names equal
  // after lower-casing; e.g. "X-B" and "x-a" come out as x-a, then X-B.
  std::stable_sort(headers.begin(), headers.end(),
                   [](const auto& a, const auto& b) { return lower(a.first) < lower(b.first); });
  return headers;
}

std::string signedHeaderText(const Message& message) {
  std::string text;
  for (const auto& header : signedOrder(message)) {
    if (!text.empty()) text += ";";
    text += lower(header.first);
  }
  return text;
}

std::string canonicalText(const Message& message) {
  std::string text = message.method + "\n" + message.host + "\n" + message.path + "\n";
  for (const auto& [name, value] : signedOrder(message)) text += lower(name) + ":" + value + "\n";
  return text;
}

std::string encodeBase64(const std::vector<unsigned char>& bytes) {
  // EVP_EncodeBlock writes four characters per started group of three bytes plus a terminating
  // NUL, hence the extra byte; a 256-byte signature needs 345 and is cut back to 344.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(length < 0 ? 0 : static_cast<size_t>(length));
  return out;
}

bool decodeBase64(const std::string& text, std::vector<unsigned char>& bytes) {
  if (text.empty() || text.size() % 4 != 0) return false;
  bytes.assign(text.size() / 4 * 3, 0);
  int length =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (length < 0) return false;
  // EVP_DecodeBlock counts padded groups as full, so the trailing '=' are subtracted: "QUI="
  // decodes to 3 bytes, padding is 1, leaving 2.
  size_t padding = text.size() - text.find_last_not_of('=') - 1;
  bytes.resize(static_cast<size_t>(length) - std::min<size_t>(padding, 2));
  return true;
}

}  // namespace

std::pair<std::string, std::string> GenerateRSAKey() {
  Key key(EVP_RSA_gen(2048), EVP_PKEY_free);
  if (!key) throw std::runtime_error("RSA key generation failed");
  Bio privateBio(BIO_new(BIO_s_mem()), BIO_free);
  if (!privateBio || PEM_write_bio_PrivateKey(privateBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
    throw std::runtime_error("writing the RSA key pair failed");
  // The public key travels in an HTTP header: one line, no PEM armour.
  unsigned char* der = nullptr;
  // i2d_PUBKEY allocates the DER buffer itself, which is why it is released with OPENSSL_free once
  // encoded.
  const int length = i2d_PUBKEY(key.get(), &der);
  if (length <= 0) throw std::runtime_error("writing the RSA key pair failed");
  // Same sizing as encodeBase64, NUL byte included; EVP_EncodeBlock adds no line breaks, so the
  // result stays on one line.
  std::string encoded(4 * ((static_cast<size_t>(length) + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&encoded[0]), der, length);
  OPENSSL_free(der);
  encoded.resize(static_cast<size_t>(written));
  return {bioText(privateBio.get()), encoded};
}

std::pair<std::string, std::string> SignMessage(const std::string& privateKey, const Message& message) {
  Bio bio(BIO_new_mem_buf(privateKey.data(), static_cast<int>(privateKey.size())), BIO_free);
  Key key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
  // Only RSA keys are accepted; any other readable key type is reported as an invalid key.
  if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) throw std::runtime_error("invalid private key");

  const std::string text = canonicalText(message);
  DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  size_t size = 0;
  // The first EVP_DigestSign call, with a null buffer, only reports the signature size; the second
  // fills the buffer and may report a smaller size, hence the resize.
  if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), nullptr, &size, reinterpret_cast<const unsigned char*>(text.data()), text.size()) !=
          1)
    throw std::runtime_error("signing failed");
  std::vector<unsigned char> signature(size);
  if (EVP_DigestSign(context.get(), signature.data(), &size, reinterpret_cast<const unsigned char*>(text.data()),
                     text.size()) != 1)
    throw std::runtime_error("signing failed");
  signature.resize(size);
  return {signedHeaderText(message), encodeBase64(signature)};
}

bool VerifyMessage(const std::string& publicKey, const Message& message, const std::string& signedHeaders,
                   const std::string& signature) {
  // Checked before any key parsing: any difference in header names, or in their order after
  // lower-casing, fails at once.
  if (signedHeaders != signedHeaderText(message)) return false;
  std::vector<unsigned char> bytes;
  if (!decodeBase64(signature, bytes)) return false;
  // The one-line form GenerateRSAKey gives, or PEM.
  Key key(nullptr, EVP_PKEY_free);
  std::vector<unsigned char> der;
  // Text that does not start with PEM armour and decodes as Base64 is read as DER; anything else,
  // including a one-line key that fails to decode, is tried as PEM.
  if (publicKey.compare(0, 5, "-----") != 0 && decodeBase64(publicKey, der)) {
    const unsigned char* at = der.data();
    key.reset(d2i_PUBKEY(nullptr, &at, static_cast<long>(der.size())));
  } else {
    Bio bio(BIO_new_mem_buf(publicKey.data(), static_cast<int>(publicKey.size())), BIO_free);
    key.reset(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
  }
  if (!key) return false;
  const std::string text = canonicalText(message);
  DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // Only a verify result of exactly 1 counts; 0 for a bad signature and negative values for errors
  // both give false.
  return context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), bytes.data(), bytes.size(),
                          reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
}

}  // namespace Crypto
}  // namespace NimbraQuorvane
