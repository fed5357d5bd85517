// One connection of the service's one-at-a-time loop: a peer that never
// finishes its request, or asks and never reads its reply, cannot hold the loop.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "base/service-handlers.h"
#include "ipc/ipc-client.h"
#include "json/json-utils.h"
#include "kit/test-hooks.h"
#include "recovery-service.h"
#include "service-request.h"
#include "tests/support/syslog-capture.h"

namespace {

using DomainIpc::IpcClient;

// Answers with a text far larger than the service end's socket buffer.
const size_t kLargeReply = 256u << 10;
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
  Connection() {
    const int small = 4096;
    ok = ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0 &&
         ::setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small) == 0;
  }
  ~Connection() {
    for (int fd : ends)
      if (fd >= 0) ::close(fd);
  }
  int ends[2] = {-1, -1};
  bool ok = false;
};

TEST(ServeConnection, SlowPeersAreDroppedAtTheirDeadlineAndTheNextIsServed) {
  ServiceCommandDispatcher::getInstance()->addHandler("large", new LargeReplyHandler());
  RecoveryService service;
  const std::string request = R"({"action":"large"})";
  struct Case {
    const char* what;
    std::string sent;  // what the slow peer sends before it falls silent
    Recovery::ConnectionDeadlines deadlines;
    const char* logged;
    const char* transportLogged;  // the deadline that ended it
  } cases[] = {
      {"never finishes its request", R"({"action":)", {200, 20000}, "Failed to recv request",
       "No whole message within 200 ms"},
      {"never reads its reply", request + IpcClient::kTerminator, {20000, 200}, "Failed to send response of",
       "No whole message sent within 200 ms"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kit::testing::LogCapture log;
    corvessa::testing::SyslogCapture transportLog;
    Connection slow;
    ASSERT_TRUE(slow.ok);
    ASSERT_EQ(::write(slow.ends[1], c.sent.data(), c.sent.size()), static_cast<ssize_t>(c.sent.size()));
    Recovery::serveConnection(service, slow.ends[0], c.deadlines);
    EXPECT_TRUE(log.contains(c.logged));
    EXPECT_TRUE(transportLog.contains(c.transportLogged)) << "ended by the deadline given, not the default";

    Connection next;
    ASSERT_TRUE(next.ok);
    ASSERT_EQ(IpcClient::send(next.ends[1], request), 0);
    std::string reply;
    int received = -2;
    std::thread reader([&] { received = IpcClient::recv(next.ends[1], reply, nullptr); });
    Recovery::serveConnection(service, next.ends[0], {});
    reader.join();
    EXPECT_EQ(received, 0);
    EXPECT_EQ(JsonUtils::FromString(reply)["layout"].asString().size(), kLargeReply);
  }
  ServiceCommandDispatcher::getInstance()->clear();
}

}  // namespace
