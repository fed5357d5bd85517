// Public key of a PEM certificate.
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <climits>
#include <memory>

#include "crypto/crypto.h"

namespace ZadedOdidiz {
namespace Utility {
namespace Crypto {

// Each OpenSSL object is held by a unique_ptr with its free function, so every early return
// releases what was made so far.
std::string CertToPubKey(const std::string& certPem) {
  // BIO_new_mem_buf takes an int length, so input above INT_MAX is refused before the cast rather
  // than wrapping to a negative size.
  if (certPem.empty() || certPem.size() > static_cast<size_t>(INT_MAX)) return std::string();
  std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_mem_buf(certPem.data(), static_cast<int>(certPem.size())),
                                               &BIO_free);
  if (!in) return std::string();
  // Only the first certificate found in the text is read.
  std::unique_ptr<X509, decltype(&X509_free)> cert(PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr), &X509_free);
  if (!cert) return std::string();
  // X509_get_pubkey returns a new reference, which this unique_ptr releases.
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(X509_get_pubkey(cert.get()), &EVP_PKEY_free);
  if (!key) return std::string();
  std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), &BIO_free);
  if (!out || PEM_write_bio_PUBKEY(out.get(), key.get()) != 1) return std::string();
  char* data = nullptr;
  // The memory BIO owns `data`. The bytes are copied into the returned string before `out` is
  // freed on return.
  const long length = BIO_get_mem_data(out.get(), &data);
  return length > 0 && data != nullptr ? std::string(data, static_cast<size_t>(length)) : std::string();
}

}  // namespace Crypto
}  // namespace Utility
}  // namespace ZadedOdidiz
