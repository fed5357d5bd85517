/*
 * Tests for WizardDataModel that feed JSON replies through its setters and check the typed records
 * its getters return. Each test builds a fresh model, parses literal JSON with the local parse
 * helper and compares fields or a toJson round trip. Some setters replace a record whole while
 * others change only the keys a reply carries, and the tests pin which is which. Account id
 * parsing is covered by a parameterized suite over raw reply texts.
 */
#include "data-model/wizard-data-model.h"

#include <gtest/gtest.h>

#include "json/json-utils.h"

namespace {

// Parsing failure is reported non-fatally with the offending text, so a broken literal shows as a
// test failure instead of stopping the run; the possibly partial value is still returned.
Json::Value parse(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(JsonUtils::FromString(text, &value, nullptr)) << text;
  return value;
}

// One parameter of the account id suite: the raw reply text and the id the model must derive from
// it.
struct AccountIdCase {
  const char* reply;
  uint64_t expected;
};

// Lets gtest print a failing case as its JSON text instead of raw struct bytes.
void PrintTo(const AccountIdCase& c, std::ostream* out) { *out << c.reply; }

class UserInfoAccountId : public ::testing::TestWithParam<AccountIdCase> {};

TEST_P(UserInfoAccountId, IsTheLeadingDecimalNumber) {
  WizardDataModel model;
  model.setUserInfo(parse(GetParam().reply));
  EXPECT_EQ(model.getUserInfo().main_account_id, GetParam().expected) << GetParam().reply;
}

// "42abc" gives 42 because reading stops at the first non-digit; " 42" and "-42" give 0, so
// neither leading space nor sign is accepted; the 20-digit value is beyond the uint64 range and
// reads as 0 rather than wrapping; a JSON number is taken as is; an object or a missing key gives
// 0.
INSTANTIATE_TEST_SUITE_P(
    Replies, UserInfoAccountId,
    ::testing::Values(AccountIdCase{R"({"main_account_id": "0"})", 0},
                      AccountIdCase{R"({"main_account_id": "1234567890123"})", 1234567890123ull},
                      AccountIdCase{R"({"main_account_id": "42abc"})", 42},
                      AccountIdCase{R"({"main_account_id": 77})", 77},
                      AccountIdCase{R"({"main_account_id": ""})", 0},
                      AccountIdCase{R"({"main_account_id": "a42"})", 0},
                      AccountIdCase{R"({"main_account_id": " 42"})", 0},
                      AccountIdCase{R"({"main_account_id": "-42"})", 0},
                      AccountIdCase{R"({"main_account_id": "99999999999999999999"})", 0},
                      AccountIdCase{R"({"main_account_id": {"x": 1}})", 0},
                      AccountIdCase{R"({})", 0}));

// After a null value every field falls back to an empty string or "0", so no field of the earlier
// record survives; toJson writes the id back as a string.
TEST(WizardDataModel, UserInfoIsOverwrittenWholeAndWrittenBack) {
  WizardDataModel model;
  model.setUserInfo(parse(R"({"user_name": "Ann", "email": "ann@example.org", "main_account_id": "12"})"));
  EXPECT_EQ(model.getUserInfo().toJson(),
            parse(R"({"user_name": "Ann", "email": "ann@example.org", "main_account_id": "12"})"));
  model.setUserInfo(Json::Value());
  EXPECT_EQ(model.getUserInfo().toJson(), parse(R"({"user_name": "", "email": "", "main_account_id": "0"})"));
}

TEST(WizardDataModel, DeviceRecordChangesOnlyWhatItCarries) {
  WizardDataModel model;
  model.setDeviceInfo(parse(R"({"device_id": 7, "id": "w-1", "spec": {"workloadUid": "uid-1"},
      "namespace": "ns-1", "device_name": "name", "status": {"hostName": "host"},
      "backupServerInfo": {"type": "NAS"}})"));
  const Recovery::DeviceInfo& first = model.getDeviceInfo();
  EXPECT_EQ(first.device_id, 7u);
  EXPECT_EQ(first.id, "w-1");
  EXPECT_EQ(first.workload_uid, "uid-1");
  EXPECT_EQ(first.device_namespace, "ns-1");
  // The record carries both device_name "name" and status.hostName "host", and the host name is
  // what is stored.
  EXPECT_EQ(first.device_name, "host") << "the host name wins";
  EXPECT_TRUE(first.is_nas);

  // A second device without "spec" or "namespace": uid from device_uuid, id and namespace kept.
  model.setDeviceInfo(parse(R"({"device_uuid": "uuid-2", "id": "w-2", "device_name": "second",
      "backupServerInfo": {"type": "nas"}})"));
  const Recovery::DeviceInfo& second = model.getDeviceInfo();
  // The second reply carries no device_id, so the 7 from the first reply stays.
  EXPECT_EQ(second.device_id, 7u);
  EXPECT_EQ(second.id, "w-1");
  EXPECT_EQ(second.workload_uid, "uuid-2");
  EXPECT_EQ(second.device_namespace, "ns-1");
  EXPECT_EQ(second.device_name, "second");
  EXPECT_FALSE(second.is_nas) << "the NAS type is matched case-sensitively";

  // A type that is no text leaves the flag alone; a wrong-kind device_id reads as 0.
  model.setDeviceInfo(parse(R"({"device_id": "x", "backupServerInfo": {"type": 1}})"));
  // Unlike a missing key, a device_id of the wrong type resets the field to 0.
  EXPECT_EQ(model.getDeviceInfo().device_id, 0u);
  // is_nas stays false from the previous reply because a numeric type changes nothing.
  EXPECT_FALSE(model.getDeviceInfo().is_nas);
}

TEST(WizardDataModel, VersionRecordAndRestoreDeviceUuid) {
  WizardDataModel model;
  // time_end "x" has the wrong type and reads as 0; is_dnw 1 counts as true; image_prefix and
  // config_device_uuid are reachable through their own model getters.
  model.setVersionInfo(parse(R"({"version_uuid": "v-1", "status": 3, "time_start": 1700000000,
      "time_end": "x", "locked": true, "os_name": "13.4.1-x64-arm", "is_dnw": 1, "data_uuid": "d",
      "image_prefix": "img-", "config_device_uuid": "cfg-1"})"));
  const Recovery::TaskVersionInfo& version = model.getVersionInfo();
  EXPECT_EQ(version.version_uuid, "v-1");
  EXPECT_EQ(version.status, 3);
  EXPECT_EQ(version.time_start, 1700000000);
  EXPECT_EQ(version.time_end, 0);
  EXPECT_TRUE(version.locked);
  EXPECT_TRUE(version.is_dnw);
  EXPECT_EQ(model.getImagePrefix(), "img-");
  // No NAS device has been set yet, so the restore uuid comes from the version's
  // config_device_uuid.
  EXPECT_EQ(model.getRestoreDeviceUuid(), "cfg-1");

  // config_device_uuid survives a record without it; everything else is overwritten.
  model.setVersionInfo(parse(R"({"version_uuid": "v-2"})"));
  EXPECT_EQ(model.getVersionInfo().config_device_uuid, "cfg-1");
  // image_prefix is not kept like config_device_uuid: a record without it clears it.
  EXPECT_EQ(model.getImagePrefix(), "");

  // With no "spec" in the reply, device_uuid fills the workload uid, and the NAS type makes that
  // uid the restore device uuid.
  model.setDeviceInfo(parse(R"({"device_uuid": "dev-uid", "backupServerInfo": {"type": "NAS"}})"));
  EXPECT_EQ(model.getRestoreDeviceUuid(), "dev-uid") << "on an appliance the workload uid names the device";
}

TEST(WizardDataModel, DestinationsTakeTheLastVersionUidAndSkipElementsWithout) {
  WizardDataModel model;
  // Element "b" has no versionUids key and is dropped despite its versionUuid; element "c" has an
  // empty array, so it is kept and its own versionUuid is used.
  model.setVersionDestinations(parse(R"([
      {"namespace": "a", "versionUids": ["u1", "u2"], "locationType": "AWS_S3", "versionType": 1,
       "externalStorageInfo": {"displayName": "S3", "vaultName": "v", "storageType": "S3_CHINA"},
       "canRestore": true, "blockReason": "", "connectionId": "c"},
      {"namespace": "b", "versionUuid": "kept"},
      {"namespace": "c", "versionUids": [], "versionUuid": "own", "locationType": "NOT_A_NAME",
       "versionType": 3.5}])"));
  const auto& list = model.getVersionDestinations();
  ASSERT_EQ(list.size(), 2u);
  // Of ["u1", "u2"] the last entry is taken.
  EXPECT_EQ(list[0].versionUuid, "u2");
  EXPECT_EQ(list[0].locationType, LocationType::AWS_S3);
  EXPECT_EQ(list[0].versionType, VersionType::COPY);
  EXPECT_EQ(list[0].externalStorageInfo.storageType, StorageType::S3_CHINA);
  EXPECT_EQ(list[1].destination_namespace, "c");
  EXPECT_EQ(list[1].versionUuid, "own");
  // An unknown location name falls back to APPLIANCE, and a fractional versionType of 3.5 reads as
  // BACKUP.
  EXPECT_EQ(list[1].locationType, LocationType::APPLIANCE);
  EXPECT_EQ(list[1].versionType, VersionType::BACKUP);

  model.setVersionDestinations(parse(R"({"versionUids": ["x"]})"));
  EXPECT_TRUE(model.getVersionDestinations().empty()) << "anything but an array empties the list";
}

TEST(WizardDataModel, LocationTypeAsNameOrNumberIsTheSame) {
  Recovery::VersionDestinationInfo byName;
  byName.fromJson(parse(R"({"locationType": "AWS_S3"})"));
  Recovery::VersionDestinationInfo byNumber;
  // The number 3 and the name "AWS_S3" must decode to the same enum value.
  byNumber.fromJson(parse(R"({"locationType": 3})"));
  EXPECT_EQ(byName.locationType, LocationType::AWS_S3);
  EXPECT_EQ(byNumber.locationType, LocationType::AWS_S3);
}

TEST(WizardDataModel, ChosenDestinationReadsBackItsOwnJson) {
  Recovery::VersionDestinationInfo destination;
  destination.destination_namespace = "ns";
  destination.connectionId = "conn";
  destination.locationType = LocationType::NIMBRA_OBJECT_STORAGE;
  destination.versionType = VersionType::COPY_TIERING;
  destination.externalStorageInfo.displayName = "Vault";
  destination.externalStorageInfo.vaultName = "v1";
  destination.externalStorageInfo.storageType = StorageType::ZRV;
  destination.versionUuid = "ver";
  destination.canRestore = true;
  destination.blockReason = "locked";

  Json::Value sent = destination.toJson();
  // An extra key is added to show that setDestinationChoosed tolerates keys it does not know.
  sent["unknownKey"] = "ignored";
  WizardDataModel model;
  model.setDestinationChoosed(sent);
  EXPECT_EQ(model.getDestinationChoosed().toJson(), destination.toJson());
  // NIMBRA_OBJECT_STORAGE, set above, serializes as 2.
  EXPECT_EQ(destination.toJson()["locationType"], 2) << "kinds go out as numbers";
}

TEST(WizardDataModel, NewModelIsEmpty) {
  WizardDataModel model;
  // Backup servers are kept as raw JSON, so a new model holds a null value rather than an empty
  // array.
  EXPECT_TRUE(model.getBackupServers().isNull());
  EXPECT_TRUE(model.getVersionDestinations().empty());
  EXPECT_EQ(model.getDeviceInfo().device_id, 0u);
  EXPECT_FALSE(model.getBootFunction());
  model.setBackupServers(parse(R"([{"namespace": "n", "is_nas": true}])"));
  // The stored array is returned as is and can be indexed directly.
  EXPECT_EQ(model.getBackupServers()[0]["namespace"], "n");
}

}  // namespace
