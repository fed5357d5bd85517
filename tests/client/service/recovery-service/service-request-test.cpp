// One connection of the service's one-at-a-time loop: a peer that asks and
// never reads its reply cannot hold the loop.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "base/service-handlers.h"
#include "ipc/ipc-client.h"
#include "json/json-utils.h"
#include "kit/test-hooks.h"
#include "recovery-service.h"
#include "service-request.h"

namespace {

using DomainIpc::IpcClient;

// Answers with a text far larger than the socket buffers.
const size_t kLargeReply = 2u << 20;
class LargeReplyHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new LargeReplyHandler(); }
  int handle(const Json::Value&, Json::Value& response) override {
    response["layout"] = std::string(kLargeReply, 'l');
    return 0;
  }
};

// A connected pair: the service's end and the peer's.
struct Connection {
  Connection() { ok = ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0; }
  ~Connection() {
    for (int fd : ends)
      if (fd >= 0) ::close(fd);
  }
  int ends[2] = {-1, -1};
  bool ok = false;
};

TEST(ServeConnection, PeerThatNeverReadsItsReplyIsDroppedAndTheNextIsServed) {
  ServiceCommandDispatcher::getInstance()->addHandler("large", new LargeReplyHandler());
  RecoveryService service;
  const std::string request = R"({"action":"large"})";

  kit::testing::LogCapture log;
  Connection deaf;
  ASSERT_TRUE(deaf.ok);
  ASSERT_EQ(IpcClient::send(deaf.ends[1], request), 0);
  Recovery::serveConnection(service, deaf.ends[0], 200);
  EXPECT_TRUE(log.contains("Failed to send response of"));

  Connection next;
  ASSERT_TRUE(next.ok);
  ASSERT_EQ(IpcClient::send(next.ends[1], request), 0);
  std::string reply;
  int received = -2;
  std::thread reader([&] { received = IpcClient::recv(next.ends[1], reply, nullptr); });
  Recovery::serveConnection(service, next.ends[0], 20000);
  reader.join();
  EXPECT_EQ(received, 0);
  EXPECT_EQ(JsonUtils::FromString(reply)["layout"].asString().size(), kLargeReply);
  ServiceCommandDispatcher::getInstance()->clear();
}

}  // namespace
