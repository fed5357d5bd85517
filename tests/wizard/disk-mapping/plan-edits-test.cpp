// The plan edits one at a time, over the two-container example: local disk3
// (150 GB used of 500 GB, system container) and disk5 (100 GB of 1000 GB).
#include <gtest/gtest.h>

#include <functional>

#include "disk-mapping/disk-mapping-manager.h"
#include "kit/test-hooks.h"
#include "layout-builders.h"

namespace {

using namespace mapping_test;
using Recovery::DiskMappingManager;

// Each case is one or more edits on a fresh manager over the example, followed by checks of the
// result, the two planned sizes and the plan itself.
struct EditCase {
  const char* name;
  // Runs the edits; returns the result of the last one.
  std::function<int(DiskMappingManager&, const TwoContainerExample&)> edit;
  int result;
  uint64_t disk3;  // planned used bytes afterwards
  uint64_t disk5;
  std::function<void(const MappingInfo&)> checkPlan;  // may be empty
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

// gtest builds a new fixture object for each case, so each case reads the example files again.
class PlanEdits : public ::testing::TestWithParam<EditCase> {
 protected:
  TwoContainerExample example_;
};

// disk3 starts at 150 GB and disk5 at 100 GB, so each expected size is one of these plus charges
// and minus credits.
TEST_P(PlanEdits, KeepPlanAndSizesInStep) {
  const EditCase& c = GetParam();
  DiskMappingManager manager;
  manager.initialize(example_.local, example_.remote);
  EXPECT_EQ(c.edit(manager, example_), c.result);
  EXPECT_EQ(manager.getUsedSize("disk3"), c.disk3);
  EXPECT_EQ(manager.getUsedSize("disk5"), c.disk5);
  if (c.checkPlan) c.checkPlan(manager.getMappingInfo());
}

// Both look up the remote example by UUID and throw if the volume is missing.
const APFSVolume& media(const TwoContainerExample& e) { return e.remoteVolume("V-MEDIA"); }
const APFSVolume& projects(const TwoContainerExample& e) { return e.remoteVolume("V-PROJ"); }

// The group holds 20 GB and 5 GB members, 25 GB in all, under a UUID that neither example layout
// has.
APFSVolumeGroup photosGroup() {
  return group("R-VG-PHOTOS", {volume("R-PH-1", "disk3s9", 3, 20 * GB), volume("R-PH-2", "disk3s10", 3, 5 * GB)});
}

// The lookup key has only its uuid set, so the check relies on asr_volumes finding entries by uuid
// alone. With the defaults for replaced and previous, the check means "placed as a new volume".
void expectTarget(const MappingInfo& plan, const std::string& uuid, const std::string& container, bool replace,
                  const std::string& replaced = "", uint64_t previous = 0) {
  APFSVolume key;
  key.uuid = uuid;
  auto entry = plan.asr_volumes.find(key);
  ASSERT_NE(entry, plan.asr_volumes.end()) << uuid;
  EXPECT_EQ(entry->second.container_identifier, container);
  EXPECT_EQ(entry->second.replace, replace);
  EXPECT_EQ(entry->second.replace_info.volume_identifier, replaced);
  EXPECT_EQ(entry->second.replace_info.previous_size, previous);
}

// In the example, remote V-MEDIA is 300 GB and V-PROJ is 50 GB, and the local V-PROJ is disk3s6 at
// 40 GB. A new volume charges its full size: V-MEDIA onto disk5 gives 100 + 300 = 400. An empty
// container name means disk3, the first container: 150 + 300 = 450. Replacing charges the size
// minus the replaced volume's: 150 + 50 - 40 = 160. disk5 has no V-PROJ, so the replace request
// there becomes a new volume: 100 + 50 = 150.
INSTANTIATE_TEST_SUITE_P(
    Edits, PlanEdits,
    ::testing::Values(
        EditCase{"NewVolume", [](auto& m, auto& e) { return m.restoreAPFSVolume(media(e), "disk5", true, true); }, 0,
                 150 * GB, 400 * GB, [](const MappingInfo& p) { expectTarget(p, "V-MEDIA", "disk5", false); }},
        EditCase{"EmptyContainerMeansTheFirst",
                 [](auto& m, auto& e) { return m.restoreAPFSVolume(media(e), "", true, false); }, 0, 450 * GB, 100 * GB,
                 [](const MappingInfo& p) { expectTarget(p, "V-MEDIA", "disk3", false); }},
        EditCase{"UnknownContainerRefused",
                 [](auto& m, auto& e) { return m.restoreAPFSVolume(media(e), "disk9", true, false); }, -1, 150 * GB,
                 100 * GB, [](const MappingInfo& p) { EXPECT_TRUE(p.asr_volumes.empty()); }},
        EditCase{"ReplaceTheLocalVolumeOfTheSameUuid",
                 [](auto& m, auto& e) { return m.restoreAPFSVolume(projects(e), "disk3", true, true); }, 0, 160 * GB,
                 100 * GB,
                 [](const MappingInfo& p) { expectTarget(p, "V-PROJ", "disk3", true, "disk3s6", 40 * GB); }},
        EditCase{"ReplaceNeedsTheVolumeInTheTarget",
                 [](auto& m, auto& e) { return m.restoreAPFSVolume(projects(e), "disk5", true, true); }, 0, 150 * GB,
                 150 * GB, [](const MappingInfo& p) { expectTarget(p, "V-PROJ", "disk5", false); }},
        EditCase{"MoveCreditsTheOldContainer",
                 [](auto& m, auto& e) {
                   m.restoreAPFSVolume(projects(e), "disk3", true, true);
                   // Moving V-PROJ to disk5 returns disk3's 10 GB net charge, so disk3 is back to
                   // 150, and disk5 gets a new-volume charge of 50.
                   return m.restoreAPFSVolume(projects(e), "disk5", true, true);
                 },
                 0, 150 * GB, 150 * GB, nullptr},
        EditCase{"SamePlaceAgainChangesNothing",
                 [](auto& m, auto& e) {
                   m.restoreAPFSVolume(projects(e), "disk3", true, false);
                   // The first placement is a new volume (200). Asking again for the same
                   // container with replace keeps the existing entry, so its replace flag stays
                   // false.
                   return m.restoreAPFSVolume(projects(e), "disk3", true, true);
                 },
                 0, 200 * GB, 100 * GB, [](const MappingInfo& p) { expectTarget(p, "V-PROJ", "disk3", false); }},
        EditCase{"Withdraw",
                 [](auto& m, auto& e) {
                   m.restoreAPFSVolume(projects(e), "disk3", true, true);
                   // A false flag withdraws the placement and returns its charge.
                   return m.restoreAPFSVolume(projects(e), "disk3", false, true);
                 },
                 0, 150 * GB, 100 * GB, [](const MappingInfo& p) { EXPECT_TRUE(p.asr_volumes.empty()); }},
        EditCase{"GroupPlacedOnceAndWithdrawn",
                 [](auto& m, auto&) {
                   m.restoreAPFSVG(photosGroup(), "disk5", true);
                   // Placing the same group again is not charged twice: 100 + 25 = 125, with one
                   // entry.
                   return m.restoreAPFSVG(photosGroup(), "disk5", true);
                 },
                 0, 150 * GB, 125 * GB, [](const MappingInfo& p) { EXPECT_EQ(p.asr_vgs.size(), 1u); }},
        EditCase{"GroupWithdrawn",
                 [](auto& m, auto&) {
                   m.restoreAPFSVG(photosGroup(), "disk5", true);
                   return m.restoreAPFSVG(photosGroup(), "disk5", false);
                 },
                 0, 150 * GB, 100 * GB, [](const MappingInfo& p) { EXPECT_TRUE(p.asr_vgs.empty()); }},
        EditCase{"EmptyGroupChangesNothing", [](auto& m, auto&) { return m.restoreAPFSVG(group("E", {}), "disk5", true); },
                 0, 150 * GB, 100 * GB, [](const MappingInfo& p) { EXPECT_TRUE(p.asr_vgs.empty()); }},
        // 150 + 120 (backed-up system) - 88 (local system group with its role volumes).
        EditCase{"BootGroupRestoresTheSystem",
                 [](auto& m, auto& e) { return m.restoreAPFSVG(e.remoteBootGroup(), "disk5", true); }, 0, 182 * GB,
                 100 * GB,
                 [](const MappingInfo& p) {
                   // The boot group goes to the local system container, disk3, whatever container
                   // is named, and it is kept in system_vg, not in asr_vgs.
                   EXPECT_TRUE(p.restore_system);
                   EXPECT_TRUE(p.asr_vgs.empty());
                 }},
        EditCase{"SystemRestoreTwiceChargedOnce",
                 [](auto& m, auto& e) {
                   m.restoreVGBoot(e.remoteBootGroup(), true);
                   // The second call finds the system restore already planned and charges nothing
                   // more: 182 either way.
                   m.restoreVGBoot(e.remoteBootGroup(), true);
                   return 0;
                 },
                 0, 182 * GB, 100 * GB, nullptr},
        EditCase{"SystemRestoreUndone",
                 [](auto& m, auto& e) {
                   m.restoreVGBoot(e.remoteBootGroup(), true);
                   m.restoreVGBoot(e.remoteBootGroup(), false);
                   // isMappingValid turns into the returned value. Expecting 0 shows that after
                   // the undo nothing is left to restore.
                   return m.isMappingValid() ? 1 : 0;
                 },
                 0, 150 * GB, 100 * GB,
                 [](const MappingInfo& p) {
                   EXPECT_FALSE(p.restore_system);
                   // Undoing clears restore_system but leaves system_vg set.
                   EXPECT_EQ(p.system_vg.uuid, "R-VG-BOOT") << "the group is kept";
                 }},
        EditCase{"RemoveLocalVolume", [](auto& m, auto& e) { return m.removeLocalVolume(e.localVolume("V-PROJ")); },
                 0, 110 * GB, 100 * GB, [](const MappingInfo& p) { EXPECT_EQ(p.remove_volumes.size(), 1u); }},
        EditCase{"RemoveAndRestoreLocalVolume",
                 [](auto& m, auto& e) {
                   // Removing V-PROJ credits its 40 GB (150 to 110), and marking it as kept again
                   // charges the 40 GB back.
                   m.removeLocalVolume(e.localVolume("V-PROJ"));
                   return m.restoreDeletedLocalVolume(e.localVolume("V-PROJ"));
                 },
                 0, 150 * GB, 100 * GB, [](const MappingInfo& p) { EXPECT_TRUE(p.remove_volumes.empty()); }},
        EditCase{"RemoveUnknownVolumeRefused",
                 [](auto& m, auto&) { return m.removeLocalVolume(volume("NOPE", "disk3s9", 3, GB)); }, -1, 150 * GB,
                 100 * GB, nullptr},
        EditCase{"RestoreUnmarkedVolumeRefused",
                 [](auto& m, auto& e) { return m.restoreDeletedLocalVolume(e.localVolume("V-PROJ")); }, -1, 150 * GB,
                 100 * GB, nullptr},
        EditCase{"RemoveLocalGroupAndRestoreIt",
                 [](auto& m, auto& e) {
                   EXPECT_EQ(m.removeLocalVG(e.localBootGroup()), 0);
                   EXPECT_EQ(m.getUsedSize("disk3"), 62 * GB);
                   // The local boot group with its merged role volumes is 88 GB: 150 - 88 = 62.
                   return m.restoreDeletedLocalVG(e.localBootGroup());
                 },
                 0, 150 * GB, 100 * GB, [](const MappingInfo& p) { EXPECT_TRUE(p.remove_vgs.empty()); }},
        EditCase{"RemoveEmptyGroupRefused", [](auto& m, auto&) { return m.removeLocalVG(group("E", {})); }, -1,
                 150 * GB, 100 * GB, nullptr},
        EditCase{"RemoveUnknownGroupRefused",
                 [](auto& m, auto&) { return m.removeLocalVG(group("NOPE", {volume("x", "disk3s9", 3, GB)})); }, -1,
                 150 * GB, 100 * GB, nullptr},
        EditCase{"RestoreUnmarkedGroupRefused",
                 [](auto& m, auto& e) { return m.restoreDeletedLocalVG(e.localBootGroup()); }, -1, 150 * GB, 100 * GB,
                 nullptr},
        EditCase{"SplitThenMergeRoundTrip",
                 [](auto& m, auto& e) {
                   m.restoreAPFSVolume(projects(e), "disk3", true, true);
                   // Splitting turns the replacement into a new volume, so the 40 GB credit goes:
                   // 150 + 50 = 200.
                   EXPECT_EQ(m.mappingSplitToNewVolumes(), 0);
                   EXPECT_EQ(m.getUsedSize("disk3"), 200 * GB);
                   // Merging finds disk3s6 again and restores the replacement and its credit: 160.
                   return m.mappingMergeExistVolumes();
                 },
                 0, 160 * GB, 100 * GB,
                 [](const MappingInfo& p) { expectTarget(p, "V-PROJ", "disk3", true, "disk3s6", 40 * GB); }},
        EditCase{"MergeSkipsARemovedLocalVolume",
                 [](auto& m, auto& e) {
                   m.restoreAPFSVolume(projects(e), "disk3", true, false);
                   // The placement is a new volume (200), and the deletion credits 40 GB (160).
                   m.removeLocalVolume(e.localVolume("V-PROJ"));
                   kit::testing::LogCapture log;
                   // Merging cannot replace a volume marked for deletion, so it logs the reason
                   // and leaves the entry as a new volume.
                   const int result = m.mappingMergeExistVolumes();
                   EXPECT_TRUE(log.contains("exist vol already been removed, can't merge"));
                   return result;
                 },
                 0, 160 * GB, 100 * GB, [](const MappingInfo& p) { expectTarget(p, "V-PROJ", "disk3", false); }},
        // Mended: a local volume marked for deletion is absent, so it is not replaced (no second credit).
        EditCase{"RemovedVolumeIsNotReplaced",
                 [](auto& m, auto& e) {
                   m.removeLocalVolume(e.localVolume("V-PROJ"));
                   // The deletion already took the 40 GB off (110), so the replace request becomes
                   // a new volume: 110 + 50 = 160.
                   return m.restoreAPFSVolume(projects(e), "disk3", true, true);
                 },
                 0, 160 * GB, 100 * GB, [](const MappingInfo& p) { expectTarget(p, "V-PROJ", "disk3", false); }},
        // Mended: deleting the volume a restore replaces turns that restore into a new volume.
        EditCase{"RemovingAReplacedVolumeSplitsItsRestore",
                 [](auto& m, auto& e) {
                   m.restoreAPFSVolume(projects(e), "disk3", true, true);
                   // The replacement gave 160. The deletion turns it into a new volume plus a 40
                   // GB credit, which is still 160, with no second credit.
                   return m.removeLocalVolume(e.localVolume("V-PROJ"));
                 },
                 0, 160 * GB, 100 * GB, [](const MappingInfo& p) { expectTarget(p, "V-PROJ", "disk3", false); }},
        // Mended: marking twice credits once.
        EditCase{"MarkingTwiceCreditsOnce",
                 [](auto& m, auto& e) {
                   m.removeLocalVolume(e.localVolume("V-PROJ"));
                   m.removeLocalVG(e.localBootGroup());
                   m.removeLocalVG(e.localBootGroup());
                   // Repeat marks are accepted and not credited again: 150 - 40 - 88 = 22, with
                   // one entry in each list.
                   return m.removeLocalVolume(e.localVolume("V-PROJ"));
                 },
                 0, 22 * GB, 100 * GB,
                 [](const MappingInfo& p) {
                   EXPECT_EQ(p.remove_volumes.size(), 1u);
                   EXPECT_EQ(p.remove_vgs.size(), 1u);
                 }},
        // A local system group deleted first is not credited again by the system restore, and its
        // mark cannot change while the restore stands.
        EditCase{"RemovedSystemGroupThenSystemRestore",
                 [](auto& m, auto& e) {
                   m.removeLocalVG(e.localBootGroup());
                   m.restoreVGBoot(e.remoteBootGroup(), true);
                   // The group's 88 GB was already credited by the deletion, so the system restore
                   // adds only its 120: 62 + 120 = 182.
                   EXPECT_EQ(m.getUsedSize("disk3"), 182 * GB);
                   // The group's deletion mark cannot be lifted while the system restore stands.
                   EXPECT_EQ(m.restoreDeletedLocalVG(e.localBootGroup()), -1);
                   m.restoreVGBoot(e.remoteBootGroup(), false);
                   // With the system restore withdrawn, lifting the mark works and brings disk3
                   // back to 150.
                   return m.restoreDeletedLocalVG(e.localBootGroup());
                 },
                 0, 150 * GB, 100 * GB, nullptr},
        EditCase{"SystemGroupReplacedCannotBeRemoved",
                 [](auto& m, auto& e) {
                   m.restoreVGBoot(e.remoteBootGroup(), true);
                   // The system restore takes the place of the local boot group, so that group
                   // cannot also be marked for deletion, and the size stays 182.
                   return m.removeLocalVG(e.localBootGroup());
                 },
                 -1, 182 * GB, 100 * GB, nullptr}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// The container reports 10 GB used, but its volume has 40 GB. Removing the volume credits 40 GB,
// and the planned size stops at 0 rather than wrapping below it.
TEST(PlanEditsBounds, CreditStopsAtZero) {
  // A layout whose container reports less used space than its volume holds.
  const RecoveryUILayout local = layout({container("disk3", 3, 100 * GB, 10 * GB, {volume("L", "disk3s1", 3, 40 * GB)})});
  DiskMappingManager manager;
  manager.initialize(local, RecoveryUILayout());
  ASSERT_EQ(manager.removeLocalVolume(local.apfs_containers[0].apfs_volumes[0]), 0);
  EXPECT_EQ(manager.getUsedSize("disk3"), 0u);
  ASSERT_EQ(manager.restoreDeletedLocalVolume(local.apfs_containers[0].apfs_volumes[0]), 0);
  // The restore charges back the full 40 GB, so the size ends at 40 GB, not at the 10 GB the
  // container first reported.
  EXPECT_EQ(manager.getUsedSize("disk3"), 40 * GB);
}

TEST(PlanEditsBounds, NothingBeforeInitializeOrWithoutLocalContainers) {
  const APFSVolume v = volume("V", "disk3s1", 3, GB);
  const APFSVolumeGroup g = group("G", {v});
  DiskMappingManager manager;
  // Before initialize, edits return -1 and change nothing. isEnoughSpace finds nothing to
  // overfill, and isMappingValid has nothing restored.
  EXPECT_EQ(manager.restoreAPFSVolume(v, "disk3", true, false), -1);
  EXPECT_EQ(manager.restoreAPFSVG(g, "disk3", true), -1);
  EXPECT_EQ(manager.mappingSplitToNewVolumes(), -1);
  EXPECT_EQ(manager.mappingMergeExistVolumes(), -1);
  std::vector<DiskMappingManager::Shortfall> shortfalls;
  EXPECT_TRUE(manager.isEnoughSpace(shortfalls));
  EXPECT_FALSE(manager.isMappingValid());
  EXPECT_TRUE(manager.getMappingInfo().asr_volumes.empty());

  // With no local containers, an empty target name has no first container to fall back on. Each of
  // the two calls logs "no target container" once.
  manager.initialize(RecoveryUILayout(), layout({container("disk3", 3, GB, 0, {v})}));
  kit::testing::LogCapture log;
  EXPECT_EQ(manager.restoreAPFSVolume(v, "", true, false), -1);
  EXPECT_EQ(manager.restoreAPFSVG(g, "", true), -1);
  EXPECT_EQ(log.count("no target container"), 2u);
}

// Mended: without a local boot group there is no container to take the system;
// the restore is refused instead of being charged to an empty container name.
TEST(PlanEditsBounds, NoLocalBootGroupNoSystemRestore) {
  // The local disk3 has no boot group, so no container can take the system.
  const RecoveryUILayout local = layout({container("disk3", 3, 500 * GB, 10 * GB)});
  const APFSVolumeGroup boot = group("B", {volume("S", "disk3s1", 3, 20 * GB, 1)}, true);
  DiskMappingManager manager;
  manager.initialize(local, layout({container("disk3", 3, 500 * GB, 20 * GB, {}, {boot})}));
  EXPECT_EQ(manager.restoreAPFSVG(boot, "", true), -1);
  EXPECT_FALSE(manager.getMappingInfo().restore_system);
  // Nothing was charged to an empty container name, and disk3 keeps its own 10 GB.
  EXPECT_EQ(manager.getUsedSize(""), 0u);
  EXPECT_EQ(manager.getUsedSize("disk3"), 10 * GB);
  // autoMapping also leaves the system restore out, so the plan has nothing to restore.
  manager.autoMapping();
  EXPECT_FALSE(manager.getMappingInfo().restore_system);
  EXPECT_FALSE(manager.isMappingValid());
}

TEST(PlanEditsBounds, InitializeAgainDropsEverything) {
  TwoContainerExample example;
  DiskMappingManager manager;
  manager.initialize(example.local, example.remote);
  manager.autoMapping();
  manager.removeLocalVolume(example.localVolume("L-ARCHIVE"));
  const RecoveryUILayout other = layout({container("disk7", 7, 100 * GB, 1 * GB)});
  // A second initialize drops the earlier plan, the deletion marks and the size map, and loads the
  // new layout.
  manager.initialize(other, RecoveryUILayout());
  const MappingInfo plan = manager.getMappingInfo();
  EXPECT_FALSE(plan.restore_system);
  EXPECT_TRUE(plan.asr_volumes.empty());
  EXPECT_TRUE(plan.remove_volumes.empty());
  EXPECT_TRUE(plan.container_size_map.empty());
  // disk3 is not in the new layout, so getUsedSize gives 0 for it, and disk7 reports its own 1 GB.
  EXPECT_EQ(manager.getUsedSize("disk3"), 0u);
  EXPECT_EQ(manager.getUsedSize("disk7"), 1 * GB);
}

}  // namespace
