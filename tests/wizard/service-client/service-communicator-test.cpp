#include "service-client/service-communicator.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "ipc/ipc-client.h"
#include "ipc/ipc-server.h"
#include "json/json-utils.h"
#include "kit/test-hooks.h"
#include "tests/support/temp-dir.h"

namespace {

const std::string kTerminator = "^^2552*1814^^";

// What the in-test service writes back after it has read the request: each
// piece in a write of its own, then it closes the connection.
struct ServiceScript {
  std::vector<std::string> pieces;
};

// A service that answers exactly one connection from a thread of its own.
class OneShotService {
 public:
  OneShotService(const std::string& path, ServiceScript script) : script_(std::move(script)) {
    opened_ = server_.open(path) == 0;
    if (opened_) thread_ = std::thread([this] { serve(); });
  }
  ~OneShotService() {
    if (thread_.joinable()) thread_.join();
  }
  bool opened() const { return opened_; }
  // The request text as received; read only after the call under test returned.
  const std::string& request() {
    if (thread_.joinable()) thread_.join();
    return request_;
  }

 private:
  void serve() {
    int fd = -1;
    // isReady waits up to 3 s at a time; the client connects at once.
    for (int tries = 0; tries < 10 && fd < 0; ++tries)
      if (server_.isReady()) fd = server_.accept();
    if (fd < 0) return;
    if (DomainIpc::IpcClient::recv(fd, request_) == 0) {
      for (const std::string& piece : script_.pieces) {
        // The client may stop reading early (size cap); a failed write ends it.
        if (::send(fd, piece.data(), piece.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(piece.size())) break;
        // Give the client a chance to read each piece on its own.
        std::this_thread::yield();
      }
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
  }

  DomainIpc::IpcServer server_;
  ServiceScript script_;
  bool opened_ = false;
  std::string request_;
  std::thread thread_;
};

Json::Value sampleRequest() {
  Json::Value request;
  request["action"] = "get_privilege_status";
  request["sub_action"] = "get_os_version";
  return request;
}

struct ExchangeCase {
  const char* name;
  ServiceScript script;
  int expectedResult;
  const char* expectedReply;  // compact JSON of the parsed reply when the call succeeds
  const char* expectedLog;    // a line the failure logs; null when none is expected
};

// Cases print by name in the test log.
void PrintTo(const ExchangeCase& c, std::ostream* out) { *out << c.name; }

class ServiceCommunicatorExchange : public ::testing::TestWithParam<ExchangeCase> {
 protected:
  TempDir dir_{"svc-client", TempDir::kShortBase};
};

TEST_P(ServiceCommunicatorExchange, AnswersAsTheServiceReplied) {
  const ExchangeCase& c = GetParam();
  ASSERT_TRUE(dir_.ok());
  const std::string path = dir_ / "s.sock";
  OneShotService service(path, c.script);
  ASSERT_TRUE(service.opened());

  kit::testing::LogCapture log;
  Json::Value response;
  response["untouched"] = true;
  EXPECT_EQ(ServiceCommunicator::queryService(sampleRequest(), response, path), c.expectedResult);

  // The request goes out as styled JSON, and reads back as the object sent.
  const std::string sent = service.request();
  EXPECT_NE(sent.find('\n'), std::string::npos) << sent;
  EXPECT_EQ(JsonUtils::FromString(sent), sampleRequest());

  if (c.expectedResult == 0) {
    EXPECT_EQ(response, JsonUtils::FromString(std::string(c.expectedReply)));
  } else {
    EXPECT_EQ(response["untouched"], true) << "a failed call leaves the reply alone";
  }
  if (c.expectedLog != nullptr) {
    EXPECT_TRUE(log.contains(c.expectedLog)) << c.expectedLog;
  }
}

std::string oversizedReply() {
  return "\"" + std::string(DomainIpc::IpcClient::kMaxMessageBytes + 1, 'x') + "\"" + kTerminator;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ServiceCommunicatorExchange,
    ::testing::Values(
        ExchangeCase{"SplitOverSeveralWrites",
                     {{"{\"os_ver", "sion\": \"13.4.1\", \"action\": \"get_privilege_status\"}", "^^2552*", "1814^^"}},
                     0,
                     R"({"action":"get_privilege_status","os_version":"13.4.1"})",
                     nullptr},
        ExchangeCase{"BytesAfterTheTerminatorIgnored",
                     {{"{\"fda_status\": true}" + kTerminator + "{\"second\": 1}" + kTerminator + "junk"}},
                     0,
                     R"({"fda_status":true})",
                     nullptr},
        ExchangeCase{"NotJson", {{"this is not json" + kTerminator}}, -1, nullptr,
                     "Failed to parse response as json string"},
        ExchangeCase{"EmptyReply", {{kTerminator}}, -1, nullptr, "Failed to parse response as json string"},
        ExchangeCase{"ClosedBeforeTheTerminator", {{"{\"fda_status\": true}"}}, -1, nullptr,
                     "Failed to recv response from service"},
        ExchangeCase{"LargerThanTheSizeCap", {{oversizedReply()}}, -1, nullptr,
                     "Failed to recv response from service"}),
    [](const ::testing::TestParamInfo<ExchangeCase>& info) { return std::string(info.param.name); });

TEST(ServiceCommunicator, NoServiceListeningFailsAtOnce) {
  TempDir dir("svc-client", TempDir::kShortBase);
  ASSERT_TRUE(dir.ok());
  kit::testing::LogCapture log;
  Json::Value response;
  response["untouched"] = true;
  EXPECT_EQ(ServiceCommunicator::queryService(sampleRequest(), response, dir / "none.sock"), -1);
  EXPECT_EQ(response["untouched"], true);
  EXPECT_TRUE(log.contains("Failed to connect to service at port " + (dir / "none.sock")));
}

TEST(ServiceCommunicator, EachCallUsesItsOwnConnection) {
  TempDir dir("svc-client", TempDir::kShortBase);
  ASSERT_TRUE(dir.ok());
  const std::string path = dir / "s.sock";
  for (int call = 0; call < 2; ++call) {
    OneShotService service(path, {{"{\"call\": " + std::to_string(call) + "}" + kTerminator}});
    ASSERT_TRUE(service.opened());
    Json::Value response;
    ASSERT_EQ(ServiceCommunicator::queryService(sampleRequest(), response, path), 0);
    EXPECT_EQ(response["call"].asInt(), call);
  }
}

}  // namespace
