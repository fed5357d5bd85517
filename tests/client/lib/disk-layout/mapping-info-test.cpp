// The restore plan: its JSON form as the wizard writes it and the service
// reads it back, the entry maps and the reader's tolerance.
#include <gtest/gtest.h>

#include "model-support.h"

using namespace modeltest;

namespace {

// The written form of a default group: every member is present, and the volume list is an empty
// array rather than left out.
const char* const kEmptyGroup =
    R"({"apfs_volumes":[],"exclude_reason":0,"image_name":"","is_boot_volume_group":false,)"
    R"("snapshot_id":"","type":0,"uuid":""})";

// Lookups pass groupFor(uuid, "") to find entries, since keys match by uuid whatever their image
// name.
APFSVolumeGroup groupFor(const std::string& uuid, const std::string& image) {
  APFSVolumeGroup group = sampleGroup(uuid);
  group.image_name = image;
  return group;
}

// Two group entries, one volume entry, one container size and both removal lists, so every one of
// the eight keys has content.
MappingInfo samplePlan() {
  MappingInfo plan;
  plan.restore_system = true;
  plan.apfs_only = true;
  plan.system_vg = sampleGroup("SYSTEM-VG");
  plan.asr_vgs.emplace(groupFor("VG-1", "CONT-1_1"), sampleTarget("disk3", true));
  plan.asr_vgs.emplace(groupFor("VG-2", "CONT-1_2"), sampleTarget("disk5", false));
  APFSVolume volume = sampleVolume("VOL-1", 0);
  volume.image_name = "CONT-1_3";
  plan.asr_volumes.emplace(volume, sampleTarget("disk5", false));
  plan.container_size_map["CONT-1"] = kBig;
  plan.remove_volumes = {sampleVolume("LOCAL-1", 0), sampleVolume("LOCAL-2", 0)};
  plan.remove_vgs = {sampleGroup("LOCAL-G")};
  return plan;
}

// A plan counts as cleared when every member matches a default-built plan.
void expectCleared(const MappingInfo& plan) {
  EXPECT_FALSE(plan.restore_system);
  EXPECT_FALSE(plan.apfs_only);
  EXPECT_TRUE(same(APFSVolumeGroup(), plan.system_vg));
  EXPECT_TRUE(plan.asr_volumes.empty());
  EXPECT_TRUE(plan.asr_vgs.empty());
  EXPECT_TRUE(plan.container_size_map.empty());
  EXPECT_TRUE(plan.remove_volumes.empty());
  EXPECT_TRUE(plan.remove_vgs.empty());
}

TEST(MappingInfoJson, EmptyObjectOrNullGivesTheClearedPlan) {
  for (const char* text : {"{}", "null"}) {
    SCOPED_TRACE(text);
    MappingInfo plan = samplePlan();
    // Both inputs read successfully and leave nothing of the sample plan behind.
    ASSERT_EQ(0, plan.fromJson(parse(text)));
    expectCleared(plan);
  }
  expectCleared(MappingInfo());
}

TEST(MappingInfoJson, ClearedPlanWritesExactlyEightKeys) {
  MappingInfo plan = samplePlan();
  plan.clear();
  // Unlike DiskLayout, every key is written even when empty; the entry maps become arrays and the
  // sizes become an object keyed by container.
  EXPECT_EQ(std::string(R"({"apfs_only":false,"asr_vgs":[],"asr_volumes":[],"container_size_map":{},)") +
                R"("remove_vgs":[],"remove_volumes":[],"restore_system":false,"system_vg":)" + kEmptyGroup + "}",
            canon(plan.toJson()));
}

TEST(MappingInfoJson, WrittenPlanReadsBackEntryForEntry) {
  const MappingInfo original = samplePlan();
  const Json::Value json = original.toJson();
  // Flags are written as JSON booleans and sizes as unsigned integers, not as text.
  EXPECT_EQ(Json::booleanValue, json["restore_system"].type());
  EXPECT_EQ(Json::uintValue, json["container_size_map"]["CONT-1"].type());
  ASSERT_EQ(2u, json["asr_vgs"].size());
  // Each map entry is the key's own JSON with its target nested under "target_info".
  for (const Json::Value& entry : json["asr_vgs"]) EXPECT_TRUE(entry["target_info"].isObject());

  MappingInfo copy;
  ASSERT_EQ(0, copy.fromJson(overTheWire(json)));
  EXPECT_TRUE(same(original, copy));
  ASSERT_EQ(2u, copy.asr_vgs.size());
  // The lookup key has no image name and is still found, because key equality ignores it.
  const TargetInfo& target = copy.asr_vgs.at(groupFor("VG-1", ""));
  EXPECT_EQ("disk3", target.container_identifier);
  EXPECT_TRUE(target.replace);
  EXPECT_EQ("disk3s1", target.replace_info.volume_identifier);
  EXPECT_EQ(kBig, copy.container_size_map.at("CONT-1"));
}

TEST(MappingInfoJson, WizardPlanFixture) {
  MappingInfo plan;
  ASSERT_EQ(0, plan.fromJson(fixture("mapping-info.json")));
  EXPECT_TRUE(plan.restore_system);
  EXPECT_FALSE(plan.apfs_only);
  EXPECT_EQ("Macintosh HD", plan.system_vg.getSystemAliasName());
  ASSERT_EQ(1u, plan.asr_vgs.size());
  const auto& group = *plan.asr_vgs.begin();
  EXPECT_EQ("8C1F3A52-1D2E-4C7B-9A10-3B5E0D6F7A81_2", group.first.image_name);
  // The target is moved into the map value, so the stored key writes no "target_info" of its own.
  EXPECT_FALSE(group.first.toJson().isMember("target_info"));
  EXPECT_EQ("disk3s7", group.second.replace_info.volume_identifier);
  EXPECT_EQ(18000000000ULL, group.second.replace_info.previous_size);
  ASSERT_EQ(1u, plan.asr_volumes.size());
  EXPECT_EQ("disk5", plan.asr_volumes.begin()->second.container_identifier);
  EXPECT_EQ(500068036608ULL, plan.container_size_map.at("8C1F3A52-1D2E-4C7B-9A10-3B5E0D6F7A81"));
  ASSERT_EQ(1u, plan.remove_volumes.size());
  EXPECT_EQ("disk3s9", plan.remove_volumes[0].identifier);
  ASSERT_EQ(2u, plan.remove_vgs.size());
  EXPECT_EQ("LOCAL-G1", plan.remove_vgs[0].uuid);
  EXPECT_EQ("LOCAL-G2", plan.remove_vgs[1].uuid);

  // Writing the fixture's plan and reading it back must give a plan equal member by member.
  MappingInfo again;
  ASSERT_EQ(0, again.fromJson(overTheWire(plan.toJson())));
  EXPECT_TRUE(same(plan, again));
}

TEST(MappingInfoJson, EntryWithoutTargetGetsAnEmptyTarget) {
  MappingInfo plan;
  ASSERT_EQ(0, plan.fromJson(parse(R"({"asr_vgs": [
      {"uuid": "A"},
      {"uuid": "B", "target_info": {"container_identifier": "disk3", "restored_size": 9, "replace": true}}]})")));
  ASSERT_EQ(2u, plan.asr_vgs.size());
  const TargetInfo& a = plan.asr_vgs.at(groupFor("A", ""));
  // An entry without "target_info" gets a default target rather than failing.
  EXPECT_TRUE(same(TargetInfo(), a));
  const TargetInfo& b = plan.asr_vgs.at(groupFor("B", ""));
  EXPECT_EQ("disk3", b.container_identifier);
  EXPECT_EQ(9u, b.restored_size);
  EXPECT_TRUE(b.replace);
  // replace set to true on its own leaves replace_info at its default.
  EXPECT_TRUE(same(ReplaceInfo(), b.replace_info));
}

TEST(MappingInfoJson, EqualEntriesKeepTheFirstKeyAndTheLastTarget) {
  MappingInfo plan;
  ASSERT_EQ(0, plan.fromJson(parse(R"({"asr_vgs": [
      {"uuid": "A", "image_name": "IMG_1", "snapshot_id": "first", "target_info": {"container_identifier": "disk3"}},
      {"uuid": "A", "image_name": "IMG_1", "snapshot_id": "second", "target_info": {"container_identifier": "disk5"}}]})")));
  // Two entries equal by uuid make one: the key stays as first read, with snapshot "first", and
  // the target is the one read last.
  ASSERT_EQ(1u, plan.asr_vgs.size());
  EXPECT_EQ("first", plan.asr_vgs.begin()->first.snapshot_id);
  EXPECT_EQ("disk5", plan.asr_vgs.begin()->second.container_identifier);
}

TEST(MappingInfoJson, SameUuidUnderAnotherImageNameIsTheSameEntry) {
  // Keys are equal by uuid; the hash follows, so both entries meet in one
  // bucket and make one map entry instead of two "equal" keys side by side.
  MappingInfo plan;
  ASSERT_EQ(0, plan.fromJson(parse(R"({
      "asr_vgs": [
        {"uuid": "A", "image_name": "IMG_1", "target_info": {"container_identifier": "disk3"}},
        {"uuid": "A", "image_name": "IMG_2", "target_info": {"container_identifier": "disk5"}}],
      "asr_volumes": [
        {"uuid": "V", "image_name": "IMG_3", "target_info": {"restored_size": 1}},
        {"uuid": "V", "image_name": "IMG_4", "target_info": {"restored_size": 2}}]})")));
  ASSERT_EQ(1u, plan.asr_vgs.size());
  EXPECT_EQ("IMG_1", plan.asr_vgs.begin()->first.image_name);
  EXPECT_EQ("disk5", plan.asr_vgs.begin()->second.container_identifier);
  ASSERT_EQ(1u, plan.asr_volumes.size());
  EXPECT_EQ("IMG_3", plan.asr_volumes.begin()->first.image_name);
  EXPECT_EQ(2u, plan.asr_volumes.begin()->second.restored_size);

  // Assigning through operator[] with a key under another image name reaches the same entry, so no
  // second one is added.
  plan.asr_vgs[groupFor("A", "IMG_9")].container_identifier = "disk7";
  EXPECT_EQ(1u, plan.asr_vgs.size());
}

TEST(MappingInfoJson, KeysOfTheWrongShapeAreSkipped) {
  Json::Value json = samplePlan().toJson();
  json["asr_vgs"] = parse(R"({"x": {"uuid": "A"}})");
  json["asr_volumes"] = "VOL";
  json["container_size_map"] = parse(R"([1, 2])");
  json["remove_volumes"] = parse(R"({"a": {"uuid": "A"}})");
  MappingInfo plan;
  // A list or map of the wrong shape is skipped with success, and the other members are read as
  // usual. A remove_volumes object is skipped here, whereas a group's apfs_volumes object is read
  // member by member.
  ASSERT_EQ(0, plan.fromJson(json));
  EXPECT_TRUE(plan.asr_vgs.empty());
  EXPECT_TRUE(plan.asr_volumes.empty());
  EXPECT_TRUE(plan.container_size_map.empty());
  EXPECT_TRUE(plan.remove_volumes.empty());
  EXPECT_TRUE(plan.restore_system);
  EXPECT_EQ("SYSTEM-VG", plan.system_vg.uuid);
  EXPECT_EQ(1u, plan.remove_vgs.size());
}

TEST(MappingInfoJson, NegativeContainerSizeFailsAndKeepsWhatWasRead) {
  Json::Value json = samplePlan().toJson();
  // Map members are read in key order, so b-uuid fails after a-uuid is stored and c-uuid is never
  // reached.
  json["container_size_map"] = parse(R"({"a-uuid": 1, "b-uuid": -5, "c-uuid": 3})");
  MappingInfo plan;
  int rc = 0;
  EXPECT_NO_THROW(rc = plan.fromJson(json));
  EXPECT_EQ(-1, rc);
  // Members read before the sizes keep what they read.
  EXPECT_EQ((MappingInfo::ContainerSizes{{"a-uuid", 1}}), plan.container_size_map);
  EXPECT_TRUE(plan.restore_system);
  EXPECT_TRUE(plan.apfs_only);
  EXPECT_EQ("SYSTEM-VG", plan.system_vg.uuid);
  EXPECT_EQ(2u, plan.asr_vgs.size());
  EXPECT_EQ(1u, plan.asr_volumes.size());
  EXPECT_TRUE(plan.remove_volumes.empty());  // read after the sizes
  EXPECT_TRUE(plan.remove_vgs.empty());
}

TEST(MappingInfoJson, EntryWhoseTargetFailsIsNotStored) {
  MappingInfo plan;
  int rc = 0;
  EXPECT_NO_THROW(rc = plan.fromJson(parse(R"({"asr_vgs": [
      {"uuid": "A"},
      {"uuid": "B", "target_info": {"replace_info": {"previous_size": "12"}}}]})")));
  // The entry whose target fails is left out, while the entry before it stays.
  EXPECT_EQ(-1, rc);
  ASSERT_EQ(1u, plan.asr_vgs.size());
  EXPECT_EQ("A", plan.asr_vgs.begin()->first.uuid);
}

TEST(MappingInfoJson, ValueOfWrongKindFailsWithoutThrowing) {
  // A value of the wrong kind inside a list or object fails the read, whereas a whole list of the
  // wrong shape is skipped. A plan that is an array or text fails, while null reads as an empty
  // plan.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"plan is an array", R"([])"},
      {"plan is a text", R"("plan")"},
      {"flag as text", R"({"apfs_only": "true"})"},
      {"flag as array", R"({"restore_system": []})"},
      {"system group as array", R"({"system_vg": [{}]})"},
      {"system group as text", R"({"system_vg": "VG"})"},
      {"system group volume as number", R"({"system_vg": {"apfs_volumes": [5]}})"},
      {"group entry as text", R"({"asr_vgs": ["VG"]})"},
      {"volume entry as array", R"({"asr_volumes": [[]]})"},
      {"volume entry member as object", R"({"asr_volumes": [{"uuid": {}}]})"},
      {"target as number", R"({"asr_vgs": [{"uuid": "A", "target_info": 5}]})"},
      {"target as null-free array", R"({"asr_volumes": [{"uuid": "A", "target_info": []}]})"},
      {"restored size negative", R"({"asr_vgs": [{"target_info": {"restored_size": -1}}]})"},
      {"restored size as text", R"({"asr_vgs": [{"target_info": {"restored_size": "1"}}]})"},
      {"replace as text", R"({"asr_vgs": [{"target_info": {"replace": "yes"}}]})"},
      {"container identifier as array", R"({"asr_vgs": [{"target_info": {"container_identifier": []}}]})"},
      {"replace info as text", R"({"asr_vgs": [{"target_info": {"replace_info": "disk3s1"}}]})"},
      {"previous size negative", R"({"asr_vgs": [{"target_info": {"replace_info": {"previous_size": -2}}}]})"},
      {"volume identifier as object",
       R"({"asr_vgs": [{"target_info": {"replace_info": {"volume_identifier": {}}}}]})"},
      {"container size as text", R"({"container_size_map": {"u": "12"}})"},
      {"container size as object", R"({"container_size_map": {"u": {}}})"},
      {"removed volume as text", R"({"remove_volumes": ["disk3s1"]})"},
      {"removed group volume as number", R"({"remove_vgs": [{"apfs_volumes": [1]}]})"},
  };
  // Each case starts from a fresh plan and must return -1 without letting an exception escape.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    MappingInfo plan;
    int rc = 0;
    EXPECT_NO_THROW(rc = plan.fromJson(parse(c.second)));
    EXPECT_EQ(-1, rc);
  }
}

TEST(MappingInfoJson, NullElementsReadAsEmptyEntries) {
  MappingInfo plan;
  // Null elements and a null target read as default values, the same as absent keys.
  ASSERT_EQ(0, plan.fromJson(parse(R"({"asr_vgs": [null], "remove_volumes": [null, {"uuid": "X"}],
                                       "asr_volumes": [{"uuid": "V", "target_info": null}]})")));
  ASSERT_EQ(1u, plan.asr_vgs.size());
  EXPECT_EQ("", plan.asr_vgs.begin()->first.uuid);
  EXPECT_TRUE(same(TargetInfo(), plan.asr_vgs.begin()->second));
  ASSERT_EQ(2u, plan.remove_volumes.size());
  EXPECT_EQ("", plan.remove_volumes[0].uuid);
  EXPECT_EQ("X", plan.remove_volumes[1].uuid);
  ASSERT_EQ(1u, plan.asr_volumes.size());
  EXPECT_TRUE(same(TargetInfo(), plan.asr_volumes.begin()->second));
}

TEST(MappingInfoJson, TextFormIsTheStyledTextOfTheJson) {
  const MappingInfo plan = samplePlan();
  const std::string text = plan.toString();
  // toString is exactly the styled text of toJson; it spans several lines and parses back to the
  // same JSON.
  EXPECT_EQ(plan.toJson().toStyledString(), text);
  EXPECT_NE(std::string::npos, text.find("\n"));
  EXPECT_EQ(canon(plan.toJson()), canon(parse(text)));
  EXPECT_EQ(MappingInfo().toJson().toStyledString(), MappingInfo().toString());
}

TEST(TargetInfoJson, ReplaceAloneGivesAnEmptyReplaceInfo) {
  TargetInfo target = sampleTarget("disk3", true);
  // Missing keys fall back to their defaults instead of keeping the sample's container and size.
  ASSERT_EQ(0, target.fromJson(parse(R"({"replace": true})")));
  EXPECT_TRUE(target.replace);
  EXPECT_EQ("", target.container_identifier);
  EXPECT_EQ(0u, target.restored_size);
  EXPECT_TRUE(same(ReplaceInfo(), target.replace_info));
}

TEST(TargetInfoJson, KeysArePresentOnlyWhenWritten) {
  TargetInfo target = sampleTarget("disk3", true);
  // replace_info is read even when replace ends up false.
  ASSERT_EQ(0, target.fromJson(parse(R"({"replace_info": {"previous_size": 4}})")));
  EXPECT_FALSE(target.replace);
  EXPECT_EQ("", target.replace_info.volume_identifier);
  EXPECT_EQ(4u, target.replace_info.previous_size);

  // The replaced volume is written even when nothing is replaced.
  EXPECT_EQ(R"({"container_identifier":"","replace":false,"replace_info":{"previous_size":0,)"
            R"("volume_identifier":""},"restored_size":0})",
            canon(TargetInfo().toJson()));
}

}  // namespace
