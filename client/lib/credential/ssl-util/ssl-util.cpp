#include "credential/ssl-util/ssl-util.h"

#include <arpa/inet.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "credential/ssl-util/scoped-guard.h"
#include "credential/ssl-util/sigpipe-guard.h"
#include "crypto/crypto.h"
#include "log/log.h"
#include "quorvex/exception.h"
#include "quorvex/process.h"

// Every failure carries the process id, this file and the line before its text.
#define SSL_UTIL_THROW(format, ...)                                                                           \
  throw quorvex::exception::Exception("[%u]%s:%d " format, quorvex::process::getpid(), __FILE__, __LINE__, \
                                      ##__VA_ARGS__)

namespace {

using Clock = std::chrono::steady_clock;

const size_t kProxyReplyLimit = 1023;

// The text held by a memory buffer; empty when it holds nothing.
std::string memoryText(BIO* mem) {
  char* data = nullptr;
  long length = BIO_get_mem_data(mem, &data);
  if (length <= 0 || !data) return std::string();
  return std::string(data, static_cast<size_t>(length));
}

bool isIpAddress(std::string host) {
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  unsigned char buffer[sizeof(struct in6_addr)];
  return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

// Blanks or control characters would change the meaning of the tunnel request.
bool isUsableHost(const std::string& host) {
  if (host.empty()) return false;
  return std::none_of(host.begin(), host.end(), [](char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

// An IPv6 address must be bracketed to be followed by a port.
std::string hostForPort(const std::string& host) {
  if (host.find(':') != std::string::npos && host.front() != '[') return "[" + host + "]";
  return host;
}

// Waits until the socket is ready for `events` or the deadline has passed;
// false on time-out or error. A ready socket may carry an error, which the
// next BIO call reports.
bool waitReady(int fd, short events, Clock::time_point deadline) {
  if (fd < 0) return false;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    struct pollfd p = {fd, events, 0};
    int ready = poll(&p, 1, static_cast<int>(std::min<long long>(left, INT_MAX)));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

// Waits for what a non-blocking BIO asked to retry for; false when it cannot
// be retried or the deadline passed.
bool waitForRetry(BIO* bio, Clock::time_point deadline) {
  if (!BIO_should_retry(bio)) return false;
  short events = BIO_should_read(bio) ? POLLIN : POLLOUT;
  return waitReady(static_cast<int>(BIO_get_fd(bio, nullptr)), events, deadline);
}

bool connectWithin(BIO* bio, Clock::time_point deadline) {
  for (;;) {
    if (BIO_do_connect(bio) > 0) return true;
    if (!waitForRetry(bio, deadline)) return false;
  }
}

// One name lookup, shared by the caller and the worker that runs it, so that
// either may go first: a caller that stops waiting simply drops its share.
struct Lookup {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  std::vector<std::string> addresses;  // numeric, in the resolver's order
};

// The addresses of `name` (a host name or an address), numeric, in the
// resolver's order; empty when it has none or has not answered by the
// deadline. The resolver call has no time limit of its own, so it runs on a
// worker of its own that is abandoned at the deadline: it ends whenever the
// resolver gives up, and its answer then goes nowhere.
std::vector<std::string> lookupWithin(const std::string& name, Clock::time_point deadline) {
  std::string bare = name;
  if (bare.size() > 2 && bare.front() == '[' && bare.back() == ']') bare = bare.substr(1, bare.size() - 2);
  if (isIpAddress(bare)) return {bare};

  auto lookup = std::make_shared<Lookup>();
  try {
    std::thread([lookup, bare] {
      struct addrinfo hints;
      std::memset(&hints, 0, sizeof(hints));
      hints.ai_family = AF_UNSPEC;
      hints.ai_socktype = SOCK_STREAM;
      struct addrinfo* found = nullptr;
      std::vector<std::string> addresses;
      if (getaddrinfo(bare.c_str(), nullptr, &hints, &found) == 0) {
        for (const struct addrinfo* a = found; a != nullptr; a = a->ai_next) {
          char text[NI_MAXHOST];
          if (getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof(text), nullptr, 0, NI_NUMERICHOST) != 0) continue;
          if (std::find(addresses.begin(), addresses.end(), text) == addresses.end()) addresses.push_back(text);
        }
        freeaddrinfo(found);
      }
      std::lock_guard<std::mutex> lock(lookup->mutex);
      lookup->addresses = std::move(addresses);
      lookup->finished = true;
      lookup->done.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    return {};
  }
  std::unique_lock<std::mutex> lock(lookup->mutex);
  if (!lookup->done.wait_until(lock, deadline, [&] { return lookup->finished; })) return {};
  return lookup->addresses;
}

// A connection to the first address of `name` that takes one on `port` by the
// deadline, not yet blocking; null when none does.
BIO* connectToName(const std::string& name, int port, Clock::time_point deadline) {
  for (const std::string& address : lookupWithin(name, deadline)) {
    BIO* conn = BIO_new_connect((hostForPort(address) + ":" + std::to_string(port)).c_str());
    if (!conn) return nullptr;
    BIO_set_nbio(conn, 1);
    if (connectWithin(conn, deadline)) return conn;
    BIO_free_all(conn);
    if (Clock::now() >= deadline) break;
  }
  return nullptr;
}

bool writeAllWithin(BIO* bio, const std::string& data, Clock::time_point deadline) {
  size_t offset = 0;
  while (offset < data.size()) {
    int written = BIO_write(bio, data.data() + offset, static_cast<int>(data.size() - offset));
    if (written > 0) {
      offset += static_cast<size_t>(written);
      continue;
    }
    if (!waitForRetry(bio, deadline)) return false;
  }
  return BIO_flush(bio) > 0;
}

// Reads the proxy's reply until the end of its header, at most
// kProxyReplyLimit bytes, the proxy closing or the deadline; a reply may
// arrive in several pieces.
std::string readProxyReply(BIO* bio, Clock::time_point deadline) {
  std::string reply;
  char buffer[kProxyReplyLimit + 1];
  while (reply.size() < kProxyReplyLimit && reply.find("\r\n\r\n") == std::string::npos) {
    int n = BIO_read(bio, buffer, static_cast<int>(kProxyReplyLimit - reply.size()));
    if (n > 0) {
      reply.append(buffer, static_cast<size_t>(n));
      continue;
    }
    if (!waitForRetry(bio, deadline)) break;
  }
  return reply;
}

// Any 2xx status opens the tunnel; proxies word the reason phrase freely
// ("Connection established", "Connection Established", "OK").
bool tunnelOpened(const std::string& reply) {
  if (reply.compare(0, 5, "HTTP/") != 0 || reply.find("\r\n\r\n") == std::string::npos) return false;
  size_t space = reply.find(' ');
  if (space == std::string::npos || space > reply.find("\r\n") || reply.size() < space + 4) return false;
  const char* code = reply.c_str() + space + 1;
  return code[0] == '2' && isdigit(static_cast<unsigned char>(code[1])) &&
         isdigit(static_cast<unsigned char>(code[2])) && (code[3] == ' ' || code[3] == '\r');
}

std::string get_nid_common_name(X509_NAME* name) {
  char buffer[1024];
  memset(buffer, 0, sizeof(buffer));
  int length = X509_NAME_get_text_by_NID(name, NID_commonName, buffer, sizeof(buffer));
  if (length <= 0) SSL_UTIL_THROW("X509_NAME_get_text_by_NID failed.");
  return std::string(buffer);
}

std::string asn1_time_to_str(const ASN1_TIME* time) {
  if (!time) return std::string();
  BIO* mem = BIO_new(BIO_s_mem());
  if (!mem) SSL_UTIL_THROW("BIO_new failed.");
  ScopedGuard guard([mem] { BIO_free(mem); });
  if (ASN1_TIME_print(mem, time) != 1) SSL_UTIL_THROW("ASN1_TIME_print failed.");
  std::string text = memoryText(mem);
  if (text.empty()) SSL_UTIL_THROW("BIO_get_mem_data failed.");
  return text;
}

std::string evp_pkey_to_str(EVP_PKEY* key) {
  if (!key) return std::string();
  BIO* mem = BIO_new(BIO_s_mem());
  if (!mem) SSL_UTIL_THROW("BIO_new failed.");
  ScopedGuard guard([mem] { BIO_free(mem); });
  if (PEM_write_bio_PUBKEY(mem, key) != 1) SSL_UTIL_THROW("PEM_write_bio_PUBKEY failed.");
  std::string text = memoryText(mem);
  if (text.empty()) SSL_UTIL_THROW("BIO_get_mem_data failed.");
  return text;
}

}  // namespace

std::string GetCertificate(const std::string& host, const ProxyInfo& proxy, std::chrono::milliseconds timeout,
                           int port) {
  const Clock::time_point deadline = Clock::now() + timeout;
  // Socket writes of OpenSSL raise SIGPIPE when the peer has hung up.
  SigpipeGuard sigpipeGuard;
  SSL_CTX* ctx = nullptr;
  BIO* conn = nullptr;   // the connection alone, until the TLS layer owns it
  BIO* chain = nullptr;  // the TLS layer on top of the connection
  X509* cert = nullptr;
  BIO* mem = nullptr;
  ScopedGuard guard([&] {
    if (chain) BIO_free_all(chain);
    else if (conn) BIO_free_all(conn);
    if (cert) X509_free(cert);
    if (mem) BIO_free(mem);
    if (ctx) SSL_CTX_free(ctx);
    // Leave no failure behind for the next OpenSSL user of this thread.
    ERR_clear_error();
  });
  ERR_clear_error();

  if (!isUsableHost(host)) SSL_UTIL_THROW("GetCertificate::Invalid host '%s'", host.c_str());
  const std::string target = hostForPort(host);

  // Without an address the connect object would quietly pick the local host.
  if (proxy.use_proxy && !isUsableHost(proxy.url)) SSL_UTIL_THROW("GetCertificate::Failed to send CONNECT command");

  ctx = SSL_CTX_new(TLS_client_method());
  if (!ctx) SSL_UTIL_THROW("GetCertificate::Failed to connect %s", host.c_str());

  // The name lookup counts against the deadline too.
  conn = proxy.use_proxy ? connectToName(proxy.url, proxy.effectivePort(), deadline)
                         : connectToName(host, port, deadline);
  const bool connected = conn != nullptr;

  if (proxy.use_proxy) {
    std::string request = "CONNECT " + target + ":" + std::to_string(port) + " HTTP/1.1\r\n" + "Host: " + target +
                          "\r\n";
    if (!proxy.username.empty()) {
      const std::string credentials = proxy.username + ":" + proxy.password;
      const auto* bytes = reinterpret_cast<const unsigned char*>(credentials.data());
      request += "Proxy-Authorization: Basic " +
                 ZadedOdidiz::Utility::Crypto::EncodeBase64(bytes, static_cast<unsigned int>(credentials.size())) +
                 "\r\n";
    }
    request += "\r\n";
    if (!connected || !writeAllWithin(conn, request, deadline))
      SSL_UTIL_THROW("GetCertificate::Failed to send CONNECT command");
    std::string reply = readProxyReply(conn, deadline);
    if (reply.empty()) SSL_UTIL_THROW("GetCertificate::Failed to read proxy response");
    if (!tunnelOpened(reply)) {
      LOG_DEBUG("default_component", "response: \n%s", reply.c_str());
      SSL_UTIL_THROW("GetCertificate::Proxy authentication failed");
    }
  } else if (!connected) {
    SSL_UTIL_THROW("GetCertificate::Failed to connect %s", host.c_str());
  }

  BIO* tls = BIO_new_ssl(ctx, 1);
  if (!tls) SSL_UTIL_THROW("GetCertificate::Failed to get SSL");
  chain = BIO_push(tls, conn);
  conn = nullptr;
  SSL* ssl = nullptr;
  BIO_get_ssl(chain, &ssl);
  if (!ssl) SSL_UTIL_THROW("GetCertificate::Failed to get SSL");
  SSL_set_mode(ssl, SSL_MODE_AUTO_RETRY);
  // Servers that host several names pick the certificate by this name.
  if (!isIpAddress(host) && SSL_set_tlsext_host_name(ssl, host.c_str()) != 1)
    SSL_UTIL_THROW("GetCertificate::Failed to connect %s", host.c_str());

  // On the TLS layer, connecting is the handshake.
  if (!connectWithin(chain, deadline)) SSL_UTIL_THROW("GetCertificate::Failed to connect %s", host.c_str());

  cert = SSL_get1_peer_certificate(ssl);
  if (!cert) SSL_UTIL_THROW("GetCertificate::Get server '%s' certificate failed.", host.c_str());

  mem = BIO_new(BIO_s_mem());
  if (!mem || PEM_write_bio_X509(mem, cert) != 1)
    SSL_UTIL_THROW("get server %s certificate failed.", host.c_str());
  std::string pem = memoryText(mem);
  if (pem.empty()) SSL_UTIL_THROW("get server %s certificate failed.", host.c_str());
  return pem;
}

CertInfo ParseCertificate(const std::string& pem) {
  CertInfo info;
  if (pem.empty()) return info;
  info.certificate = pem;
  OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);

  BIO* mem = nullptr;
  X509* cert = nullptr;
  EVP_PKEY* key = nullptr;
  ScopedGuard guard([&] {
    if (mem) BIO_free(mem);
    if (cert) X509_free(cert);
    if (key) EVP_PKEY_free(key);
    ERR_clear_error();
  });

  mem = BIO_new(BIO_s_mem());
  if (!mem) SSL_UTIL_THROW("init BIO failed.");
  if (pem.size() > INT_MAX || BIO_write(mem, pem.data(), static_cast<int>(pem.size())) <= 0)
    SSL_UTIL_THROW("BIO read certificate failed.");
  cert = PEM_read_bio_X509(mem, nullptr, nullptr, nullptr);
  if (!cert) SSL_UTIL_THROW("PEM to X509 failed.");

  X509_NAME* subject = X509_get_subject_name(cert);
  if (!subject) SSL_UTIL_THROW("get subject name failed.");
  info.subject = get_nid_common_name(subject);

  X509_NAME* issuer = X509_get_issuer_name(cert);
  if (!issuer) SSL_UTIL_THROW("get issuer name failed.");
  info.issuer = get_nid_common_name(issuer);

  const ASN1_TIME* notAfter = X509_get0_notAfter(cert);
  if (!notAfter) SSL_UTIL_THROW("get expire date failed.");
  info.expire_date = asn1_time_to_str(notAfter);

  key = X509_get_pubkey(cert);
  if (!key) SSL_UTIL_THROW("get public key failed.");
  info.public_key = evp_pkey_to_str(key);
  return info;
}

namespace {

std::string keyPin(const std::string& pem, bool ellipticOnly) {
  BIO* in = nullptr;
  BIO* der = nullptr;
  EVP_PKEY* key = nullptr;
  std::string pin;
  try {
    ScopedGuard guard([&] {
      if (in) BIO_free(in);
      if (der) BIO_free(der);
      if (key) EVP_PKEY_free(key);
      ERR_clear_error();
    });
    in = BIO_new_mem_buf(pem.c_str(), -1);
    if (!in) return std::string();
    key = PEM_read_bio_PUBKEY(in, nullptr, nullptr, nullptr);
    if (!key || (ellipticOnly && EVP_PKEY_get_base_id(key) != EVP_PKEY_EC)) return std::string();
    der = BIO_new(BIO_s_mem());
    if (!der || i2d_PUBKEY_bio(der, key) != 1) return std::string();
    char* bytes = nullptr;
    long length = BIO_get_mem_data(der, &bytes);
    if (length <= 0 || !bytes) return std::string();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (EVP_Digest(bytes, static_cast<size_t>(length), digest, &digestLength, EVP_sha256(), nullptr) != 1)
      return std::string();
    pin = ZadedOdidiz::Utility::Crypto::EncodeBase64(digest, digestLength);
  } catch (...) {
    return std::string();
  }
  return pin;
}

}  // namespace

std::string pemToBase64SHA256(const std::string& pem) { return keyPin(pem, true); }

std::string publicKeyPin(const std::string& pem) {
  const std::string digest = keyPin(pem, false);
  return digest.empty() ? digest : "sha256//" + digest;
}
