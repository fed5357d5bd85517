// The real corvessa-recovery program through its pages against the
// recovery-service stand-in: sign-in, device list, version list with the
// volume choices of a one-container Mac, and the Migration Assistant page.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/integration/wizard-app/page-walk.h"
#include "tests/integration/wizard-app/wizard-process.h"
#include "tests/support/wizard-service-script.h"

namespace {

using namespace walk;
using namespace wizard_script;

TEST(WizardPagesTest, SignInWithTheCertificateQuestionThenPagesAndSortsTheDevices) {
  WizardProcess wizard;
  Json::Value devices(Json::arrayValue);
  for (int i = 3; i <= 252; ++i) devices.append(workload("mac" + std::to_string(i), i == 7 ? "" : "1765800000"));
  Json::Value answers;
  answers["get_user_info"] = reply(parse(R"({"error": {"code": 7}})"));
  answers["pmx_login"] = parse(R"([
    {"reply": {"error": {"code": 12293, "certificate": {"subject": "CN=console.corvessa.test",
               "issuer": "CN=Corvessa Test CA", "expire_date": "Jan  5 12:00:00 2027 GMT"}}}},
    {"reply": {"user_name": "ann"}}])");
  Json::Value list;
  list["workloads"] = devices;
  answers["list_device"] = reply(list);
  wizard.service().setScript(script(answers));
  ASSERT_TRUE(wizard.start());
  ASSERT_FALSE(wizard.waitForWindow("Wizard", "Sign in to Corvessa Manager to proceed.").isNull()) << wizard.log();

  control(wizard, "type address 192.168.7.20");
  control(wizard, "type account ann");
  control(wizard, "type password pass word");
  wizard.screenshot("page-sign-in");
  // An empty field sends nothing.
  control(wizard, "type address");
  control(wizard, "click Next");
  control(wizard, "type address 192.168.7.20");
  EXPECT_TRUE(requestsOf(wizard.service(), "pmx_login").empty());

  // The untrusted certificate is asked about; proceeding resends without the check.
  control(wizard, "key Return");
  ASSERT_TRUE(waitForText(wizard, "CN=Corvessa Test CA")) << wizard.log();
  wizard.screenshot("page-sign-in-certificate");
  control(wizard, "click Proceed Anyway");
  ASSERT_TRUE(waitForText(wizard, "250 Items")) << wizard.log();
  const std::vector<Json::Value> logins = requestsOf(wizard.service(), "pmx_login");
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_FALSE(logins[0]["ssl_allow_untrust"].asBool());
  EXPECT_TRUE(logins[1]["ssl_allow_untrust"].asBool());
  EXPECT_EQ(logins[1]["cms_address"].asString(), "192.168.7.20");
  EXPECT_EQ(logins[1]["user"].asString(), "ann");
  EXPECT_EQ(logins[1]["pwd"].asString(), "pass word");
  wizard.screenshot("page-device-list");

  // Numeric order of names, both ways; a device without backups is disabled.
  Json::Value shown = wizard.dump();
  std::vector<std::string> rows = texts(shown);
  ASSERT_NE(indexOf(rows, "mac3"), -1) << "page 1: mac3 to mac102";
  EXPECT_LT(indexOf(rows, "mac3"), indexOf(rows, "mac4"));
  EXPECT_LT(indexOf(rows, "mac9"), indexOf(rows, "mac10"));
  EXPECT_LT(indexOf(rows, "mac99"), indexOf(rows, "mac100"));
  EXPECT_EQ(indexOf(rows, "mac103"), -1);
  EXPECT_TRUE(holds(texts(shown, "tooltips"), "There are no backup versions available on this device."));
  control(wizard, "press Source Workload Name");
  ASSERT_TRUE(waitForText(wizard, "mac252"));
  rows = texts(wizard.dump());
  ASSERT_NE(indexOf(rows, "mac252"), -1);
  EXPECT_LT(indexOf(rows, "mac252"), indexOf(rows, "mac251"));
  EXPECT_EQ(indexOf(rows, "mac99"), -1);

  // Three pages of 100, 100 and 50.
  control(wizard, "click ›");
  control(wizard, "click ›");
  ASSERT_TRUE(waitForText(wizard, "3 / 3"));
  rows = texts(wizard.dump());
  EXPECT_NE(indexOf(rows, "mac52"), -1) << "page 3 of the descending order: mac52 to mac3";
  EXPECT_EQ(indexOf(rows, "mac53"), -1);

  // A reload with one device.
  list["workloads"] = Json::Value(Json::arrayValue);
  list["workloads"].append(workload("studio-mac", "1765800000"));
  answers["list_device"] = reply(list);
  wizard.service().setScript(script(answers));
  control(wizard, "click ⟳");
  ASSERT_TRUE(waitForText(wizard, "1 Item"));
  EXPECT_FALSE(holds(texts(wizard.dump()), "1 Items"));
}

// The text shown right after `label`.
std::string textAfter(WizardProcess& wizard, const std::string& label) {
  const std::vector<std::string> shown = texts(wizard.dump());
  const long at = indexOf(shown, label);
  return at < 0 || at + 1 >= static_cast<long>(shown.size()) ? std::string() : shown[static_cast<size_t>(at) + 1];
}

// A signed-in wizard whose one device is a backed-up one-container Mac with
// versions that can and cannot be restored; Migration Assistant opens with
// "open", a stand-in exiting with the code in "open.exit" (1 at first).
// Returns the service's answers, to be set as its script.
Json::Value oneContainerMac(WizardProcess& wizard) {
  wizard.setEnv("TZ", "UTC");
  const std::string bin = wizard.root() + "/bin";
  ::mkdir(bin.c_str(), 0755);
  std::ofstream(bin + "/open") << "#!/bin/sh\nexit $(cat '" << wizard.root() << "/open.exit')\n";
  ::chmod((bin + "/open").c_str(), 0755);
  std::ofstream(wizard.root() + "/open.exit") << "1\n";
  wizard.setEnv("PATH", bin + ":" + std::getenv("PATH"));

  Json::Value versions;
  Json::Value& v = versions["versions"];
  v.append(version("v-ok", "1765700000", deviceSpec("14.1-x64-intel", 108)));
  v.append(version("v-arm", "1765600000", deviceSpec("13.4.1-x64-arm", 108)));
  v.append(version("v-new", "1765500000", deviceSpec("15.1-x64-intel", 108)));
  v.append(version("v-big", "1765400000", deviceSpec("14.1-x64-intel", 900)));
  v.append(version("v-dup1", "1765300000", deviceSpec("14.1-x64-intel", 108)));
  v.append(version("v-dup2", "1765300000", deviceSpec("14.1-x64-intel", 108)));
  v.append(version("v-nas", "1765200000", deviceSpec("14.1-x64-intel", 108), "NAS"));
  Json::Value noSpec = version("v-nospec", "1765100000", Json::Value());
  noSpec["namespaceSpecError"]["ns-1"]["errorCode"] = 2001;
  v.append(noSpec);
  Json::Value malformed = version("v-bad", "1762000000", Json::Value());
  malformed["status"]["additionalMeta"] = Json::Value(Json::objectValue);
  v.append(malformed);
  versions["total"] = 9;
  Json::Value answers = studioMacAnswers(versions, "one-container-local.json");
  // Projects under way; the first report with progress starts its clock.
  answers["get_status"] = parse(R"([
      {"reply": {"individual_progress": [{"identifier": "disk3s6", "status": "restoring", "progress": 12.5}]}},
      {"reply": {"individual_progress": [{"identifier": "disk3s6", "status": "restoring", "progress": 62.5}]}}])");
  return answers;
}

// From the device list to the version list of the Mac.
void toVersions(WizardProcess& wizard) {
  ASSERT_TRUE(waitForText(wizard, "1 Item")) << wizard.log();
  control(wizard, "press studio-mac");
  control(wizard, "click Next");
  ASSERT_TRUE(waitForText(wizard, "Used space on target device:")) << wizard.log();
}

TEST(WizardPagesTest, VolumeChoicesAndRefusalsOnAOneContainerMac) {
  WizardProcess wizard;
  wizard.service().setScript(script(oneContainerMac(wizard)));
  ASSERT_TRUE(wizard.start());

  // Already signed in: no form; the restore is cancelled and the devices follow.
  ASSERT_NO_FATAL_FAILURE(toVersions(wizard));
  EXPECT_EQ(requestsOf(wizard.service(), "restore_cancel").size(), 1u);
  EXPECT_TRUE(requestsOf(wizard.service(), "pmx_login").empty());
  wizard.screenshot("page-versions");

  // Months newest first, equal times told apart, unchoosable versions greyed with their reasons.
  Json::Value shown = wizard.dump();
  const std::vector<std::string> rows = texts(shown);
  EXPECT_LT(indexOf(rows, "2025/12 (8)"), indexOf(rows, "2025/11 (1)"));
  EXPECT_NE(indexOf(rows, "12/09 17:06:40"), -1);
  EXPECT_NE(indexOf(rows, "12/09 17:06:40 (1)"), -1);
  const std::vector<std::string> tips = texts(shown, "tooltips");
  EXPECT_TRUE(holds(tips, "This backup version can only be restored via the Dunhollow for Business Recovery Wizard."));
  EXPECT_TRUE(holds(tips, "Error on server [backup-1.example]: Couldn't connect to the backup server."));
  EXPECT_TRUE(holds(tips, "Invalid backup version format."));

  // The newest version is shown and planned: the boot group replaces the
  // local one and Projects its namesake.
  EXPECT_TRUE(holds(rows, "Container 3"));
  EXPECT_TRUE(holds(rows, "Capacity: 994 GB"));
  // 150 GB used locally; the boot group (120 GB) replaces the local one with
  // its roled volumes (88 GB), Projects (50 GB) its namesake (40 GB).
  const std::string used = "Used space on target device:";
  EXPECT_EQ(textAfter(wizard, used), "192 GB");
  EXPECT_TRUE(holds(texts(wizard.dump()), "500 GB"));
  control(wizard, "click Projects (50 GB)");
  EXPECT_EQ(textAfter(wizard, used), "182 GB");
  control(wizard, "click Projects (50 GB)");
  EXPECT_EQ(textAfter(wizard, used), "192 GB");
  // The option changes the plan; the line follows with the next change.
  control(wizard, "click Create a new volume if the volume already exists on the restore destination");
  EXPECT_EQ(textAfter(wizard, used), "192 GB");

  // Another version is planned anew, still with new volumes as the box says:
  // Projects comes in whole beside the local one.
  control(wizard, "press 12/13 04:26:40");
  shown = wizard.dump();
  EXPECT_EQ(textAfter(wizard, used), "232 GB");
  EXPECT_TRUE(holds(texts(shown, "checked"), "Create a new volume"));

  // The refusals: architecture, OS version, space.
  control(wizard, "click Next");
  ASSERT_TRUE(waitForSheetText(wizard, "Apple silicon system backup to an Intel-based computer"));
  wizard.screenshot("page-versions-refused-architecture");
  control(wizard, "click OK");
  control(wizard, "press 12/12 00:40:00");
  control(wizard, "click Next");
  ASSERT_TRUE(waitForSheetText(wizard, "from a newer system backup to an older system"));
  control(wizard, "click OK");
  control(wizard, "press 12/10 20:53:20");
  control(wizard, "click Next");
  ASSERT_TRUE(waitForSheetText(wizard, "Not Enough Space"));
  wizard.screenshot("page-versions-not-enough-space");
  control(wizard, "click OK");
}

TEST(WizardPagesTest, SummaryAndProgressLeadToTheMigrationAssistantHandOver) {
  WizardProcess wizard;
  Json::Value answers = oneContainerMac(wizard);
  wizard.service().setScript(script(answers));
  ASSERT_TRUE(wizard.start());
  ASSERT_NO_FATAL_FAILURE(toVersions(wizard));

  // The summary of the newest version: the system group goes to Migration
  // Assistant, Projects is restored; the plain backup is preselected.
  control(wizard, "click Next");
  ASSERT_TRUE(waitForText(wizard, "Source device name")) << wizard.log();
  const Json::Value shown = wizard.dump();
  EXPECT_NE(indexOf(texts(shown), "studio-mac"), -1);
  EXPECT_NE(indexOf(texts(shown), "2025/12/14 08:13:20"), -1);
  EXPECT_TRUE(holds(texts(shown), "Macintosh HD (Restore later"));
  EXPECT_NE(indexOf(texts(shown), "Projects"), -1);
  wizard.screenshot("page-summary");

  // The confirmation needs its check box; then the chosen destination starts the restore.
  control(wizard, "click Next");
  ASSERT_TRUE(waitForSheetText(wizard, "Are you sure you want to restore?"));
  control(wizard, "click I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot "
                  "be undone. Any existing data on my volume will be replaced.");
  wizard.screenshot("page-summary-confirmation");
  control(wizard, "click OK");
  ASSERT_TRUE(waitForRequests(wizard.service(), "get_status", 2)) << wizard.log();
  const std::vector<Json::Value> starts = requestsOf(wizard.service(), "start_recovery");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]["namespace"].asString(), "ns-1");
  EXPECT_EQ(starts[0]["connectionId"].asString(), "conn-1");
  EXPECT_EQ(starts[0]["version_uuid"].asString(), "v-ok");
  EXPECT_TRUE(starts[0]["mapping_info"]["restore_system"].asBool());
  EXPECT_EQ(starts[0]["mapping_info"]["asr_volumes"].size(), 1u);
  wizard.screenshot("page-progress");

  // The restore completes: Next leads on to Migration Assistant.
  answers["get_status"] = reply(parse(R"({"restore_status": "complete",
      "individual_progress": [{"identifier": "disk3s6", "status": "complete", "progress": 100}]})"));
  wizard.service().setScript(script(answers));
  ASSERT_TRUE(waitForText(wizard, "Device successfully restored at")) << wizard.log();
  wizard.screenshot("page-progress-complete");
  control(wizard, "click Next");
  ASSERT_TRUE(waitForText(wizard, "Follow these steps:")) << wizard.log();
  EXPECT_TRUE(holds(texts(wizard.dump()), "Macintosh HD(120 GB)"));
  wizard.screenshot("page-migration-assistant");

  // Migration Assistant that will not open is told at once, not retried.
  control(wizard, "click Restore Now");
  ASSERT_TRUE(waitForSheetText(wizard, "An unknown internal error occurred."));
  EXPECT_EQ(requestsOf(wizard.service(), "start_migration_assistant").size(), 1u);
  control(wizard, "click OK");

  // Not ready, not ready, ready: the wizard opens it and ends with 0.
  std::ofstream(wizard.root() + "/open.exit") << "0\n";
  answers["start_migration_assistant"] =
      parse(R"([{"reply": {"ready": false}}, {"reply": {"ready": false}}, {"reply": {"ready": true}}])");
  wizard.service().setScript(script(answers));
  wizard.service().clearRequests();
  control(wizard, "click Restore Now");
  EXPECT_EQ(wizard.waitExit(), 0) << wizard.log();
  EXPECT_EQ(requestsOf(wizard.service(), "start_migration_assistant").size(), 3u);
}

}  // namespace
