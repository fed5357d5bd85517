// The space and compatibility checks of the restore plan.
#include <gtest/gtest.h>

#include "disk-mapping/disk-mapping-manager.h"
#include "layout-builders.h"

namespace {

using namespace mapping_test;
using Recovery::DiskMappingManager;

// capacity and used become the container's total_size and used_size, and enough is the result
// expected from isEnoughSpace.
struct SpaceCase {
  const char* name;
  uint64_t capacity;
  uint64_t used;
  bool systemContainer;  // holds the local boot group
  bool enough;
};

void PrintTo(const SpaceCase& c, std::ostream* out) { *out << c.name; }

class PlanSpace : public ::testing::TestWithParam<SpaceCase> {};

// The system container keeps 1 % of its size free below 500 GiB, 5 GiB above.
TEST_P(PlanSpace, KeepsTheReserveOnTheSystemContainer) {
  // Each case builds a single container, disk3 (disk number 3). It gets a boot group only when it
  // is the system container. The remote layout is empty, so the planned use is the local used size
  // alone.
  const SpaceCase& c = GetParam();
  std::vector<APFSVolumeGroup> groups;
  if (c.systemContainer) groups.push_back(group("LB", {volume("LS", "disk3s1", 3, 0, 1)}, true));
  const RecoveryUILayout local = layout({container("disk3", 3, c.capacity, c.used, {}, groups)});
  DiskMappingManager manager;
  manager.initialize(local, RecoveryUILayout());
  std::vector<DiskMappingManager::Shortfall> shortfalls;
  EXPECT_EQ(manager.isEnoughSpace(shortfalls), c.enough);
  if (!c.enough) {
    ASSERT_EQ(shortfalls.size(), 1u);
    // A Shortfall holds the disk number, the planned use and the capacity.
    EXPECT_EQ(shortfalls[0], DiskMappingManager::Shortfall(3, c.used, c.capacity));
  }
}

// At 499 GiB, the reserve is k499 / 100 by integer division. Using exactly the capacity minus that
// reserve passes, and one byte more fails. At 500 GiB, the reserve is 5 GiB. At 1 TiB, 1020 GiB
// used leaves 4 GiB, which is short only on the system container. A container that is not the
// system container may be filled exactly, but not one byte over.
constexpr uint64_t k499 = 499 * GiB;
constexpr uint64_t k500 = 500 * GiB;
constexpr uint64_t kTiB = 1024 * GiB;

INSTANTIATE_TEST_SUITE_P(
    Reserves, PlanSpace,
    ::testing::Values(SpaceCase{"Below500GiBUpToTheReserve", k499, k499 - k499 / 100, true, true},
                      SpaceCase{"Below500GiBIntoTheReserve", k499, k499 - k499 / 100 + 1, true, false},
                      SpaceCase{"At500GiBUpToFiveGiB", k500, k500 - 5 * GiB, true, true},
                      SpaceCase{"At500GiBIntoFiveGiB", k500, k500 - 5 * GiB + 1, true, false},
                      SpaceCase{"OneTiBSystemShort", kTiB, 1020 * GiB, true, false},
                      SpaceCase{"OneTiBOtherContainerFits", kTiB, 1020 * GiB, false, true},
                      SpaceCase{"OtherContainerFull", kTiB, kTiB, false, true},
                      SpaceCase{"OtherContainerOver", kTiB, kTiB + 1, false, false}),
    [](const ::testing::TestParamInfo<SpaceCase>& info) { return std::string(info.param.name); });

// In the example, disk3 has 150 of 500 GB used and disk5 has 100 of 1000 GB. Adding 400 GB gives
// 550 on disk3, and adding 950 GB gives 1050 on disk5. disk3's shortfall comes first although it
// was placed second, because the list follows layout order.
TEST(PlanSpace, TwoOverfilledContainersInLayoutOrder) {
  TwoContainerExample example;
  DiskMappingManager manager;
  manager.initialize(example.local, example.remote);
  const APFSVolumeGroup huge5 = group("H5", {volume("h5", "disk9s1", 9, 950 * GB)});
  const APFSVolumeGroup huge3 = group("H3", {volume("h3", "disk9s2", 9, 400 * GB)});
  // The fake groups have new UUIDs and are not boot groups, so each is charged in full to the
  // container named.
  ASSERT_EQ(manager.restoreAPFSVG(huge5, "disk5", true), 0);
  ASSERT_EQ(manager.restoreAPFSVG(huge3, "disk3", true), 0);
  std::vector<DiskMappingManager::Shortfall> shortfalls;
  EXPECT_FALSE(manager.isEnoughSpace(shortfalls));
  ASSERT_EQ(shortfalls.size(), 2u);
  EXPECT_EQ(shortfalls[0], DiskMappingManager::Shortfall(3, 550 * GB, 500 * GB));
  EXPECT_EQ(shortfalls[1], DiskMappingManager::Shortfall(5, 1050 * GB, 1000 * GB));
  // Calling again starts from an empty list.
  EXPECT_FALSE(manager.isEnoughSpace(shortfalls));
  EXPECT_EQ(shortfalls.size(), 2u);
}

// expected is the value isRestoreSystemValid should return once the system restore is planned.
struct CompatibilityCase {
  const char* name;
  int remoteArch;
  int localArch;
  const char* remoteVersion;
  const char* localVersion;
  int expected;
};

void PrintTo(const CompatibilityCase& c, std::ostream* out) { *out << c.name; }

class PlanCompatibility : public ::testing::TestWithParam<CompatibilityCase> {};

TEST_P(PlanCompatibility, JudgesTheSystemRestore) {
  const CompatibilityCase& c = GetParam();
  // The local and remote layouts are built alike, each with one boot group holding a role-1
  // volume, so only arch and version differ between cases.
  const APFSVolumeGroup localBoot = group("LB", {volume("LS", "disk3s1", 3, GB, 1)}, true);
  const APFSVolumeGroup remoteBoot = group("RB", {volume("RS", "disk3s1", 3, GB, 1)}, true);
  DiskMappingManager manager;
  manager.initialize(layout({container("disk3", 3, 500 * GB, 10 * GB, {}, {localBoot})}, c.localArch, c.localVersion),
                     layout({container("disk3", 3, 500 * GB, 10 * GB, {}, {remoteBoot})}, c.remoteArch,
                            c.remoteVersion));
  EXPECT_EQ(manager.isRestoreSystemValid(), 0) << "nothing to judge before the system restore is planned";
  manager.restoreVGBoot(remoteBoot, true);
  EXPECT_EQ(manager.isRestoreSystemValid(), c.expected);
}

// Remote arch 1 onto local arch 2 gives 1. Otherwise a remote major version above the local one
// gives 2: 13 over 12, 14 over 13, and " +14.1" over "13.9", where leading blanks and a sign are
// accepted. Any other case gives 0: an unknown arch 0, a local major that is the same or newer, or
// a version that is empty, has no leading number or overflows.
INSTANTIATE_TEST_SUITE_P(
    Systems, PlanCompatibility,
    ::testing::Values(CompatibilityCase{"AppleSiliconOntoIntel", 1, 2, "13.4.1", "14.0", 1},
                      CompatibilityCase{"IntelOntoAppleSilicon", 2, 1, "13.4.1", "14.0", 0},
                      CompatibilityCase{"SameArchitecture", 1, 1, "13.4.1", "13.0", 0},
                      CompatibilityCase{"OlderLocalMajor", 1, 1, "13.4.1", "12.6", 2},
                      CompatibilityCase{"NewerLocalMajor", 2, 2, "12.6", "13.0", 0},
                      CompatibilityCase{"UnknownArchitecture", 0, 2, "13.4.1", "13.4.1", 0},
                      CompatibilityCase{"RemoteVersionWithoutNumber", 1, 1, "Ventura", "12.6", 0},
                      CompatibilityCase{"RemoteVersionEmpty", 1, 1, "", "12.6", 0},
                      CompatibilityCase{"LocalVersionEmpty", 1, 1, "13.4.1", "", 0},
                      CompatibilityCase{"MajorOutOfRange", 1, 1, "99999999999.1", "12.6", 0},
                      CompatibilityCase{"MajorWithoutMinor", 1, 1, "14", "13", 2},
                      CompatibilityCase{"LeadingBlanksAndSign", 1, 1, " +14.1", "13.9", 2}),
    [](const ::testing::TestParamInfo<CompatibilityCase>& info) { return std::string(info.param.name); });

// A plan counts as valid only once something is restored. The example's L-ARCHIVE deletion alone
// leaves it invalid.
TEST(PlanValidity, AnyPlacementOrTheSystemRestoreMakesAPlan) {
  TwoContainerExample example;
  DiskMappingManager manager;
  manager.initialize(example.local, example.remote);
  EXPECT_FALSE(manager.isMappingValid());
  manager.removeLocalVolume(example.localVolume("L-ARCHIVE"));
  EXPECT_FALSE(manager.isMappingValid()) << "deletions alone restore nothing";
  manager.restoreAPFSVolume(example.remoteVolume("V-MEDIA"), "disk5", true, false);
  EXPECT_TRUE(manager.isMappingValid());
  // disk9 is not in the local layout, so getUsedSize gives 0 for it.
  EXPECT_EQ(manager.getUsedSize("disk9"), 0u);
}

}  // namespace
