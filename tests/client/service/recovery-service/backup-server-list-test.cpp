// The backup-server list the wizard shows, reduced from the console's answer.
#include <gtest/gtest.h>

#include "json/json-utils.h"
#include "service-handlers/list-backup-server-handler.h"

namespace {

TEST(ServiceBackupServerList, DisplayAddressPrefersExternalNameThenEth99ThenFirstAddress) {
  const struct {
    const char* server;
    const char* shown;
  } cases[] = {
      {R"({})", ""},
      {R"({"status":{"externalAccess":{"hostName":"dp.example"},"netInterfaces":[{"ifname":"eth0","ip":"10.0.0.1"}]}})",
       "dp.example"},
      {R"({"status":{"externalAccess":{"hostName":""},"netInterfaces":[{"ifname":"eth0","ip":"10.0.0.1"}]}})",
       "10.0.0.1"},
      {R"({"status":{"netInterfaces":[{"ifname":"eth0","ip":"10.0.0.1"},{"ifname":"eth99","ip":"10.9.9.9"}]}})",
       "10.9.9.9"},
      {R"({"status":{"netInterfaces":[{"ifname":"eth0","ip":""},{"ifname":"eth1","ip":"10.0.0.2"}]}})", "10.0.0.2"},
      {R"({"status":{"netInterfaces":[{"ifname":"eth0","ip":"10.0.0.1"},{"ifname":"eth99","ip":""}]}})", ""},
      {R"({"status":{"hostName":"dp"}})", ""},
      // Members of the wrong type count as absent.
      {R"({"status":{"externalAccess":{"hostName":["x"]},"netInterfaces":[1,{"ifname":{},"ip":"10.0.0.3"}]}})",
       "10.0.0.3"},
      {R"({"status":{"netInterfaces":{"ifname":"eth99"}}})", ""},
      {R"({"status":[]})", ""},
  };
  // getDisplayIP is called without an instance and takes one parsed server record; wrong-typed
  // members are skipped here rather than failing.
  for (const auto& c : cases)
    EXPECT_EQ(ListBackupServerHandler::getDisplayIP(JsonUtils::FromString(c.server)), c.shown) << c.server;
}

TEST(ServiceBackupServerList, EntriesKeepTheAnswersOrderAndMalformedAnswersFail) {
  Json::Value list;
  ASSERT_EQ(ListBackupServerHandler::prepareBackupServer(
                JsonUtils::FromString(R"({"backupServers":[
                  {"namespace":"n1","status":{"hostName":"dp-1"},"spec":{"type":"NAS"}},
                  {"namespace":"n2","spec":{"type":"nas"}}]})"),
                list),
            Recovery::Success);
  // n2 has no status, so its name is null and its address empty.
  EXPECT_EQ(list, JsonUtils::FromString(R"([
    {"namespace":"n1","backup_server_name":"dp-1","display_ip":"","is_nas":true},
    {"namespace":"n2","backup_server_name":null,"display_ip":"","is_nas":false}])"));

  // Null members count as absent.
  ASSERT_EQ(ListBackupServerHandler::prepareBackupServer(
                JsonUtils::FromString(R"({"backupServers":[{"namespace":"n","status":{"hostName":null,
                  "netInterfaces":[{"ifname":null,"ip":"10.0.0.4"}]},"spec":null}]})"),
                list),
            Recovery::Success);
  EXPECT_EQ(list, JsonUtils::FromString(
                      R"([{"namespace":"n","backup_server_name":null,"display_ip":"10.0.0.4","is_nas":false}])"));

  // An empty server array still succeeds, but leaves the list null.
  ASSERT_EQ(ListBackupServerHandler::prepareBackupServer(JsonUtils::FromString(R"({"backupServers":[]})"), list),
            Recovery::Success);
  EXPECT_TRUE(list.isNull()) << "no server: null, not an empty list";

  // Unlike getDisplayIP, prepareBackupServer rejects wrong-typed members: netInterfaces [1] is
  // skipped by getDisplayIP but fails here. Other failures: no backupServers array, a top-level
  // array or null, or an entry that is not an object.
  for (const char* answer : {R"({})", R"({"backupServers":{}})", R"({"backupServers":[1]})", R"([1])", "null",
                             R"({"backupServers":[{"namespace":"n"},"x"]})",
                             // A record whose members are of the wrong kind, even after a good one.
                             R"({"backupServers":[{"namespace":"n1"},{"namespace":"n2","status":{"hostName":7}}]})",
                             R"({"backupServers":[{"namespace":"n","status":{"hostName":{"a":"b"}}}]})",
                             R"({"backupServers":[{"namespace":["n"]}]})",
                             R"({"backupServers":[{"status":"up"}]})",
                             R"({"backupServers":[{"status":{"externalAccess":{"hostName":["x"]}}}]})",
                             R"({"backupServers":[{"status":{"externalAccess":"dp.example"}}]})",
                             R"({"backupServers":[{"status":{"netInterfaces":{"ifname":"eth99"}}}]})",
                             R"({"backupServers":[{"status":{"netInterfaces":[1]}}]})",
                             R"({"backupServers":[{"status":{"netInterfaces":[{"ifname":99,"ip":"10.0.0.1"}]}}]})",
                             R"({"backupServers":[{"status":{"netInterfaces":[{"ifname":"eth0","ip":false}]}}]})",
                             R"({"backupServers":[{"spec":{"type":1}}]})",
                             R"({"backupServers":[{"spec":"NAS"}]})"}) {
    // The list is preset to a non-null value so the null check below proves a failure resets the
    // output, even when an earlier record in the same answer was good.
    list = JsonUtils::FromString("[1]");
    EXPECT_EQ(ListBackupServerHandler::prepareBackupServer(JsonUtils::FromString(answer), list), Recovery::GeneralError)
        << answer;
    EXPECT_TRUE(list.isNull()) << answer;
  }
}

}  // namespace
