/*
 * Tests the scripted recovery service over its local socket, using the IPC client the wizard uses.
 * Each test starts the service in a temporary directory with a request log, sets a script of steps
 * keyed by action, and asks through ask or askJson. Scripted replies are given in turn with the
 * last one repeating, sub-action scripts take precedence, fault steps can close, send raw or split
 * replies, and each parsed request is logged as one line.
 */
#include "stand-ins/servers/recovery-service/scripted-recovery-service.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ipc/ipc-client.h"
#include "json/json-utils.h"
#include "tests/support/temp-dir.h"

namespace {

class ScriptedRecoveryServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    socket_ = dir_.path() + "/s.sock";
    service_.setLogFile(dir_.path() + "/requests.log");
    ASSERT_EQ(service_.start(socket_), 0);
  }

  // One exchange as the wizard makes it; -1 when no reply frame came back.
  int ask(const std::string& text, std::string* reply) {
    DomainIpc::IpcClient client;
    // A failed connect or send also gives -1. Otherwise the result is recv's.
    if (client.connect(socket_) != 0 || client.send(text) != 0) return -1;
    return client.recv(*reply);
  }
  Json::Value askJson(const Json::Value& request) {
    std::string reply;
    // A missing reply becomes the string "no reply", so a comparison fails visibly instead of
    // parsing an empty text.
    if (ask(request.toStyledString(), &reply) != 0) return Json::Value("no reply");
    return JsonUtils::FromString(reply);
  }

  TempDir dir_{"rs-stand-in", TempDir::kShortBase};
  std::string socket_;
  standins::ScriptedRecoveryService service_;
};

Json::Value parse(const char* text) { return JsonUtils::FromString(text); }

TEST_F(ScriptedRecoveryServiceTest, AnswersInTurnAndRepeatsTheLast) {
  service_.setScript(parse(R"({"get_status": [{"reply": {"n": 1}}, {"reply": {"n": 2}}]})"));
  const Json::Value request = parse(R"({"action": "get_status"})");
  EXPECT_EQ(askJson(request)["n"], 1);
  EXPECT_EQ(askJson(request)["n"], 2);
  EXPECT_EQ(askJson(request)["n"], 2);
  // An action without a script is a general failure.
  EXPECT_EQ(askJson(parse(R"({"action": "logout"})")), parse(R"({"error": {"code": 24576}})"));
}

TEST_F(ScriptedRecoveryServiceTest, EchoesPrivilegeSubActionsAndPrefersTheirOwnScript) {
  // The key action/sub_action takes precedence over the plain action, and the reply echoes both
  // fields merged with the scripted ones.
  service_.setScript(parse(R"({"get_privilege_status/get_os_version": [{"reply": {"os_version": "14.1"}}],
                               "get_privilege_status": [{"reply": {"fda_status": true}}]})"));
  EXPECT_EQ(askJson(parse(R"({"action": "get_privilege_status", "sub_action": "get_os_version"})")),
            parse(R"({"action": "get_privilege_status", "sub_action": "get_os_version", "os_version": "14.1"})"));
  EXPECT_EQ(askJson(parse(R"({"action": "get_privilege_status", "sub_action": "get_full_disk_access_status"})")),
            parse(R"({"action": "get_privilege_status", "sub_action": "get_full_disk_access_status",
                      "fda_status": true})"));
}

TEST_F(ScriptedRecoveryServiceTest, FaultKnobs) {
  // close ends the exchange with no reply, raw sends the text unparsed, and a split, delayed reply
  // is still received whole.
  service_.setScript(parse(R"({"a": [{"close": true}], "b": [{"raw": "not json"}],
                               "c": [{"split": true, "delay_ms": 20, "reply": {"long": "0123456789abcdef"}}]})"));
  std::string reply;
  EXPECT_EQ(ask(R"({"action": "a"})", &reply), -1);
  ASSERT_EQ(ask(R"({"action": "b"})", &reply), 0);
  EXPECT_EQ(reply, "not json");
  EXPECT_EQ(askJson(parse(R"({"action": "c"})"))["long"], "0123456789abcdef");
  // A request that is not JSON is dropped without an answer and not logged.
  EXPECT_EQ(ask("{nope", &reply), -1);
}

TEST_F(ScriptedRecoveryServiceTest, LogsEveryParsedRequestAsOneLine) {
  askJson(parse(R"({"action": "pmx_login", "user": "u"})"));
  askJson(parse(R"({"action": "logout"})"));
  // The log is read only after stop.
  service_.stop();
  std::ifstream log(dir_.path() + "/requests.log");
  std::string first, second, none;
  std::getline(log, first);
  std::getline(log, second);
  // The first line is compared as parsed JSON. The second must match the compact form exactly.
  EXPECT_EQ(parse(first.c_str()), parse(R"({"action": "pmx_login", "user": "u"})"));
  EXPECT_EQ(second, R"({"action":"logout"})");
  EXPECT_FALSE(std::getline(log, none));
  ASSERT_EQ(service_.requests().size(), 2u);
}

}  // namespace
