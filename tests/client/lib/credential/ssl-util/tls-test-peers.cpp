#include "tls-test-peers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tlspeers {
namespace {

void fail(const char* what) {
  fprintf(stderr, "test peer set-up failed: %s\n", what);
  ERR_print_errors_fp(stderr);
  abort();
}

std::string bioText(BIO* bio) {
  char* data = nullptr;
  long length = BIO_get_mem_data(bio, &data);
  return length > 0 ? std::string(data, static_cast<size_t>(length)) : std::string();
}

// Listens on 127.0.0.1:port (0: any); -1 when the port is taken.
int listenOn(int port, int* boundPort) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) fail("socket");
  int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || listen(fd, 16) != 0) {
    close(fd);
    return -1;
  }
  socklen_t length = sizeof(addr);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
  *boundPort = ntohs(addr.sin_port);
  return fd;
}

// Waits for `fd` to be readable; false when the stop pipe fired first.
bool waitReadable(int fd, int stopFd) {
  struct pollfd fds[2] = {{fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
  for (;;) {
    int ready = poll(fds, 2, -1);
    if (ready < 0) continue;
    if (fds[1].revents) return false;
    if (fds[0].revents) return true;
  }
}

// A client that hangs up early must not end the test program from a peer thread.
void blockSigpipe() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void setReceiveTimeout(int fd, int seconds) {
  timeval tv{seconds, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
}

bool sendAll(int fd, const std::string& data) {
  size_t offset = 0;
  while (offset < data.size()) {
    ssize_t n = send(fd, data.data() + offset, data.size() - offset, MSG_NOSIGNAL);
    if (n <= 0) return false;
    offset += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

TestCert makeCert(const CertOptions& options) {
  EVP_PKEY* key = options.rsa ? EVP_RSA_gen(2048) : EVP_EC_gen("P-256");
  if (!key) fail("key");
  X509* cert = X509_new();
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 4711);
  X509_gmtime_adj(X509_getm_notBefore(cert), options.notBeforeOffset);
  if (options.notAfter.empty())
    X509_gmtime_adj(X509_getm_notAfter(cert), options.notAfterOffset);
  else if (ASN1_TIME_set_string(X509_getm_notAfter(cert), options.notAfter.c_str()) != 1)
    fail("notAfter");
  X509_set_pubkey(cert, key);
  X509_NAME* subject = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(options.subjectCN.c_str()), -1, -1, 0);
  X509_NAME* issuer = X509_NAME_new();
  if (options.issuerHasCN)
    X509_NAME_add_entry_by_txt(issuer, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(options.subjectCN.c_str()), -1, -1, 0);
  else
    X509_NAME_add_entry_by_txt(issuer, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Corvessa Tests"),
                               -1, -1, 0);
  X509_set_issuer_name(cert, issuer);
  X509_NAME_free(issuer);
  if (X509_sign(cert, key, EVP_sha256()) <= 0) fail("sign");

  TestCert result;
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, cert);
  result.certPem = bioText(bio);
  BIO_free(bio);
  bio = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
  result.keyPem = bioText(bio);
  BIO_free(bio);
  bio = BIO_new(BIO_s_mem());
  PEM_write_bio_PUBKEY(bio, key);
  result.publicKeyPem = bioText(bio);
  BIO_free(bio);
  X509_free(cert);
  EVP_PKEY_free(key);
  return result;
}

std::string runCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[512];
  size_t n;
  while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

TlsServer::TlsServer(const TestCert& cert) {
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  if (!ctx) fail("server context");
  BIO* bio = BIO_new_mem_buf(cert.certPem.data(), static_cast<int>(cert.certPem.size()));
  X509* x509 = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  bio = BIO_new_mem_buf(cert.keyPem.data(), static_cast<int>(cert.keyPem.size()));
  EVP_PKEY* key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  if (!x509 || !key || SSL_CTX_use_certificate(ctx, x509) != 1 || SSL_CTX_use_PrivateKey(ctx, key) != 1)
    fail("server certificate");
  X509_free(x509);
  EVP_PKEY_free(key);
  // Recorded while the client hello is read, so before the client can have
  // the certificate.
  SSL_CTX_set_tlsext_servername_arg(ctx, this);
  SSL_CTX_set_tlsext_servername_callback(ctx, &TlsServer::onServerName);
  ctx_ = ctx;
  listenFd_ = listenOn(0, &port_);
  if (listenFd_ < 0 || pipe(stopPipe_) != 0) fail("server socket");
  thread_ = std::thread([this] { serve(); });
}

TlsServer::~TlsServer() {
  if (write(stopPipe_[1], "x", 1) != 1) abort();
  thread_.join();
  close(listenFd_);
  close(stopPipe_[0]);
  close(stopPipe_[1]);
  SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

std::vector<std::string> TlsServer::serverNames() const {
  std::lock_guard<std::mutex> guard(lock_);
  return serverNames_;
}

int TlsServer::onServerName(SSL* ssl, int*, void* self) {
  const char* name = SSL_get_servername(ssl, TLSEXT_NAMETYPE_host_name);
  TlsServer* server = static_cast<TlsServer*>(self);
  std::lock_guard<std::mutex> guard(server->lock_);
  server->serverNames_.push_back(name ? name : "");
  return SSL_TLSEXT_ERR_OK;
}

void TlsServer::serve() {
  blockSigpipe();
  while (waitReadable(listenFd_, stopPipe_[0])) {
    int client = accept(listenFd_, nullptr, nullptr);
    if (client < 0) continue;
    setReceiveTimeout(client, 10);
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
    SSL_set_fd(ssl, client);
    if (SSL_accept(ssl) == 1) SSL_shutdown(ssl);
    SSL_free(ssl);
    ERR_clear_error();
    close(client);
  }
}

SilentServer::SilentServer() {
  fd_ = listenOn(0, &port_);
  if (fd_ < 0) fail("silent socket");
}

SilentServer::~SilentServer() { close(fd_); }

int closedPort() {
  int port = 0;
  int fd = listenOn(0, &port);
  if (fd < 0) fail("closed port");
  close(fd);
  return port;
}

ConnectProxy::ConnectProxy(int targetPort, const ProxyOptions& options)
    : targetPort_(targetPort), options_(options) {
  listenFd_ = listenOn(options.listenPort, &port_);
  if (listenFd_ < 0) return;
  if (pipe(stopPipe_) != 0) fail("proxy pipe");
  thread_ = std::thread([this] { serve(); });
}

ConnectProxy::~ConnectProxy() {
  if (listenFd_ < 0) return;
  if (write(stopPipe_[1], "x", 1) != 1) abort();
  thread_.join();
  close(listenFd_);
  close(stopPipe_[0]);
  close(stopPipe_[1]);
}

std::vector<std::string> ConnectProxy::requests() const {
  std::lock_guard<std::mutex> guard(lock_);
  return requests_;
}

void ConnectProxy::serve() {
  blockSigpipe();
  while (waitReadable(listenFd_, stopPipe_[0])) {
    int client = accept(listenFd_, nullptr, nullptr);
    if (client < 0) continue;
    handle(client);
    close(client);
  }
}

void ConnectProxy::handle(int client) {
  setReceiveTimeout(client, 10);
  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos) {
    if (!waitReadable(client, stopPipe_[0])) return;
    ssize_t n = recv(client, buffer, sizeof(buffer), 0);
    if (n <= 0) break;
    head.append(buffer, static_cast<size_t>(n));
  }
  {
    std::lock_guard<std::mutex> guard(lock_);
    requests_.push_back(head);
  }
  if (options_.mode == ProxyOptions::Mode::Silent) {
    waitReadable(stopPipe_[0], stopPipe_[0]);
    return;
  }
  if (!options_.requiredAuth.empty() &&
      head.find("\r\nProxy-Authorization: " + options_.requiredAuth + "\r\n") == std::string::npos) {
    sendAll(client,
            "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"test\"\r\n"
            "Content-Length: 0\r\n\r\n");
    return;
  }
  int target = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(targetPort_));
  if (connect(target, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
    sendAll(client, "HTTP/1.1 502 Bad Gateway\r\n\r\n");
    close(target);
    return;
  }
  if (options_.splitReply) {
    int one = 1;
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    size_t half = options_.okReply.size() / 2;
    sendAll(client, options_.okReply.substr(0, half));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sendAll(client, options_.okReply.substr(half));
  } else {
    sendAll(client, options_.okReply);
  }
  // Relay both ways until one side closes.
  struct pollfd fds[3] = {{client, POLLIN, 0}, {target, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
  bool open = true;
  while (open && poll(fds, 3, 10000) > 0) {
    if (fds[2].revents) break;
    for (int i = 0; i < 2 && open; ++i) {
      if (!fds[i].revents) continue;
      ssize_t n = recv(fds[i].fd, buffer, sizeof(buffer), 0);
      open = n > 0 && sendAll(fds[1 - i].fd, std::string(buffer, static_cast<size_t>(n)));
    }
  }
  close(target);
}

}  // namespace tlspeers
