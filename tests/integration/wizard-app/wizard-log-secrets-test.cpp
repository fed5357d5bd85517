// The real corvessa-recovery program, its debug lines on, walked through every
// page against a recovery-service stand-in whose every reply carries secrets,
// as a server's answer passed on by the service may: readable replies,
// replies of the wrong shape and replies that are no JSON. No secret may reach
// a file of the wizard's log folder, its standard output or its error.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "json/json-utils.h"
#include "tests/integration/wizard-app/page-walk.h"
#include "tests/integration/wizard-app/wizard-process.h"
#include "tests/support/file-bytes.h"
#include "tests/support/wait.h"
#include "tests/support/wizard-service-script.h"

namespace {

using namespace walk;
using namespace wizard_script;

// Every member a log must blank, each with a value found nowhere else.
const std::pair<const char*, const char*> kSecrets[] = {
    {"password", "Kx4-password-leaked"},
    {"encrypt_password", "Kx4-encrypt-password-leaked"},
    {"encrypted_password", "Kx4-encrypted-password-leaked"},
    {"token", "Kx4-token-leaked"},
    {"pwd", "Kx4-pwd-leaked"},
    {"jwtToken", "Kx4-jwt-token-leaked"},
    {"device_token", "Kx4-device-token-leaked"},
    {"dedup_stream_token", "Kx4-dedup-stream-token-leaked"},
};
// The sign-in password typed into the form, sent as "pwd".
const char* const kTypedPassword = "Kx4-typed-password-leaked";

Json::Value secretMembers() {
  Json::Value members(Json::objectValue);
  for (const auto& [name, value] : kSecrets) members[name] = value;
  return members;
}

// `value` with every secret member added to each of its objects at any depth,
// the records servers embed as JSON text included.
Json::Value salted(const Json::Value& value) {
  if (value.isString()) {
    Json::Value embedded;
    if (JsonUtils::FromString(value.asString(), &embedded, nullptr) && (embedded.isObject() || embedded.isArray()))
      return JsonUtils::ToString(salted(embedded));
    return value;
  }
  if (value.isArray()) {
    Json::Value out(Json::arrayValue);
    for (const Json::Value& element : value) out.append(salted(element));
    return out;
  }
  if (!value.isObject()) return value;
  Json::Value out = secretMembers();
  for (const std::string& name : value.getMemberNames()) out[name] = salted(value[name]);
  return out;
}

// A reply: `body` salted, with arrays of more secrets at its top level.
Json::Value saltedReply(const Json::Value& body) {
  Json::Value out = salted(body.isNull() ? Json::Value(Json::objectValue) : body);
  out["sessions"].append(secretMembers());
  out["sessions"].append(Json::Value(Json::arrayValue));
  out["sessions"][1].append(secretMembers());
  return out;
}

// The salted reply cut short: a text the wizard cannot read.
Json::Value cutShort(const Json::Value& body) {
  const std::string text = JsonUtils::ToString(saltedReply(body));
  Json::Value answer;
  answer["raw"] = text.substr(0, text.size() - 2);
  return answer;
}

Json::Value answerOf(const Json::Value& reply) {
  Json::Value answer;
  answer["reply"] = reply;
  return answer;
}

// `script` with every reply salted; each action of `unreadable` first gives
// those answers (used as they are), then its own.
Json::Value saltedScript(Json::Value script, const Json::Value& unreadable) {
  script["*"] = reply(parse(R"({"error": {"code": 24576}})"));
  for (const std::string& action : script.getMemberNames()) {
    Json::Value answers(Json::arrayValue);
    for (const Json::Value& answer : unreadable[action]) answers.append(answer);
    for (Json::Value answer : script[action]) {
      if (answer.isMember("reply")) answer["reply"] = saltedReply(answer["reply"]);
      answers.append(answer);
    }
    script[action] = answers;
  }
  return script;
}

// The versions: a restorable one, one whose record lacks its fields, one
// without the backed-up layout.
Json::Value versionList() {
  Json::Value spec = fixture("two-container-version.json");
  spec.removeMember("version_uuid");
  Json::Value list;
  list["versions"].append(version("v-1", "1765700000", spec));
  Json::Value misshapen = version("v-bad", "1765600000", spec);
  misshapen["spec"] = "full";
  list["versions"].append(misshapen);
  list["versions"].append(version("v-nospec", "1765500000", Json::Value()));
  list["total"] = 3;
  return list;
}

// How often the service was asked `key`: an action, or "action/sub_action".
size_t timesAsked(standins::ScriptedRecoveryService& service, const std::string& key) {
  size_t n = 0;
  for (const Json::Value& request : service.requests()) {
    const std::string action = request["action"].asString();
    if (key == action || key == action + "/" + request["sub_action"].asString()) ++n;
  }
  return n;
}

bool waitForSheets(const WizardProcess& wizard, size_t count) {
  return corvessa::testing::eventually([&] { return wizard.sheets().size() >= count; });
}

// The line of `text` that holds `secret` and the lines before it back to the
// start of its log entry; empty when none holds it.
std::string leakIn(const std::string& text, const std::string& secret) {
  const size_t at = text.find(secret);
  if (at == std::string::npos) return "";
  const size_t entry = text.rfind("\n20", at);
  const size_t from = entry == std::string::npos ? 0 : entry + 1;
  return text.substr(from, text.find('\n', at) - from);
}

// Every file under the wizard's log folder, by path.
std::vector<std::pair<std::string, std::string>> logFiles(const WizardProcess& wizard) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(wizard.logFolder()))
    if (entry.is_regular_file()) files.emplace_back(entry.path().string(), readFileBytes(entry.path().string()));
  return files;
}

TEST(WizardLogSecretsTest, NoSecretOfAnyReplyReachesTheLogsOrTheOutput) {
  WizardProcess wizard;
  wizard.setEnv("TZ", "UTC");
  Json::Value settings;
  settings["service_retry_interval_ms"] = "5";
  wizard.setSettings(settings);
  wizard.switchDebugLogOn();
  wizard.captureOutput();
  const std::string bin = wizard.root() + "/bin";
  ::mkdir(bin.c_str(), 0755);
  std::ofstream(bin + "/open") << "#!/bin/sh\nexit 0\n";
  ::chmod((bin + "/open").c_str(), 0755);
  wizard.setEnv("PATH", bin + ":" + std::getenv("PATH"));

  Json::Value answers = studioMacAnswers(versionList(), "two-container-local.json");
  answers["get_user_info"] = reply(parse(R"({"error": {"code": 7}})"));
  answers["pmx_login"] = reply(parse(R"({"user_name": "ann"})"));
  answers["get_status"] = reply(parse(R"({"restore_status": "complete", "individual_progress": [
      {"identifier": "disk3s7", "status": "complete", "progress": 100},
      {"identifier": "disk3s6", "status": "complete", "progress": 100},
      {"identifier": "disk9s9", "status": "complete", "progress": 100}]})"));

  // Before the readable replies: what cannot be read. The last readable
  // report also names a row the progress page does not show.
  Json::Value misshapenDevice = workload("studio-mac", "1765800000");
  misshapenDevice["status"]["hostName"] = Json::Value(Json::objectValue);
  Json::Value misshapenDevices;
  misshapenDevices["workloads"].append(misshapenDevice);
  Json::Value devices;
  devices["workloads"].append(workload("studio-mac", "1765800000"));
  Json::Value unreadable;
  // The permission checks ask again after a failed exchange.
  for (const char* check : {"get_os_version", "get_full_disk_access_status", "get_secure_level_status",
                            "get_kext_status"})
    unreadable[std::string("get_privilege_status/") + check].append(cutShort(parse(R"({"os_version": "14.2.1"})")));
  unreadable["get_user_info"].append(cutShort(parse(R"({"user_name": "ann"})")));
  unreadable["pmx_login"].append(cutShort(parse(R"({"user_name": "ann"})")));
  unreadable["list_device"].append(answerOf(saltedReply(misshapenDevices)));
  unreadable["list_device"].append(cutShort(devices));
  unreadable["list_version"].append(cutShort(versionList()));
  unreadable["list_backup_server"].append(cutShort(parse(R"({"backup_servers": []})")));
  unreadable["get_volume_info"].append(cutShort(fixture("two-container-local.json")));
  unreadable["start_recovery"].append(cutShort(Json::Value(Json::objectValue)));
  unreadable["get_status"].append(cutShort(parse(R"({"individual_progress": []})")));
  unreadable["get_status"].append(answerOf(saltedReply(parse(R"({"individual_progress": [7, "x", {}]})"))));
  unreadable["start_migration_assistant"].append(cutShort(parse(R"({"ready": true})")));
  unreadable["start_migration_assistant"].append(answerOf(saltedReply(parse(R"({"restore_status": "error"})"))));
  wizard.service().setScript(saltedScript(script(answers), unreadable));
  ASSERT_TRUE(wizard.start());

  // Sign-in: the first answer cannot be read, the second signs in.
  ASSERT_FALSE(wizard.waitForWindow("Wizard", "Sign in to Corvessa Manager to proceed.").isNull()) << wizard.log();
  control(wizard, "type address 192.168.7.20");
  control(wizard, "type account ann");
  control(wizard, std::string("type password ") + kTypedPassword);
  control(wizard, "click Next");
  ASSERT_TRUE(waitForSheets(wizard, 1)) << wizard.log();
  control(wizard, "click OK");
  control(wizard, "click Next");

  // The device list: a device of the wrong shape, a cut list, then the list.
  // The page shows only once a list was read: each failure is told over the
  // sign-in form, and Next signs in again.
  ASSERT_TRUE(waitForSheets(wizard, 2)) << wizard.log();
  control(wizard, "click OK");
  control(wizard, "click Next");
  ASSERT_TRUE(waitForSheets(wizard, 3)) << wizard.log();
  control(wizard, "click OK");
  control(wizard, "click Next");
  ASSERT_TRUE(waitForText(wizard, "1 Item")) << wizard.log();
  control(wizard, "press studio-mac");

  // The versions, the backup servers and this Mac's disks: each cut answer
  // is told over an empty version list; back to the devices to ask again.
  size_t sheets = wizard.sheets().size();
  for (int cut = 0; cut < 3; ++cut) {
    control(wizard, "click Next");
    ASSERT_TRUE(waitForSheets(wizard, ++sheets)) << wizard.log();
    control(wizard, "click OK");
    control(wizard, "click Back");
  }
  control(wizard, "click Next");

  // The container mapping, the summary, and the start: the first answer is
  // cut, told, and the start asked again.
  ASSERT_TRUE(waitForText(wizard, "12/14 08:13:20")) << wizard.log();
  control(wizard, "click Next");
  ASSERT_TRUE(waitForText(wizard, "Select Source Data")) << wizard.log();
  control(wizard, "click Next");
  ASSERT_TRUE(waitForText(wizard, "Source device name")) << wizard.log();
  for (int start = 0; start < 2; ++start) {
    control(wizard, "click Next");
    ASSERT_TRUE(waitForSheets(wizard, ++sheets)) << wizard.log();
    control(wizard, "click I understand that once the Corvessa Recovery Tool begins the restoration process, it "
                    "cannot be undone. Any existing data on my volume will be replaced.");
    control(wizard, "click OK");
    if (start == 0) {
      ASSERT_TRUE(waitForSheets(wizard, ++sheets)) << wizard.log();
      control(wizard, "click OK");
    }
  }

  // Progress through unreadable reports to the end, then Migration Assistant:
  // a cut answer and a failed restore are told, the third try opens it.
  ASSERT_TRUE(waitForText(wizard, "Device successfully restored at")) << wizard.log();
  control(wizard, "click Next");
  ASSERT_TRUE(waitForText(wizard, "Follow these steps:")) << wizard.log();
  sheets = wizard.sheets().size();
  control(wizard, "click Restore Now");
  ASSERT_TRUE(waitForSheets(wizard, ++sheets)) << wizard.log();
  control(wizard, "click OK");
  control(wizard, "click Restore Now");
  ASSERT_TRUE(waitForSheets(wizard, ++sheets)) << wizard.log();
  control(wizard, "click OK");
  control(wizard, "click Restore Now");
  ASSERT_EQ(wizard.waitExit(), 0) << wizard.log() << wizard.output();

  // Every unreadable answer was given.
  for (const std::string& key : unreadable.getMemberNames())
    EXPECT_GE(timesAsked(wizard.service(), key), unreadable[key].size()) << key;
  // The unreadable replies were logged, masked, and the debug lines written.
  const std::string log = wizard.log();
  for (const char* line : {"[DEBUG]", "Failed to parse device list response", "format invalid '",
                           "device spec not exist version", "update progress failed",
                           "final restore_status not complete", "Failed to parse response as json string"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
  std::vector<std::pair<std::string, std::string>> written = logFiles(wizard);
  written.emplace_back("standard output and error", wizard.output());
  std::vector<std::string> secrets{kTypedPassword};
  for (const auto& [name, secret] : kSecrets) secrets.emplace_back(secret);
  for (const auto& [where, text] : written)
    for (const std::string& secret : secrets) EXPECT_EQ(leakIn(text, secret), "") << where;
}

}  // namespace
