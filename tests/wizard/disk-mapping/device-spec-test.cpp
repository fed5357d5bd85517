/*
 * Checks DeviceSpec in five ways: how an Image splits its offset and length by the APFS flag, what
 * clear resets, how fromJson reads a fixture and records with missing or odd members, and how
 * toJson writes the record back. Round trips compare written JSON, so a test passes only if
 * writing, reading and writing again give the same value. Save and load run against a temporary
 * folder and must return 0 on success and -1 on each failure.
 */
#include "disk-mapping/device-spec.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "layout-builders.h"
#include "tests/support/temp-dir.h"

namespace {

TEST(DeviceSpec, ImageRangesFollowTheApfsFlag) {
  // The fourth and fifth arguments are the offset and the length. With the APFS flag false, they
  // land in the hfs fields and the apfs fields stay 0.
  const DeviceSpec::Image hfs(10, 5, false, 4096, 1073741824, "img");
  EXPECT_EQ(hfs.hfs_offset, 4096u);
  EXPECT_EQ(hfs.hfs_length, 1073741824u);
  EXPECT_EQ(hfs.apfs_offset, 0u);
  EXPECT_EQ(hfs.apfs_length, 0u);
  const DeviceSpec::Image apfs(10, 5, true, 4096, 1073741824, "img");
  EXPECT_EQ(apfs.apfs_offset, 4096u);
  EXPECT_EQ(apfs.hfs_length, 0u);
  // The constructor has no previous count to take, so previous_reference_count starts at -1, the
  // value meaning "not known".
  EXPECT_EQ(apfs.previous_reference_count, -1);
  // The copy keeps the original's values, so each expectation below shows what clear itself
  // changes: the ranges and the image name reset, and apfs_only does not.
  DeviceSpec::Image cleared = apfs;
  cleared.clear();
  EXPECT_TRUE(cleared.apfs_only) << "clear keeps the APFS-only flag";
  EXPECT_EQ(cleared.apfs_offset, 0u);
  EXPECT_EQ(cleared.image_name, "");
}

TEST(DeviceSpec, JsonRoundTripAndTheVersionFixture) {
  DeviceSpec spec;
  // Only the device_spec member of the fixture's version record is handed to fromJson.
  spec.fromJson(mapping_test::fixtureJson("two-container-version.json")["device_spec"]);
  EXPECT_EQ(spec.os_name, "13.4.1-x64-arm");
  EXPECT_EQ(spec.cpu_number, 8);
  EXPECT_EQ(spec.snapshot_start_time, 1700000000u);
  ASSERT_EQ(spec.images.size(), 1u);
  EXPECT_TRUE(spec.images[0].apfs_only);
  EXPECT_EQ(spec.images[0].previous_reference_count, -1) << "no previous_reference_count in the record";
  EXPECT_EQ(spec.disk_layout.apfs_containers.size(), 1u);

  const Json::Value written = spec.toJson();
  // toJson writes the start time as a decimal string, even though the field holds an unsigned
  // number.
  EXPECT_EQ(written["snapshot_start_time"], "1700000000");
  DeviceSpec back;
  back.fromJson(written);
  // Comparing JSON rather than fields also checks that every member written is read back into the
  // same member.
  EXPECT_EQ(back.toJson(), written);
}

TEST(DeviceSpec, ReferenceCountsNeedThePreviousCount) {
  DeviceSpec spec;
  // The first image has a current count but no previous count. It comes back with both counts at
  // their defaults, so the current count is read only when a previous count is present.
  spec.fromJson(JsonUtils::FromString(R"({"images": [
      {"current_reference_count": 7},
      {"previous_reference_count": 2, "current_reference_count": 3}]})"));
  ASSERT_EQ(spec.images.size(), 2u);
  EXPECT_EQ(spec.images[0].previous_reference_count, -1);
  EXPECT_EQ(spec.images[0].current_reference_count, 0);
  EXPECT_EQ(spec.images[1].previous_reference_count, 2);
  EXPECT_EQ(spec.images[1].current_reference_count, 3);
}

TEST(DeviceSpec, OsNameKeptWhenAbsentAndEmptyValueChangesNothing) {
  DeviceSpec spec;
  spec.os_name = "12.6-x86-intel";
  spec.cpu_number = 4;
  // An object with no members is skipped as a whole. cpu_number keeps 4, while the non-empty
  // record below resets it to 0 even though it has no cpu_number either.
  spec.fromJson(Json::Value(Json::objectValue));
  EXPECT_EQ(spec.cpu_number, 4);
  // "12x" reads as 12, so only the leading digits of the start time count. os_name is kept because
  // the record has no os_name member.
  spec.fromJson(JsonUtils::FromString(R"({"hw_model": "Mac14,2", "snapshot_start_time": "12x"})"));
  EXPECT_EQ(spec.os_name, "12.6-x86-intel");
  EXPECT_EQ(spec.cpu_number, 0) << "read whether present or not";
  EXPECT_EQ(spec.snapshot_start_time, 12u);
}

// Mended: save and load report a failure as -1 instead of 0.
TEST(DeviceSpec, SaveAndLoadReportFailure) {
  // Each path below is built under this folder, so the test needs the folder to exist.
  TempDir dir("device-spec");
  ASSERT_TRUE(dir.ok());
  DeviceSpec spec;
  spec.os_name = "13.4.1-x64-arm";
  // The image is APFS-only, with offset 0 and length 10.
  spec.images.emplace_back(10, 5, true, 0, 10, "img");
  ASSERT_EQ(spec.save(dir / "spec.json"), 0);
  DeviceSpec loaded;
  ASSERT_EQ(loaded.load(dir / "spec.json"), 0);
  EXPECT_EQ(loaded.toJson(), spec.toJson());

  // The subfolder does not exist, so the file cannot be created and save returns -1.
  EXPECT_EQ(spec.save(dir / "missing-folder/spec.json"), -1);
  EXPECT_EQ(loaded.load(dir / "missing.json"), -1);
  // The file exists but is not JSON, so the failure comes from parsing rather than from opening
  // the file.
  std::ofstream(dir / "bad.json") << "not json";
  EXPECT_EQ(loaded.load(dir / "bad.json"), -1);
  EXPECT_EQ(loaded.toJson(), spec.toJson()) << "a failed load leaves the record unchanged";
}

}  // namespace
