// The controller thread copies the plan while the GUI thread edits it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "disk-mapping/disk-manager.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "layout-builders.h"

namespace {

using namespace mapping_test;

// Runs the edits for 200 rounds on the main thread while a second thread keeps copying the plan
// and asking for shortfalls. Any access the manager leaves unsynchronised would show up here as an
// entry with an empty container identifier, or as a crash.
TEST(PlanThreads, CopiesTakenDuringEditsAreWholePlans) {
  TwoContainerExample example;
  Recovery::DiskMappingManager manager;
  manager.initialize(example.local, example.remote);
  std::atomic<bool> done{false};
  std::thread controller([&] {
    while (!done.load()) {
      const MappingInfo copy = manager.getMappingInfo();
      // Every entry the copy holds is complete: an edit never shows half done.
      for (const auto& entry : copy.asr_volumes) EXPECT_FALSE(entry.second.container_identifier.empty());
      std::vector<Recovery::DiskMappingManager::Shortfall> shortfalls;
      manager.isEnoughSpace(shortfalls);
    }
  });
  for (int round = 0; round < 200; ++round) {
    manager.autoMapping();
    manager.mappingSplitToNewVolumes();
    manager.mappingMergeExistVolumes();
    manager.removeLocalVolume(example.localVolume("L-ARCHIVE"));
    manager.restoreAPFSVolume(example.remoteVolume("V-MEDIA"), "disk3", true, false);
    (void)manager.generateMappingDiskLayout(true);
  }
  // done is set only after the edit loop ends, and join waits for the reader's current pass to
  // finish before the final check touches the manager from this thread alone.
  done = true;
  controller.join();
  EXPECT_EQ(manager.getUsedSize("disk5"), 0u) << "Archive removed, Media moved to disk3";
}

// Each round swaps the remote layout between the fixture and an empty Json value. The reader
// therefore accepts a layout with either zero containers or the fixture's one, and any other count
// would mean a half-replaced layout.
TEST(PlanThreads, LayoutsReadWhileReplaced) {
  Recovery::DiskManager layouts;
  const Json::Value version = fixtureJson("two-container-version.json");
  std::atomic<bool> done{false};
  std::thread controller([&] {
    while (!done.load()) {
      const RecoveryUILayout remote = layouts.remoteDiskLayout();
      EXPECT_TRUE(remote.apfs_containers.empty() || remote.apfs_containers.size() == 1u);
    }
  });
  for (int round = 0; round < 200; ++round) {
    layouts.initRemote(version);
    layouts.parseOsName("13.4.1-x64-arm", true);
    layouts.initRemote(Json::Value());
  }
  done = true;
  controller.join();
  EXPECT_TRUE(layouts.remoteDiskLayout().apfs_containers.empty());
}

}  // namespace
