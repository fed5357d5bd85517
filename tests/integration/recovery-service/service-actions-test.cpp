// The local and restore-control actions, answered by the real service from
// the simulated Mac.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/fixtures.h"
#include "tests/support/service-process/service-process.h"

namespace {

// The reader's error text is discarded, so a text that fails to parse comes back as whatever the
// reader left, and callers must pass well-formed literals.
Json::Value parse(const std::string& text) {
  Json::Value value;
  Json::CharReaderBuilder builder;
  std::istringstream in(text);
  std::string errors;
  Json::parseFromStream(builder, in, &value, &errors);
  return value;
}

// Asks one get_privilege_status question and checks the envelope: the reply echoes both action and
// sub_action and has no error member. EXPECT is used because ASSERT cannot return a value, so a
// failed exchange is recorded and the reply is still returned for the caller's own checks.
Json::Value privilege(ServiceProcess& service, const std::string& subAction) {
  Json::Value request;
  request["action"] = "get_privilege_status";
  request["sub_action"] = subAction;
  Json::Value reply;
  EXPECT_TRUE(service.request(request, reply)) << subAction;
  EXPECT_EQ(reply["action"], "get_privilege_status");
  EXPECT_EQ(reply["sub_action"], subAction);
  EXPECT_FALSE(reply.isMember("error"));
  return reply;
}

// The demo Mac with one change to its world file.
std::string worldWith(const std::string& folder, const std::string& member, const Json::Value& value) {
  // Reads the demo world from the source tree, replaces one member of its "security" object with
  // `value`, and writes the whole world as world.json in `folder`. The rest of the world is left
  // as shipped, so only that one answer of the simulated Mac changes.
  std::ifstream in(CORVESSA_SOURCE_DIR "/stand-ins/macos/tools/sim-mac/worlds/demo-mac.json");
  std::stringstream text;
  text << in.rdbuf();
  Json::Value world = parse(text.str());
  world["security"][member] = value;
  const std::string path = folder + "/world.json";
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before its path is handed to a ServiceProcess.
  std::ofstream(path) << world.toStyledString();
  return path;
}

}  // namespace

// Every test gets a freshly started service. TearDown requires exit status 0, so a test whose
// input brought the service down fails even when all its own checks passed.
class ServiceActions : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(service_.start()); }
  void TearDown() override { EXPECT_EQ(service_.stop(), 0); }
  ServiceProcess service_;
};

// Each text is a readable frame without a usable action: an empty object, an unknown name, a null
// or numeric action, a top-level null, or an array. The service still answers, with the text null
// and a newline, so exchange succeeds.
TEST_F(ServiceActions, RequestsWithoutAUsableActionAreAnsweredWithNull) {
  for (const char* text : {R"({})", R"({"action":"no_such_action"})", R"({"action":null})", R"({"action":5})",
                           R"(null)", R"([1,2])"}) {
    std::string reply;
    ASSERT_TRUE(service_.exchange(text, reply)) << text;
    EXPECT_EQ(reply, "null\n") << text;
  }
}

// The order is the point of this test. Before any start, get_status is null. restore_cancel also
// answers null but leaves a cancel state behind, which the next get_status reports with code 3 and
// which start_migration_assistant repeats with ready false.
TEST_F(ServiceActions, GetStatusBeforeAnyStartAndAfterCancel) {
  Json::Value reply;
  ASSERT_TRUE(service_.request(R"({"action":"get_status"})", reply));
  EXPECT_TRUE(reply.isNull());
  ASSERT_TRUE(service_.request(R"({"action":"restore_cancel"})", reply));
  EXPECT_TRUE(reply.isNull());
  ASSERT_TRUE(service_.request(R"({"action":"get_status"})", reply));
  EXPECT_EQ(reply, parse(R"({"error":{"code":3},"restore_status":"cancel"})"));
  ASSERT_TRUE(service_.request(R"({"action":"start_migration_assistant"})", reply));
  EXPECT_EQ(reply, parse(R"({"error":{"code":3},"restore_status":"cancel","ready":false})"));
}

// The request lacks only connectionId. Adding that one key below turns the same request into an
// accepted one, so the refusal and the empty get_status can come only from the missing key.
TEST_F(ServiceActions, StartRecoveryMissingAKeyQueuesNothing) {
  Json::Value request = parse(R"({"action":"start_recovery","main_account_id":1,"device_id":2,
      "version_uuid":"v","mapping_info":{"remove_volumes":[{"identifier":"disk4s2"}]},"image_prefix":"p",
      "encrypt_password":"secret","restore_type":0,"workload_uid":"w","namespace":"n"})");  // no "connectionId"
  Json::Value reply;
  ASSERT_TRUE(service_.request(request, reply));
  EXPECT_EQ(reply, parse(R"({"error":{"code":24576}})"));
  ASSERT_TRUE(service_.request(R"({"action":"get_status"})", reply));
  EXPECT_TRUE(reply.isNull()) << "nothing was queued";
  EXPECT_EQ(service_.mainLog().find("secret"), std::string::npos) << "the password never reaches the log";

  request["connectionId"] = "c";
  ASSERT_TRUE(service_.request(request, reply));
  EXPECT_TRUE(reply.isNull()) << "accepted";
}

// A plan with nothing to restore, or with a list of the wrong kind, is refused
// at once: no restore runs that would never show an outcome.
TEST_F(ServiceActions, StartRecoveryOfAPlanWithNothingToRestoreQueuesNothing) {
  // Every key is present except mapping_info, which each pass of the loop sets to one plan.
  Json::Value request = parse(R"({"action":"start_recovery","main_account_id":1,"device_id":2,
      "version_uuid":"v","image_prefix":"p","encrypt_password":"secret","restore_type":0,"workload_uid":"w",
      "namespace":"n","connectionId":"c"})");
  for (const char* plan : {"{}", R"({"asr_volumes":"all"})"}) {
    request["mapping_info"] = parse(plan);
    Json::Value reply;
    ASSERT_TRUE(service_.request(request, reply));
    EXPECT_EQ(reply, parse(R"({"error":{"code":24576}})")) << plan;
    ASSERT_TRUE(service_.request(R"({"action":"get_status"})", reply));
    EXPECT_TRUE(reply.isNull()) << plan << ": nothing was queued";
  }
}

TEST_F(ServiceActions, PrivilegeStatusAnswersEachQuestionFromTheSimulatedMac) {
  // compare(0, 7, ...) returning 0 means the version string starts with 14.2.1- followed by
  // whatever suffix the simulated Mac adds.
  EXPECT_EQ(privilege(service_, "get_os_version")["os_version"].asString().compare(0, 7, "14.2.1-"), 0);
  const Json::Value secure = privilege(service_, "get_secure_level_status");
  EXPECT_EQ(secure["arch"], "arm");
  EXPECT_EQ(secure["3rd_party_kext_status"], true) << "the demo Mac allows other developers' extensions";
  const Json::Value kext = privilege(service_, "get_kext_status");
  EXPECT_EQ(kext["prepare_complete"], true);
  EXPECT_EQ(kext["bundle_loaded"], true) << "start-up loaded the extension into the simulated kernel";

  // Rewriting the privacy database between two questions shows that fda_status is read anew for
  // each request.
  ASSERT_TRUE(writePrivacyDatabase(service_.privacyDatabase(), false));
  EXPECT_EQ(privilege(service_, "get_full_disk_access_status")["fda_status"], false);
  ASSERT_TRUE(writePrivacyDatabase(service_.privacyDatabase(), true));
  EXPECT_EQ(privilege(service_, "get_full_disk_access_status")["fda_status"], true);

  Json::Value reply;
  // An unknown sub_action text is echoed back with no error and no answer members. A sub_action
  // that is not a string gets null, the same as an unusable action.
  ASSERT_TRUE(service_.request(R"({"action":"get_privilege_status","sub_action":"get_nothing"})", reply));
  EXPECT_EQ(reply, parse(R"({"action":"get_privilege_status","sub_action":"get_nothing"})"));
  ASSERT_TRUE(service_.request(R"({"action":"get_privilege_status","sub_action":7})", reply));
  EXPECT_TRUE(reply.isNull());
}

TEST(ServicePolicy, SecureLevelReportsDisabledExtensionsFromTheBootPolicy) {
  // The folder is declared before the service, so it is destroyed after it and outlives the
  // service that reads world.json from it.
  TempDir folder("policy");
  ServiceProcess service(worldWith(folder.path(), "third_party_kexts", false));
  ASSERT_TRUE(service.start());
  Json::Value reply;
  ASSERT_TRUE(service.request(R"({"action":"get_privilege_status","sub_action":"get_secure_level_status"})", reply));
  EXPECT_EQ(reply["3rd_party_kext_status"], false);
  EXPECT_EQ(service.stop(), 0);
}

TEST(ServiceKext, AnExtensionThatCannotBeLoadedStillEndsTheStartUpStep) {
  ServiceProcess service;
  // The extension bundle is removed from the app folder under the service's root before start, so
  // the load fails while the start-up step still completes.
  std::filesystem::remove_all(service.root() + "/Applications/Corvessa Recovery.app/Contents/CorvessaKextV2.kext");
  ASSERT_TRUE(service.start());
  const Json::Value kext = privilege(service, "get_kext_status");
  EXPECT_EQ(kext["prepare_complete"], true);
  EXPECT_EQ(kext["bundle_loaded"], false);
  EXPECT_EQ(service.stop(), 0);
}

TEST_F(ServiceActions, VolumeInfoAnswersTheSimulatedMacsContainers) {
  Json::Value reply;
  ASSERT_TRUE(service_.request(R"({"action":"get_volume_info"})", reply));
  ASSERT_FALSE(reply.isMember("error")) << reply.toStyledString();
  EXPECT_EQ(reply["arch"], 1);
  EXPECT_EQ(reply["macos_version"], "14.2.1");
  EXPECT_EQ(reply["defined_internal"], true);
  EXPECT_EQ(reply["apfs_only"], false);
  // The demo Mac is the volume-information fixture Mac described as a world.
  const Json::Value expected = parse(readFixture("volume-info/fixture-mac-layout.json"));
  // The containers are compared as a whole with the volume-information fixture, so any drift
  // between the demo world and that fixture fails here.
  EXPECT_EQ(reply["apfs_containers"], expected["apfs_containers"]);
}
