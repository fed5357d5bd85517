#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json/json-utils.h"
#include "stand-ins/servers/recovery-service/scripted-recovery-service.h"
#include "tests/support/program-run.h"
#include "tests/support/temp-dir.h"

namespace {

using CliRun = ProgramRun;

class RecoveryCli : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    socket_ = dir_.path() + "/s.sock";
    ASSERT_EQ(service_.start(socket_), 0);
  }
  void TearDown() override { service_.stop(); }

  // Runs the client with --socket and the given words; stdout and stderr both
  // collected.
  CliRun run(const std::vector<std::string>& words) {
    std::vector<std::string> command = {RECOVERY_CLI, "--socket", socket_};
    command.insert(command.end(), words.begin(), words.end());
    return runProgram(command, true);
  }

  TempDir dir_{"cli", TempDir::kShortBase};
  std::string socket_;
  standins::ScriptedRecoveryService service_;
};

TEST_F(RecoveryCli, ARequestThatIsNotOneWholeJsonObjectIsRefusedAndNothingIsSent) {
  // Covers truncated text, trailing text, two objects in a row, an array, a bare string, an empty
  // argument and a repeated key; each must be refused.
  for (const char* argument : {"{bad json", R"({"key":"v")", R"({"a":1} trailing)", R"({"a":1}{"b":2})",
                               R"(["list"])", R"("text")", "", R"({"pwd":"x","pwd":"y"})"}) {
    const CliRun result = run({"get_os_version", argument});
    EXPECT_EQ(result.status, 2) << argument << "\n" << result.out;
    EXPECT_NE(result.out.find("one complete JSON object"), std::string::npos) << argument << "\n" << result.out;
  }
  // Checked after all eight runs, so none of the refused arguments reached the service.
  EXPECT_TRUE(service_.requests().empty());
}

TEST_F(RecoveryCli, AWholeObjectIsSentWithItsActionAndTheReplyPrintedMasked) {
  Json::Value script;
  script["*"][0]["reply"] = JsonUtils::FromString(R"({"token":"s3cr3t","answer":42})");
  service_.setScript(script);
  const CliRun result = run({"--quiet", "list_device", R"({"page":2,"filter":{"name":"x"}})"});
  ASSERT_EQ(result.status, 0) << result.out;
  ASSERT_EQ(service_.requests().size(), 1u);
  // The service records the argument object with the first word added under "action".
  EXPECT_EQ(service_.requests()[0], JsonUtils::FromString(R"({"action":"list_device","page":2,"filter":{"name":"x"}})"));
  Json::Value printed;
  ASSERT_TRUE(JsonUtils::FromString(result.out, &printed, nullptr)) << result.out;
  EXPECT_EQ(printed["answer"].asInt(), 42);
  EXPECT_EQ(result.out.find("s3cr3t"), std::string::npos) << result.out;
}

TEST_F(RecoveryCli, AReplyThatIsNotJsonIsAFailureAndShownMasked) {
  Json::Value script;
  // A cut-off text, so the reply fails to parse; the client then exits with 1, not the 2 it uses
  // for a bad argument.
  script["*"][0]["raw"] = R"({"pwd":"s3cr3t","cut)";
  service_.setScript(script);
  const CliRun result = run({"list_device"});
  EXPECT_EQ(result.status, 1) << result.out;
  EXPECT_NE(result.out.find("not JSON"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("s3cr3t"), std::string::npos) << result.out;
}

}  // namespace
