/*
 * Builds a throwaway PKI with OpenSSL. The constructor makes two self-signed P-256 authorities and
 * writes only the first one to ca.pem. issueBy makes a fresh key and a leaf certificate signed by
 * either authority. Keys and certificates are held in unique_ptrs with custom deleters, so a throw
 * from check releases them; the Authority records are raw pointers freed in the destructor. Each
 * leaf gets a subjectAltName entry for every host plus serverAuth usage. The returned identity
 * holds the PEM paths and a pin of the leaf key.
 */
#include "stand-ins/servers/backup-server/test-pki.h"

#include <arpa/inet.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace StandIn {

namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
  void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test PKI: ") + what);
}

Key newKey() {
  // EVP_EC_gen returns null on failure, and this is turned into an exception so callers never get
  // a null key.
  Key key(EVP_EC_gen("P-256"));
  check(key != nullptr, "key generation");
  return key;
}

void addExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
  check(extension != nullptr, "extension");
  // X509_add_ext stores its own copy of the extension, so the local one is freed right after.
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
}

// Decides between an "IP:" and a "DNS:" subjectAltName entry. Text that parses as IPv4 or IPv6
// counts as an address, and 16 bytes holds an IPv6 address.
bool isAddress(const std::string& host) {
  unsigned char buffer[16];
  return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

// An unsigned certificate for `key` named `commonName`, issued by `issuer`
// (itself when the issuer is null: a self-signed authority).
Cert newCert(EVP_PKEY* key, const std::string& commonName, X509* issuer, long serial) {
  Cert cert(X509_new());
  check(cert != nullptr, "certificate");
  // The value 2 means an X.509 v3 certificate, which the extensions added later require.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
  // Valid from an hour ago to a week ahead, so a small clock difference between processes cannot
  // make the certificate not yet valid.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                             -1, 0);
  // With no issuer, the subject name is reused as the issuer name, which is what makes the
  // authority self-signed.
  X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
  return cert;
}

void sign(X509* cert, EVP_PKEY* key) { check(X509_sign(cert, key, EVP_sha256()) > 0, "signing"); }

void writePem(const std::string& path, X509* cert, EVP_PKEY* key) {
  FILE* file = fopen(path.c_str(), "w");
  check(file != nullptr, "writing a PEM file");
  // A non-null cert selects the certificate form; otherwise the key is written as an unencrypted
  // private key. The file is closed before the result is checked, so a failed write does not leak
  // the handle.
  bool ok = cert ? PEM_write_X509(file, cert) == 1 : PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  fclose(file);
  check(ok, "writing a PEM file");
}

std::string pinOf(EVP_PKEY* key) {
  unsigned char* der = nullptr;
  // i2d_PUBKEY allocates `der` because it starts null, which is why it is released with
  // OPENSSL_free.
  int length = i2d_PUBKEY(key, &der);
  check(length > 0, "public key form");
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  bool ok = EVP_Digest(der, static_cast<size_t>(length), digest, &digestLength, EVP_sha256(), nullptr) == 1;
  OPENSSL_free(der);
  check(ok, "digest");
  // Base64 needs 4 characters per 3 input bytes, rounded up, plus the terminator that
  // EVP_EncodeBlock writes. A 32-byte SHA-256 digest becomes 44 characters.
  unsigned char base64[4 * ((EVP_MAX_MD_SIZE + 2) / 3) + 1];
  int encoded = EVP_EncodeBlock(base64, digest, static_cast<int>(digestLength));
  return "sha256//" + std::string(reinterpret_cast<char*>(base64), static_cast<size_t>(encoded));
}

}  // namespace

struct TestPki::Authority {
  Key key;
  Cert cert;
  // Serial 1 is taken by the authority's own certificate, so issued leaves start at 2 and count up
  // per authority.
  long nextSerial = 2;
};

TestPki::TestPki(const std::string& folder) : folder_(folder), trusted_(nullptr), untrusted_(nullptr) {
  auto makeAuthority = [](const std::string& name) {
    auto authority = std::make_unique<Authority>();
    authority->key = newKey();
    authority->cert = newCert(authority->key.get(), name, nullptr, 1);
    // Both extensions are critical and mark the certificate as a CA allowed to sign certificates
    // and CRLs, which verifiers require of an issuer.
    addExtension(authority->cert.get(), authority->cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(authority->cert.get(), authority->cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    sign(authority->cert.get(), authority->key.get());
    return authority;
  };
  std::unique_ptr<Authority> trusted = makeAuthority("Corvessa Test CA");
  // The second authority is built the same way but never written to a file, so no client can be
  // given it as a trusted CA.
  std::unique_ptr<Authority> untrusted = makeAuthority("Unknown Test CA");
  caPath_ = folder_ + "/ca.pem";
  writePem(caPath_, trusted->cert.get(), nullptr);
  // Ownership moves to raw pointers only after every step that can throw has succeeded; until then
  // the unique_ptrs clean up.
  trusted_ = trusted.release();
  untrusted_ = untrusted.release();
}

TestPki::~TestPki() {
  delete trusted_;
  delete untrusted_;
}

TlsIdentity TestPki::issue(const std::string& name, const std::vector<std::string>& hosts) {
  return issueBy(*trusted_, name, hosts);
}

TlsIdentity TestPki::issueUntrusted(const std::string& name, const std::vector<std::string>& hosts) {
  return issueBy(*untrusted_, name, hosts);
}

TlsIdentity TestPki::issueBy(Authority& authority, const std::string& name, const std::vector<std::string>& hosts) {
  // The first host becomes the common name, so an empty list is refused.
  check(!hosts.empty(), "a server certificate needs a host");
  Key key = newKey();
  Cert cert = newCert(key.get(), hosts.front(), authority.cert.get(), authority.nextSerial++);
  std::string altNames;
  for (const std::string& host : hosts) altNames += (altNames.empty() ? "" : ",") + std::string(isAddress(host) ? "IP:" : "DNS:") + host;
  addExtension(cert.get(), authority.cert.get(), NID_subject_alt_name, altNames);
  addExtension(cert.get(), authority.cert.get(), NID_ext_key_usage, "serverAuth");
  sign(cert.get(), authority.key.get());

  TlsIdentity identity;
  identity.certPath = folder_ + "/" + name + ".pem";
  identity.keyPath = folder_ + "/" + name + "-key.pem";
  writePem(identity.certPath, cert.get(), nullptr);
  writePem(identity.keyPath, nullptr, key.get());
  // The pin is taken from the key, not from the certificate, so it matches any certificate that
  // carries this key.
  identity.pin = pinOf(key.get());
  return identity;
}

}  // namespace StandIn
