// The rows of the device list read from the "list_device" answer, and their order.
#include "pages/device-list-model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json/json-utils.h"
#include "tests/support/qt-app.h"

namespace {

// A failed parse is flagged through EXPECT without stopping the test, and whatever value was read
// is still returned.
Json::Value parse(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(JsonUtils::FromString(text, &value, nullptr)) << text;
  return value;
}

// Of the five workloads, the two missing status or spec are skipped. A merged
// lastSuccessBackupTime wins unless it is 0, and a time that is not a number gives 0. The address
// comes from configPc or configPs according to workloadType, so type XX leaves it empty even
// though configPc is present. A workloads object yields no devices, while a string status throws
// Json::LogicError.
TEST(DeviceListModelTest, ReadsNamesTimesAndAddressesAndSkipsIncompleteWorkloads) {
  const std::vector<UIDeviceInfo> devices = parseDeviceList(parse(R"({"workloads": [
    {"status": {"hostName": "a", "lastSuccessBackupTime": "100", "configPc": {"privateIp": "1.1.1.1"}},
     "mergeInfo": {"lastSuccessBackupTime": "0"}, "spec": {"workloadType": "PC"}},
    {"status": {"hostName": "b", "lastSuccessBackupTime": "100", "configPs": {"privateIp": "2.2.2.2"}},
     "mergeInfo": {"lastSuccessBackupTime": "200"}, "spec": {"workloadType": "PS"}},
    {"status": {"hostName": "c", "lastSuccessBackupTime": "soon", "configPc": {"privateIp": "3.3.3.3"}},
     "spec": {"workloadType": "XX"}},
    {"status": {"hostName": "no spec"}},
    {"spec": {"workloadType": "PC"}}]})"));
  ASSERT_EQ(devices.size(), 3u);
  EXPECT_EQ(devices[0].lastBackupTime, 100u) << "a merged time of 0 falls back";
  EXPECT_EQ(devices[0].address, "1.1.1.1");
  EXPECT_EQ(devices[1].lastBackupTime, 200u);
  EXPECT_EQ(devices[1].address, "2.2.2.2");
  EXPECT_EQ(devices[2].lastBackupTime, 0u);
  EXPECT_EQ(devices[2].address, "");
  EXPECT_EQ(devices[2].record["status"]["hostName"].asString(), "c");
  EXPECT_TRUE(parseDeviceList(parse(R"({"workloads": {}})")).empty());
  EXPECT_THROW(parseDeviceList(parse(R"({"workloads": [{"status": "x", "spec": {}}]})")), Json::LogicError);
}

// Sorting ignores case and compares digit runs by value: Mac2 comes first and mac9 comes before
// mac10. Passing false reverses the whole order.
TEST(DeviceListModelTest, NamesSortInNumericOrderBothWays) {
  corvessa::testing::ensureCoreApp();
  std::vector<UIDeviceInfo> devices;
  for (const char* name : {"mac10", "mac9", "Mac2", "mac100"}) devices.push_back(UIDeviceInfo{name, 0, "", "", "", {}});
  sortDevicesByText(devices, true, "device_name");
  std::vector<std::string> names;
  for (const UIDeviceInfo& d : devices) names.push_back(d.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Mac2", "mac9", "mac10", "mac100"}));
  sortDevicesByText(devices, false, "device_name");
  EXPECT_EQ(devices.front().name, "mac100");
  EXPECT_EQ(devices.back().name, "Mac2");
}

}  // namespace
