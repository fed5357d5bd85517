// GetCertificate against a name server that never answers: the name lookup
// counts against the caller's time limit. Runs inside
// tests/run-in-netns.sh --nameserver 127.0.0.1, where this program plays that
// name server and no query can leave the namespace.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "credential/ssl-util/ssl-util.h"
#include "tests/support/wait.h"

namespace {

using ::testing::HasSubstr;
using namespace std::chrono_literals;

// A UDP socket on the name server's port that takes queries and answers none.
class SilentNameServer {
 public:
  SilentNameServer() : fd_(::socket(AF_INET, SOCK_DGRAM, 0)) {
    struct sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bound_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<struct sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~SilentNameServer() {
    if (fd_ >= 0) ::close(fd_);
  }
  SilentNameServer(const SilentNameServer&) = delete;
  SilentNameServer& operator=(const SilentNameServer&) = delete;

  bool bound() const { return bound_; }

  // How many queries have come in so far; none is ever answered.
  int queries() {
    char packet[512];
    while (::recv(fd_, packet, sizeof(packet), MSG_DONTWAIT) >= 0) ++queries_;
    return queries_;
  }

 private:
  int fd_;
  bool bound_ = false;
  int queries_ = 0;
};

std::string thrown(const std::string& host, const ProxyInfo& proxy) {
  try {
    GetCertificate(host, proxy, 300ms, 443);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "<no exception>";
}

// Unbounded, each lookup would wait minutes for the silent server (the test's
// time-out); bounded, each call gives up with its usual failure.
TEST(GetCertificateLookup, ANameServerThatNeverAnswersCannotHoldTheCaller) {
  SilentNameServer nameServer;
  ASSERT_TRUE(nameServer.bound()) << "run through tests/run-in-netns.sh --nameserver 127.0.0.1";
  ProxyInfo direct;
  ProxyInfo viaProxy;
  viaProxy.use_proxy = true;
  viaProxy.url = "proxy.silent.test";
  viaProxy.port = 3128;
  struct Case {
    const char* name;
    ProxyInfo proxy;
    const char* failure;
  } cases[] = {
      {"direct", direct, "GetCertificate::Failed to connect backup.silent.test"},
      {"through a proxy", viaProxy, "GetCertificate::Failed to send CONNECT command"},
  };
  for (const Case& c : cases) {
    const int before = nameServer.queries();
    EXPECT_THAT(thrown("backup.silent.test", c.proxy), HasSubstr(c.failure)) << c.name;
    // The call did ask the name server, which never answered. On a loaded
    // machine the abandoned lookup may send its query after the deadline.
    EXPECT_TRUE(corvessa::testing::eventually([&] { return nameServer.queries() > before; })) << c.name;
  }
}

}  // namespace
