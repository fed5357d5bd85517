// Local peers for certificate tests: self-signed certificates made at test time,
// a TLS server and an HTTP CONNECT proxy on 127.0.0.1, each on a thread of its own.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ssl_st;  // OpenSSL's SSL

namespace tlspeers {

struct CertOptions {
  std::string subjectCN = "corvessa test server";
  bool issuerHasCN = true;         // false: the issuer name holds only an organisation
  long notBeforeOffset = -3600;    // seconds from now
  long notAfterOffset = 30 * 86400;
  std::string notAfter;            // fixed "YYYYMMDDHHMMSSZ"; overrides notAfterOffset
  bool rsa = false;                // RSA 2048 instead of EC P-256
};

struct TestCert {
  std::string certPem;
  std::string keyPem;        // private key
  std::string publicKeyPem;  // SubjectPublicKeyInfo
};

// A self-signed certificate; aborts the test program when OpenSSL fails.
TestCert makeCert(const CertOptions& options = CertOptions());

// Output of a shell command (through popen).
std::string runCommand(const std::string& command);

// Answers TLS handshakes with one certificate, one connection at a time.
class TlsServer {
 public:
  explicit TlsServer(const TestCert& cert);
  ~TlsServer();
  TlsServer(const TlsServer&) = delete;
  TlsServer& operator=(const TlsServer&) = delete;

  int port() const { return port_; }
  // The server name each completed handshake asked for ("" when none).
  std::vector<std::string> serverNames() const;

 private:
  void serve();
  static int onServerName(::ssl_st* ssl, int* alert, void* self);

  void* ctx_ = nullptr;
  int listenFd_ = -1;
  int port_ = 0;
  int stopPipe_[2] = {-1, -1};
  mutable std::mutex lock_;
  std::vector<std::string> serverNames_;
  std::thread thread_;
};

// A socket that listens and never accepts nor speaks: connecting succeeds,
// then nothing ever comes.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A port on 127.0.0.1 on which nothing listens.
int closedPort();

struct ProxyOptions {
  enum class Mode { Tunnel, Silent };
  Mode mode = Mode::Tunnel;
  // The whole "Basic ..." value required, or empty for none.
  std::string requiredAuth;
  // The reply that opens the tunnel.
  std::string okReply = "HTTP/1.1 200 Connection established\r\n\r\n";
  // Send the reply in two pieces, a short pause apart.
  bool splitReply = false;
  int listenPort = 0;  // 0: any free port
};

// An HTTP CONNECT proxy that tunnels every request to 127.0.0.1:targetPort,
// whatever host it names, and records each request head.
class ConnectProxy {
 public:
  ConnectProxy(int targetPort, const ProxyOptions& options);
  ~ConnectProxy();
  ConnectProxy(const ConnectProxy&) = delete;
  ConnectProxy& operator=(const ConnectProxy&) = delete;

  // False when the requested listen port was taken.
  bool listening() const { return listenFd_ >= 0; }
  int port() const { return port_; }
  std::vector<std::string> requests() const;

 private:
  void serve();
  void handle(int client);

  int targetPort_;
  ProxyOptions options_;
  int listenFd_ = -1;
  int port_ = 0;
  int stopPipe_[2] = {-1, -1};
  mutable std::mutex lock_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace tlspeers
