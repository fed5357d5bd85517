// Every value type of the disk layout model (and the two small restore plan
// types) against one table of its JSON keys: what the writer produces, what
// survives a trip through text, how missing keys read, which conversions are
// accepted and which values of the wrong kind make the reader fail.
#include <gtest/gtest.h>

#include <algorithm>

#include "model-support.h"

using namespace modeltest;

namespace {

enum class Kind { Int, U64, Text, Bool, List, Record };

// What reading an object without the key leaves in the member.
enum class Missing {
  Zero,  // 0, false, the empty text, an empty list (read always or cleared first)
  Keep,  // the value the object held before the read
};

// A row of a type's key table. Every test below walks these rows, so a member added to a model
// type needs a row here, or the exact key comparison in WritesExactlyItsKeysWithTheirKinds fails.
struct KeySpec {
  const char* key;
  Kind kind;
  Missing missing;
};

// Declared only. Each type in ModelTypes needs a specialization with sample() and keys(), and a
// type without one fails to compile when the suite is instantiated.
template <typename T>
struct Model;

template <>
struct Model<APFSVolume> {
  static APFSVolume sample() { return sampleVolume(); }
  static std::vector<KeySpec> keys() {
    return {{"type", Kind::Int, Missing::Zero},
            {"exclude_reason", Kind::Int, Missing::Zero},
            {"disk_number", Kind::Int, Missing::Zero},
            {"partition_number", Kind::Int, Missing::Zero},
            {"role", Kind::Int, Missing::Zero},
            {"target_partition_number", Kind::Int, Missing::Zero},
            {"target_volume_uuid", Kind::Text, Missing::Zero},
            {"alias_name", Kind::Text, Missing::Zero},
            {"identifier", Kind::Text, Missing::Zero},
            {"image_name", Kind::Text, Missing::Zero},
            {"file_system", Kind::Text, Missing::Zero},
            {"mount_path", Kind::Text, Missing::Zero},
            {"snapshot_id", Kind::Text, Missing::Zero},
            {"snapshot_uuid", Kind::Text, Missing::Zero},
            {"uuid", Kind::Text, Missing::Zero},
            {"used_size", Kind::U64, Missing::Zero},
            {"quota", Kind::U64, Missing::Zero},
            {"reserve", Kind::U64, Missing::Zero}};
  }
};

template <>
struct Model<APFSVolumeGroup> {
  static APFSVolumeGroup sample() { return sampleGroup(); }
  // Only apfs_volumes is Keep: a read that lacks the key must leave the volumes the object already
  // held, while every scalar is reset.
  static std::vector<KeySpec> keys() {
    return {{"type", Kind::Int, Missing::Zero},          {"exclude_reason", Kind::Int, Missing::Zero},
            {"is_boot_volume_group", Kind::Bool, Missing::Zero}, {"image_name", Kind::Text, Missing::Zero},
            {"snapshot_id", Kind::Text, Missing::Zero},   {"uuid", Kind::Text, Missing::Zero},
            {"apfs_volumes", Kind::List, Missing::Keep}};
  }
};

template <>
struct Model<PhysicalStore> {
  static PhysicalStore sample() { return sampleStore(); }
  // Unlike the first three keys, internal and media_name keep their earlier value when the key is
  // absent.
  static std::vector<KeySpec> keys() {
    return {{"identifier", Kind::Text, Missing::Zero},
            {"uuid", Kind::Text, Missing::Zero},
            {"size", Kind::U64, Missing::Zero},
            {"internal", Kind::Bool, Missing::Keep},
            {"media_name", Kind::Text, Missing::Keep}};
  }
};

template <>
struct Model<APFSContainer> {
  static APFSContainer sample() { return sampleContainer(); }
  // The three lists keep their elements when absent; every scalar reads as zero or empty.
  static std::vector<KeySpec> keys() {
    return {{"block_size", Kind::Int, Missing::Zero},
            {"disk_number", Kind::Int, Missing::Zero},
            {"bus_protocol", Kind::Text, Missing::Zero},
            {"identifier", Kind::Text, Missing::Zero},
            {"uuid", Kind::Text, Missing::Zero},
            {"apfs_volumes", Kind::List, Missing::Keep},
            {"apfs_volume_groups", Kind::List, Missing::Keep},
            {"physical_stores", Kind::List, Missing::Keep},
            {"total_size", Kind::U64, Missing::Zero},
            {"used_size", Kind::U64, Missing::Zero}};
  }
};

template <>
struct Model<DiskInterval> {
  static DiskInterval sample() { return sampleInterval(); }
  static std::vector<KeySpec> keys() {
    return {{"is_primary_partition", Kind::Bool, Missing::Zero},
            {"block_size", Kind::Int, Missing::Zero},
            {"alias_name", Kind::Text, Missing::Zero},
            {"content", Kind::Text, Missing::Zero},
            {"file_system", Kind::Text, Missing::Zero},
            {"identifier", Kind::Text, Missing::Zero},
            {"mount_path", Kind::Text, Missing::Zero},
            {"volume_uuid", Kind::Text, Missing::Zero},
            {"disk_end", Kind::U64, Missing::Zero},
            {"disk_start", Kind::U64, Missing::Zero},
            {"size", Kind::U64, Missing::Zero}};
  }
};

template <>
struct Model<DiskImage> {
  static DiskImage sample() { return sampleImage(); }
  static std::vector<KeySpec> keys() {
    return {{"is_mbr", Kind::Bool, Missing::Zero},         {"block_size", Kind::Int, Missing::Zero},
            {"disk_number", Kind::Int, Missing::Zero},     {"bus_protocol", Kind::Text, Missing::Zero},
            {"content", Kind::Text, Missing::Zero},        {"disk_intervals", Kind::List, Missing::Keep},
            {"size", Kind::U64, Missing::Zero}};
  }
};

template <>
struct Model<DiskLayout> {
  static DiskLayout sample() { return sampleLayout(); }
  static std::vector<KeySpec> keys() {
    // Both lists are Zero here although the lists inside containers and images are Keep, so
    // reading a DiskLayout without them must empty them.
    return {{"apfs_containers", Kind::List, Missing::Zero}, {"disk_images", Kind::List, Missing::Zero}};
  }
};

template <>
struct Model<RecoveryUILayout> {
  static RecoveryUILayout sample() { return sampleUILayout(); }
  // disk_images is absent from this table, so the writer must not emit it; the sample holds no
  // disk images for the same reason.
  static std::vector<KeySpec> keys() {
    // Read only when present, but the reader clears first.
    return {{"apfs_containers", Kind::List, Missing::Zero},
            {"arch", Kind::Int, Missing::Zero},
            {"macos_version", Kind::Text, Missing::Zero},
            {"defined_internal", Kind::Bool, Missing::Zero},
            {"apfs_only", Kind::Bool, Missing::Zero}};
  }
};

template <>
struct Model<ReplaceInfo> {
  // The replace_info of a target built with replace set, so both of its fields differ from their
  // defaults.
  static ReplaceInfo sample() { return sampleTarget("disk5", true).replace_info; }
  static std::vector<KeySpec> keys() {
    return {{"volume_identifier", Kind::Text, Missing::Zero}, {"previous_size", Kind::U64, Missing::Zero}};
  }
};

template <>
struct Model<TargetInfo> {
  static TargetInfo sample() { return sampleTarget("disk5", true); }
  static std::vector<KeySpec> keys() {
    // replace_info is a Record: it is written as a nested object, and when absent or null it must
    // read as a default ReplaceInfo.
    return {{"container_identifier", Kind::Text, Missing::Zero},
            {"restored_size", Kind::U64, Missing::Zero},
            {"replace", Kind::Bool, Missing::Zero},
            {"replace_info", Kind::Record, Missing::Zero}};
  }
};

// Values a reader must refuse for a key of each kind.
std::vector<std::string> wrongValues(Kind kind) {
  // For Int, "4294967296", "2147483648", "-2147483649" and "1e12" all lie outside the 32-bit
  // signed range. "[1]" checks that a one-element array is not unwrapped. For U64, negative values
  // and 1e20 lie outside 0..2^64-1.
  switch (kind) {
    case Kind::Int:
      return {"\"7\"", "[]", "{}", "[1]", "4294967296", "2147483648", "-2147483649", "1e12"};
    case Kind::U64:
      return {"-1", "-1.5", "\"1\"", "[]", "{}", "1e20", "-9223372036854775808"};
    case Kind::Text:
      return {"[]", "{}", "[\"a\"]", "{\"a\":\"b\"}"};
    case Kind::Bool:
      return {"\"true\"", "\"\"", "[]", "{}"};
    case Kind::List:  // the list itself may be of any kind; its elements may not
      // Each list holds an element of the wrong kind. "[{}, 5]" puts the bad element second, so
      // checking only the first element is not enough. By the note above, the object counts as a
      // list whose one element is a string.
      return {"[\"x\"]", "[1]", "[true]", "[[]]", "[{}, 5]", "{\"a\": \"x\"}"};
    case Kind::Record:
      return {"\"x\"", "5", "true", "[]", "[{}]"};
  }
  // Reached only for a value outside the enum; the empty result means such a key is not tested.
  return {};
}

// Values of another kind that jsoncpp's conversions accept, with what the
// writer then produces.
std::vector<std::pair<std::string, std::string>> acceptedValues(Kind kind) {
  // Doubles are truncated toward zero (3.9 to 3, 2.5 to 2), booleans become 1 and 0, and null
  // becomes 0. 2147483647 and -2147483648 are the int32 limits, accepted where one step past them
  // is refused. 18446744073709551615 is 2^64-1.
  switch (kind) {
    case Kind::Int:
      return {{"null", "0"},   {"true", "1"},     {"false", "0"},           {"3.9", "3"},
              {"-7", "-7"},    {"2147483647", "2147483647"}, {"-2147483648", "-2147483648"}};
    case Kind::U64:
      return {{"null", "0"}, {"true", "1"}, {"2.5", "2"}, {"18446744073709551615", "18446744073709551615"}};
    case Kind::Text:
      // Numbers and booleans are turned into their text, so 5 reads and writes back as "5" in
      // quotes.
      return {{"null", "\"\""}, {"5", "\"5\""}, {"true", "\"true\""}, {"-12", "\"-12\""}};
    case Kind::Bool:
      // Any nonzero number is true, so 2 and -1 read as true, while 0 and 0.0 read as false.
      return {{"null", "false"}, {"2", "true"}, {"0", "false"}, {"0.0", "false"}, {"-1", "true"}};
    case Kind::List:  // a scalar or null list holds no elements
      return {{"null", "[]"}, {"\"abc\"", "[]"}, {"5", "[]"}, {"true", "[]"}, {"[]", "[]"}};
    case Kind::Record:
      // Both null and an empty object must read as a default ReplaceInfo.
      return {{"null", canon(ReplaceInfo().toJson())}, {"{}", canon(ReplaceInfo().toJson())}};
  }
  return {};
}

// A list key that a writer leaves out when empty reads back as no elements.
std::string listText(const Json::Value& json, const char* key) {
  // For a key the writer always emits, this is plain canon, so it also serves non-list keys in the
  // checks below.
  return json.isMember(key) ? canon(json[key]) : "[]";
}

// TYPED_TEST_SUITE runs each test once for every type in ModelTypes.
template <typename T>
class DiskLayoutModelJson : public ::testing::Test {};

using ModelTypes = ::testing::Types<APFSVolume, APFSVolumeGroup, PhysicalStore, APFSContainer, DiskInterval,
                                    DiskImage, DiskLayout, RecoveryUILayout, ReplaceInfo, TargetInfo>;
TYPED_TEST_SUITE(DiskLayoutModelJson, ModelTypes);

// Each key in the table must be written with the jsoncpp type for its kind. After the loop, the
// sorted table is compared with the written names, so a key the writer adds that the table lacks
// fails the test as much as a missing one.
TYPED_TEST(DiskLayoutModelJson, WritesExactlyItsKeysWithTheirKinds) {
  const Json::Value json = Model<TypeParam>::sample().toJson();
  ASSERT_TRUE(json.isObject());
  std::vector<std::string> expected;
  for (const KeySpec& spec : Model<TypeParam>::keys()) {
    expected.push_back(spec.key);
    SCOPED_TRACE(spec.key);
    ASSERT_TRUE(json.isMember(spec.key));
    const Json::Value& value = json[spec.key];
    switch (spec.kind) {
      case Kind::Int:
        EXPECT_EQ(Json::intValue, value.type());
        break;
      case Kind::U64:
        EXPECT_EQ(Json::uintValue, value.type());
        break;
      case Kind::Text:
        EXPECT_EQ(Json::stringValue, value.type());
        break;
      case Kind::Bool:
        EXPECT_EQ(Json::booleanValue, value.type());
        break;
      case Kind::List:
        EXPECT_EQ(Json::arrayValue, value.type());
        // Every sample fills its lists, so an empty array here means the writer dropped the
        // elements.
        EXPECT_FALSE(value.empty());
        break;
      case Kind::Record:
        EXPECT_EQ(Json::objectValue, value.type());
        break;
    }
  }
  // memberNames yields names in jsoncpp's sorted order, so the table is sorted before the two
  // lists are compared.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, memberNames(json));
}

// The value goes through text and is then checked both member by member and as written JSON. The
// text step forces kBig, above 2^63, to parse back as an unsigned value.
TYPED_TEST(DiskLayoutModelJson, RoundTripsThroughText) {
  const TypeParam original = Model<TypeParam>::sample();
  TypeParam copy;
  // 0 is the reader's success result.
  ASSERT_EQ(0, copy.fromJson(overTheWire(original.toJson())));
  EXPECT_TRUE(same(original, copy));
  EXPECT_EQ(canon(original.toJson()), canon(copy.toJson()));
}

// Both "{}" and "null" must read as an object with no keys. The object starts as the sample, with
// every member away from its default, so a Zero key that kept its old value is caught.
TYPED_TEST(DiskLayoutModelJson, MissingKeysReadAsZeroOrKeepTheirValue) {
  const Json::Value before = Model<TypeParam>::sample().toJson();
  for (const char* text : {"{}", "null"}) {
    SCOPED_TRACE(text);
    TypeParam object = Model<TypeParam>::sample();
    ASSERT_EQ(0, object.fromJson(parse(text)));
    const Json::Value after = object.toJson();
    for (const KeySpec& spec : Model<TypeParam>::keys()) {
      SCOPED_TRACE(spec.key);
      if (spec.missing == Missing::Keep) {
        // A Keep list must still write what the sample wrote before the read.
        EXPECT_EQ(canon(before[spec.key]), listText(after, spec.key));
        continue;
      }
      switch (spec.kind) {
        case Kind::Int:
        case Kind::U64:
          EXPECT_EQ("0", canon(after[spec.key]));
          break;
        case Kind::Text:
          EXPECT_EQ("\"\"", canon(after[spec.key]));
          break;
        case Kind::Bool:
          EXPECT_EQ("false", canon(after[spec.key]));
          break;
        case Kind::List:
          EXPECT_EQ("[]", listText(after, spec.key));
          break;
        case Kind::Record:
          EXPECT_EQ(canon(ReplaceInfo().toJson()), canon(after[spec.key]));
          break;
      }
    }
  }
}

// Each accepted value replaces one key of a full sample; the other keys stay valid. rc starts at
// -2, so a thrown exception leaves a result that is neither 0 nor -1.
TYPED_TEST(DiskLayoutModelJson, AcceptsTheConversionsJsoncppAllows) {
  for (const KeySpec& spec : Model<TypeParam>::keys()) {
    for (const auto& accepted : acceptedValues(spec.kind)) {
      SCOPED_TRACE(std::string(spec.key) + " = " + accepted.first);
      Json::Value json = Model<TypeParam>::sample().toJson();
      json[spec.key] = parse(accepted.first);
      TypeParam object;
      int rc = -2;
      EXPECT_NO_THROW(rc = object.fromJson(json));
      ASSERT_EQ(0, rc);
      EXPECT_EQ(accepted.second, listText(object.toJson(), spec.key));
    }
  }
}

// rc starts at 0, so an exception also fails the -1 check.
TYPED_TEST(DiskLayoutModelJson, ValueOfWrongKindFailsWithoutThrowing) {
  for (const KeySpec& spec : Model<TypeParam>::keys()) {
    for (const std::string& wrong : wrongValues(spec.kind)) {
      SCOPED_TRACE(std::string(spec.key) + " = " + wrong);
      Json::Value json = Model<TypeParam>::sample().toJson();
      json[spec.key] = parse(wrong);
      TypeParam object;
      int rc = 0;
      EXPECT_NO_THROW(rc = object.fromJson(json));
      EXPECT_EQ(-1, rc);
      // The same value received as text fails alike.
      TypeParam again;
      // Written as text and parsed again, the same number may come back as a different jsoncpp
      // type, so the reader must refuse both forms.
      EXPECT_NO_THROW(rc = again.fromJson(overTheWire(json)));
      EXPECT_EQ(-1, rc);
    }
  }
}

// Any top-level value other than an object fails, arrays included; "{}" and "null" succeed, as the
// missing-keys test shows.
TYPED_TEST(DiskLayoutModelJson, ValueThatIsNoObjectFails) {
  for (const char* text : {"[]", "[{}]", "\"x\"", "5", "-1", "2.5", "true", "false"}) {
    SCOPED_TRACE(text);
    TypeParam object;
    int rc = 0;
    EXPECT_NO_THROW(rc = object.fromJson(parse(text)));
    EXPECT_EQ(-1, rc);
  }
}

}  // namespace
