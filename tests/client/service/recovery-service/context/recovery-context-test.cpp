/*
 * Checks that RecoveryContext turns its fields into JSON text through str(), with booleans written
 * as the strings "true" and "false" and the volume stored under apfs_vg or apfs_volume by the flag
 * in its pair. A new context holds empty values, and several threads may set fields and call str()
 * on one shared context.
 */
#include "context/recovery-context.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "json/json-utils.h"

namespace {

TEST(RecoveryContext, TextCarriesEveryFieldAndFlagsAsText) {
  RecoveryContext context;
  context.setImagePrefix("dev/ver");
  context.setImageName("disk3.img");
  Json::Value volume;
  volume["uuid"] = "U";
  // A true flag puts the volume under apfs_vg, a false one under apfs_volume, and only that key
  // appears.
  context.setToBeRestoreVolume({true, volume});
  // The size is above 2^32, so reading it back through asUInt64 shows the full 64-bit value
  // survives the text.
  context.setSourceContainerSize(500107862016ULL);
  context.setTargetContainerIdentifier("disk5");
  context.setReplacedVolumeInfo({true, "disk5s2"});
  // setRestoreImageType is what the apfs_only key reflects.
  context.setRestoreImageType(true);
  context.setStatus("cancel");

  const Json::Value spec = JsonUtils::FromString(context.str());
  EXPECT_EQ(spec["image_prefix"], "dev/ver");
  EXPECT_EQ(spec["image_name"], "disk3.img");
  EXPECT_EQ(spec["apfs_vg"], volume);
  EXPECT_FALSE(spec.isMember("apfs_volume"));
  EXPECT_EQ(spec["source_container_size"].asUInt64(), 500107862016ULL);
  EXPECT_EQ(spec["target_container_identifier"], "disk5");
  // Flags are compared with text, so a JSON boolean true here would not match.
  EXPECT_EQ(spec["replace_existing_volume"], "true");
  EXPECT_EQ(spec["replace_volume_identifier"], "disk5s2");
  EXPECT_EQ(spec["restore_status"], "cancel");
  EXPECT_EQ(spec["apfs_only"], "true");

  context.setToBeRestoreVolume({false, volume});
  context.setRestoreImageType(false);
  const Json::Value single = JsonUtils::FromString(context.str());
  EXPECT_EQ(single["apfs_volume"], volume);
  EXPECT_FALSE(single.isMember("apfs_vg"));
  EXPECT_EQ(single["apfs_only"], "false");
}

TEST(RecoveryContext, FreshContextIsEmpty) {
  RecoveryContext context;
  EXPECT_EQ(context.getStatus(), "");
  EXPECT_EQ(context.getSourceContainerSize(), 0u);
  EXPECT_EQ(context.getReplacedVolumeInfo(), std::make_pair(false, std::string()));
  EXPECT_FALSE(context.getToBeRestoreVolume().first);
  EXPECT_TRUE(context.getToBeRestoreVolume().second.isNull());
  EXPECT_FALSE(context.isAPFSOnly());
}

TEST(RecoveryContext, StagesAndTheJobShareItAcrossThreads) {
  auto context = std::make_shared<RecoveryContext>();
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    // Each thread holds its own copy of the shared_ptr; the final status must be one of the two
    // values written, while which one wins depends on scheduling.
    threads.emplace_back([context, i] {
      for (int n = 0; n < 200; ++n) {
        context->setStatus(i % 2 ? "error" : "cancel");
        context->setImageName("image" + std::to_string(n));
        (void)context->str();
      }
    });
  }
  for (auto& t : threads) t.join();
  const std::string status = context->getStatus();
  EXPECT_TRUE(status == "error" || status == "cancel");
}

}  // namespace
