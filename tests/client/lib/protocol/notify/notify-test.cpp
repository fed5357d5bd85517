// The notification client against a real nats-server on a free loopback port.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <nats/nats.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include <json/json.h>

#include "crypto/crypto.h"
#include "nimbra-crypto-utils.h"
#include "protocol/notify/notify-client.h"
#include "protocol/notify/notify.h"
#include "tests/support/wait.h"

// environ is passed to posix_spawn so the nats-server child inherits this process's environment.
extern char** environ;

namespace {

TEST(NotifySubjects, DeviceAndTaskSubjectsCarryTheNumbersInFull) {
  // Subjects join the two numbers with the QuorId label and the DeviceId or RunningTaskId label.
  // The max case checks that full unsigned 64-bit decimals are printed.
  EXPECT_EQ(Notify::getSubject(Notify::RoleAgent{1, 2}), "QuorId:1_DeviceId:2");
  EXPECT_EQ(Notify::getSubject(Notify::RoleRecovery{7, 42}), "QuorId:7_RunningTaskId:42");
  const uint64_t max = std::numeric_limits<uint64_t>::max();
  EXPECT_EQ(Notify::getSubject(Notify::RoleAgent{max, max}),
            "QuorId:18446744073709551615_DeviceId:18446744073709551615");
}

Json::Value decodeToken(const std::string& token) {
  // The token is base64 of a JSON object. The output buffer is sized to the input, which base64
  // decoding never exceeds, and is then trimmed to the decoded length.
  std::string json(token.size(), '\0');
  unsigned long length = json.size();
  EXPECT_TRUE(ZadedOdidiz::Utility::Crypto::EncBase64Dec(token.data(), token.size(), &json[0], &length));
  json.resize(length);
  Json::Value value;
  std::string errors;
  std::istringstream in(json);
  EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors)) << json;
  return value;
}

TEST(NotifyToken, SignsTheDeviceIdAndCarriesTheSignInTokenAsAskedFor) {
  // A fresh RSA pair: the first part signs, the second verifies.
  const auto keys = NimbraQuorvane::Crypto::GenerateRSAKey();
  for (bool nativeLogin : {false, true}) {
    SCOPED_TRACE(nativeLogin);
    const Json::Value token =
        decodeToken(Notify::CreateAuthToken("TOKEN-1", keys.first, 991, "dp.test", nativeLogin, true));
    EXPECT_EQ(token["X-Device-Id"], "991");
    EXPECT_EQ(token["scope-introspect"], "true");
    EXPECT_FALSE(token["X-Nimbra-Date"].asString().empty());
    EXPECT_EQ(token.isMember("cookie"), !nativeLogin);
    EXPECT_EQ(token.isMember("x-nimbra-authorization"), nativeLogin);
    // Native login carries the token unchanged as x-nimbra-authorization; otherwise it travels as
    // the cookie id=TOKEN-1.
    EXPECT_EQ(nativeLogin ? token["x-nimbra-authorization"] : token["cookie"], nativeLogin ? "TOKEN-1" : "id=TOKEN-1");
    // The signature covers a GET of the notify auth path on the given host, with X-Device-Id as
    // the only signed header.
    NimbraQuorvane::Crypto::Message signedPart{"GET", "dp.test", "/agent-backup/v1/notify/auth", {{"X-Device-Id", "991"}}};
    EXPECT_TRUE(NimbraQuorvane::Crypto::VerifyMessage(keys.second, signedPart, token["X-Nimbra-Sign-Headers"].asString(),
                                                      token["X-Nimbra-Signature"].asString()));
  }
  // A key that cannot be parsed makes token creation throw.
  EXPECT_THROW(Notify::CreateAuthToken("T", "not a key", 1, "h", false, false), std::exception);
}

// One nats-server for the suite, on a port that was free a moment before.
class NotifyClient : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Binding to port 0 lets the kernel pick a free loopback port. The probe is closed before the
    // server starts, so the port is only free as of that moment.
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    close(probe);
    const std::string portText = std::to_string(port_);
    const char* argv[] = {NATS_SERVER_PROGRAM, "-a", "127.0.0.1", "-p", portText.c_str(), "-l", "/dev/null", nullptr};
    // The server binds to loopback on the probed port and logs to /dev/null.
    ASSERT_EQ(posix_spawn(&server_, NATS_SERVER_PROGRAM, nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    // Ready once a connection is accepted.
    corvessa::testing::eventually([] {
      if (natsConnection_ConnectTo(&publisher_, url().c_str()) == NATS_OK) return true;
      // After a failed attempt the pointer is reset, so if the server never accepts, the assertion
      // below sees null.
      publisher_ = nullptr;
      return false;
    });
    ASSERT_NE(publisher_, nullptr) << "nats-server does not listen on " << url();
  }
  static void TearDownTestSuite() {
    if (publisher_) natsConnection_Destroy(publisher_);
    publisher_ = nullptr;
    // server_ stays -1 if the spawn never happened, so no signal is sent then; waitpid reaps the
    // child.
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    // Releases the nats library's global state once the last connection is destroyed.
    nats_Close();
  }

  static std::string url() { return Notify::CreateUrl("127.0.0.1", port_, ""); }
  static void publish(const std::string& subject, const std::string& body) {
    ASSERT_EQ(natsConnection_PublishString(publisher_, subject.c_str(), body.c_str()), NATS_OK);
    // Flushing makes sure the server has taken the message before the test starts waiting.
    ASSERT_EQ(natsConnection_Flush(publisher_), NATS_OK);
  }

  static inline pid_t server_ = -1;
  static inline int port_ = 0;
  static inline natsConnection* publisher_ = nullptr;
};

TEST_F(NotifyClient, AsyncSubscriberIsCalledForAMessageOnItsSubject) {
  Notify::Client client(url(), false, false);
  ASSERT_EQ(client.Connect(), 0);
  std::mutex mutex;
  std::condition_variable arrived;
  int calls = 0;
  client.SubscribeAsync(Notify::RoleRecovery{7, 42}, [&] {
    std::lock_guard<std::mutex> lock(mutex);
    ++calls;
    arrived.notify_all();
  });
  EXPECT_EQ(client.subject(), "QuorId:7_RunningTaskId:42");
  // A client takes one subscription, so a second SubscribeAsync throws.
  EXPECT_THROW(client.SubscribeAsync(Notify::RoleAgent{1, 2}, [] {}), std::runtime_error);

  // A neighbouring task id is published first; it must not reach the callback, so calls ends at
  // exactly 1.
  publish("QuorId:7_RunningTaskId:41", Notify::NOTIFY_MSG);  // another task's
  publish(client.subject(), Notify::NOTIFY_MSG);
  std::unique_lock<std::mutex> lock(mutex);
  ASSERT_TRUE(arrived.wait_for(lock, corvessa::testing::kHangLimit, [&] { return calls > 0; }));
  EXPECT_EQ(calls, 1);
}

TEST_F(NotifyClient, WaitingAcceptsExactlyNotify) {
  Notify::Client client(url(), false, false);
  ASSERT_EQ(client.Connect(), 0);
  client.SubscribeSync(Notify::RoleAgent{1, 2});
  // Nothing has been published yet, so waiting with the short timeout returns false.
  EXPECT_FALSE(client.WaitNotify(20)) << "nothing published";
  publish("QuorId:1_DeviceId:2", "notify");
  EXPECT_TRUE(client.WaitNotify(10000));
  // Only the exact body "notify" counts. A trailing space, different case or empty body each make
  // WaitNotify throw.
  for (const char* body : {"notify ", "Notify", ""}) {
    publish("QuorId:1_DeviceId:2", body);
    EXPECT_THROW(client.WaitNotify(10000), std::runtime_error) << '"' << body << '"';
  }
}

TEST(NotifyClientErrors, AnUnreachableServerAndABadCertificateFileAreReported) {
  // Nothing is expected to listen on loopback port 1, so Connect throws; the missing CA file makes
  // LoadCert throw.
  Notify::Client client("nats://127.0.0.1:1", false, false);
  EXPECT_THROW(client.LoadCert("/nonexistent/ca.pem"), std::runtime_error);
  EXPECT_THROW(client.Connect(), std::runtime_error);
}

}  // namespace
