// The check of a whole restore plan before the job changes anything: its form,
// its local identifiers against a layout, and its images through a probe.
#include "threads/restore-plan-check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "json/json-utils.h"

namespace {

// Builds a volume known only by its identifier, with a uuid derived from it (for example "disk4s1"
// gets "u-disk4s1"), which is enough for the identifier checks against the layout.
APFSVolume localVolume(const std::string& identifier) {
  APFSVolume volume;
  volume.identifier = identifier;
  volume.uuid = "u-" + identifier;
  return volume;
}

// disk1 with a volume group (disk1s5, disk1s1) and disk4 with two volumes.
DiskLayout layout() {
  // The identifiers here are the only local ones a plan may name. disk4 is the only container with
  // volumes of its own, so disk4s1 and disk4s2 can be replaced or deleted. disk1s1 sits in disk1's
  // group and belongs to another container than the plan's target.
  DiskLayout layout;
  APFSContainer system;
  system.identifier = "disk1";
  APFSVolumeGroup group;
  group.apfs_volumes = {localVolume("disk1s5"), localVolume("disk1s1")};
  system.apfs_volume_groups = {group};
  APFSContainer other;
  other.identifier = "disk4";
  other.apfs_volumes = {localVolume("disk4s1"), localVolume("disk4s2")};
  layout.apfs_containers = {system, other};
  return layout;
}

// A group replacing disk4s1, a volume into a new volume of disk4, disk4s2
// deleted first, and the system group.
const char kPlan[] = R"({"apfs_only":true,"restore_system":true,
    "container_size_map":{"CTR9":8589934592,"SYS":8589934592},
    "system_vg":{"uuid":"SG","image_name":"SYS_SG_{1}.img"},
    "asr_vgs":[{"uuid":"VG1","image_name":"CTR9_VG1_{1}.img","snapshot_id":"com.apple.os.update-T",
      "apfs_volumes":[{"uuid":"VG1-S","role":1,"identifier":"disk9s1","target_partition_number":1},
                      {"uuid":"VG1-D","role":64,"identifier":"disk9s2","target_partition_number":2},
                      {"uuid":"VG1-P","role":16,"identifier":"disk9s3","target_partition_number":-1}],
      "target_info":{"container_identifier":"disk4","replace":true,"replace_info":{"volume_identifier":"disk4s1"}}}],
    "asr_volumes":[{"uuid":"VOL1","role":0,"identifier":"disk9s4","target_partition_number":1,
      "image_name":"CTR9_VOL1_{1}.img","target_info":{"container_identifier":"disk4"}}],
    "remove_volumes":[{"uuid":"ARCH","identifier":"disk4s2"}]})";

// Gives a checker wired to this fixture's fake layout reader and image probe. Both lambdas capture
// `this`, so a checker must not outlive its test.
class RestorePlanCheckTest : public ::testing::Test {
 protected:
  // Each image holds as many 4096-byte blocks of data as its name has
  // characters, every other block of them, from its start.
  RestorePlanCheck check(uint64_t keptMapBudget = RestorePlanCheck::kKeptMapBudget) {
    return RestorePlanCheck(
        [this](DiskLayout& out) {
          // Counted so tests can prove when the layout is read: once for a plan that names local
          // disks, never for one that does not.
          ++layoutReads_;
          // The layout is handed over even when `layoutResult_` reports failure; the checker must
          // go by the returned code.
          out = layout_;
          return layoutResult_;
        },
        [this](const std::string& image, uint64_t templateSize, UsedBlockMap& map, Recovery::ClientError& error) {
          // Each probe is recorded as "image@templateSize", so tests see both the order of reads
          // and the template size derived from the container size.
          probed_.push_back(image + "@" + std::to_string(templateSize));
          // Only the image named in `missing_` fails. It returns -1 with `probeError_`, which may
          // be any code, Success included.
          if (image == missing_) {
            error = probeError_;
            return -1;
          }
          // The map is sized to the template, so a kept map's size() equals the template size that
          // was probed.
          map = UsedBlockMap(templateSize);
          // Block b is written at offset 2·b·4096, so ranges never touch and none merge.
          // "CTR9_VOL1_{1}.img" has 17 characters, giving 17 ranges and 17·4096 = 69632 used
          // bytes.
          for (uint64_t block = 0; block < image.size(); ++block) map.addData(2 * block * 4096, 4096);
          map.finish();
          return 0;
        },
        keptMapBudget);
  }
  // The plan of kPlan with `change` applied to its JSON form.
  static MappingInfo plan(const std::function<void(Json::Value&)>& change = nullptr) {
    // Each case edits the JSON form, so the same parser builds every plan. A parse failure shows
    // up as a test failure here, not as a refusal by the checker.
    Json::Value value = JsonUtils::FromString(kPlan);
    if (change) change(value);
    MappingInfo plan;
    EXPECT_EQ(plan.fromJson(value), 0);
    return plan;
  }

  // The fixture fields below are read by the lambdas at call time, so a test sets them before
  // calling check().
  DiskLayout layout_ = layout();
  int layoutResult_ = 0;
  int layoutReads_ = 0;
  std::vector<std::string> probed_;
  std::string missing_;
  Recovery::ClientError probeError_ = Recovery::GeneralError;
};

// The whole sample plan, with its group, volume, deletion and system group, must pass.
TEST_F(RestorePlanCheckTest, ASoundPlanPassesAndEachImageIsReadOnce) {
  RestorePlanCheck checker = check();
  EXPECT_EQ(checker.check(plan()), Recovery::Success);
  EXPECT_EQ(layoutReads_, 1);
  // Both containers in the plan are 8589934592 bytes, so every probe gets this same template size.
  const std::string eightGiBTemplate = "@" + std::to_string(0x2640000000ULL);
  // Images are read in this order: the groups, then the volumes, then the system group.
  EXPECT_EQ(probed_, (std::vector<std::string>{"CTR9_VG1_{1}.img" + eightGiBTemplate,
                                               "CTR9_VOL1_{1}.img" + eightGiBTemplate,
                                               "SYS_SG_{1}.img" + eightGiBTemplate}));
  EXPECT_EQ(checker.usedBytesOf("CTR9_VOL1_{1}.img"), std::string("CTR9_VOL1_{1}.img").size() * 4096);
  // An image the plan does not name reports 0 bytes, not an error.
  EXPECT_EQ(checker.usedBytesOf("other.img"), 0u);
  // The maps read are kept for the images' restores, which read none again.
  for (const char* image : {"CTR9_VG1_{1}.img", "CTR9_VOL1_{1}.img", "SYS_SG_{1}.img"}) {
    const std::shared_ptr<const UsedBlockMap> map = checker.usedBlockMapOf(image);
    ASSERT_TRUE(map) << image;
    EXPECT_EQ(map->usedBlocks(), std::string(image).size());
    EXPECT_EQ(map->size(), 0x2640000000ULL);
  }
  EXPECT_FALSE(checker.usedBlockMapOf("other.img"));
}

// Maps are kept only while they fit the budget; those past it still give
// their images' bytes.
TEST_F(RestorePlanCheckTest, MapsPastTheBudgetAreNotKept) {
  // A map holds 16 ranges (16 bytes each), so 256 bytes, and the budget is 384. VG1, read first,
  // is kept. VOL1 (272) and SYS (224) would each take the total past 384, so neither is kept.
  const uint64_t oneMap = std::string("CTR9_VG1_{1}.img").size() * 16;  // its ranges, 16 bytes each
  RestorePlanCheck checker = check(oneMap + oneMap / 2);
  ASSERT_EQ(checker.check(plan()), Recovery::Success);
  EXPECT_TRUE(checker.usedBlockMapOf("CTR9_VG1_{1}.img"));
  EXPECT_FALSE(checker.usedBlockMapOf("CTR9_VOL1_{1}.img"));
  EXPECT_FALSE(checker.usedBlockMapOf("SYS_SG_{1}.img"));
  // An image whose map was not kept still reports its bytes: 14 characters give 14·4096.
  EXPECT_EQ(checker.usedBytesOf("SYS_SG_{1}.img"), std::string("SYS_SG_{1}.img").size() * 4096);
}

TEST_F(RestorePlanCheckTest, APlanOfTheSystemGroupAloneReadsNoLocalDisks) {
  // With no groups, volumes or deletions, no local identifier needs checking.
  const MappingInfo systemOnly = plan([](Json::Value& p) {
    p.removeMember("asr_vgs");
    p.removeMember("asr_volumes");
    p.removeMember("remove_volumes");
  });
  EXPECT_EQ(check().check(systemOnly), Recovery::Success);
  // No local identifier is named, so the disk layout is never read.
  EXPECT_EQ(layoutReads_, 0);
  // Only the system group's image is probed.
  EXPECT_EQ(probed_.size(), 1u);
  EXPECT_EQ(check().check(MappingInfo()), Recovery::Success) << "an empty plan restores nothing";
}

TEST_F(RestorePlanCheckTest, APlanItCannotRestoreIsRefusedBeforeAnyImageIsRead) {
  const uint64_t largest = RestorePlanCheck::maxContainerSize();
  // This value is the upper bound for a container size; one byte past it must be refused.
  EXPECT_EQ(largest, 0x266640000000ULL);
  const struct {
    const char* name;
    std::function<void(Json::Value&)> change;
  } cases[] = {
      {"an image whose container is not sized",
       [](Json::Value& p) { p["container_size_map"].removeMember("CTR9"); }},
      {"an image name that gives no container id",
       [](Json::Value& p) { p["asr_volumes"][0]["image_name"] = "..img"; }},
      {"an image name with a path", [](Json::Value& p) { p["asr_volumes"][0]["image_name"] = "../CTR9_VOL1_{1}.img"; }},
      {"the system group's container not sized", [](Json::Value& p) { p["container_size_map"].removeMember("SYS"); }},
      {"a container of size 0", [](Json::Value& p) { p["container_size_map"]["CTR9"] = 0; }},
      {"a container beyond the largest template",
       [largest](Json::Value& p) { p["container_size_map"]["CTR9"] = Json::UInt64(largest + 1); }},
      {"a container of 2^64-1",
       [](Json::Value& p) { p["container_size_map"]["CTR9"] = Json::UInt64(std::numeric_limits<uint64_t>::max()); }},
      {"a source partition number of 0", [](Json::Value& p) { p["asr_volumes"][0]["target_partition_number"] = 0; }},
      {"a group's Data volume without partition",
       [](Json::Value& p) { p["asr_vgs"][0]["apfs_volumes"][1]["target_partition_number"] = -1; }},
      {"a group without a System volume", [](Json::Value& p) { p["asr_vgs"][0]["apfs_volumes"][0]["role"] = 64; }},
      {"a group without a snapshot", [](Json::Value& p) { p["asr_vgs"][0]["snapshot_id"] = ""; }},
      {"a hostile snapshot name", [](Json::Value& p) { p["asr_volumes"][0]["snapshot_id"] = "x' ; rm -rf '/"; }},
      {"a target container that is a text", [](Json::Value& p) {
         p["asr_volumes"][0]["target_info"]["container_identifier"] = "/dev/disk4 -force";
       }},
      {"a target container that is a volume",
       [](Json::Value& p) { p["asr_volumes"][0]["target_info"]["container_identifier"] = "disk4s1"; }},
      {"a replaced volume that is a name", [](Json::Value& p) {
         p["asr_vgs"][0]["target_info"]["replace_info"]["volume_identifier"] = "Macintosh HD";
       }},
      {"a volume to delete that is a name",
       [](Json::Value& p) { p["remove_volumes"][0]["identifier"] = "Backup Store"; }},
      {"a volume deleted twice", [](Json::Value& p) { p["remove_volumes"].append(p["remove_volumes"][0]); }},
      {"a replaced volume also deleted", [](Json::Value& p) { p["remove_volumes"][0]["identifier"] = "disk4s1"; }},
      {"a volume replaced twice", [](Json::Value& p) {
         p["asr_volumes"][0]["target_info"]["replace"] = true;
         p["asr_volumes"][0]["target_info"]["replace_info"]["volume_identifier"] = "disk4s1";
       }},
      {"more volumes to delete than any Mac has", [](Json::Value& p) {
         for (int i = 0; i < 300; ++i) p["remove_volumes"].append(p["remove_volumes"][0]);
       }},
      // Against this Mac's disks.
      {"an unknown target container",
       [](Json::Value& p) { p["asr_volumes"][0]["target_info"]["container_identifier"] = "disk77"; }},
      {"a replaced volume that does not exist", [](Json::Value& p) {
         p["asr_vgs"][0]["target_info"]["replace_info"]["volume_identifier"] = "disk4s9";
       }},
      {"a replaced volume of another container", [](Json::Value& p) {
         p["asr_vgs"][0]["target_info"]["replace_info"]["volume_identifier"] = "disk1s1";
       }},
      {"a volume to delete that does not exist",
       [](Json::Value& p) { p["remove_volumes"][0]["identifier"] = "disk4s9"; }},
  };
  // Each case starts from a fresh checker and an empty probe record.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    probed_.clear();
    // Every case, including those that depend on the layout, must be refused before the first
    // image probe.
    EXPECT_EQ(check().check(plan(c.change)), Recovery::InvalidRestorePlan);
    EXPECT_TRUE(probed_.empty()) << "no image was read";
  }
}

TEST_F(RestorePlanCheckTest, UnreadableDisksOrImagesRefuseThePlanWithTheirCode) {
  // A failing layout read is reported as DiskListFailed. No image is probed, since the layout is
  // checked first.
  layoutResult_ = -1;
  EXPECT_EQ(check().check(plan()), Recovery::DiskListFailed);
  EXPECT_TRUE(probed_.empty());
  // Restored so that the image cases below get past the layout.
  layoutResult_ = 0;

  const struct {
    Recovery::ClientError probe;
    Recovery::ClientError refusal;
  } cases[] = {{Recovery::GeneralError, Recovery::ImageReadFailed},
               {Recovery::Success, Recovery::ImageReadFailed},
               {Recovery::GrpcDataLoss, Recovery::GrpcDataLoss},
               {Recovery::SslVerifyFailed, Recovery::SslVerifyFailed},
               {Recovery::Canceled, Recovery::Canceled}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.probe);
    // VOL1 is the second image in probe order, so exactly two probes show that checking stops at
    // the first failure.
    missing_ = "CTR9_VOL1_{1}.img";
    probeError_ = c.probe;
    probed_.clear();
    EXPECT_EQ(check().check(plan()), c.refusal);
    EXPECT_EQ(probed_.size(), 2u) << "stopped at the missing image";
  }
}

}  // namespace
