// The real corvessa-recovery program against the recovery-service stand-in,
// driven from outside through second starts, as a user would see it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "json/json-utils.h"
#include "tests/integration/wizard-app/wizard-process.h"
#include "tests/support/wait.h"

namespace {

// Expected both as the main window's title and as the title of the warning sheets.
const char* const kProduct = "Corvessa Recovery Tool";
const char* const kCloseQuestion = "Are you sure you want to cancel the restoration?";

// Answers of the three checks; each is scripted by sub-action.
Json::Value script(const char* osVersion, const char* fda, const char* secure, const char* kext) {
  // Builds JSON text by concatenation: osVersion lands inside quotes, while fda, secure and kext
  // are pasted raw and so must themselves be JSON text; each "action/sub_action" key gets a
  // one-answer array.
  const std::string text = std::string(R"({"get_privilege_status/get_os_version":[{"reply":{"os_version":")") +
                           osVersion + R"("}}],"get_privilege_status/get_full_disk_access_status":[{"reply":)" +
                           fda + R"(}],"get_privilege_status/get_secure_level_status":[{"reply":)" + secure +
                           R"(}],"get_privilege_status/get_kext_status":[{"reply":)" + kext + "}]}";
  Json::Value value;
  // Fatal assertions cannot be used in a function that returns a value, so a malformed script
  // records a failure and the helper still returns the unparsed value.
  EXPECT_TRUE(JsonUtils::FromString(text, &value, nullptr)) << text;
  return value;
}

// Every check passes: full disk access granted, third-party extensions allowed, and the extension
// prepared and loaded.
Json::Value allPass() {
  return script("14.2.1", R"({"fda_status":true})", R"({"arch":"arm","3rd_party_kext_status":true})",
                R"({"prepare_complete":true,"bundle_loaded":true})");
}

// Keeps only get_privilege_status requests, in the order the service got them, so tests can check
// both which checks ran and their order.
std::vector<std::string> subActions(standins::ScriptedRecoveryService& service) {
  std::vector<std::string> out;
  for (const Json::Value& request : service.requests())
    if (request["action"].asString() == "get_privilege_status") out.push_back(request["sub_action"].asString());
  return out;
}

bool hasWindow(const Json::Value& shown, const std::string& className) {
  for (const Json::Value& window : shown["windows"])
    if (window["class"].asString() == className) return true;
  return false;
}

bool holdsButton(const Json::Value& window, const std::string& text) {
  for (const Json::Value& button : window["buttons"])
    if (button.asString() == text) return true;
  return false;
}

// Counts non-overlapping occurrences, since each search resumes after the previous match: "aaaa"
// holds "aa" twice.
size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(WizardAppTest, AllChecksPassingOpenTheMainWindowAndASecondStartHandsItsArgumentOver) {
  WizardProcess wizard;
  wizard.service().setScript(allPass());
  ASSERT_TRUE(wizard.start());

  // Blocks until a window of class Wizard shows that text; a null value means it never did.
  const Json::Value window = wizard.waitForWindow("Wizard", "Connect to Corvessa Manager");
  ASSERT_FALSE(window.isNull()) << wizard.log();
  EXPECT_EQ(window["title"].asString(), kProduct);
  // With all checks passing, no permission screen may be open.
  EXPECT_FALSE(hasWindow(wizard.dump(), "PrivilegeWizard"));
  EXPECT_EQ(subActions(wizard.service()),
            (std::vector<std::string>{"get_os_version", "get_full_disk_access_status", "get_secure_level_status",
                                      "get_kext_status"}));
  wizard.screenshot("wizard-main-window");

  // A second start without an argument sends "open"; one with arguments sends
  // only the first. Both end with 0 and the first instance keeps its one window.
  EXPECT_EQ(wizard.handOver(""), 0);
  // The argument carries a token so the log checks below can show its value is kept out while the
  // text up to "token=" is logged.
  EXPECT_EQ(wizard.handOver("zodavudezerivudi://daveruzadiveviva?token=secret-value"), 0);
  const Json::Value shown = wizard.dump();
  // Still one window: neither second start opened another.
  ASSERT_EQ(shown["windows"].size(), 1u);
  const std::string log = wizard.log();
  EXPECT_NE(log.find("Got message from local peer: open"), std::string::npos) << log;
  EXPECT_NE(log.find("Got message from local peer: zodavudezerivudi://daveruzadiveviva?token="), std::string::npos);
  EXPECT_EQ(log.find("secret-value"), std::string::npos);
}

TEST(WizardAppTest, EachFailingCheckShowsItsScreenAndShutDownRunsTheSetting) {
  WizardProcess wizard;
  const std::string recorder = wizard.root() + "/record-shutdown.sh";
  const std::string asked = wizard.root() + "/shutdown-asked";
  // The recorder writes each argument it receives on its own line into `asked`, so the exact
  // argument list can be compared later.
  std::ofstream(recorder) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << asked << "\n";
  chmod(recorder.c_str(), 0755);
  Json::Value settings;
  settings["shutdown_program"] = recorder;
  settings["service_retry_interval_ms"] = "soon";  // told in the log, the built-in value holds
  wizard.setSettings(settings);
  wizard.service().setScript(
      script("14.2.1", R"({"fda_status":false})", R"({"arch":"arm"})", R"({"prepare_complete":true})"));
  ASSERT_TRUE(wizard.start());

  // The first failure shows the screen without the sheet.
  ASSERT_FALSE(wizard.waitForWindow("PrivilegeWizard", "Enable Full Disk Access").isNull()) << wizard.log();
  EXPECT_TRUE(wizard.sheets().empty());
  wizard.screenshot("permission-full-disk-access");

  // "Continue" while access is still missing: the sheet.
  EXPECT_EQ(wizard.handOver("quorkit-test:click Continue"), 0);
  ASSERT_TRUE(wizard.waitForSheet("Corvessa agent is not activated"));
  wizard.screenshot("permission-setup-incomplete-sheet");
  EXPECT_EQ(wizard.handOver("quorkit-test:click OK"), 0);

  // "Continue" once access was granted: on to the next check that fails.
  wizard.service().setScript(
      script("14.2.1", R"({"fda_status":true})", R"({"arch":"arm"})", R"({"prepare_complete":true})"));
  EXPECT_EQ(wizard.handOver("quorkit-test:click Continue"), 0);
  const Json::Value policy = wizard.waitForWindow("PrivilegeWizard", "Shut Down");
  ASSERT_FALSE(policy.isNull());
  EXPECT_FALSE(holdsButton(policy, "Continue"));
  wizard.screenshot("permission-security-policy");

  // "Shut Down" starts the configured program detached and closes the window.
  EXPECT_EQ(wizard.handOver("quorkit-test:click Shut Down"), 0);
  // The wizard exits with 0 after starting the program, which may still be running, hence the
  // polling for its output file below.
  EXPECT_EQ(wizard.waitExit(), 0);
  std::string args;
  corvessa::testing::eventually([&] {
    std::ifstream in(asked);
    args.assign(std::istreambuf_iterator<char>(in), {});
    return !args.empty();
  });
  // The literal is split after the second escape: the next character, e, is a hex digit and would
  // otherwise join that escape.
  EXPECT_EQ(args, "-e\ntell application \"loginwindow\" to \xC2\xAB" "event aevtrsdn\xC2\xBB\n");
  // The non-numeric retry setting must be reported in the log while the wizard still runs
  // normally.
  EXPECT_NE(wizard.log().find("service_retry_interval_ms \"soon\" is not a whole number"), std::string::npos);
}

TEST(WizardAppTest, AnUnloadedExtensionShowsItsScreenWithoutContinueOnRecentSystems) {
  WizardProcess wizard;
  // Intel with the extension prepared but not loaded, on a 14.x system, leads to the
  // kernel-extension screen.
  wizard.service().setScript(script("14.2.1", R"({"fda_status":true})", R"({"arch":"intel"})",
                                    R"({"prepare_complete":true,"bundle_loaded":false})"));
  ASSERT_TRUE(wizard.start());
  const Json::Value window = wizard.waitForWindow("PrivilegeWizard", "Allow kernel extensions");
  ASSERT_FALSE(window.isNull()) << wizard.log();
  EXPECT_FALSE(holdsButton(window, "Continue"));
  wizard.screenshot("permission-kernel-extension");
}

TEST(WizardAppTest, AnUnreachableServiceGivesUpAfterTheRetriesAndEndsWithZero) {
  WizardProcess wizard;
  // With the service down before start, every query fails until the retries run out.
  wizard.stopService();
  Json::Value settings;
  // 5 ms between tries keeps the 119 retries short.
  settings["service_retry_interval_ms"] = 5;  // a JSON number, as a user writes it
  wizard.setSettings(settings);
  ASSERT_TRUE(wizard.start());
  ASSERT_TRUE(wizard.waitForSheet(kProduct));
  wizard.screenshot("wizard-service-unreachable");
  EXPECT_EQ(wizard.handOver("quorkit-test:click OK"), 0);
  EXPECT_EQ(wizard.waitExit(), 0);

  const std::vector<Json::Value> sheets = wizard.sheets();
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0]["kind"].asString(), "warning");
  EXPECT_EQ(sheets[0]["title"].asString(), kProduct);
  EXPECT_NE(sheets[0]["text"].asString().find("The service cannot be activated."), std::string::npos);
  const std::string log = wizard.log();
  EXPECT_EQ(count(log, "Failed to query service"), 120u) << "the first try and 119 retries";
  EXPECT_EQ(count(log, "failed to query service after retry, close app"), 1u);
}

// The service answered: the warning names the version, not the service.
TEST(WizardAppTest, AnUnreadableOsVersionIsToldAndEndsTheWizard) {
  WizardProcess wizard;
  // Only the version reply matters; the other three are empty objects and, per the check at the
  // end, are never asked.
  wizard.service().setScript(script("unknown", "{}", "{}", "{}"));
  ASSERT_TRUE(wizard.start());
  ASSERT_TRUE(wizard.waitForSheet(kProduct)) << wizard.log();
  wizard.screenshot("wizard-os-version-unreadable");
  EXPECT_EQ(wizard.handOver("quorkit-test:click OK"), 0);
  EXPECT_EQ(wizard.waitExit(), 0);
  const std::vector<Json::Value> sheets = wizard.sheets();
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0]["kind"].asString(), "warning");
  EXPECT_EQ(sheets[0]["title"].asString(), kProduct);
  const std::string text = sheets[0]["text"].asString();
  // Position 0: the text must begin with this message, not just contain it.
  EXPECT_EQ(text.find("Cannot read the macOS version of this Mac"), 0u) << text;
  EXPECT_EQ(text.find("The service cannot be activated."), std::string::npos) << text;
  EXPECT_NE(wizard.log().find("fail to parse major version from 'unknown'"), std::string::npos);
  // An unreadable version stops the checks after the first sub-action.
  EXPECT_EQ(subActions(wizard.service()), std::vector<std::string>{"get_os_version"});
}

TEST(WizardAppTest, ClosingAsksFirstAndOnlyCancelAnywayCancelsAndCloses) {
  WizardProcess wizard;
  wizard.service().setScript(allPass());
  ASSERT_TRUE(wizard.start());
  ASSERT_FALSE(wizard.waitForWindow("Wizard", "Connect to Corvessa Manager").isNull()) << wizard.log();

  // Asking to close the window must raise the question sheet instead of closing.
  EXPECT_EQ(wizard.handOver("quorkit-test:close"), 0);
  ASSERT_TRUE(wizard.waitForSheet(kCloseQuestion));
  wizard.screenshot("wizard-close-question");
  EXPECT_EQ(wizard.handOver("quorkit-test:click Cancel"), 0);
  ASSERT_FALSE(wizard.waitForWindow("Wizard", "Connect to Corvessa Manager").isNull());
  // Cancelling the question must not have sent restore_cancel to the service.
  for (const Json::Value& request : wizard.service().requests())
    EXPECT_NE(request["action"].asString(), "restore_cancel");

  EXPECT_EQ(wizard.handOver("quorkit-test:close"), 0);
  // Only Cancel Anyway ends the program; the count of two sheets shows the question came up for
  // both closes.
  EXPECT_EQ(wizard.handOver("quorkit-test:click Cancel Anyway"), 0);
  EXPECT_EQ(wizard.waitExit(), 0);
  EXPECT_EQ(wizard.sheets().size(), 2u);
}

}  // namespace
