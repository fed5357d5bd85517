#include <gtest/gtest.h>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "connection/connection-manager.h"
#include "crypto/crypto.h"
#include "kit/test-hooks.h"

namespace {

using Cache::KVService;

class ConnectionManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { KVService::getInstance()->initialize(new Cache::MemoryStore()); }
  void store(const std::string& key, const std::string& value) { KVService::getInstance()->set(key, value); }
};

TEST_F(ConnectionManagerTest, MissingEntriesLeaveRecordsUntouched) {
  struct Case {
    const char* name;
    const char* connection;  // nullptr: not stored
    const char* proxy;
    int result;
    const char* logLine;
  } cases[] = {
      {"neither entry", nullptr, nullptr, -1, "Failed to get connection info from kv service"},
      {"no proxy entry", R"({"dp_ip":"10.0.0.1"})", nullptr, -1, "Failed to get proxy info from kv service"},
      {"empty connection entry", "", R"({"url":"proxy.lan"})", -2, nullptr},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.connection) store(KVService::KEY_CONNECTION, c.connection);
    if (c.proxy) store(KVService::KEY_PROXY_INFO, c.proxy);
    kit::testing::LogCapture log;
    ConnectionInfo connection;
    connection.dp_ip = "kept";
    ProxyInfo proxy;
    proxy.url = "kept";
    EXPECT_EQ(ConnectionManager::getInstance().getConnectionInfo(connection, proxy), c.result) << c.name;
    EXPECT_EQ(connection.dp_ip, "kept") << c.name;
    EXPECT_EQ(proxy.url, "kept") << c.name;
    if (c.logLine) {
      EXPECT_EQ(log.count(c.logLine), 1u) << c.name;
      EXPECT_EQ(log.lines().at(0).level, 3) << c.name;
    } else {
      EXPECT_TRUE(log.lines().empty()) << c.name;
    }
  }
}

TEST_F(ConnectionManagerTest, ReadsBothRecordsAndDeciphersThePassword) {
  const std::string cipher = ZadedOdidiz::Utility::Crypto::Base64TwoFishEncode("s3cret");
  store(KVService::KEY_CONNECTION,
        R"({"device_id":18446744073709551615,"dp_ip":"192.168.1.10","dp_name":"dp1","backup_role":2,"other":1})");
  store(KVService::KEY_PROXY_INFO,
        R"({"use_proxy":true,"url":"proxy.lan","port":8080,"username":"bob","password":")" + cipher + "\"}");
  ConnectionInfo connection;
  ProxyInfo proxy;
  ASSERT_EQ(ConnectionManager::getInstance().getConnectionInfo(connection, proxy), 0);
  EXPECT_EQ(connection.device_id, 18446744073709551615ull);
  EXPECT_EQ(connection.dp_ip, "192.168.1.10");
  EXPECT_EQ(connection.dp_name, "dp1");
  EXPECT_EQ(connection.backup_role, 2);
  EXPECT_TRUE(proxy.use_proxy);
  EXPECT_EQ(proxy.url, "proxy.lan");
  EXPECT_EQ(proxy.port, 8080);
  EXPECT_EQ(proxy.username, "bob");
  EXPECT_EQ(proxy.password, "s3cret");
}

TEST(ConnectionRecords, DamagedOrPartialTextKeepsWhatItCannotRead) {
  ConnectionInfo connection;
  connection.dp_ip = "a";
  connection.device_id = 7;
  for (const char* text : {"not json", "[1,2]", R"({"device_id":-1,"dp_ip":{"x":1},"backup_role":"x"})"})
    connection.fromJsonStr(text);
  EXPECT_EQ(connection.dp_ip, "a");
  EXPECT_EQ(connection.device_id, 7u);
  EXPECT_EQ(connection.backup_role, 0);

  ProxyInfo proxy;
  proxy.password = "kept";
  proxy.fromJsonStr(R"({"url":"p"})");
  EXPECT_EQ(proxy.password, "kept");
  proxy.fromJsonStr(R"({"password":""})");
  EXPECT_EQ(proxy.password, "");
}

TEST(ConnectionRecords, ProxyString) {
  auto proxyOf = [](bool use, const std::string& url, int port, const std::string& user, const std::string& pass) {
    ProxyInfo p;
    p.use_proxy = use;
    p.url = url;
    p.port = port;
    p.username = user;
    p.password = pass;
    return p;
  };
  struct Case {
    ProxyInfo proxy;
    std::optional<std::string> expected;
  } cases[] = {
      {proxyOf(false, "proxy.lan", 8080, "", ""), std::nullopt},
      {proxyOf(true, "", 8080, "", ""), std::nullopt},
      {proxyOf(true, "proxy.lan", 0, "", ""), "http://proxy.lan:3128"},
      {proxyOf(true, "proxy.lan", 8080, "bob", ""), "http://bob:@proxy.lan:8080"},
      // Credentials can never move the proxy to another host.
      {proxyOf(true, "proxy.lan", 8080, "bob@evil", "p@ss:w/rd"), "http://bob%40evil:p%40ss%3Aw%2Frd@proxy.lan:8080"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.proxy.toProxyString(), c.expected);
}

}  // namespace
