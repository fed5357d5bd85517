// The wizard version records made from the backup server's records, and why a
// version cannot be chosen.
#include "pages/version-records.h"

#include <gtest/gtest.h>

#include <string>

#include "json/json-utils.h"
#include "strings/str-table.h"
#include "tests/support/qt-app.h"

namespace {

class VersionRecordsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    corvessa::testing::ensureCoreApp();
    StrTable::InitStrTable();
  }
};

// Parses JSON text into a value. A parse failure fails the current test and prints the text, but
// the function still returns the value as it stands, so the caller carries on with it.
Json::Value parse(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(JsonUtils::FromString(text, &value, nullptr)) << text;
  return value;
}

// A well-formed server record whose first object is `objectUuid`.
Json::Value record(const std::string& objectUuid, bool withSpec = true) {
  // Builds the embedded metadata: the version, its start time, a device whose mount map holds "a"
  // to "b", and one target object. It is stored below as a JSON string in status.additionalMeta,
  // the form repackVersionRecords reads back.
  Json::Value meta;
  meta["target_version"]["version_uuid"] = "V1";
  meta["target_version"]["time_start"] = 1700000000;
  meta["target_device"]["config_device_uuid"] = "D1";
  meta["target_device"]["mount_map"]["a"] = "b";
  meta["target_objects"][0]["object_uuid"] = objectUuid;
  Json::Value r;
  r["id"] = "r1";
  r["spec"]["type"] = "full";
  r["status"]["additionalMeta"] = JsonUtils::ToString(meta);
  r["status"]["startTime"] = "1700000000";
  r["locations"] = parse(R"([{"namespace": "ns", "backupServerInfo": {"type": "DP", "hostName": "h1"}}])");
  // With withSpec false the record has no deviceSpecJsonStr. The second test expects such a record
  // to be dropped only when startTime is missing as well.
  if (withSpec) r["deviceSpecJsonStr"] = R"({"device_spec": {"os_name": "14.1-x64-arm", "mount_map": {}}})";
  return r;
}

// Wraps one record in a reply's "versions" array, repacks that array in place, and returns it, so
// callers index [0].
Json::Value repackOne(const Json::Value& r) {
  Json::Value reply;
  reply["versions"].append(r);
  repackVersionRecords(reply);
  return reply["versions"];
}

// Each case traces how objectUuid is split. For "p/q/r" the image prefix is everything before the
// last slash ("p/q"), and the data uuid is the last part of that prefix ("q"). A uuid with no
// slash gives itself for both. "p/q" gives "p" for both.
TEST_F(VersionRecordsTest, MergesTheEmbeddedRecordsAndDerivesTheImageNames) {
  struct Case {
    const char* objectUuid;
    const char* prefix;
    const char* dataUuid;
  } const cases[] = {{"p/q/r", "p/q", "q"}, {"single", "single", "single"}, {"p/q", "p", "p"}};
  for (const Case& c : cases) {
    const Json::Value out = repackOne(record(c.objectUuid));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]["image_prefix"].asString(), c.prefix) << c.objectUuid;
    EXPECT_EQ(out[0]["data_uuid"].asString(), c.dataUuid) << c.objectUuid;
    EXPECT_EQ(out[0]["version_uuid"].asString(), "V1");
    EXPECT_EQ(out[0]["config_device_uuid"].asString(), "D1");
    EXPECT_TRUE(out[0]["is_dnw"].asBool());
    // The repacked device_spec takes its mount map from the metadata's target_device ("a" to "b"),
    // not from the empty mount_map in deviceSpecJsonStr.
    EXPECT_EQ(out[0]["device_spec"]["mount_map"]["a"].asString(), "b") << "the device's own mount map";
    EXPECT_TRUE(out[0]["locations"][0]["canRestore"].asBool());
    QString reason;
    EXPECT_TRUE(versionChoosable(out[0], reason));
  }
}

TEST_F(VersionRecordsTest, MalformedRecordsStayUnchoosableAndRecordsWithoutSpecOrTimeGo) {
  Json::Value metaObject = record("a/b");
  // metaObject holds additionalMeta as an object instead of a string. badTime copies it and sets a
  // non-numeric startTime. noMeta's metadata is a string that parses to an empty object. All three
  // must stay in the output but be unchoosable, with text 162 as the reason.
  metaObject["status"]["additionalMeta"] = Json::Value(Json::objectValue);
  Json::Value badTime = metaObject;
  badTime["status"]["startTime"] = "soon";
  Json::Value noMeta = record("a/b");
  noMeta["status"]["additionalMeta"] = "{}";
  // noSpecNoTime has neither a device spec nor a start time. It is the one record expected to be
  // dropped, so five go in and four come out.
  Json::Value noSpecNoTime = record("a/b", false);
  noSpecNoTime["status"].removeMember("startTime");
  Json::Value reply;
  for (const Json::Value& r : {metaObject, badTime, noMeta, noSpecNoTime, record("a/b", false)})
    reply["versions"].append(r);
  repackVersionRecords(reply);
  const Json::Value& out = reply["versions"];
  ASSERT_EQ(out.size(), 4u) << "the record without spec and start time is dropped";
  const QString invalid = StrTable::LoadStr(162);
  // metaObject's time comes from status.startTime because its metadata is unusable. badTime's
  // "soon" does not parse, so it gives 0.
  const uint64_t starts[] = {1700000000, 0, 1700000000};
  for (int i = 0; i < 3; ++i) {
    QString reason;
    EXPECT_FALSE(versionChoosable(out[i], reason)) << i;
    EXPECT_EQ(reason, invalid) << i;
    EXPECT_EQ(out[i]["time_start"].asUInt64(), starts[i]) << i;
  }
  // The last output is the well-formed record without a spec. It keeps its time but cannot be
  // chosen. versionChoosable must clear the preset "x", because no namespace error supplies a
  // reason.
  EXPECT_EQ(out[3]["time_start"].asUInt64(), 1700000000u);
  QString reason = QStringLiteral("x");
  EXPECT_FALSE(versionChoosable(out[3], reason));
  EXPECT_TRUE(reason.isEmpty()) << "no server gave a reason";
}

TEST_F(VersionRecordsTest, EmbeddedTextsCutShortAreNotReadInPart) {
  // The reader has built every member by the time it finds the closing brace
  // missing; none of that may count as the server's record.
  Json::Value cutMeta = record("a/b");
  std::string meta = cutMeta["status"]["additionalMeta"].asString();
  // Dropping the final character of the serialized metadata removes its closing brace.
  cutMeta["status"]["additionalMeta"] = meta.substr(0, meta.size() - 1);
  QString reason;
  EXPECT_FALSE(versionChoosable(repackOne(cutMeta)[0], reason));
  EXPECT_EQ(reason, StrTable::LoadStr(162));

  Json::Value cutSpec = record("a/b");
  // The same cut is applied to the device spec, whose outer brace is now missing. The repacked
  // record must then have no device_spec member at all.
  cutSpec["deviceSpecJsonStr"] = R"({"device_spec": {"os_name": "14.1-x64-arm", "mount_map": {}})";
  EXPECT_FALSE(repackOne(cutSpec)[0].isMember("device_spec")) << "a spec cut short is no spec";
}

TEST_F(VersionRecordsTest, ReasonsNameTheServersAndTheApplianceOnlyCase) {
  Json::Value noSpec = record("a/b", false);
  // Namespace "b" has code 2001 and no text. Namespace "a" has code 7 with text "x". Only "b" has
  // a location, on host "hb".
  noSpec["namespaceSpecError"] = parse(R"({"b": {"errorCode": 2001}, "a": {"errorCode": 7, "errorString": "x"}})");
  noSpec["locations"] = parse(R"([{"namespace": "b", "backupServerInfo": {"type": "DP", "hostName": "hb"}}])");
  QString reason;
  EXPECT_FALSE(versionChoosable(repackOne(noSpec)[0], reason));
  // One line per namespace error, joined by a newline, in the order "a" then "b". "a" has no
  // location, so its host is empty and its own errorString is used. "b" gets host "hb", and text
  // 161 stands in for its missing errorString.
  EXPECT_EQ(reason, StrTable::LoadStr(150).arg(QString(), QStringLiteral("x")) + QLatin1Char('\n') +
                        StrTable::LoadStr(150).arg(QStringLiteral("hb"), StrTable::LoadStr(161)));

  Json::Value nas = record("a/b");
  // A lone NAS location makes the version unchoosable with text 119. Appending a DP location that
  // has no error makes it choosable again.
  nas["locations"][0]["backupServerInfo"]["type"] = "NAS";
  EXPECT_FALSE(versionChoosable(repackOne(nas)[0], reason));
  EXPECT_EQ(reason, StrTable::LoadStr(119));
  nas["locations"].append(parse(R"({"namespace": "n2", "backupServerInfo": {"type": "DP"}})"));
  EXPECT_TRUE(versionChoosable(repackOne(nas)[0], reason)) << "another location can restore it";

  Json::Value blocked = record("a/b");
  // Error code 0x4004 on the location's own namespace "ns" marks that location as not restorable,
  // with text 163 as its blockReason.
  blocked["namespaceSpecError"]["ns"]["errorCode"] = 0x4004;
  const Json::Value out = repackOne(blocked);
  EXPECT_FALSE(out[0]["locations"][0]["canRestore"].asBool());
  EXPECT_EQ(out[0]["locations"][0]["blockReason"].asString(), StrTable::LoadStr(163).toStdString());
}

TEST_F(VersionRecordsTest, EqualDisplayTextsGetNumberedSuffixes) {
  Json::Value table(Json::objectValue);
  const QString text = QStringLiteral("12/09 17:06:40");
  // uniqueDisplayKey returns the text itself while it is unused, then appends " (1)", " (2)" and
  // so on. Each returned key is added to the table so the next call sees it.
  for (const char* expected : {"12/09 17:06:40", "12/09 17:06:40 (1)", "12/09 17:06:40 (2)"}) {
    const QString key = uniqueDisplayKey(table, text);
    EXPECT_EQ(key.toStdString(), expected);
    table[key.toStdString()] = 1;
  }
}

}  // namespace
