/*
 * Builds JWTs from plain JSON text with a Base64url helper and passes them to the JWT parsers. The
 * recovery parser is expected to fold "Interfaces" and "ExternalAccess" into a "dp_ip_list" object
 * and to tolerate members of unexpected JSON kinds. For a malformed token it must throw and leave
 * the output untouched. The agent parser also sets "backup_type", keeps only the tasks matching
 * that type and the platform, and returns 0, -1 for invalid claims or tokens, or -2 for an
 * unsupported workload. Its log lines mask the token.
 */
#include <gtest/gtest.h>

#include <string>

#include "crypto/crypto.h"
#include "json/json-utils.h"
#include "kit/test-hooks.h"
#include "utils/jwt/jwt-decoder.h"
#include "utils/jwt/jwt.h"

namespace {

using Json::Value;
namespace JWT = Utils::JWT;

// Fails the current test, naming the text, if it is not valid JSON.
Value parse(const std::string& text) {
  Value v;
  EXPECT_TRUE(JsonUtils::FromString(text, &v, nullptr)) << text;
  return v;
}

// Base64url as JWTs use it: standard Base64 with the '=' padding removed and '+' and '/' replaced
// by '-' and '_'.
std::string base64Url(const std::string& s) {
  std::string t = ZadedOdidiz::Utility::Crypto::EncodeBase64(reinterpret_cast<const unsigned char*>(s.data()),
                                                             static_cast<unsigned>(s.size()));
  while (!t.empty() && t.back() == '=') t.pop_back();
  for (char& c : t) c = c == '+' ? '-' : c == '/' ? '_' : c;
  return t;
}

// The third part is fixed text, not a signature over the first two, so every test here relies on
// the parsers reading a token whose signature was never made over its content.
std::string token(const std::string& payload, const std::string& header = R"({"alg":"RS256","typ":"JWT"})") {
  return base64Url(header) + "." + base64Url(payload) + "." + base64Url("signature bytes");
}

// The parser's return value is ignored; only the rewritten payload is inspected.
Value recovery(const std::string& payloadText) {
  Value payload;
  JWT::parseRecoveryDataFromJWT(token(payloadText), payload);
  return payload;
}

// ---- dp_ip_list ----------------------------------------------------------------

TEST(RecoveryPayload, InterfacesBecomeTheAddressObject) {
  // Interface "eth99" becomes "oob_ip", every other interface adds its ip to "data_ips" in order,
  // and "host_name" comes from "ExternalAccess". Both source members are removed while other
  // claims stay as they were.
  const Value payload = recovery(R"({
    "DPName": "dp-1", "PublicKey": "-----BEGIN PUBLIC KEY-----",
    "Interfaces": [{"ifname": "eth0", "ip": "10.0.0.1"}, {"ifname": "eth99", "ip": "192.168.9.9"},
                   {"ifname": "eth1", "ip": "10.0.1.1"}],
    "ExternalAccess": {"host_name": "dp.example.test"}})");
  EXPECT_FALSE(payload.isMember("Interfaces"));
  EXPECT_FALSE(payload.isMember("ExternalAccess"));
  EXPECT_EQ(payload["dp_ip_list"],
            parse(R"({"data_ips": ["10.0.0.1", "10.0.1.1"], "oob_ip": "192.168.9.9", "host_name": "dp.example.test"})"));
  EXPECT_EQ(payload["PublicKey"], "-----BEGIN PUBLIC KEY-----");
  EXPECT_EQ(payload["DPName"], "dp-1");
}

// Without an eth99 entry no "oob_ip" is written. A "host_name" that is not a string is not copied,
// and then "ExternalAccess" is kept as it came.
TEST(RecoveryPayload, NoOutOfBandPortAndHostNameOfWrongKind) {
  const Value payload = recovery(R"({"Interfaces": [{"ifname": "eth0", "ip": "10.0.0.1"}],
                                     "ExternalAccess": {"host_name": 42}})");
  EXPECT_EQ(payload["dp_ip_list"], parse(R"({"data_ips": ["10.0.0.1"]})"));
  EXPECT_EQ(payload["ExternalAccess"], parse(R"({"host_name": 42})"));
}

// With no "Interfaces", "data_ips" is still written, as an empty array rather than null.
TEST(RecoveryPayload, NoInterfacesAtAll) {
  const Value payload = recovery(R"({"CMSName": "cms"})");
  EXPECT_EQ(payload["dp_ip_list"], parse(R"({"data_ips": []})"));
  EXPECT_TRUE(payload["dp_ip_list"]["data_ips"].isArray());
  // "ExternalAccess" stays, as a null member, when the token had none.
  ASSERT_TRUE(payload.isMember("ExternalAccess"));
  EXPECT_TRUE(payload["ExternalAccess"].isNull());
}

TEST(RecoveryPayload, CarriedMembersStayDataIpsAreReplaced) {
  const Value payload = recovery(R"({
    "dp_ip_list": {"prefer_ips": ["1.1.1.1"], "data_ips": ["stale"], "oob_ip": "stale", "host_name": "kept"},
    "Interfaces": [{"ifname": "eth99", "ip": "9.9.9.1"}, {"ifname": "eth2"}, {"ifname": "eth99", "ip": "9.9.9.2"}]})");
  EXPECT_EQ(payload["dp_ip_list"],
            parse(R"({"prefer_ips": ["1.1.1.1"], "data_ips": [null], "oob_ip": "9.9.9.2", "host_name": "kept"})"));
}

// A non-array "Interfaces" yields an empty list and a non-object entry adds null. A non-string
// ifname does not count as eth99, so its ip is a data ip. An ip of any JSON kind is copied as it
// is, and a non-object "ExternalAccess" is ignored.
TEST(RecoveryPayload, OddKindsNeverThrow) {
  struct Case {
    const char* in;
    const char* dpIpList;
  } cases[] = {
      {R"({"Interfaces": "eth0", "dp_ip_list": "text"})", R"({"data_ips": []})"},
      {R"({"Interfaces": ["10.0.0.1", {"ifname": 7, "ip": "10.0.0.2"}], "ExternalAccess": "host"})",
       R"({"data_ips": [null, "10.0.0.2"]})"},
      {R"({"Interfaces": [{"ifname": "eth99", "ip": {"v4": "1.2.3.4"}}], "ExternalAccess": []})",
       R"({"data_ips": [], "oob_ip": {"v4": "1.2.3.4"}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    Value payload;
    ASSERT_NO_THROW(JWT::parseRecoveryDataFromJWT(token(c.in), payload));
    EXPECT_EQ(payload["dp_ip_list"], parse(c.dpIpList));
  }
  // parseNetworkInterface given a value that is not an object must return without changing it.
  for (Value odd : {Value(Json::arrayValue), Value("text"), Value(3)}) {
    const Value before = odd;
    ASSERT_NO_THROW(JWT::parseNetworkInterface(odd));
    EXPECT_EQ(odd, before);
  }
}

// Cases: no dots, too few or too many parts, a header that is not JSON, a payload that is JSON but
// not an object, a character outside the Base64url alphabet, and a bad character in the signature
// part.
TEST(RecoveryPayload, MalformedTokensThrowAndLeavePayloadAlone) {
  const std::string header = base64Url(R"({"alg":"none"})");
  const std::string body = base64Url(R"({"a":1})");
  const std::string cases[] = {
      "",
      "no dots",
      header + "." + body,
      header + "." + body + ".sig.extra",
      base64Url("not json") + "." + body + ".sig",
      header + "." + base64Url("[1,2]") + ".sig",
      header + "." + base64Url("\"text\"") + ".sig",
      header + "." + body + "*" + ".sig",
      header + "." + body + "AAA" + ".sig",  // a length no Base64 text can have
      header + "." + body + ".s!g",
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t);
    Value payload("untouched");
    // Any exception derived from std::exception passes; the payload must keep its sentinel value.
    EXPECT_THROW(JWT::parseRecoveryDataFromJWT(t, payload), std::exception);
    EXPECT_EQ(payload, Value("untouched"));
  }
  // An empty signature part and padded parts are still well formed.
  Value payload;
  EXPECT_NO_THROW(JWT::parseRecoveryDataFromJWT(header + "." + body + ".", payload));
  // '=' padding in a part is accepted as well as its absence.
  EXPECT_NO_THROW(JWT::decodePayload(header + "==." + body + ".sig"));
  // decodePayload returns the decoded JSON text of the middle part, byte for byte.
  EXPECT_EQ(JWT::decodePayload(header + "." + body + ".sig"), R"({"a":1})");
}

// ---- agent tokens ----------------------------------------------------------------

const char* const kAgentPayload = R"({
  "CMSName": "cms", "DPName": "dp", "PlanName": "plan", "WorkloadType": "%s", "PublicKey": "PEM",
  "Interfaces": [{"ifname": "eth0", "ip": "10.0.0.1"}], "ExternalAccess": {"host_name": "dp.test"},
  "Task": [
    {"id": "mac-pc", "workload_type": 2, "os_type": 3},
    {"id": "pc-no-os", "workload_type": 2},
    {"id": "pc-text-type", "workload_type": "2", "os_type": 3},
    {"id": "ps-mac", "workload_type": 3, "os_type": 3},
    {"id": "ps-linux", "workload_type": 3, "os_type": 2},
    {"id": "pc-os-text", "workload_type": 2, "os_type": "3"},
    "not a task"
  ]})";

// Replaces the one "%s" in the template with the workload name.
std::string agentPayload(const std::string& workload) {
  std::string text = kAgentPayload;
  text.replace(text.find("%s"), 2, workload);
  return text;
}

// Collects the "id" of each task left in the payload, in order.
std::vector<std::string> taskIds(const Value& payload) {
  std::vector<std::string> ids;
  for (const auto& t : payload["Task"]) ids.push_back(t["id"].asString());
  return ids;
}

// A task stays only if its workload_type is an integer equal to backup_type and its os_type
// matches the platform. A text workload_type and the non-object entry are always dropped, and no
// task has the Windows os_type.
TEST(AgentPayload, KeepsOnlyTheTasksOfThisBackupTypeAndPlatform) {
  struct Case {
    std::string workload;
    PlatformType platform;
    int backupType;
    std::vector<std::string> tasks;
  } cases[] = {
      {"PC", PLATFORM_MAC, 2, {"mac-pc"}},
      {"PC", PLATFORM_NONE, 2, {"pc-no-os", "pc-os-text"}},  // a missing or non-integer os_type counts as 0
      {"PC", PLATFORM_WINDOWS, 2, {}},
      {"PS", PLATFORM_LINUX, 3, {"ps-linux"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.workload + " on " + std::to_string(c.platform));
    Value payload;
    ASSERT_EQ(JWT::parseAgentDataFromJWT(token(agentPayload(c.workload)), c.platform, payload), 0);
    EXPECT_EQ(payload["backup_type"], c.backupType);
    EXPECT_EQ(taskIds(payload), c.tasks);
    EXPECT_EQ(payload["dp_ip_list"], parse(R"({"data_ips": ["10.0.0.1"], "host_name": "dp.test"})"));
    EXPECT_FALSE(payload.isMember("Interfaces"));
  }
}

// Unsupported pairs, and the unknown workload "XX", return -2 before the payload is rewritten: no
// backup_type is added and "Interfaces" is still present.
TEST(AgentPayload, WorkloadNotSupportedOnPlatform) {
  for (const auto& c : {std::make_pair("PC", PLATFORM_LINUX), std::make_pair("PS", PLATFORM_MAC),
                        std::make_pair("XX", PLATFORM_MAC)}) {
    Value payload;
    EXPECT_EQ(JWT::parseAgentDataFromJWT(token(agentPayload(c.first)), c.second, payload), -2) << c.first;
    EXPECT_FALSE(payload.isMember("backup_type"));
    EXPECT_TRUE(payload.isMember("Interfaces"));
  }
}

// Cases: missing CMSName, non-string CMSName, missing PublicKey, an object "Task" instead of an
// array, and a string "ExternalAccess".
TEST(AgentPayload, ClaimsOfWrongKindAreInvalid) {
  const char* const cases[] = {
      R"({"DPName": "dp", "PlanName": "p", "WorkloadType": "PC", "PublicKey": "k", "Task": [], "Interfaces": [],
          "ExternalAccess": {}})",
      R"({"CMSName": 1, "DPName": "dp", "PlanName": "p", "WorkloadType": "PC", "PublicKey": "k", "Task": [],
          "Interfaces": [], "ExternalAccess": {}})",
      R"({"CMSName": "c", "DPName": "dp", "PlanName": "p", "WorkloadType": "PC", "Task": [], "Interfaces": [],
          "ExternalAccess": {}})",
      R"({"CMSName": "c", "DPName": "dp", "PlanName": "p", "WorkloadType": "PC", "PublicKey": "k", "Task": {},
          "Interfaces": [], "ExternalAccess": {}})",
      R"({"CMSName": "c", "DPName": "dp", "PlanName": "p", "WorkloadType": "PC", "PublicKey": "k", "Task": [],
          "Interfaces": [], "ExternalAccess": "host"})",
  };
  for (const char* c : cases) {
    SCOPED_TRACE(c);
    Value payload;
    EXPECT_EQ(JWT::parseAgentDataFromJWT(token(c), PLATFORM_MAC, payload), -1);
    // On -1 the payload holds the decoded claims exactly, with no dp_ip_list added or Interfaces
    // removed.
    EXPECT_EQ(payload, parse(c));  // the parsed claims stay
  }
}

TEST(AgentPayload, BadTokensAreLoggedWithoutTheToken) {
  kit::testing::LogCapture log;
  Value payload;
  // An empty token is refused with an error-level "token invalid" line.
  EXPECT_EQ(JWT::parseAgentDataFromJWT("", PLATFORM_MAC, payload), -1);
  EXPECT_TRUE(log.contains("[ERROR]"));
  EXPECT_TRUE(log.contains("token invalid"));

  // Only two parts, so decoding fails; the log must show one '*' per character of the token and
  // none of its text.
  const std::string secret = "eyJhbGciOi.secret-part";
  EXPECT_EQ(JWT::parseAgentDataFromJWT(secret, PLATFORM_MAC, payload), -1);
  EXPECT_TRUE(log.contains("jwt decode failed. jwt_token: '" + std::string(secret.size(), '*') + "'"));
  EXPECT_EQ(log.count("secret-part"), 0u);
  for (const auto& line : log.lines()) EXPECT_EQ(line.component, "default_component");
}

}  // namespace
