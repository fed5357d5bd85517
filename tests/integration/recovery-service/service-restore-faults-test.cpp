// Whole restores that go wrong, through the real service, sim-kextd and the
// simulated Mac's tools against the backup-server stand-in: what an earlier
// image restored stays when a later one fails, and a service killed while asr
// writes leaves nothing of the restore on the disks once it starts again.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/integration/recovery-service/restore-fixture.h"

namespace {

using namespace restore_test;

// The group goes into a new volume of disk4, then Scratch into another new
// volume of disk4 fails in asr.
TEST_F(PlanRestore, AFailingImageLeavesTheVolumeAnEarlierImageRestored) {
  world_["asr"] = parse(R"({"fail":"io","sources":["Scratch"]})");
  startService();
  startRestore({kGroupIntoNew}, {kScratchIntoNew});
  const Json::Value status = outcome(*service_);
  ASSERT_EQ(status["restore_status"], "error") << service_->mainLog();
  EXPECT_TRUE(status["error"]["code"].isIntegral() && status["error"]["code"].asUInt64() != 0)
      << "a failed restore says why: " << compact(status);

  const std::vector<Json::Value> added = addedVolumes();
  ASSERT_EQ(added.size(), 1u) << "the group's volume stays and nothing of Scratch's: "
                              << compact(world()["containers"]);
  EXPECT_EQ(differenceFrom(kGroupImage, added[0]["file"].asString()), "") << "the group's volume keeps its bytes";
  const std::vector<Json::Value> sent = reports();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["client_status"], "error");
  EXPECT_EQ(service_->stop(), 0);
}

// Killed while asr writes Projects into a new volume: the next start removes
// that volume, the virtual disk and the prefetch volume, and tells the server
// the task failed.
TEST_F(PlanRestore, AServiceKilledDuringAsrLeavesNothingOnTheDisksAndTheTaskFailed) {
  world_["asr"] = parse(R"({"hold":true})");
  startService();
  startRestore({}, {kProjectsEntry});
  // asr runs once the volume it writes has its file: it made it, and holds.
  Json::Value written;
  ASSERT_TRUE(eventually(
      [&] {
        for (const Json::Value& volume : addedVolumes())
          if (volume["name"] == kTempVolume && std::filesystem::exists(volume["file"].asString())) written = volume;
        return !written.isNull();
      }))
      << service_->mainLog();
  ASSERT_EQ(volumesNamed(kPrefetchVolume), 1u);
  ASSERT_EQ(virtualDisks(), 1u);
  ::kill(service_->pid(), SIGKILL);
  service_->waitExit();
  ASSERT_TRUE(reports().empty());

  ASSERT_TRUE(service_->start());
  EXPECT_TRUE(eventually([&] { return volumesNamed(kTempVolume) == 0; }))
      << "the half-written volume is removed: " << compact(world()["containers"]);
  EXPECT_EQ(virtualDisks(), 0u) << "the virtual disk is removed";
  EXPECT_EQ(volumesNamed(kPrefetchVolume), 0u) << "the prefetch volume is removed";
  EXPECT_FALSE(std::filesystem::exists(written["file"].asString())) << "the half-written volume's bytes are gone";
  EXPECT_TRUE(eventually([&] {
    for (const Json::Value& report : reports())
      if (report["client_status"] == "error" && report["running_task_id"].asUInt64() == 501) return true;
    return false;
  })) << "the server hears that the task failed";
  EXPECT_EQ(service_->stop(), 0);
}

}  // namespace
