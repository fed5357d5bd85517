/*
 * Checks Recovery::DiskManager, which turns the local disk answer and a backup's version record
 * into RecoveryUILayout values that the mapping manager later takes. On the local side, role
 * volumes fold into the system volume of the boot group. On the remote side, the layout is cut
 * down to what the backup holds, and its flags are taken from the raw device_spec. parseOsName
 * then sets the remote arch and version from a name such as "13.4.1-x64-arm". A last suite feeds
 * wrongly shaped records through DiskManager, DiskMappingManager and DeviceSpec and expects no
 * exception anywhere.
 */
#include "disk-mapping/disk-manager.h"
#include "disk-mapping/device-spec.h"
#include "disk-mapping/disk-mapping-manager.h"

#include <gtest/gtest.h>

#include "json/json-utils.h"
#include "layout-builders.h"

namespace {

using namespace mapping_test;

// A parse failure only marks the test failed; the value is still returned, so the caller goes on
// with whatever the parser left.
Json::Value parse(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(JsonUtils::FromString(text, &value, nullptr)) << text;
  return value;
}

TEST(DiskManager, LocalRoleVolumesMergeIntoTheBootGroupsSystemVolume) {
  Recovery::DiskManager layouts;
  // In the fixture, the boot group of disk3 has a system volume, and disk3 also holds Preboot,
  // Recovery and VM volumes and the role-0 volume V-PROJ.
  layouts.initLocal(fixtureJson("two-container-local.json"));
  const RecoveryUILayout local = layouts.localDiskLayout();
  ASSERT_EQ(local.apfs_containers.size(), 2u);
  const APFSContainer& system = local.apfs_containers[0];
  ASSERT_EQ(system.apfs_volumes.size(), 1u) << "only the role-0 volume stays stand-alone";
  EXPECT_EQ(system.apfs_volumes[0].uuid, "V-PROJ");
  // 10 GB system volume + Preboot 5 + Recovery 1 + VM 2.
  EXPECT_EQ(system.apfs_volume_groups[0].apfs_volumes[0].used_size, 18 * GB);
  // arch and macos_version are copied from the local answer as they stand.
  EXPECT_EQ(local.arch, 1);
  EXPECT_EQ(local.macos_version, "14.2");
  EXPECT_EQ(local.apfs_containers[1].apfs_volumes.size(), 1u);
}

TEST(DiskManager, RoleVolumesStayWithoutABootGroupOrSystemMember) {
  Recovery::DiskManager layouts;
  // disk3 has no boot group, and disk4's boot group holds only a role-64 member, so in neither
  // container is there a system volume for role volumes to merge into.
  layouts.initLocal(parse(R"({"apfs_containers": [
      {"identifier": "disk3", "apfs_volumes": [{"uuid": "P", "role": 16}, {"uuid": "R", "role": 4}]},
      {"identifier": "disk4", "apfs_volume_groups": [{"uuid": "G", "is_boot_volume_group": true,
          "apfs_volumes": [{"uuid": "D", "role": 64}]}],
       "apfs_volumes": [{"uuid": "P2", "role": 16, "used_size": 5}]}]})"));
  const RecoveryUILayout local = layouts.localDiskLayout();
  EXPECT_EQ(local.apfs_containers[0].apfs_volumes.size(), 2u);
  EXPECT_EQ(local.apfs_containers[1].apfs_volumes.size(), 1u);
  // P2 stays on its own, and its 5 bytes are not added to the group member, whose size stays 0.
  EXPECT_EQ(local.apfs_containers[1].apfs_volume_groups[0].apfs_volumes[0].used_size, 0u);
}

TEST(DiskManager, RemoteKeepsOnlyWhatTheBackupHolds) {
  Recovery::DiskManager layouts;
  // Pruning goes by the type field: type-0 groups and volumes are dropped, type-1 ones are kept.
  // G0 goes even though its member is type 1, G1 stays with its type-0 member, and disk1, left
  // with nothing, is removed.
  layouts.initRemote(parse(R"({"device_spec": {"images": [{"apfs_only": true}], "disk_layout": {
      "apfs_only": false, "defined_internal": false, "apfs_containers": [
      {"identifier": "disk1", "physical_stores": [],
       "apfs_volume_groups": [{"uuid": "G0", "type": 0, "apfs_volumes": [{"uuid": "x", "type": 1}]}],
       "apfs_volumes": [{"uuid": "A", "type": 0}]},
      {"identifier": "disk2",
       "apfs_volume_groups": [{"uuid": "G1", "type": 1, "apfs_volumes": [{"uuid": "m1", "type": 0}, {"uuid": "m2", "type": 1}]}],
       "apfs_volumes": [{"uuid": "B", "type": 0}, {"uuid": "C", "type": 1}]},
      {"identifier": "disk3", "physical_stores": [{"identifier": "disk0s3", "internal": false}],
       "apfs_volumes": [{"uuid": "D", "type": 1}]}]}}})"));
  // Only disk2 and disk3 remain, in their original order.
  const RecoveryUILayout remote = layouts.remoteDiskLayout();
  ASSERT_EQ(remote.apfs_containers.size(), 2u) << "a container left empty disappears";
  EXPECT_EQ(remote.apfs_containers[0].identifier, "disk2");
  EXPECT_EQ(remote.apfs_containers[0].apfs_volume_groups[0].apfs_volumes.size(), 2u)
      << "a kept group keeps every member";
  ASSERT_EQ(remote.apfs_containers[0].apfs_volumes.size(), 1u);
  EXPECT_EQ(remote.apfs_containers[0].apfs_volumes[0].uuid, "C");
  // The third container's store is the first one there is; "internal": false still defines it.
  EXPECT_TRUE(remote.defined_internal);
  // apfs_only follows the first image's flag, not the false given in disk_layout.
  EXPECT_TRUE(remote.apfs_only);
}

// version holds the whole raw record text, and the two bools are the flags expected on the remote
// layout.
struct RemoteFlagsCase {
  const char* name;
  const char* version;
  bool definedInternal;
  bool apfsOnly;
};

// Lets gtest print the case name instead of the struct's raw bytes.
void PrintTo(const RemoteFlagsCase& c, std::ostream* out) { *out << c.name; }

class DiskManagerRemoteFlags : public ::testing::TestWithParam<RemoteFlagsCase> {};

TEST_P(DiskManagerRemoteFlags, ComeFromTheRawDeviceSpec) {
  Recovery::DiskManager layouts;
  layouts.initRemote(parse(GetParam().version));
  EXPECT_EQ(layouts.remoteDiskLayout().defined_internal, GetParam().definedInternal);
  EXPECT_EQ(layouts.remoteDiskLayout().apfs_only, GetParam().apfsOnly);
}

// In every case the flags come out false, even where disk_layout says true. With no device_spec,
// with images empty or not an array, or with a top level that is not an object, apfs_only has no
// first image to read. A physical store without an "internal" member does not define the internal
// flag.
INSTANTIATE_TEST_SUITE_P(
    Versions, DiskManagerRemoteFlags,
    ::testing::Values(
        RemoteFlagsCase{"NoDeviceSpec", R"({"id": 1})", false, false},
        RemoteFlagsCase{"ImagesEmpty", R"({"device_spec": {"images": [], "disk_layout": {"apfs_only": true}}})", false,
                        false},
        RemoteFlagsCase{"ImagesNotAnArray",
                        R"({"device_spec": {"images": {"apfs_only": true}, "disk_layout": {"apfs_only": true}}})",
                        false, false},
        RemoteFlagsCase{"StoreWithoutInternal",
                        R"({"device_spec": {"disk_layout": {"defined_internal": true, "apfs_containers": [
                            {"physical_stores": [{"identifier": "disk0s2"}]}]}}})",
                        false, false},
        RemoteFlagsCase{"NotAnObject", R"([1, 2])", false, false}),
    [](const ::testing::TestParamInfo<RemoteFlagsCase>& info) { return std::string(info.param.name); });

struct OsNameCase {
  const char* osName;
  bool withVersion;
  int arch;
  // "keep" is the version set before parseOsName runs, so a case that leaves the version alone
  // still shows it.
  const char* version;  // expected macos_version ("keep" = unchanged)
};

void PrintTo(const OsNameCase& c, std::ostream* out) { *out << c.osName << (c.withVersion ? " with version" : ""); }

class DiskManagerOsName : public ::testing::TestWithParam<OsNameCase> {};

TEST_P(DiskManagerOsName, SetsArchAndVersion) {
  const OsNameCase& c = GetParam();
  Recovery::DiskManager layouts;
  // The remote layout starts with macos_version "keep", so any change made by parseOsName shows up
  // in the check.
  layouts.initRemote(parse(R"({"device_spec": {"disk_layout": {"macos_version": "keep"}}})"));
  layouts.parseOsName(c.osName, c.withVersion);
  EXPECT_EQ(layouts.remoteDiskLayout().arch, c.arch) << c.osName;
  EXPECT_EQ(layouts.remoteDiskLayout().macos_version, c.version) << c.osName;
}

// The last dash-separated part sets arch: "arm" gives 1 and "intel" gives 2. With withVersion
// true, the version is the text before the last two parts, so "11.0-x64-x86-arm" gives "11.0-x64".
// A name with no dash, or an empty name, gives arch 0 and an empty version. With withVersion
// false, "keep" stays.
INSTANTIATE_TEST_SUITE_P(Names, DiskManagerOsName,
                         ::testing::Values(OsNameCase{"13.4.1-x64-arm", true, 1, "13.4.1"},
                                           OsNameCase{"12.6-x86-intel", false, 2, "keep"},
                                           OsNameCase{"12.6-x86-intel", true, 2, "12.6"},
                                           OsNameCase{"12.6", true, 0, ""},
                                           OsNameCase{"11.0-x64-x86-arm", true, 1, "11.0-x64"},
                                           OsNameCase{"", true, 0, ""}));

TEST(DiskManager, EmptyBeforeInitAndCopiesAfter) {
  Recovery::DiskManager layouts;
  // Before initLocal, the layout is default: no containers and arch 0.
  EXPECT_TRUE(layouts.localDiskLayout().apfs_containers.empty());
  EXPECT_EQ(layouts.localDiskLayout().arch, 0);
  layouts.initLocal(fixtureJson("two-container-local.json"));
  // localDiskLayout returns a copy, so clearing the copy leaves the manager's layout with its two
  // containers.
  RecoveryUILayout copy = layouts.localDiskLayout();
  copy.apfs_containers.clear();
  EXPECT_EQ(layouts.localDiskLayout().apfs_containers.size(), 2u);
  // A second answer replaces the first whole.
  layouts.initLocal(parse(R"({"apfs_containers": []})"));
  EXPECT_TRUE(layouts.localDiskLayout().apfs_containers.empty());
  // The new answer has no arch, so arch returns to 0 and does not keep the fixture's value.
  EXPECT_EQ(layouts.localDiskLayout().arch, 0);
}

}  // namespace

namespace {

// Records of the wrong shape anywhere read as empty values; nothing throws.
class DiskManagerMalformed : public ::testing::TestWithParam<const char*> {};

// Every reader and every mapping step runs on the same input, in the order a real flow uses them:
// layouts first, then the mapping manager built from them, then DeviceSpec.
TEST_P(DiskManagerMalformed, ReadsAsEmptyWithoutThrowing) {
  const Json::Value input = JsonUtils::FromString(std::string(GetParam()));
  Recovery::DiskManager layouts;
  EXPECT_NO_THROW(layouts.initLocal(input));
  EXPECT_NO_THROW(layouts.initRemote(input));
  // parseOsName is given the input only when it is a JSON string, and an empty name otherwise.
  EXPECT_NO_THROW(layouts.parseOsName(input.isString() ? input.asString() : "", true));
  Recovery::DiskMappingManager manager;
  EXPECT_NO_THROW(manager.initialize(layouts.localDiskLayout(), layouts.remoteDiskLayout()));
  EXPECT_NO_THROW(manager.autoMapping());
  EXPECT_NO_THROW((void)manager.generateMappingDiskLayout(true));
  EXPECT_NO_THROW((void)manager.generateSourceDiskLayout());
  DeviceSpec spec;
  EXPECT_NO_THROW(spec.fromJson(input));
  // The device_spec member is passed when the input is an object, and a null value otherwise.
  EXPECT_NO_THROW(spec.fromJson(input.isObject() ? input["device_spec"] : Json::Value()));
}

// The shapes cover a top level that is a string, an array or a number; a device_spec of the wrong
// type; containers given as an object or holding null and numbers; a numeric identifier; a
// negative used size inside a boot group; and strings or objects where numbers belong.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DiskManagerMalformed,
    ::testing::Values(R"("text")", R"([1, 2, 3])", R"(42)", R"({"device_spec": "text"})",
                      R"({"device_spec": {"disk_layout": [1], "images": "x"}})",
                      R"({"device_spec": {"disk_layout": {"apfs_containers": {"a": {"physical_stores": 5}}}}})",
                      R"({"device_spec": {"images": [7], "disk_layout": {"apfs_containers": [null, 3]}}})",
                      R"({"apfs_containers": [{"identifier": 7, "apfs_volumes": "x"}], "arch": "arm"})",
                      R"({"apfs_containers": [{"identifier": "disk3", "apfs_volume_groups": [{"is_boot_volume_group": true,
                          "apfs_volumes": [{"role": 1, "used_size": -5}]}]}]})",
                      R"({"cpu_number": "x", "images": [{"length": -1, "previous_reference_count": "y"}],
                          "snapshot_start_time": {}})"),
    [](const ::testing::TestParamInfo<const char*>& info) { return "Shape" + std::to_string(info.index); });

}  // namespace
