// The automatic mapping and the two views of the plan.
#include <gtest/gtest.h>

#include "disk-mapping/disk-mapping-manager.h"
#include "disk-mapping/plan-json.h"
#include "layout-builders.h"

namespace {

using namespace mapping_test;
using Recovery::DiskMappingManager;
using Recovery::DisplayType;
using Recovery::InternalType;

// The worked example: the boot group replaces the local one on disk3,
// "Projects" goes back in place of the local "Projects" (replace), "Media"
// (300 GB, new) goes to disk5, which has more room.
TEST(AutoMapping, TwoContainerExampleGivesTheGoldenPlan) {
  TwoContainerExample example;
  DiskMappingManager manager;
  manager.initialize(example.local, example.remote);
  manager.autoMapping();
  // The plan is compared as sorted JSON against the stored golden fixture, so the order of entries
  // inside the plan does not matter.
  EXPECT_EQ(reparsed(Recovery::sortedPlanJson(manager.getMappingInfo())), fixtureJson("two-container-mapping-info.json"));
  // 150 + 120 - 88 (system) + 50 - 40 (Projects replaced); 100 + 300 (Media).
  EXPECT_EQ(manager.getUsedSize("disk3"), 192 * GB);
  EXPECT_EQ(manager.getUsedSize("disk5"), 400 * GB);
  // isEnoughSpace fills this list with containers that lack room; none are expected here.
  std::vector<DiskMappingManager::Shortfall> shortfalls;
  EXPECT_TRUE(manager.isEnoughSpace(shortfalls));
  // In this example a return of 0 marks the system restore as valid.
  EXPECT_EQ(manager.isRestoreSystemValid(), 0);
}

TEST(AutoMapping, SortedPlanJsonReadsBackAsThePlan) {
  TwoContainerExample example;
  DiskMappingManager manager;
  manager.initialize(example.local, example.remote);
  manager.autoMapping();
  MappingInfo back;
  // fromJson returning 0 means the fixture parsed; sorting both plans checks that the fixture and
  // the manager's plan agree in both directions.
  ASSERT_EQ(back.fromJson(fixtureJson("two-container-mapping-info.json")), 0);
  EXPECT_EQ(Recovery::sortedPlanJson(back), Recovery::sortedPlanJson(manager.getMappingInfo()));
}

TEST(AutoMapping, DiscardsEarlierEditsAndDoesNothingBeforeInitialize) {
  TwoContainerExample example;
  DiskMappingManager manager;
  // Without initialize there is nothing to map, so autoMapping leaves no valid mapping.
  manager.autoMapping();
  EXPECT_FALSE(manager.isMappingValid());
  manager.initialize(example.local, example.remote);
  manager.removeLocalVolume(example.localVolume("L-ARCHIVE"));
  manager.restoreAPFSVolume(example.remoteVolume("V-MEDIA"), "disk3", true, false);
  // The manual removal and restore above are discarded: autoMapping rebuilds from scratch and
  // yields the same golden plan.
  manager.autoMapping();
  EXPECT_EQ(reparsed(Recovery::sortedPlanJson(manager.getMappingInfo())), fixtureJson("two-container-mapping-info.json"));
}

// Equal sizes: the smaller name first; a group without a system member sorts as
// the empty name. Each placement goes where the most room is left at that time.
TEST(AutoMapping, LargestFirstIntoTheMostRoomNamesBreakTies) {
  const RecoveryUILayout local =
      layout({container("disk3", 3, 100 * GB, 0), container("disk5", 5, 100 * GB, 10 * GB)});
  // No member of this group has a system name, so the group sorts under the empty name and comes
  // before "Alpha".
  const APFSVolumeGroup unnamed = group("G", {volume("g1", "disk9s1", 9, 30 * GB, 64)});
  const RecoveryUILayout remote = layout({container("disk9", 9, 500 * GB, 0,
                                                    {volume("B", "disk9s2", 9, 30 * GB, 0, 1, "Beta"),
                                                     volume("A", "disk9s3", 9, 30 * GB, 0, 1, "Alpha"),
                                                     volume("S", "disk9s4", 9, 5 * GB, 0, 1, "Small"),
                                                     volume("X", "disk9s5", 9, 99 * GB, 0, 0, "Hidden")},
                                                    {unnamed})});
  DiskMappingManager manager;
  manager.initialize(local, remote);
  manager.autoMapping();
  const MappingInfo plan = manager.getMappingInfo();
  // Looks up a planned volume by a key that carries only the uuid and returns "-" when the volume
  // is not in the plan.
  auto targetOf = [&plan](const std::string& uuid) {
    APFSVolume key;
    key.uuid = uuid;
    auto found = plan.asr_volumes.find(key);
    return found == plan.asr_volumes.end() ? std::string("-") : found->second.container_identifier;
  };
  // G (empty name) -> disk3 (100 free), Alpha -> disk5 (90 free), Beta -> disk3 (70 free),
  // Small -> disk5 (60 free); the type-0 volume is not planned.
  ASSERT_EQ(plan.asr_vgs.size(), 1u);
  EXPECT_EQ(plan.asr_vgs.begin()->second.container_identifier, "disk3");
  EXPECT_EQ(targetOf("A"), "disk5");
  EXPECT_EQ(targetOf("B"), "disk3");
  EXPECT_EQ(targetOf("S"), "disk5");
  EXPECT_EQ(targetOf("X"), "-");
}

TEST(AutoMapping, OversizedCandidateStillGoesToTheMostRoom) {
  const RecoveryUILayout local =
      layout({container("disk3", 3, 100 * GB, 50 * GB), container("disk5", 5, 100 * GB, 20 * GB)});
  const RecoveryUILayout remote = layout({container(
      "disk9", 9, 900 * GB, 0, {volume("BIG", "disk9s1", 9, 500 * GB), volume("NEXT", "disk9s2", 9, 10 * GB)})});
  // Free room is 50 GB on disk3 and 80 GB on disk5, so BIG goes to disk5 even though it cannot fit
  // there; disk3 then has 50 GB against disk5's -420 GB.
  DiskMappingManager manager;
  manager.initialize(local, remote);
  manager.autoMapping();
  // BIG leaves disk5 at -420 GB of room, so NEXT goes to disk3.
  EXPECT_EQ(manager.getUsedSize("disk5"), 520 * GB);
  EXPECT_EQ(manager.getUsedSize("disk3"), 60 * GB);
  std::vector<DiskMappingManager::Shortfall> shortfalls;
  // disk5 is over capacity after BIG, so the space check fails.
  EXPECT_FALSE(manager.isEnoughSpace(shortfalls));
}

TEST(AutoMapping, WithoutLocalContainersNothingIsPlaced) {
  TwoContainerExample example;
  DiskMappingManager manager;
  // An empty local layout gives autoMapping no target, so no valid mapping results.
  manager.initialize(RecoveryUILayout(), example.remote);
  manager.autoMapping();
  EXPECT_FALSE(manager.isMappingValid());
}

// Reduces a view to pairs of display type and uuid, using the group uuid for group rows, so whole
// views can be compared at once.
std::vector<std::pair<DisplayType, std::string>> rowsOf(const Recovery::APFSContainerRestored& view) {
  std::vector<std::pair<DisplayType, std::string>> rows;
  for (const auto& row : view.items) {
    rows.emplace_back(row.displayType, row.item.isVolume ? row.item.volume.uuid : row.item.group.uuid);
  }
  return rows;
}

TEST(PlanViews, TargetViewOfTheWorkedExample) {
  TwoContainerExample example;
  DiskMappingManager manager;
  manager.initialize(example.local, example.remote);
  manager.autoMapping();
  // With false, deleted local items are left out, and each local container gets one view.
  const auto views = manager.generateMappingDiskLayout(false);
  ASSERT_EQ(views.size(), 2u);
  const auto& disk3 = views[0];
  EXPECT_EQ(disk3.identifier, "disk3");
  EXPECT_EQ(disk3.physicalDiskNumber, 0);
  EXPECT_EQ(disk3.internalType, InternalType::Internal);
  using Row = std::pair<DisplayType, std::string>;
  // The restored boot group and Projects replace their local counterparts, so no Existing rows
  // remain on disk3.
  EXPECT_EQ(rowsOf(disk3), (std::vector<Row>{{DisplayType::Restored, "R-VG-BOOT"}, {DisplayType::Restored, "V-PROJ"}}));
  EXPECT_EQ(disk3.items[1].containerIdentifier, "disk3");
  EXPECT_EQ(disk3.items[1].startOffset, 120 * GB);
  EXPECT_EQ(disk3.usedSize, 170 * GB);
  EXPECT_EQ(disk3.totalSize, 500 * GB);
  const auto& disk5 = views[1];
  EXPECT_EQ(disk5.internalType, InternalType::External);
  // The kept archive stays as Existing and Media follows it at offset 100 GB; usedSize 400 GB is
  // the 100 GB archive plus the 300 GB of Media.
  EXPECT_EQ(rowsOf(disk5), (std::vector<Row>{{DisplayType::Existing, "L-ARCHIVE"}, {DisplayType::Restored, "V-MEDIA"}}));
  EXPECT_EQ(disk5.items[1].startOffset, 100 * GB);
  EXPECT_EQ(disk5.usedSize, 400 * GB);
}

TEST(PlanViews, NewVolumeBesideItsLocalNamesakeAndDeletedRows) {
  TwoContainerExample example;
  DiskMappingManager manager;
  manager.initialize(example.local, example.remote);
  manager.restoreAPFSVolume(example.remoteVolume("V-PROJ"), "disk3", true, false);
  manager.removeLocalVolume(example.localVolume("L-ARCHIVE"));
  using Row = std::pair<DisplayType, std::string>;

  const auto hidden = manager.generateMappingDiskLayout(false);
  // Restoring Projects as a new volume keeps the local Projects and puts the restored copy right
  // after it.
  EXPECT_EQ(rowsOf(hidden[0]), (std::vector<Row>{{DisplayType::Existing, "L-VG-BOOT"},
                                                 {DisplayType::Existing, "V-PROJ"},
                                                 {DisplayType::Restored, "V-PROJ"}}));
  // With deleted rows hidden, the removed archive leaves disk5 empty, and its size is not counted.
  EXPECT_TRUE(hidden[1].items.empty());
  EXPECT_EQ(hidden[1].usedSize, 0u);

  const auto shown = manager.generateMappingDiskLayout(true);
  // With true, the removed archive shows as a Deleted row, and its 100 GB counts again in
  // usedSize.
  EXPECT_EQ(rowsOf(shown[1]), (std::vector<Row>{{DisplayType::Deleted, "L-ARCHIVE"}}));
  EXPECT_EQ(shown[1].usedSize, 100 * GB);
}

TEST(PlanViews, ViewsOrderedByPhysicalDiskAndUnknownTargetsFallBack) {
  RecoveryUILayout local = layout({container("disk8", 8, 100 * GB, 0), container("disk3", 3, 100 * GB, 0)});
  local.apfs_containers[0].physical_stores.clear();  // parsed from the container: disk 8
  DiskMappingManager manager;
  manager.initialize(local, RecoveryUILayout());
  // disk77 is not a local container, so the group falls back to a local one.
  manager.restoreAPFSVG(group("G", {volume("g", "disk9s1", 9, GB)}), "disk77", true);
  const auto views = manager.generateMappingDiskLayout(false);
  ASSERT_EQ(views.size(), 2u);
  // Views follow physical disk number, not input order: disk3 comes before disk8.
  EXPECT_EQ(views[0].identifier, "disk3");
  EXPECT_EQ(views[1].identifier, "disk8");
  EXPECT_EQ(views[1].physicalDiskNumber, 8);
  EXPECT_EQ(views[1].internalType, InternalType::Internal) << "a container without a store counts as internal";
  ASSERT_EQ(views[1].items.size(), 1u) << "an unknown container shows in the first local one";
  // The fallback row names the container it is shown in, disk8, not the requested disk77.
  EXPECT_EQ(views[1].items[0].containerIdentifier, "disk8");
}

TEST(PlanViews, SourceViewShowsWhereThePlanPutsEachItem) {
  TwoContainerExample example;
  DiskMappingManager manager;
  manager.initialize(example.local, example.remote);
  manager.autoMapping();
  // The source view has one view per remote container, and each row records the target container
  // the plan chose.
  const auto views = manager.generateSourceDiskLayout();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0].internalType, InternalType::Internal);
  EXPECT_EQ(views[0].physicalDiskNumber, 0);
  ASSERT_EQ(views[0].items.size(), 3u);
  EXPECT_EQ(views[0].items[0].item.group.uuid, "R-VG-BOOT");
  EXPECT_EQ(views[0].items[0].containerIdentifier, "") << "the boot group is never an asr_vgs entry";
  EXPECT_EQ(views[0].items[1].item.volume.uuid, "V-PROJ");
  EXPECT_EQ(views[0].items[1].containerIdentifier, "disk3");
  EXPECT_EQ(views[0].items[2].item.volume.uuid, "V-MEDIA");
  EXPECT_EQ(views[0].items[2].containerIdentifier, "disk5");
  // Every row in the source view uses the Source display type, whatever the plan does with it.
  for (const auto& row : views[0].items) EXPECT_EQ(row.displayType, DisplayType::Source);
}

TEST(PlanViews, SourceViewHidesHelperRolesAndKnowsNoInternalFlagWithoutDefinition) {
  RecoveryUILayout remote = layout({container("disk9", 9, 100 * GB, 0,
                                              {volume("P", "disk9s1", 9, GB, 0x10), volume("R", "disk9s2", 9, GB, 0x4),
                                               volume("D", "disk9s3", 9, GB, 0x40), volume("U", "disk9s4", 9, GB, 0),
                                               volume("X", "disk9s5", 9, GB, 0x100)})});
  DiskMappingManager manager;
  // There is no local layout to define internal or external, so the remote view's type is Unknown.
  manager.initialize(RecoveryUILayout(), remote);
  const auto views = manager.generateSourceDiskLayout();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0].internalType, InternalType::Unknown);
  std::vector<std::string> shown;
  for (const auto& row : views[0].items) shown.push_back(row.item.volume.uuid);
  // Volumes with role values 0x10, 0x4 and 0x40 are left out, while the ones with 0 and 0x100 stay
  // in their original order.
  EXPECT_EQ(shown, (std::vector<std::string>{"U", "X"}));
}

}  // namespace
