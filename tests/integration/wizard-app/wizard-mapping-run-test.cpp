// The real corvessa-recovery program restoring a backed-up Mac onto a Mac with
// two containers, against the recovery-service stand-in: the container
// mapping page with its edits, the summary's preselected destination, one
// start carrying the plan, the polled progress, a cancel, and the hand-over to
// Migration Assistant.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "json/json-utils.h"
#include "tests/integration/wizard-app/page-walk.h"
#include "tests/integration/wizard-app/wizard-process.h"
#include "tests/support/wizard-service-script.h"

namespace {

using namespace walk;
using namespace wizard_script;

// The example's backup (a boot group, Projects, Media) as the one version of
// the one device, kept on the backup server and tiered to object storage.
Json::Value versionList() {
  Json::Value spec = fixture("two-container-version.json");
  spec.removeMember("version_uuid");
  Json::Value list;
  list["versions"].append(version("v-1", "1765700000", spec));
  list["total"] = 1;
  return list;
}

// `plan` with its lists in uuid order and its numbers as text reads them.
Json::Value comparable(const Json::Value& plan) {
  Json::Value out = parse(JsonUtils::ToString(plan));
  for (const char* key : {"asr_volumes", "asr_vgs", "remove_volumes", "remove_vgs"}) {
    std::vector<Json::Value> items(out[key].begin(), out[key].end());
    std::sort(items.begin(), items.end(),
              [](const Json::Value& a, const Json::Value& b) { return a["uuid"].asString() < b["uuid"].asString(); });
    out[key] = Json::Value(Json::arrayValue);
    for (const Json::Value& item : items) out[key].append(item);
  }
  return out;
}

// What shows, for a failure's message.
std::string whatShows(WizardProcess& wizard) {
  std::string out = "shown:";
  for (const std::string& t : texts(wizard.dump())) out += "\n  " + t;
  return out;
}

bool shows(WizardProcess& wizard, const std::string& part) { return holds(texts(wizard.dump()), part); }

TEST(WizardMappingRunTest, EditsOfTheTwoContainerPlanThenOneStartProgressCancelAndMigrationAssistant) {
  WizardProcess wizard;
  wizard.setEnv("TZ", "UTC");
  Json::Value answers = studioMacAnswers(versionList(), "two-container-local.json");
  // Media under way (the first report with progress starts its clock), Projects done.
  answers["get_status"] = parse(R"([
      {"reply": {"individual_progress": [{"identifier": "disk3s7", "status": "restoring", "progress": 12.5}]}},
      {"reply": {"individual_progress": [{"identifier": "disk3s7", "status": "restoring", "progress": 37.5},
                                         {"identifier": "disk3s6", "status": "complete", "progress": 100}]}}])");
  wizard.service().setScript(script(answers));
  ASSERT_TRUE(wizard.start());

  ASSERT_TRUE(waitForText(wizard, "1 Item")) << whatShows(wizard);
  control(wizard, "press studio-mac");
  control(wizard, "click Next");
  ASSERT_TRUE(waitForText(wizard, "12/14 08:13:20")) << whatShows(wizard);
  control(wizard, "click Next");

  // Two local containers: the mapping page with the automatic plan: the
  // system group and Projects replace theirs on disk3, Media goes to disk5.
  // A container's figure is the sum of the rows shown in it.
  ASSERT_TRUE(waitForText(wizard, "Select Source Data")) << whatShows(wizard);
  EXPECT_TRUE(shows(wizard, "170 GB / 500 GB"));
  EXPECT_TRUE(shows(wizard, "400 GB / 1 TB"));
  EXPECT_TRUE(shows(wizard, "Internal Disk"));
  EXPECT_TRUE(shows(wizard, "External Disk"));
  wizard.screenshot("page-container-mapping");

  // Remove a local volume and take it back.
  control(wizard, "menu Archive (100 GB)|Remove");
  ASSERT_TRUE(waitForText(wizard, "line-through;\">Archive (100 GB)")) << whatShows(wizard);
  wizard.screenshot("page-container-mapping-removal");
  control(wizard, "menu Archive (100 GB)|Cancel deletion");

  // Move Media onto the system container and back.
  control(wizard, "menu Media (300 GB)|Move to container 3");
  ASSERT_TRUE(waitForText(wizard, "470 GB / 500 GB")) << whatShows(wizard);
  EXPECT_TRUE(shows(wizard, "100 GB / 1 TB"));
  EXPECT_FALSE(shows(wizard, "line-through")) << "the deletion was cancelled";
  control(wizard, "menu Media (300 GB)|Move to container 5");
  ASSERT_TRUE(waitForText(wizard, "400 GB / 1 TB")) << whatShows(wizard);

  // New volumes: Projects comes in beside its namesake; replacing again.
  control(wizard, "click Create a new volume if the volume already exists on the restore destination");
  ASSERT_TRUE(waitForText(wizard, "210 GB / 500 GB")) << whatShows(wizard);
  control(wizard, "click Create a new volume if the volume already exists on the restore destination");
  ASSERT_TRUE(waitForText(wizard, "170 GB / 500 GB")) << whatShows(wizard);

  // Unticking Projects leaves the local one; ticking it replaces it again.
  control(wizard, "tick Projects (50 GB)");
  ASSERT_TRUE(waitForText(wizard, "160 GB / 500 GB")) << whatShows(wizard);
  control(wizard, "tick Projects (50 GB)");
  ASSERT_TRUE(waitForText(wizard, "170 GB / 500 GB")) << whatShows(wizard);

  // The summary preselects the plain backup; one confirmed start carries the plan.
  control(wizard, "click Next");
  ASSERT_TRUE(waitForText(wizard, "Source device name")) << whatShows(wizard);
  EXPECT_TRUE(shows(wizard, "Projects, Media"));
  wizard.screenshot("page-summary-two-containers");
  control(wizard, "click Next");
  ASSERT_TRUE(waitForSheetText(wizard, "Are you sure you want to restore?"));
  control(wizard, "click I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot "
                  "be undone. Any existing data on my volume will be replaced.");
  control(wizard, "click OK");
  ASSERT_TRUE(waitForRequests(wizard.service(), "get_status", 1)) << whatShows(wizard);
  const std::vector<Json::Value> starts = requestsOf(wizard.service(), "start_recovery");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]["namespace"].asString(), "ns-1");
  EXPECT_EQ(starts[0]["connectionId"].asString(), "conn-1");
  EXPECT_EQ(comparable(starts[0]["mapping_info"]), comparable(fixture("two-container-mapping-info.json")));

  // Progress rows from the polled status.
  ASSERT_TRUE(waitForText(wizard, "Restoring... (37.5%)", "items")) << whatShows(wizard);
  EXPECT_TRUE(shows(wizard, "Completed"));  // Projects
  wizard.screenshot("page-progress-two-containers");

  // Cancel, confirmed: one "restore_cancel"; the restore had already come to
  // its end, so the service reports it complete and Next goes on.
  const size_t cancelsBefore = requestsOf(wizard.service(), "restore_cancel").size();
  control(wizard, "click Cancel");
  ASSERT_TRUE(waitForSheetText(wizard, "Are you sure you want to cancel the restoration?"));
  control(wizard, "click I understand that if I cancel the restoration process now, I cannot return my Mac to its "
                  "pre-restoration state.");
  control(wizard, "click Cancel Anyway");
  ASSERT_TRUE(waitForRequests(wizard.service(), "restore_cancel", cancelsBefore + 1)) << whatShows(wizard);
  answers["get_status"] = reply(parse(R"({"restore_status": "complete", "individual_progress": [
      {"identifier": "disk3s7", "status": "complete", "progress": 100},
      {"identifier": "disk3s6", "status": "complete", "progress": 100}]})"));
  wizard.service().setScript(script(answers));
  ASSERT_TRUE(waitForText(wizard, "Device successfully restored at")) << whatShows(wizard);
  wizard.screenshot("page-progress-two-containers-complete");
  control(wizard, "click Next");
  ASSERT_TRUE(waitForText(wizard, "Follow these steps:")) << whatShows(wizard);
  EXPECT_EQ(requestsOf(wizard.service(), "start_recovery").size(), 1u);
}

}  // namespace
