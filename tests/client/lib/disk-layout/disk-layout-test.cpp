// The disk layout model's own behaviour beyond the per-key table: list
// reading, the layouts' writers and readers, the System volume search, the
// normal-container test, equality and hashing.
#include <gtest/gtest.h>

#include <unordered_set>

#include "disk-layout/hasher.h"
#include "model-support.h"

using namespace modeltest;

namespace {

// A layout with no containers and no disk images writes JSON null rather than an empty object.
TEST(DiskLayoutJson, EmptyLayoutWritesNull) {
  DiskLayout layout;
  EXPECT_TRUE(layout.toJson().isNull());
  EXPECT_EQ("null", canon(layout.toJson()));
}

// Empty lists are left out of the output, so each list appears only when it has elements.
TEST(DiskLayoutJson, OneContainerWithoutDisksWritesOnlyContainers) {
  DiskLayout layout;
  layout.apfs_containers.push_back(sampleContainer());
  const Json::Value json = layout.toJson();
  EXPECT_EQ(std::vector<std::string>{"apfs_containers"}, memberNames(json));
  ASSERT_EQ(1u, json["apfs_containers"].size());

  layout.apfs_containers.clear();
  layout.disk_images.push_back(sampleImage());
  EXPECT_EQ(std::vector<std::string>{"disk_images"}, memberNames(layout.toJson()));
}

// The second read still gives one container and one image, so DiskLayout's reader empties its
// lists before reading; APFSContainer's reader appends instead.
TEST(DiskLayoutJson, ReaderClearsFirst) {
  DiskLayout layout = sampleLayout();
  const Json::Value json = layout.toJson();
  ASSERT_EQ(0, layout.fromJson(json));
  ASSERT_EQ(0, layout.fromJson(json));
  EXPECT_EQ(1u, layout.apfs_containers.size());
  EXPECT_EQ(1u, layout.disk_images.size());
}

TEST(DiskLayoutJson, FailedElementIsNotAppendedAndEarlierOnesStay) {
  DiskLayout layout;
  Json::Value json = sampleLayout().toJson();
  Json::Value broken = sampleContainer().toJson();
  // A negative value for a size makes that container's read fail.
  broken["total_size"] = -3;
  json["apfs_containers"].append(broken);
  // The container that came from sampleLayout stays, the failing one is not added, and reading
  // stops before the disk image list.
  EXPECT_EQ(-1, layout.fromJson(json));
  EXPECT_EQ(1u, layout.apfs_containers.size());
  EXPECT_TRUE(layout.disk_images.empty());  // read after the containers
}

TEST(RecoveryUILayoutJson, ClearedLayoutWritesExactlyFourMembers) {
  RecoveryUILayout layout = sampleUILayout();
  layout.disk_images.push_back(sampleImage());
  layout.clear();
  EXPECT_TRUE(layout.apfs_containers.empty());
  EXPECT_TRUE(layout.disk_images.empty());
  // The four extra members are always written, while empty container and image lists are left out
  // as in DiskLayout.
  EXPECT_EQ(R"({"apfs_only":false,"arch":0,"defined_internal":false,"macos_version":""})", canon(layout.toJson()));
}

TEST(RecoveryUILayoutJson, ReaderIgnoresDiskImagesAndClearsFirst) {
  RecoveryUILayout layout = sampleUILayout();
  // The sample starts with arch 1, so the later 0 shows that the reader reset it even though the
  // JSON has no "arch" key.
  ASSERT_EQ(1, layout.arch);
  Json::Value json = sampleLayout().toJson();  // has "disk_images", no "arch"
  ASSERT_TRUE(json.isMember("disk_images"));
  // Disk images in the input are dropped, and the four extra members fall back to their defaults.
  ASSERT_EQ(0, layout.fromJson(json));
  EXPECT_TRUE(layout.disk_images.empty());
  EXPECT_EQ(1u, layout.apfs_containers.size());
  EXPECT_EQ(0, layout.arch);
  EXPECT_EQ("", layout.macos_version);
  EXPECT_FALSE(layout.defined_internal);
  EXPECT_FALSE(layout.apfs_only);

  // Not even a malformed disk image list is looked at.
  json["disk_images"] = parse(R"([5, "x", []])");
  EXPECT_EQ(0, layout.fromJson(json));
}

TEST(RecoveryUILayoutJson, WritesDiskImagesItHolds) {
  // The writer is the layout's writer plus four members: disk images set
  // directly still appear, only the reader drops them.
  RecoveryUILayout layout = sampleUILayout();
  layout.disk_images.push_back(sampleImage());
  EXPECT_TRUE(layout.toJson().isMember("disk_images"));
}

TEST(RecoveryUILayoutJson, FromDiskLayoutTakesContainersOnly) {
  RecoveryUILayout layout = sampleUILayout();
  const DiskLayout local = sampleLayout();
  // Only the containers are copied; images and the four extra members end up at their defaults,
  // whatever they held before.
  layout.fromDiskLayout(local);
  EXPECT_TRUE(sameList(local.apfs_containers, layout.apfs_containers));
  EXPECT_TRUE(layout.disk_images.empty());
  EXPECT_EQ(0, layout.arch);
  EXPECT_EQ("", layout.macos_version);
  EXPECT_FALSE(layout.defined_internal);
  EXPECT_FALSE(layout.apfs_only);
  // Every container of the copy counts as normal: it has no disk images.
  for (const APFSContainer& container : layout.apfs_containers) EXPECT_TRUE(layout.isContainerNormalAPFS(container));
}

TEST(RecoveryUILayoutJson, BackedUpLayoutFixture) {
  RecoveryUILayout layout;
  ASSERT_EQ(0, layout.fromJson(fixture("backup-layout.json")));
  EXPECT_EQ(2, layout.arch);
  EXPECT_EQ("12.6.3", layout.macos_version);
  EXPECT_FALSE(layout.defined_internal);
  EXPECT_TRUE(layout.apfs_only);
  EXPECT_TRUE(layout.disk_images.empty());
  ASSERT_EQ(1u, layout.apfs_containers.size());
  const APFSContainer& container = layout.apfs_containers[0];
  EXPECT_EQ(500068036608ULL, container.total_size);
  ASSERT_EQ(1u, container.physical_stores.size());
  // An older store without "internal" and "media_name" keeps its initial values.
  EXPECT_FALSE(container.physical_stores[0].internal);
  EXPECT_EQ("", container.physical_stores[0].media_name);
  ASSERT_EQ(1u, container.apfs_volume_groups.size());
  const APFSVolumeGroup& group = container.apfs_volume_groups[0];
  EXPECT_TRUE(group.is_boot_volume_group);
  EXPECT_EQ("Macintosh HD", group.getSystemAliasName());
  EXPECT_EQ("disk1s5", group.getSystemIdentifier());
  // A group's used size is the sum of its volumes' used sizes.
  EXPECT_EQ(205000000000ULL, group.getUsedSize());
  ASSERT_EQ(1u, container.apfs_volumes.size());
  EXPECT_EQ(3, container.apfs_volumes[0].exclude_reason);
  // A volume without the key reads 0, not the constructor's -1.
  EXPECT_EQ(0, container.apfs_volumes[0].target_partition_number);

  RecoveryUILayout again;
  // The round trip must keep every member, which same checks one by one.
  ASSERT_EQ(0, again.fromJson(overTheWire(layout.toJson())));
  EXPECT_TRUE(same(layout, again));
}

TEST(RecoveryUILayoutJson, WrongKindDeepInsideFailsTheWholeRead) {
  RecoveryUILayout layout;
  int rc = 0;
  EXPECT_NO_THROW(rc = layout.fromJson(fixture("nested-wrong-kind.json")));
  EXPECT_EQ(-1, rc);
  // The reader stopped in the container: it was not appended, and the four
  // members after the containers were not read.
  EXPECT_TRUE(layout.apfs_containers.empty());
  EXPECT_EQ(0, layout.arch);
  EXPECT_EQ("", layout.macos_version);
}

TEST(APFSVolumeJson, MissingNumbersReadAsZeroNotMinusOne) {
  APFSVolume volume;
  ASSERT_EQ(-1, volume.disk_number);
  ASSERT_EQ(0, volume.fromJson(parse("{}")));
  EXPECT_EQ(0, volume.disk_number);
  EXPECT_EQ(0, volume.partition_number);
  EXPECT_EQ(0, volume.target_partition_number);

  // The same holds for containers, intervals and images; compare PhysicalStore, whose internal and
  // media_name keep their values when absent.
  APFSContainer container;
  ASSERT_EQ(0, container.fromJson(parse("{}")));
  EXPECT_EQ(0, container.block_size);
  EXPECT_EQ(0, container.disk_number);

  DiskInterval interval;
  ASSERT_EQ(0, interval.fromJson(parse("{}")));
  EXPECT_EQ(0, interval.block_size);
  DiskImage image;
  ASSERT_EQ(0, image.fromJson(parse("{}")));
  EXPECT_EQ(0, image.block_size);
  EXPECT_EQ(0, image.disk_number);
}

TEST(APFSVolumeJson, DigitTextAsNumberFailsAndNumberAsTextIsAccepted) {
  APFSVolume volume = sampleVolume();
  int rc = 0;
  // A number written as text is refused. "uuid" is in the input yet keeps the sample value, so
  // uuid is read after disk_number and reading stops at the error.
  EXPECT_NO_THROW(rc = volume.fromJson(parse(R"({"uuid": "U", "disk_number": "12"})")));
  EXPECT_EQ(-1, rc);
  EXPECT_EQ(0, volume.type);         // read, missing, before the fault
  EXPECT_EQ(3, volume.disk_number);  // refused: unchanged
  EXPECT_EQ("5E1A0C3B-0001", volume.uuid);

  // The reverse is accepted: a number where text is expected becomes its decimal text.
  ASSERT_EQ(0, volume.fromJson(parse(R"({"alias_name": 5})")));
  EXPECT_EQ("5", volume.alias_name);
}

TEST(APFSVolumeJson, MembersReadBeforeTheFaultKeepTheirNewValues) {
  APFSVolume volume = sampleVolume();
  Json::Value json = sampleVolume("OTHER").toJson();
  json["type"] = 4;
  // An array for a text member is the error that stops the read.
  json["identifier"] = Json::Value(Json::arrayValue);
  EXPECT_EQ(-1, volume.fromJson(json));
  EXPECT_EQ(4, volume.type);             // before "identifier"
  EXPECT_EQ("TV-OTHER", volume.target_volume_uuid);
  EXPECT_EQ("5E1A0C3B-0001", volume.uuid);  // after it: untouched
}

TEST(APFSVolumeJson, WrittenAndReadBackIsEqualInEveryMember) {
  const APFSVolume original = sampleVolume();
  APFSVolume copy;
  ASSERT_EQ(0, copy.fromJson(overTheWire(original.toJson())));
  // same compares every member, unlike ==, which looks at the uuid alone.
  EXPECT_TRUE(same(original, copy));
  EXPECT_EQ(kBig, copy.used_size);
}

TEST(PhysicalStoreJson, InternalAndMediaNameReadOnlyWhenPresent) {
  PhysicalStore store = sampleStore();
  // Absent "internal" and "media_name" keep the store's earlier values, while present members are
  // overwritten.
  ASSERT_EQ(0, store.fromJson(parse(R"({"identifier": "disk9s2", "uuid": "U", "size": 10})")));
  EXPECT_EQ("disk9s2", store.identifier);
  EXPECT_EQ(10u, store.size);
  EXPECT_TRUE(store.internal);
  EXPECT_EQ("APPLE SSD AP0512Q", store.media_name);

  // Other absent members do not keep theirs: identifier and size fall back to empty and zero.
  ASSERT_EQ(0, store.fromJson(parse(R"({"internal": false, "media_name": "Samsung T7"})")));
  EXPECT_FALSE(store.internal);
  EXPECT_EQ("Samsung T7", store.media_name);
  EXPECT_EQ("", store.identifier);
  EXPECT_EQ(0u, store.size);
}

TEST(LayoutListJson, ReadingTwiceAppendsTwice) {
  const APFSContainer original = sampleContainer();
  APFSContainer container;
  const Json::Value json = original.toJson();
  // Reading twice doubles every list, because the container reader appends to its lists instead of
  // clearing them.
  ASSERT_EQ(0, container.fromJson(json));
  ASSERT_EQ(0, container.fromJson(json));
  EXPECT_EQ(2 * original.apfs_volumes.size(), container.apfs_volumes.size());
  EXPECT_EQ(2 * original.apfs_volume_groups.size(), container.apfs_volume_groups.size());
  EXPECT_EQ(2 * original.physical_stores.size(), container.physical_stores.size());
  // The elements from the second read follow those from the first in the same order.
  EXPECT_TRUE(same(container.apfs_volume_groups[0], container.apfs_volume_groups[2]));
}

TEST(LayoutListJson, ScalarListReadsEmptyAndObjectListReadsMembersInNameOrder) {
  // A list key holding text, a number or null reads as an empty list and still succeeds.
  for (const char* text : {R"({"apfs_volumes": "disk3s1"})", R"({"apfs_volumes": 2})", R"({"apfs_volumes": null})"}) {
    APFSVolumeGroup group;
    ASSERT_EQ(0, group.fromJson(parse(text))) << text;
    EXPECT_TRUE(group.apfs_volumes.empty()) << text;
  }
  APFSVolumeGroup group;
  // An object in place of the list is read member by member in key order, so "alpha" comes first
  // although it is written second.
  ASSERT_EQ(0, group.fromJson(parse(R"({"apfs_volumes": {"zeta": {"uuid": "Z"}, "alpha": {"uuid": "A"}}})")));
  ASSERT_EQ(2u, group.apfs_volumes.size());
  EXPECT_EQ("A", group.apfs_volumes[0].uuid);
  EXPECT_EQ("Z", group.apfs_volumes[1].uuid);
}

TEST(LayoutListJson, NullElementReadsAsAllEmptyElement) {
  APFSVolumeGroup group;
  // A null element is appended as a default volume, with disk_number 0 rather than the
  // constructor's -1.
  ASSERT_EQ(0, group.fromJson(parse(R"({"apfs_volumes": [null]})")));
  ASSERT_EQ(1u, group.apfs_volumes.size());
  EXPECT_EQ("", group.apfs_volumes[0].uuid);
  EXPECT_EQ(0, group.apfs_volumes[0].disk_number);
}

TEST(APFSVolumeGroupModel, SystemVolumeIsTheFirstWithTheSystemBit) {
  APFSVolumeGroup group;
  // SYS and SYS2 both carry bit 0x1, and the search returns the first of them in list order;
  // DATA's 0x40 does not count.
  group.apfs_volumes = {sampleVolume("DATA", 0x40), sampleVolume("SYS", 0x1), sampleVolume("SYS2", 0x1)};
  group.apfs_volumes[0].identifier = "disk3s1";
  group.apfs_volumes[1].identifier = "disk3s5";
  group.apfs_volumes[1].alias_name = "Macintosh HD";
  APFSVolume system;
  ASSERT_TRUE(group.getSystemAPFSVolume(system));
  EXPECT_EQ("SYS", system.uuid);
  EXPECT_EQ("disk3s5", group.getSystemIdentifier());
  EXPECT_EQ("Macintosh HD", group.getSystemAliasName());
}

TEST(APFSVolumeGroupModel, WithoutSystemBitSearchFailsAndLeavesTheVolume) {
  APFSVolumeGroup group;
  // None of 0x40, 0x8 or 0x180 has bit 0x1 set.
  group.apfs_volumes = {sampleVolume("DATA", 0x40), sampleVolume("VM", 0x8), sampleVolume("BACKUP", 0x180)};
  APFSVolume out = sampleVolume("UNTOUCHED");
  // On failure the output volume is left as it was, and both getters return empty text.
  EXPECT_FALSE(group.getSystemAPFSVolume(out));
  EXPECT_EQ("UNTOUCHED", out.uuid);
  EXPECT_EQ("", group.getSystemIdentifier());
  EXPECT_EQ("", group.getSystemAliasName());
}

TEST(APFSVolumeGroupModel, UsedSizeSumsItsVolumes) {
  // An empty group sums to zero.
  EXPECT_EQ(0u, APFSVolumeGroup().getUsedSize());
  APFSVolumeGroup group;
  group.apfs_volumes = {sampleVolume("A"), sampleVolume("B")};
  group.apfs_volumes[0].used_size = 5000000000ULL;
  group.apfs_volumes[1].used_size = 7;
  EXPECT_EQ(5000000007ULL, group.getUsedSize());
}

TEST(NormalAPFSContainer, FixtureLayout) {
  DiskLayout layout;
  ASSERT_EQ(0, layout.fromJson(fixture("local-layout.json")));
  ASSERT_EQ(4u, layout.apfs_containers.size());
  EXPECT_FALSE(layout.isContainerNormalAPFS(layout.apfs_containers[0]));  // Apple_APFS_ISC
  EXPECT_TRUE(layout.isContainerNormalAPFS(layout.apfs_containers[1]));
  EXPECT_FALSE(layout.isContainerNormalAPFS(layout.apfs_containers[2]));  // Apple_APFS_Recovery
  EXPECT_TRUE(layout.isContainerNormalAPFS(layout.apfs_containers[3]));   // on the second disk
}

TEST(NormalAPFSContainer, AnyStoreOnASpecialPartitionCounts) {
  DiskLayout layout;
  ASSERT_EQ(0, layout.fromJson(fixture("local-layout.json")));
  APFSContainer container;
  container.physical_stores = {sampleStore("disk4s2"), sampleStore("disk0s3")};
  // One store on a special partition is enough to make the container not normal.
  EXPECT_FALSE(layout.isContainerNormalAPFS(container));

  // Relabelling that interval in lower case makes the container normal, so the content has to
  // match exactly.
  layout.disk_images[0].disk_intervals[2].content = "apple_apfs_recovery";
  EXPECT_TRUE(layout.isContainerNormalAPFS(container));

  // A store that no interval names, or no store at all, leaves the container normal.
  container.physical_stores = {sampleStore("disk9s9")};  // no interval has it
  EXPECT_TRUE(layout.isContainerNormalAPFS(container));
  EXPECT_TRUE(layout.isContainerNormalAPFS(APFSContainer()));  // no stores
}

TEST(VolumeIdentity, VolumesCompareByUuidOnly) {
  APFSVolume a = sampleVolume("SAME");
  APFSVolume b = sampleVolume("SAME");
  b.alias_name = "Other name";
  b.image_name = "other-image";
  // Names and image names differ, yet the volumes compare equal.
  EXPECT_TRUE(a == b);
  APFSVolume c = a;
  c.uuid = "DIFFERENT";
  EXPECT_FALSE(a == c);
  EXPECT_TRUE(a != c);

  APFSVolumeGroup g = sampleGroup("SAME");
  APFSVolumeGroup h = sampleGroup("SAME");
  h.apfs_volumes.clear();
  // Groups compare the same way: a group with its volumes cleared still equals the original.
  EXPECT_TRUE(g == h);
  h.uuid = "OTHER";
  EXPECT_FALSE(g == h);
}

TEST(VolumeIdentity, EqualKeysHashAlikeWhateverTheirImageName) {
  const Hasher hasher;
  APFSVolumeGroup g = sampleGroup("SAME");
  APFSVolumeGroup h = g;
  EXPECT_EQ(hasher(g), hasher(h));
  // Equality looks at the uuid alone, so the hash must too: otherwise two
  // equal keys could land in different buckets and a map would hold both.
  h.image_name = "another-image_2";
  ASSERT_TRUE(g == h);
  EXPECT_EQ(hasher(g), hasher(h));

  APFSVolume v = sampleVolume("SAME");
  APFSVolume w = v;
  w.image_name = "another-image_2";
  ASSERT_TRUE(v == w);
  EXPECT_EQ(hasher(v), hasher(w));

  // Sixty-four copies that differ only in image name collapse into one set element.
  std::unordered_set<APFSVolume, Hasher> volumes;
  for (int i = 0; i < 64; ++i) {
    APFSVolume copy = v;
    copy.image_name = "image_" + std::to_string(i);
    volumes.insert(copy);
  }
  EXPECT_EQ(1u, volumes.size());
}

}  // namespace
