/*
 * Tests the probe that picks a reachable server address: testConnectionByPriority reads an address
 * object into ordered groups (preferred addresses, data addresses, the out-of-band address, then
 * the host name), and testConnection tries each group's addresses through the hook installed with
 * ConnectionTest::setTryConnect, writing the first address that answers into the result.
 * FakeServers stands in for that hook and records each call under a lock, because one group's
 * attempts run on several threads at once; Latch lets a test prove that they overlap. The fixture
 * removes both hooks after each test, so a hook that captured a finished test's locals is never
 * called again. The notification tests cover building the notify URL from host, port and a token
 * made by the token-builder hook.
 */
#include "connection-test/connection-test.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "protocol/notify/notify.h"
#include "kit/test-hooks.h"
#include "utils/jwt/jwt.h"
#include "tests/support/wait.h"

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

Json::Value parse(const std::string& text) {
  Json::Value value;
  Json::CharReaderBuilder builder;
  std::string errors;
  std::istringstream in(text);
  // Unlike a silent parse, a text the reader refuses fails the test and shows the reader's errors.
  EXPECT_TRUE(Json::parseFromStream(builder, in, &value, &errors)) << errors;
  return value;
}

// A fake attempt: answers for the addresses in `answering`, records every call.
class FakeServers {
 public:
  explicit FakeServers(std::set<std::string> answering) : answering_(std::move(answering)) {}

  ConnectionTest::TryConnectFunction function() {
    // The hook captures this, so the FakeServers object has to outlive every attempt, which the
    // fixture makes sure of by uninstalling the hook in TearDown.
    return [this](const std::string& address, const std::string& key, const Json::Value& proxy) {
      std::lock_guard<std::mutex> guard(lock_);
      tried_.push_back(address);
      keys_.insert(key);
      proxies_.push_back(proxy);
      // An attempt answers only for addresses listed in answering; every other address counts as
      // unreachable.
      return answering_.count(address) > 0;
    };
  }
  // Each reader returns a copy taken under the lock, so a test can inspect it while attempts may
  // still be running.
  std::vector<std::string> tried() const {
    std::lock_guard<std::mutex> guard(lock_);
    return tried_;
  }
  std::set<std::string> keys() const {
    std::lock_guard<std::mutex> guard(lock_);
    return keys_;
  }
  std::vector<Json::Value> proxies() const {
    std::lock_guard<std::mutex> guard(lock_);
    return proxies_;
  }

 private:
  std::set<std::string> answering_;
  mutable std::mutex lock_;
  std::vector<std::string> tried_;
  std::set<std::string> keys_;
  std::vector<Json::Value> proxies_;
};

// Opens once `count` parties arrived; a bounded wait turns a missing party into a
// failed check instead of a hung test.
class Latch {
 public:
  explicit Latch(int count) : count_(count) {}
  // Each arrival counts down and the last one wakes all waiters; the result is true when the latch
  // opened within kHangLimit and false on timeout, and extra arrivals past zero still pass.
  bool arriveAndWait() {
    std::unique_lock<std::mutex> guard(lock_);
    if (--count_ <= 0) opened_.notify_all();
    return opened_.wait_for(guard, corvessa::testing::kHangLimit, [this] { return count_ <= 0; });
  }

 private:
  std::mutex lock_;
  std::condition_variable opened_;
  int count_;
};

class ConnectionTestTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ConnectionTest::setTryConnect(nullptr);
    ConnectionTest::setCreateAuthToken(nullptr);
  }
};

// addresses is the JSON address object, expected is the result wanted (empty for none),
// mustBeTried lists addresses that have to be attempted exactly once, and neverTried lists
// addresses that must not be attempted.
struct PriorityCase {
  const char* name;
  const char* addresses;
  std::set<std::string> answering;
  std::string expected;
  std::vector<std::string> mustBeTried;
  std::vector<std::string> neverTried;
};

TEST_F(ConnectionTestTest, PicksTheFirstAnsweringAddressGroupByGroup) {
  const std::vector<PriorityCase> cases = {
      {"preferred group wins over data ports", R"({"prefer_ips":["P1","P2"],"data_ips":["D1"]})",
       {"P2", "D1"}, "P2", {"P2"}, {"D1"}},
      {"falls back to the data ports", R"({"prefer_ips":["P1"],"data_ips":["D1"]})", {"D1"}, "D1",
       {"P1", "D1"}, {}},
      {"then the out-of-band address", R"({"prefer_ips":["P1"],"data_ips":["D1"],"oob_ip":"O","host_name":"H"})",
       {"O", "H"}, "O", {"P1", "D1", "O"}, {"H"}},
      {"then the host name", R"({"host_name":"H","oob_ip":"O","data_ips":["D1"],"prefer_ips":["P1"]})", {"H"},
       "H", {"P1", "D1", "O", "H"}, {}},
      {"an empty preferred group starts nothing", R"({"prefer_ips":[],"data_ips":["D1"]})", {"D1"}, "D1",
       {"D1"}, {}},
      {"an empty out-of-band text is still tried", R"({"oob_ip":"","host_name":"H"})", {"H"}, "H", {"", "H"},
       {}},
      {"numbers are read as text", R"({"data_ips":[7]})", {"7"}, "7", {"7"}, {}},
      {"members of the wrong kind give no group", R"({"prefer_ips":"P1","oob_ip":[],"data_ips":["D1"]})",
       {"P1", "D1"}, "D1", {"D1"}, {"P1"}},
      {"nothing answers", R"({"prefer_ips":["P1"],"data_ips":["D1","D2"]})", {}, "", {"P1", "D1", "D2"}, {}},
      {"no member at all", R"({"other":["X"]})", {"X"}, "", {}, {"X"}},
  };
  for (const PriorityCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeServers servers(c.answering);
    ConnectionTest::setTryConnect(servers.function());
    std::string result;
    testConnectionByPriority(parse(c.addresses), "sha256//KEY", result, Json::Value());
    EXPECT_EQ(result, c.expected);
    std::vector<std::string> tried = servers.tried();
    // A count of exactly one means no address is attempted twice.
    for (const std::string& a : c.mustBeTried) EXPECT_EQ(std::count(tried.begin(), tried.end(), a), 1) << a;
    for (const std::string& a : c.neverTried) EXPECT_EQ(std::count(tried.begin(), tried.end(), a), 0) << a;
  }
}

TEST_F(ConnectionTestTest, ReadsTheAddressObjectOfATokenPayload) {
  Json::Value payload = parse(R"({"Interfaces":[{"ifname":"eth0","ip":"10.0.0.1"},{"ifname":"eth99","ip":"10.9.9.9"},
                                  {"ifname":"eth1","ip":"10.0.0.2"}],
                                  "ExternalAccess":{"host_name":"dp.example"}})");
  // Fills payload[KeyDPIPList] from the interfaces and the external access entry; the tries below
  // show that all three interface addresses form one group and that dp.example, which would
  // answer, is never reached.
  Utils::JWT::parseNetworkInterface(payload);
  FakeServers servers({"10.9.9.9", "dp.example"});
  ConnectionTest::setTryConnect(servers.function());
  std::string result;
  testConnectionByPriority(payload[Utils::JWT::KeyDPIPList], "sha256//KEY", result, Json::Value());
  EXPECT_EQ(result, "10.9.9.9");
  EXPECT_THAT(servers.tried(), UnorderedElementsAre("10.0.0.1", "10.0.0.2", "10.9.9.9"));
}

TEST_F(ConnectionTestTest, PassesThePinnedKeyAndProxyToEveryAttempt) {
  FakeServers servers({});
  ConnectionTest::setTryConnect(servers.function());
  Json::Value proxy = parse(R"({"url":"proxy.local","port":3128,"password":"pw"})");
  std::string result;
  testConnectionByPriority(parse(R"({"prefer_ips":["P1","P2"],"host_name":"H"})"), "sha256//PIN", result, proxy);
  // No attempt answers, so every address is tried, each one with the same pinned key and the same
  // proxy object.
  EXPECT_THAT(servers.tried(), UnorderedElementsAre("P1", "P2", "H"));
  EXPECT_THAT(servers.keys(), ElementsAre("sha256//PIN"));
  for (const Json::Value& p : servers.proxies()) EXPECT_EQ(p, proxy);
}

TEST_F(ConnectionTestTest, ASetResultOnEntryStartsNothing) {
  FakeServers servers({"P1"});
  ConnectionTest::setTryConnect(servers.function());
  std::string result = "earlier";
  // A result that is already set on entry stops the probe before any attempt.
  testConnectionByPriority(parse(R"({"prefer_ips":["P1"]})"), "k", result, Json::Value());
  EXPECT_EQ(result, "earlier");
  EXPECT_TRUE(servers.tried().empty());
}

TEST_F(ConnectionTestTest, AddressesOfOneGroupAreTriedAtOnce) {
  // Every candidate of the first group waits until all of them are inside the
  // attempt: only parallel attempts can all pass the latch.
  Latch firstGroup(3);
  std::mutex lock;
  std::map<std::string, bool> passed;
  int firstGroupDone = 0;
  bool secondGroupStartedEarly = false;
  ConnectionTest::setTryConnect([&](const std::string& address, const std::string&, const Json::Value&) {
    if (address[0] == 'P') {
      // Three preferred addresses each wait here; attempts run one after another would time out,
      // so every true stored below proves that all three were in progress at the same time.
      bool all = firstGroup.arriveAndWait();
      std::lock_guard<std::mutex> guard(lock);
      passed[address] = all;
      ++firstGroupDone;
      return false;
    }
    std::lock_guard<std::mutex> guard(lock);
    // Data addresses check that all three preferred attempts had returned, so a later group starts
    // only after the earlier group has finished.
    if (firstGroupDone != 3) secondGroupStartedEarly = true;
    return address == "D2";
  });
  std::string result;
  testConnectionByPriority(parse(R"({"prefer_ips":["P1","P2","P3"],"data_ips":["D1","D2"]})"), "k", result,
                           Json::Value());
  EXPECT_EQ(result, "D2");
  EXPECT_EQ(passed, (std::map<std::string, bool>{{"P1", true}, {"P2", true}, {"P3", true}}));
  EXPECT_FALSE(secondGroupStartedEarly) << "a later group ran before the earlier one was joined";
}

TEST_F(ConnectionTestTest, OfTwoAnsweringAddressesOneIsWrittenOnce) {
  Latch both(2);
  ConnectionTest::setTryConnect([&](const std::string&, const std::string&, const Json::Value&) {
    // Both attempts wait for each other and then both answer, so two successes arrive together;
    // the result has to be exactly one of the two addresses.
    both.arriveAndWait();
    return true;
  });
  std::string result;
  testConnection({{"P1", "P2"}}, "k", result, Json::Value());
  EXPECT_TRUE(result == "P1" || result == "P2") << result;
}

TEST_F(ConnectionTestTest, BadAddressObjectsTryNothingAndLogAnError) {
  // A root that is not an object, an array element that is an object, or a host name given as an
  // object: each is rejected as a whole, nothing is tried, nothing throws, and an error is logged.
  const std::vector<const char*> inputs = {
      R"(["P1"])",
      R"("P1")",
      R"({"prefer_ips":["P1",{"ip":"x"}],"data_ips":["D1"]})",
      R"({"data_ips":["D1"],"host_name":{"name":"H"}})",
  };
  for (const char* input : inputs) {
    SCOPED_TRACE(input);
    FakeServers servers({"P1", "D1"});
    ConnectionTest::setTryConnect(servers.function());
    kit::testing::LogCapture log;
    std::string result;
    EXPECT_NO_THROW(testConnectionByPriority(parse(input), "k", result, Json::Value()));
    EXPECT_EQ(result, "");
    EXPECT_TRUE(servers.tried().empty());
    EXPECT_TRUE(log.contains("invalid address list"));
  }
}

TEST_F(ConnectionTestTest, AThrowingAttemptCountsAsNoAnswer) {
  ConnectionTest::setTryConnect([](const std::string& address, const std::string&, const Json::Value&) -> bool {
    // The exception is caught and logged with its message, P1 counts as not answering, and the
    // probe moves on to the group holding P2.
    if (address == "P1") throw std::runtime_error("boom");
    return address == "P2";
  });
  kit::testing::LogCapture log;
  std::string result;
  testConnection({{"P1"}, {"P2"}}, "k", result, Json::Value());
  EXPECT_EQ(result, "P2");
  EXPECT_TRUE(log.contains("tryConnect failed: boom"));
}

TEST_F(ConnectionTestTest, WithoutAnInstalledAttemptNothingAnswers) {
  kit::testing::LogCapture log;
  std::string result;
  // With no hook installed every attempt fails with a logged message and the result stays empty.
  testConnection({{"P1"}}, "k", result, Json::Value());
  EXPECT_EQ(result, "");
  EXPECT_TRUE(log.contains("tryConnect failed: no connection test installed"));
}

TEST(NotifyUrlTest, CreateUrl) {
  struct Case {
    std::string host;
    int port;
    std::string token;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"nats.example", 7222, "TOK", "nats://TOK@nats.example:7222"},
      {"", 7222, "", "nats://localhost:7222"},
      {"h", 0, "", "nats://h"},
      {"h", -1, "T", "nats://T@h"},
  };
  for (const Case& c : cases) EXPECT_EQ(Notify::CreateUrl(c.host, c.port, c.token), c.expected);
}

TEST_F(ConnectionTestTest, NotifyUrlCarriesTheBuiltTokenAndPort7222) {
  std::vector<std::string> seen;
  ConnectionTest::setCreateAuthToken([&](const std::string& token, const std::string& key, unsigned long long id,
                                         const std::string& host, bool header, bool scope) {
    // The hook receives getNotifyUrl's arguments in the same order, with the numeric id passed
    // through unchanged.
    seen = {token, key, std::to_string(id), host, header ? "1" : "0", scope ? "1" : "0"};
    return std::string("QVVUSA==");
  });
  // The text returned by the hook becomes the URL's token, the port is always 7222, and an empty
  // host becomes localhost.
  EXPECT_EQ(getNotifyUrl("jwt", "signing", 42, "", true, false), "nats://QVVUSA==@localhost:7222");
  EXPECT_THAT(seen, ElementsAre("jwt", "signing", "42", "", "1", "0"));
  EXPECT_EQ(getNotifyUrl("jwt", "signing", 42, "nats.host", false, true), "nats://QVVUSA==@nats.host:7222");
  // The host text is returned unchanged, port included.
  EXPECT_EQ(getNotifyHost("api.example:8443"), "api.example:8443");
}

TEST_F(ConnectionTestTest, NotifyUrlWithoutATokenBuilderIsEmpty) {
  kit::testing::LogCapture log;
  // Without a token builder no URL can be built, so the result is empty and the failure is logged.
  EXPECT_EQ(getNotifyUrl("jwt", "k", 1, "h", false, false), "");
  EXPECT_TRUE(log.contains("cannot build notification url"));
}

}  // namespace
